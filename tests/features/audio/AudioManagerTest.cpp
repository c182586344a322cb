// The audio manager on a stepped clock: its groups and handles, which agent a sound takes, the
// music cross-fade, story music lowering the menu music, volumes from the preferences, and what
// Final gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/ModelManager.h"
#include "engine/Engine.h"
#include "features/audio/AudioFixture.h"
#include "features/player/GlobalPrefsModel.h"

namespace {

using namespace client;
using Status = SoundAgentStatus;
using List = std::vector<std::string>;
using Type = SoundGroupType;

class AudioManagerTest : public testsupport::AudioTest {
protected:
    // The line Started writes when a source came with the handle; a failed start has " no source"
    // after it and does not match.
    std::string Start(int32_t handle, int32_t assetId) {
        return "start " + std::to_string(handle) + " " + std::to_string(assetId);
    }
};

// Four groups of two agents and two groups of five make 18, numbered 1 to 18 in the order of the
// list below. The order matters because the expected id runs on from group to group.
TEST_F(AudioManagerTest, InitClonesEighteenSourcesNumberedInGroupOrderAndASecondInitGoesOnCounting) {
    const std::vector<std::pair<Type, std::string>> groups = {{Type::BGM, "BGM"},       {Type::StoryBGM, "StoryBGM"},
                                                               {Type::StoryBGM2, "StoryBGM2"}, {Type::Dialog, "Dialog"},
                                                               {Type::Effect, "Effect"}, {Type::Click, "Click"}};
    // As in a fresh process, whose first agent is 1. The agents of earlier tests are gone with
    // their managers, so no handle is given twice.
    Manager()->Final();
    // A frame passes so that the clones Final destroys are out of the scene before Init makes new
    // ones with the same names.
    Frames(1, 0);
    // Puts the shared counter back when the test ends, also when an ASSERT leaves early. The
    // larger number wins: if 54 had been given before and this test reached 36, it goes back to
    // 54; if 18 had been given, it stays at 36. It has to be created before the counter is set to
    // 0, since it reads the old value on construction.
    struct KeepCounting {
        int32_t given = AudioManager::SoundAgent::idCounter;
        ~KeepCounting() { AudioManager::SoundAgent::idCounter = std::max(given, AudioManager::SoundAgent::idCounter); }
    } keepCounting;
    AudioManager::SoundAgent::idCounter = 0;
    Manager()->Init();
    int32_t id = 1;
    for (const auto& [type, name] : groups) {
        SCOPED_TRACE(name);
        const size_t count = type == Type::Effect || type == Type::Click ? 5 : 2;
        ASSERT_EQ(Group(type)->Agents().size(), count);
        for (size_t i = 0; i < count; ++i) {
            AudioManager::SoundAgent* agent = Agent(type, i);
            EXPECT_EQ(agent->Id, id++);  // 1 and 2 for BGM ... 14 to 18 for Click
            engine::GameObject* clone = Source(agent)->gameObject();
            EXPECT_EQ(clone->name(), name + std::to_string(i));
            EXPECT_EQ(clone->transform()->parent(), mRoot->transform());
            EXPECT_TRUE(clone->activeSelf());
            EXPECT_EQ(agent->State(), Status::Idle);
        }
    }
    EXPECT_FALSE(Manager()->BgmTemplate->gameObject()->activeSelf()) << "the templates are put away";
    EXPECT_TRUE(Source(Type::BGM, 0)->loop()) << "a clone has its template's settings";
    EXPECT_FALSE(Source(Type::Effect, 0)->loop());

    Manager()->Final();
    Manager()->Final();  // as the launch state leaves: the second finds nothing to do
    Frames(1, 0);
    // Before Final the root had 24 children, the 6 templates and 18 clones.
    EXPECT_EQ(mRoot->transform()->childCount(), 6) << "the clones are gone, the templates stay";
    Manager()->Init();
    // The counter stood at 18 after the first Init, so the next 18 agents get 19 to 36. Final does
    // not reset it.
    EXPECT_EQ(Agent(Type::BGM, 0)->Id, 19);
    EXPECT_EQ(Agent(Type::Click, 4)->Id, 36);
    // The path has to lead to the new clone, so an old Click4 left behind could be found here
    // instead.
    EXPECT_EQ(engine::GameObject::Find("AudioManager/Click4")->GetComponent<engine::AudioSource>(),
              Source(Type::Click, 4));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(AudioManagerTest, GroupVolumesComeFromTheDevicePreferencesAndTheStoryFactor) {
    // The built-in configuration: music 0.3, sound 0.5, dialogue 0.8, story factor 0.3.
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.3f);
    // The story groups take the music volume times the story factor: 0.3 x 0.3 = 0.09. They have
    // no preference of their own here.
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::StoryBGM), 0.09f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::StoryBGM2), 0.09f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::Dialog), 0.8f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::Effect), 0.5f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::Click), 0.5f);
    EXPECT_EQ(Manager()->GetVolume(Type::None), 0);
    EXPECT_EQ(Manager()->GetDefaultVolume(Type::None), 0);

    // Volumes set from outside are held within 0 to 1, so 1.7 becomes 1 and -0.2 becomes 0.
    Manager()->SetVolume(Type::Effect, 1.7f);
    EXPECT_EQ(Manager()->GetVolume(Type::Effect), 1);
    Manager()->SetVolume(Type::Effect, -0.2f);
    EXPECT_EQ(Manager()->GetVolume(Type::Effect), 0);

    auto prefs = ModelManager::GetRequired<GlobalPrefsModel>();
    prefs->SetMusicVolume(0.6f);
    prefs->SetDialogueVolume(0);
    // The new preferences are read at this call. It also replaces what SetVolume left behind:
    // Effect stood at 0 and is back at 0.5 below.
    Manager()->RefreshAllVolumes();
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.6f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::StoryBGM), 0.18f);
    // A dialogue preference of 0 arrives as 0.01, so dialogue is not fully silent by this setting.
    // Switching audio off, further down, does bring it to 0.
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::Dialog), 0.01f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::Effect), 0.5f);
    // A source sounds at group volume x its agent's envelope.
    Preload({kEffect});
    Manager()->Play(Type::Effect, kEffect, 2, 0);
    // One second of a 2 s fade-in gives an envelope of 0.5; times the group's 0.5 that is 0.25.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Source(Type::Effect, 0)->volume(), 0.25f);

    prefs->SetAudioOpen(false);
    Manager()->RefreshAllVolumes();
    for (Type type : {Type::BGM, Type::StoryBGM, Type::StoryBGM2, Type::Dialog, Type::Effect, Type::Click})
        EXPECT_EQ(Manager()->GetVolume(type), 0) << static_cast<int>(type);
    // No frame has run since the refresh, so a source that is already sounding follows its group's
    // volume at once.
    EXPECT_EQ(Source(Type::Effect, 0)->volume(), 0);
}

