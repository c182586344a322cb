// Sound agents through the audio manager, on a stepped clock: what each state does with stop,
// pause, resume and the end of its clip, the automatic fade-out, and which sounds call back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "features/audio/AudioFixture.h"

namespace {

using namespace client;
using Status = SoundAgentStatus;
using List = std::vector<std::string>;

// Drives single sound agents through the audio manager and checks their state, volume and source
// as the clock is stepped by hand. Sounds start from a preloaded asset or from a clip made here;
// the fixture's Started() and Completed() callbacks write to mHeard, and the handle used for later
// requests is in mHandle. Expected volumes follow from linear fades, so the number and length of
// the frames between two requests are part of each check.
class SoundAgentTest : public testsupport::AudioTest {
protected:
    // A clip the caller holds, of `seconds` at 100 samples per second.
    static std::shared_ptr<engine::AudioClip> Clip(float seconds) {
        // Clip(10) has 1000 samples in one channel at 100 per second, which is 10 s. The cast cuts
        // off any part of a sample.
        return engine::AudioClip::Create("clip", static_cast<int>(seconds * 100), 1, 100);
    }
};

TEST_F(SoundAgentTest, AStopOfNoTimeReleasesAndResetsWithinTheCallWithoutTheCompleteCallback) {
    Preload({kEffect});
    Manager()->Play(SoundGroupType::Effect, kEffect, 0, 0, nullptr, Started(), Completed());
    AudioManager::SoundAgent* agent = Agent(SoundGroupType::Effect, 0);
    ASSERT_EQ(mHeard, (List{"start " + std::to_string(agent->Id) + " 521"}));
    EXPECT_EQ(agent->State(), Status::Playing);
    EXPECT_EQ(Refs(kEffect), 1);
    EXPECT_TRUE(Source(agent)->isPlaying());

    // No frame is stepped between this call and the checks below, so the release of the asset and
    // the reset of the source must happen inside Stop().
    Manager()->Stop(agent->Id, 0);
    EXPECT_EQ(agent->State(), Status::Idle);
    EXPECT_EQ(agent->AssetId(), 0);
    EXPECT_EQ(Source(agent)->clip(), nullptr);
    EXPECT_FALSE(Source(agent)->isPlaying());
    EXPECT_EQ(Refs(kEffect), 0);
    // 5 s, longer than the effect would have lasted, so a late complete callback would be heard.
    Frames(20, 0.25f);
    EXPECT_EQ(mHeard.size(), 1u) << "a stopped sound does not call back";
}

TEST_F(SoundAgentTest, EachStateTakesOnlyTheRequestsItsTableAllows) {
    Manager()->PlayAudioClip(SoundGroupType::Effect, Clip(10), 0, 0, nullptr, Started());
    AudioManager::SoundAgent* agent = Agent(SoundGroupType::Effect, 0);
    engine::AudioSource* source = Source(agent);
    Manager()->Resume(mHandle, 1);
    EXPECT_EQ(agent->State(), Status::Playing) << "a playing sound ignores a resume";

    Manager()->Pause(mHandle, 1);
    EXPECT_EQ(agent->State(), Status::Pausing);
    // Half of the 1 s fade. The source keeps playing until the fade is over and is paused after
    // the next two frames.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(agent->Volume(), 0.5f);
    EXPECT_TRUE(source->isPlaying()) << "fading towards the pause";
    Frames(2, 0.25f);
    EXPECT_TRUE(source->isPaused());
    // 2 s in which the source does not move. The agent must not take this silence for the end of
    // the clip.
    Frames(8, 0.25f);
    EXPECT_EQ(agent->State(), Status::Pausing) << "a paused source has not ended";

    // A resume starts the source at once and raises the volume from 0, so the state is Resuming
    // until the 1 s fade is through.
    Manager()->Resume(mHandle, 1);
    EXPECT_EQ(agent->State(), Status::Resuming);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(agent->Volume(), 0);
    Manager()->Pause(mHandle, 1);
    EXPECT_EQ(agent->State(), Status::Resuming) << "a resuming sound ignores a pause";
    Frames(4, 0.25f);
    EXPECT_EQ(agent->State(), Status::Playing);
    EXPECT_EQ(agent->Volume(), 1);

    Manager()->Stop(mHandle, 2);
    EXPECT_EQ(agent->State(), Status::Stopping);
    Manager()->Pause(mHandle, 1);
    Manager()->Resume(mHandle, 1);
    EXPECT_EQ(agent->State(), Status::Stopping) << "a stopping sound ignores pause and resume";
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(agent->Volume(), 0.5f);
    // The new fade starts at 0.5 and takes 0.5 s, so one frame of 0.25 s brings it to 0.25 and a
    // second to 0. Had the 2 s fade gone on, the first frame would have given 0.375.
    Manager()->Stop(mHandle, 0.5f);  // again: from the volume reached, with the new time
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(agent->Volume(), 0.25f);
    Frames(1, 0.25f);
    EXPECT_EQ(agent->State(), Status::Idle);
    EXPECT_EQ(mHeard.size(), 1u);
}

TEST_F(SoundAgentTest, AFadeOutTimeFadesTheSoundOutNearItsEndAndTheEndCallsBack) {
    Manager()->PlayAudioClip(SoundGroupType::Effect, Clip(10), 0, 3, nullptr, Started(), Completed(), std::string("mine"));
    AudioManager::SoundAgent* agent = Agent(SoundGroupType::Effect, 0);
    engine::AudioSource* source = Source(agent);
    // (time left as the frame begins, the agent's volume after it)
    std::vector<std::pair<float, float>> frames;
    // The limit of 60 frames is 15 s, so a missing complete callback ends in a failed check and
    // not in an endless loop.
    for (int i = 0; i < 60 && mHeard.size() < 2; ++i) {
        const float remaining = 10 - source->time();
        Frames(1, 0.25f);
        // The frame in which the clip ends is left out, since the agent has been reset by then and
        // its volume no longer belongs to the fade.
        if (mHeard.size() < 2) frames.emplace_back(remaining, agent->Volume());
    }
    // Full volume through the first frame that finds less than 3 s left, then lower every frame.
    bool started = false;
    float last = 1;
    for (const auto& [remaining, volume] : frames) {
        if (started) {
            EXPECT_LT(volume, last) << remaining << " s left";
        } else {
            EXPECT_EQ(volume, 1) << remaining << " s left";
        }
        // Updated after the check, because the fade begins in the frame that first finds less than
        // 3 s. With 2.75 s left the volume is still expected to be 1, and the frame after it must
        // be lower.
        started = started || remaining < 3;
        last = volume;
    }
    EXPECT_TRUE(started);
    // The 3 s fade begins with less than 3 s left, so it cannot reach 0 before the clip runs out.
    EXPECT_GT(last, 0) << "the clip ends before the fade does";
    EXPECT_EQ(mHeard, (List{"start " + std::to_string(agent->Id) + " 0", "complete 0 source"}));
    EXPECT_EQ(agent->State(), Status::Idle);
}

TEST_F(SoundAgentTest, AClipThatEndsWhileStoppingSlowlyCallsBackAndAPausedSoundThatIsStoppedDoesNot) {
    Manager()->PlayAudioClip(SoundGroupType::Effect, Clip(4), 0, 0, nullptr, Started(), Completed());
    Frames(12, 0.25f);
    // 3 s of the 4 s clip have played, so it ends 1 s into a fade of 5 s. The sound reached its
    // own end, and that is why it calls back although a stop was under way.
    Manager()->Stop(mHandle, 5);
    Frames(12, 0.25f);
    EXPECT_EQ(mHeard.back(), "complete 0 source");
    EXPECT_EQ(Agent(SoundGroupType::Effect, 0)->State(), Status::Idle);

    mHeard.clear();
    Manager()->PlayAudioClip(SoundGroupType::Effect, Clip(4), 0, 0, nullptr, Started(), Completed());
    AudioManager::SoundAgent* agent = Agent(SoundGroupType::Effect, 0);
    Frames(2, 0.25f);
    // A pause of no time takes hold within the call, as the next check needs.
    Manager()->Pause(mHandle, 0);
    ASSERT_TRUE(Source(agent)->isPaused());
    Manager()->Stop(mHandle, 2);
    Frames(2, 0.25f);
    EXPECT_EQ(agent->State(), Status::Stopping) << "its paused source has not ended";
    // With the two frames before, 2.5 s have passed and the 2 s stop fade is over. It runs on the
    // clock even though the source stands still.
    Frames(8, 0.25f);
    EXPECT_EQ(agent->State(), Status::Idle);
    EXPECT_EQ(mHeard.size(), 1u) << "stopped, not ended: no complete callback";
}

TEST_F(SoundAgentTest, ALoopingTrackStoppedNearItsLoopPointStillStops) {
    // Its automatic fade-out would begin during the stop fade.
    Manager()->PlayAudioClip(SoundGroupType::BGM, Clip(2), 0, 1, nullptr, Started(), Completed());
    AudioManager::SoundAgent* agent = Agent(SoundGroupType::BGM, 0);
    Frames(4, 0.2f);
    // At 0.8 s into the 2 s clip, a stop of 1 s lasts until 1.8 s, while the automatic fade-out
    // would begin at 1 s. If that fade took the place of the stop, the track would loop on.
    Manager()->Stop(mHandle, 1);
    Frames(10, 0.2f);
    EXPECT_EQ(agent->State(), Status::Idle);
    EXPECT_FALSE(Source(agent)->isPlaying());
    EXPECT_EQ(mHeard.size(), 1u);
}

TEST_F(SoundAgentTest, ATrackPlaysByItsAssetIdOrByItsClipAndAClipHasNoAssetId) {
    std::shared_ptr<engine::AudioClip> clip = Clip(4);
    Manager()->PlayAudioClip(SoundGroupType::Effect, clip, 0, 0);
    AudioManager::SoundAgent* agent = Agent(SoundGroupType::Effect, 0);
    EXPECT_TRUE(agent->IsPlayingAsset(clip.get()));
    // A sound played from a clip has asset id 0, yet asking for 0 must not match it: 0 stands for
    // no asset.
    EXPECT_FALSE(agent->IsPlayingAssetID(0));
    Preload({kEffect});
    Manager()->Play(SoundGroupType::Effect, kEffect, 0, 0);
    // The clip still occupies the first agent, so this sound goes to the second.
    EXPECT_TRUE(Agent(SoundGroupType::Effect, 1)->IsPlayingAssetID(kEffect));
    Manager()->Stop(Agent(SoundGroupType::Effect, 1)->Id, 0);
    EXPECT_FALSE(Agent(SoundGroupType::Effect, 1)->IsPlayingAssetID(kEffect));
}

TEST_F(SoundAgentTest, ASoundFollowsItsTarget) {
    engine::GameObject* speaker = engine::GameObject::Create("speaker");
    Manager()->PlayAudioClip(SoundGroupType::Effect, Clip(4), 0, 0, speaker->transform());
    engine::AudioSource* source = Source(SoundGroupType::Effect, 0);
    speaker->transform()->SetPosition({3, 4, 5});
    // The position is taken over when a frame runs, not when the target moves.
    Frames(1, 0.1f);
    EXPECT_EQ(source->transform()->position(), (engine::Vector3{3, 4, 5}));
    engine::Destroy(speaker);
    // Only 0.3 s of the 4 s clip have passed in all, so the sound must still be playing; losing
    // its target neither stops nor resets it.
    Frames(2, 0.1f);
    EXPECT_EQ(Agent(SoundGroupType::Effect, 0)->State(), Status::Playing) << "a target gone is no longer followed";
}

}  // namespace
