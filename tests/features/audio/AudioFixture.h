#pragma once
// An audio manager on a stepped clock (the engine caps a frame at 1/3 s, so tests step 0.25 s): six audio-source templates of its own (the music groups'
// looping), a package of silent sound files at 100 samples per second, and the asset manager
// stepped every frame as the game steps it.
//
//     Preload({kTrackA});                      // answered at once from here on
//     Manager()->Play(SoundGroupType::BGM, kTrackA, 1, 0.5f, nullptr, Started());
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "features/audio/AudioManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

class AudioTest : public EngineTest {
protected:
    // Sound assets of the package: three 10 s tracks, a 10 s story track, a 1 s jingle, five
    // 4 s effects (ids 521 to 526) and an asset that is not a sound.
    static constexpr int32_t kTrackA = 501, kTrackB = 502, kTrackC = 503, kStory = 511, kJingle = 540,
                             kEffect = 521, kNotASound = 530;

    void SetUp() override;
    void TearDown() override;

    // The manager with its templates, built (Init) unless told otherwise.
    client::AudioManager* Manager() { return mManager; }
    client::AudioManager* MakeManager(bool init = true);
    client::AudioManager::SoundGroup* Group(client::SoundGroupType type) { return mManager->GetSoundGroup(type); }
    // The agent and its source; a test that asks for one that is not there fails.
    client::AudioManager::SoundAgent* Agent(client::SoundGroupType type, size_t index);
    static engine::AudioSource* Source(client::AudioManager::SoundAgent* agent);
    engine::AudioSource* Source(client::SoundGroupType type, size_t index) { return Source(Agent(type, index)); }

    // Takes and keeps one reference of each asset, loaded, so that plays of it answer at once.
    void Preload(const std::vector<int32_t>& ids);
    // References of the asset, not counting the one Preload keeps.
    int32_t Refs(int32_t id);
    // Frames of no time, until the asset loads queued so far have answered.
    void Settle(int frames = 4);

    // Callbacks that write down what they hear, as "start 9 521" or "complete 521 source".
    client::OnSoundStartCallback Started();
    client::OnSoundCompleteCallback Completed();
    std::vector<std::string> mHeard;
    // The handle of the last start callback.
    int32_t mHandle = 0;

    engine::GameObject* mRoot = nullptr;
    client::AudioManager* mManager = nullptr;
    std::vector<int32_t> mPreloaded;
};

}  // namespace testsupport