// Requests refused at the door stay silent, while one that fails after its asset has loaded
// reports to both callbacks. Callers that wait for a callback depend on this difference.
TEST_F(AudioManagerTest, RequestsThatCannotPlayCallNothingBack) {
    Manager()->Play(Type::BGM, 0, 0, 0, nullptr, Started(), Completed());
    Manager()->Play(Type::BGM, -4, 0, 0, nullptr, Started(), Completed());
    Manager()->Play(Type::None, kTrackA, 0, 0, nullptr, Started(), Completed());
    Manager()->PlayAudioClip(Type::Effect, nullptr, 0, 0, nullptr, Started(), Completed());
    Manager()->Play(Type::Effect, 999, 0, 0, nullptr, Started(), Completed());  // no such asset
    Settle();
    EXPECT_TRUE(mHeard.empty());
    // Only the asset manager speaks: its lookup and its request each name the id.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "bundle id : [999]"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "assetID: [999] is not record!"), 1);

    // An asset that is not a sound: its reference goes back and the request fails.
    Manager()->Play(Type::Effect, kNotASound, 0, 0, nullptr, Started(), Completed());
    Settle();
    // The start callback comes first, with handle -1, and the complete callback follows, so a
    // caller that only listens for the end is still told.
    EXPECT_EQ(mHeard, (List{"start -1 530 no source", "complete 530 no source"}));
    EXPECT_EQ(Refs(kNotASound), 0);

    // A handle that no agent holds changes no sound.
    mHeard.clear();
    Preload({kEffect});
    Manager()->Play(Type::Effect, kEffect, 0, 0, nullptr, Started(), Completed());
    // -1 is the handle a failed start hands out, so stopping it must not touch an agent.
    Manager()->Stop(-1, 0);
    Manager()->Pause(12345, 0);
    EXPECT_EQ(Agent(Type::Effect, 0)->State(), Status::Playing);
}

// The Effect group has five agents, so the sixth sound has to take one that is still playing.
TEST_F(AudioManagerTest, ASixthEffectCutsTheOneStartedFirstWithoutItsCallback) {
    Preload({kEffect, kEffect + 1, kEffect + 2, kEffect + 3, kEffect + 4, kEffect + 5});
    std::vector<int32_t> handles;
    for (int32_t i = 0; i < 5; ++i) {
        Manager()->Play(Type::Effect, kEffect + i, 0, 0, nullptr, Started(), Completed());
        handles.push_back(mHandle);
        // A tenth of a second between the starts makes it clear which sound is the oldest.
        Frames(1, 0.1f);
    }
    Manager()->Play(Type::Effect, kEffect + 5, 0, 0, nullptr, Started(), Completed());
    // A handle is the agent's Id and not the sound's, so the sixth sound gets the very handle the
    // first one had. Whoever kept the old handle now controls the new sound.
    EXPECT_EQ(mHandle, handles[0]);
    EXPECT_EQ(Agent(Type::Effect, 0)->AssetId(), kEffect + 5);
    EXPECT_EQ(Refs(kEffect), 0) << "the cut sound gave its asset back";
    for (int32_t i = 1; i < 6; ++i) EXPECT_EQ(Refs(kEffect + i), 1);
    // Five seconds outlast the 4 s effects, which started at most half a second apart.
    Frames(20, 0.25f);  // the 4 s effects run out
    List completes;
    for (const std::string& line : mHeard)
        if (line.rfind("complete", 0) == 0) completes.push_back(line);
    std::sort(completes.begin(), completes.end());  // those ending in one frame call back in agent order
    // 521 is absent: a sound that is cut to make room does not report its end.
    EXPECT_EQ(completes, (List{"complete 522 source", "complete 523 source", "complete 524 source",
                               "complete 525 source", "complete 526 source"}));
}

// Asking for a track that an agent of the group still holds brings that agent back instead of
// loading a second copy. The case is checked both while the track fades out and while it is
// paused.
TEST_F(AudioManagerTest, TheTrackAlreadySoundingGoesOnWithItsHandleWhileTheOtherFadesOut) {
    Preload({kTrackA, kTrackB});
    Manager()->Play(Type::BGM, kTrackA, 1, 2, nullptr, Started(), Completed());
    const int32_t a = mHandle;
    AudioManager::SoundAgent* agentA = Agent(Type::BGM, 0);
    Frames(2, 0.25f);
    Manager()->Play(Type::BGM, kTrackB, 1, 1, nullptr, Started(), Completed());
    AudioManager::SoundAgent* agentB = Agent(Type::BGM, 1);
    EXPECT_EQ(mHandle, agentB->Id);
    EXPECT_EQ(agentA->State(), Status::Stopping) << "cross-fade: the old track fades out over its own 2 s";
    Frames(2, 0.25f);
    // After 0.5 s of its 1 s fade-in the track stood at 0.5. The stop fade starts from there, and
    // 0.5 s of its 2 s take away a quarter: 0.5 x 0.75 = 0.375.
    EXPECT_FLOAT_EQ(agentA->Volume(), 0.375f);
    const float position = Source(agentA)->time();

    Manager()->Play(Type::BGM, kTrackA, 1, 2, nullptr, Started(), Completed());
    EXPECT_EQ(mHandle, a);
    EXPECT_EQ(agentA->State(), Status::Playing);
    // The envelope jumps from 0.375 to 1 in the call itself; the fade-in of 1 s is not run again.
    EXPECT_EQ(agentA->Volume(), 1) << "its stop fade is cancelled";
    EXPECT_EQ(agentB->State(), Status::Stopping);
    EXPECT_EQ(Refs(kTrackA), 1) << "the agent keeps the one reference it holds";
    Frames(1, 0.25f);
    EXPECT_GT(Source(agentA)->time(), position) << "from where it was";
    // Two more seconds are longer than the other track's 1 s fade-out and as long as the cancelled
    // 2 s one, which would have shown by now.
    Frames(8, 0.25f);
    EXPECT_EQ(agentA->State(), Status::Playing);
    EXPECT_EQ(agentA->Volume(), 1);
    EXPECT_EQ(agentB->State(), Status::Idle);
    EXPECT_EQ(Refs(kTrackB), 0);

    // Paused, then asked for again: it sounds again.
    Manager()->Pause(a, 0);
    ASSERT_TRUE(Source(agentA)->isPaused());
    Manager()->Play(Type::BGM, kTrackA, 1, 2, nullptr, Started(), Completed());
    EXPECT_EQ(mHandle, a);
    EXPECT_TRUE(Source(agentA)->isPlaying());
    EXPECT_EQ(agentA->State(), Status::Playing);
    // The second track did fade out to Idle, yet nothing completed: a sound stopped by a
    // cross-fade does not call back.
    EXPECT_EQ(std::count_if(mHeard.begin(), mHeard.end(), [](const std::string& l) { return l.rfind("complete", 0) == 0; }), 0);
}

// The BGM group has two agents, so with one track fading out and one playing, a third track finds
// neither idle.
TEST_F(AudioManagerTest, ThreeQuickTracksCutTheFirstAndFadeOutTheSecond) {
    Preload({kTrackA, kTrackB, kTrackC});
    Manager()->Play(Type::BGM, kTrackA, 1, 2, nullptr, Started(), Completed());
    const int32_t a = mHandle;
    Frames(1, 0.1f);
    Manager()->Play(Type::BGM, kTrackB, 1, 3, nullptr, Started(), Completed());
    const int32_t b = mHandle;
    Frames(1, 0.1f);
    Manager()->Play(Type::BGM, kTrackC, 1, 1, nullptr, Started(), Completed());
    EXPECT_EQ(mHandle, a) << "the agent started first, fading out, is taken";
    EXPECT_EQ(Agent(Type::BGM, 0)->AssetId(), kTrackC);
    EXPECT_EQ(Refs(kTrackA), 0);
    AudioManager::SoundAgent* agentB = Agent(Type::BGM, 1);
    EXPECT_EQ(agentB->Id, b);
    EXPECT_EQ(agentB->State(), Status::Stopping);
    // 29 steps of 0.1 s make 2.9 s of the 3 s fade. The two steps after that reach 3.1 s, which
    // leaves room for rounding in the summed steps.
    Frames(29, 0.1f);
    EXPECT_EQ(agentB->State(), Status::Stopping) << "the second fades out over its own 3 s";
    Frames(2, 0.1f);
    EXPECT_EQ(agentB->State(), Status::Idle);
    EXPECT_EQ(Refs(kTrackB), 0);
    EXPECT_EQ(Agent(Type::BGM, 0)->State(), Status::Playing);
    // The first and third start share a handle because they share an agent. There is no complete
    // line, neither for the track that was cut nor for the one that faded out.
    EXPECT_EQ(mHeard, (List{Start(a, kTrackA), Start(b, kTrackB), Start(a, kTrackC)}));
}

// The lowering acts on the volume of the BGM group and not on its agents, so the track keeps its
// place while it cannot be heard.
TEST_F(AudioManagerTest, StoryMusicSilencesTheMenuMusicWhichComesBackWhenTheStoryStops) {
    Preload({kTrackA, kStory, kTrackB});
    Manager()->Play(Type::BGM, kTrackA, 0, 0.5f);
    Manager()->Play(Type::StoryBGM, kStory, 1, 1);
    // Play itself leaves the volume alone; the frames after it bring it down, from 0.3 over 0.15
    // to 0 in half a second.
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.3f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.15f);
    Frames(1, 0.25f);
    EXPECT_EQ(Manager()->GetVolume(Type::BGM), 0);
    EXPECT_TRUE(Source(Type::BGM, 0)->isPlaying()) << "the menu music plays on, silent";

    // A paused story keeps the menu music silent.
    Manager()->PauseGroup(Type::StoryBGM, 0.5f);
    // Two seconds go well past the 0.5 s pause fade, so a volume that was going to return would
    // have begun to.
    Frames(8, 0.25f);
    EXPECT_EQ(Manager()->GetVolume(Type::BGM), 0);
    Manager()->ResumeGroup(Type::StoryBGM, 0);

    Manager()->StopGroup(Type::StoryBGM, 1);
    Frames(2, 0.25f);
    // The return does not wait for the story's own 1 s fade-out. It takes 1.5 s in all: 0.1 after
    // 0.5 s, 0.2 after 1 s, and 0.3 after 1.5 s, where it stays.
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.1f) << "back towards its volume at once";
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.2f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.3f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.3f);

    // Volumes refreshed while the story plays: the menu music is heard under it, and a further
    // story track does not lower it again.
    Manager()->Play(Type::StoryBGM, kStory, 0, 1);
    Frames(4, 0.25f);
    Manager()->RefreshAllVolumes();
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.3f);
    Manager()->Play(Type::StoryBGM, kTrackB, 0, 1);
    // The first lowering was over in 0.5 s, so 2 s are enough to show that no second one has
    // begun.
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(Manager()->GetVolume(Type::BGM), 0.3f);
}

// The agent is already Idle when the complete callback runs, so a sound started inside the
// callback may take that same agent. Whatever the manager does after the callback must leave the
// new sound alone.
TEST_F(AudioManagerTest, ACompleteCallbackThatStartsTheNextSoundKeepsItPlaying) {
    Preload({kJingle, kEffect});
    int32_t next = 0;
    Manager()->Play(Type::Effect, kJingle, 0, 0, nullptr, Started(),
                    OnSoundCompleteCallback([&](int32_t assetId, engine::AudioSource* source, std::any user) {
                        EXPECT_EQ(assetId, kJingle);
                        EXPECT_NE(source, nullptr);
                        EXPECT_EQ(std::any_cast<std::string>(user), "jingle");
                        // The effect is preloaded, so it starts within this call, while the first
                        // sound's callback is still running. Its handle goes to a local because
                        // this start callback is not the fixture's.
                        Manager()->Play(Type::Effect, kEffect, 0, 0, nullptr,
                                        OnSoundStartCallback([&](int32_t handle, int32_t, engine::AudioSource*, std::any) {
                                            next = handle;
                                        }));
                    }),
                    std::string("jingle"));
    const int32_t jingle = mHandle;
    // 1.5 s take the 1 s jingle past its end.
    Frames(6, 0.25f);
    EXPECT_EQ(next, jingle) << "the agent it ended on, idle by then";
    AudioManager::SoundAgent* agent = Agent(Type::Effect, 0);
    EXPECT_EQ(agent->State(), Status::Playing);
    EXPECT_EQ(agent->AssetId(), kEffect);
    // Another second shows that nothing left over from the jingle stops the new 4 s effect later
    // on.
    Frames(4, 0.25f);
    EXPECT_TRUE(Source(agent)->isPlaying());
    EXPECT_EQ(Refs(kJingle), 0);
    EXPECT_EQ(Refs(kEffect), 1);
}

// A throwing callback must not escape the manager's update, or the sounds after it would miss
// their frame. The second sound proves that the update still runs.
TEST_F(AudioManagerTest, AnExceptionInACallbackIsLoggedAndTheNextFrameGoesOn) {
    Preload({kJingle, kEffect});
    Manager()->Play(Type::Effect, kJingle, 0, 0, nullptr, {},
                    OnSoundCompleteCallback([](int32_t, engine::AudioSource*, std::any) { throw std::runtime_error("boom"); }));
    Frames(6, 0.25f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "boom"), 1);
    EXPECT_EQ(Refs(kJingle), 0) << "released before its callback ran";
    Manager()->Play(Type::Effect, kEffect, 0, 0, nullptr, Started(), Completed());
    // Five seconds let the 4 s effect end by itself.
    Frames(20, 0.25f);
    EXPECT_EQ(mHeard.back(), "complete 521 source");
}

// Nothing is preloaded here, so the starts wait for Settle and Refs gives the asset manager's
// count as it is.
TEST_F(AudioManagerTest, FinalGivesBackEveryReferenceAndLeavesNothingToPlay) {
    Manager()->Play(Type::BGM, kTrackA, 1, 0.5f, nullptr, Started());
    Manager()->Play(Type::StoryBGM, kStory, 1, 1, nullptr, Started());
    Manager()->Play(Type::Effect, kEffect, 0, 0, nullptr, Started());
    Settle();
    ASSERT_EQ(mHeard.size(), 3u);
    for (int32_t id : {kTrackA, kStory, kEffect}) EXPECT_EQ(Refs(id), 1) << id;
    Manager()->Play(Type::BGM, kTrackC, 1, 0.5f, nullptr, Started(), Completed());  // still loading at Final

    Manager()->Final();
    // The references go back during Final itself; no frame has run since.
    for (int32_t id : {kTrackA, kStory, kEffect}) EXPECT_EQ(Refs(id), 0) << id;
    for (Type type : {Type::BGM, Type::StoryBGM, Type::StoryBGM2, Type::Dialog, Type::Effect, Type::Click})
        EXPECT_EQ(Manager()->GetVolume(type), 0);
    Settle();
    EXPECT_EQ(Refs(kTrackC), 0) << "a load that ends after Final gives its reference back";
    // The request that was still loading does reach its complete callback, though without a
    // source, so its caller is not left waiting.
    EXPECT_EQ(mHeard.back(), "complete 503 no source");
    EXPECT_EQ(engine::GameObject::Find("AudioManager/BGM0"), nullptr);

    // From here the manager has been shut down. Requests by id and by clip are dropped without a
    // callback, and the calls on handles and volumes do nothing.
    mHeard.clear();
    Manager()->Play(Type::BGM, kTrackA, 1, 0.5f, nullptr, Started(), Completed());
    Manager()->PlayAudioClip(Type::Effect, engine::AudioClip::Create("c", 100, 1, 100), 0, 0, nullptr, Started());
    Manager()->Stop(1, 0);
    Manager()->StopAll();
    Manager()->SetVolume(Type::BGM, 1);
    Settle();
    EXPECT_TRUE(mHeard.empty());
    EXPECT_EQ(Refs(kTrackA), 0);
}

// The pause changes the agents within the call, so the states are checked without running a frame.
// The effect gets a 2 s stop first, so that it is still fading when the pause comes.
TEST_F(AudioManagerTest, TheApplicationPausePausesEverySoundAndItsReturnResumesThem) {
    Preload({kTrackA, kEffect});
    Manager()->Play(Type::BGM, kTrackA, 0, 0);
    Manager()->Play(Type::Effect, kEffect, 0, 0);
    Manager()->Stop(Agent(Type::Effect, 0)->Id, 2);
    engine::Engine::Pause(true);
    EXPECT_TRUE(Source(Type::BGM, 0)->isPaused());
    EXPECT_EQ(Agent(Type::Effect, 0)->State(), Status::Stopping) << "a stopping sound keeps stopping";
    engine::Engine::Pause(false);
    EXPECT_EQ(Agent(Type::BGM, 0)->State(), Status::Playing);
    EXPECT_TRUE(Source(Type::BGM, 0)->isPlaying());
}

// The refusal is made in Awake, which AddComponent has run by the time it returns, so the error is
// there without a frame.
TEST_F(AudioManagerTest, ASecondManagerIsRefusedAndTheFirstStaysInCharge) {
    engine::GameObject::Create("another")->AddComponent<AudioManager>();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "AudioManager.Awake: Repeated instance!"), 1);
    EXPECT_EQ(AudioManager::GetInstance(), Manager());
    EXPECT_TRUE(mRoot->dontDestroyOnLoad());
}

TEST_F(AudioManagerTest, AMissingTemplateIsLoggedAndWhatWasBuiltStays) {
    // SetUp has already built the groups, so they are taken down first and the template is removed
    // before Init reads it.
    Manager()->Final();
    Manager()->EffectTemplate = nullptr;
    Manager()->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "AudioManager.Init: the Effect group has no audio source template"), 1);
    // Dialog comes before Effect in the building order, so its two agents exist by the time the
    // error is met.
    EXPECT_EQ(Group(Type::Dialog)->Agents().size(), 2u);
    EXPECT_TRUE(Group(Type::Effect)->Agents().empty());
    Manager()->PlayAudioClip(Type::Effect, engine::AudioClip::Create("c", 100, 1, 100), 0, 0, nullptr, Started(), Completed());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "SoundGroup.PlaySound: cannot find avaliable agent."), 1);
    // With no agent in the group the request fails within the call and tells both callbacks,
    // unlike a request after Final. The asset id is 0 because the clip was handed over directly.
    EXPECT_EQ(mHeard, (List{"start -1 0 no source", "complete 0 no source"}));
}

}  // namespace
