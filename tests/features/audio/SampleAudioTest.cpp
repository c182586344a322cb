// The sample package's audio manager: the start scene's object with its six audio-source
// templates builds its groups, and the package's two sounds play through the asset manager.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>

#include "config/assets/ResourceManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "features/audio/AudioManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using SampleAudioType = SoundGroupType;

// The game's per-frame call of the asset manager.
class Driver : public engine::Behaviour {
protected:
    void Update() override {
        // Asked first, so that a frame stepped while there is no asset manager leaves it alone.
        if (ResourceManager::HasInstance()) ResourceManager::GetInstance()->UpdateProcess();
    }
};

class SampleAudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* source = std::getenv("QVN_SOURCE_DIR");
        // A failed assertion leaves SetUp() here, before a path would be built from a null
        // pointer, and the test body is then skipped.
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        // The package is read from the source tree, while the persistent and temporary folders
        // stay those of the fixture.
        engine::Application::SetPaths(mPersistent, (std::filesystem::path(source) / "data").string(), mTemp);
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        Log::Init(engine::CurrentThreadId(), "", "", std::string(Constant::TrimChars), Log::EClientLogType::Log,
                  Log::EClientLogType::Log);
        ModelManager::ClearAll();
    }
    void TearDown() override {
        // The models go first, while the log and the engine are still up; the log closes before
        // the engine fixture does.
        ModelManager::ClearAll();
        Log::Final();
        EngineTest::TearDown();
    }
};

TEST_F(SampleAudioTest, TheStartSceneAudioManagerBuildsItsGroupsAndPlaysThePackageSounds) {
    // Registered before the template is loaded, so that the manager component in it can be made.
    AudioManager::RegisterComponent();
    const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindResource("Audio/AudioManager");
    ASSERT_NE(entry, nullptr);
    engine::GameObject* tmpl = engine::Template::LoadFile(engine::AssetStore::Folder() + "/" + entry->file);
    ASSERT_NE(tmpl, nullptr);
    // The template is unloaded right after the copy is made, so the copy must not lean on it. The
    // loop below checks this: each field has to name a source whose parent is the live object, not
    // one left in the template.
    engine::GameObject* live = engine::Instantiate(tmpl);
    engine::Template::Unload(tmpl);
    ASSERT_NE(live, nullptr);
    AudioManager* audio = AudioManager::GetInstance();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->gameObject(), live);
    for (auto* field : {&audio->BgmTemplate, &audio->StoryBgmTemplate, &audio->StoryBgm2Template, &audio->DialogTemplate,
                        &audio->EffectTemplate, &audio->ClickTemplate}) {
        ASSERT_TRUE(*field) << "every template field names a source of the copy";
        EXPECT_EQ((*field)->transform()->parent(), live->transform());
    }
    EXPECT_TRUE(audio->BgmTemplate->loop()) << "music loops";
    EXPECT_FALSE(audio->ClickTemplate->loop());
    // The groups are asked for only after Init(), which builds them from the templates.
    audio->Init();
    for (SampleAudioType type : {SampleAudioType::BGM, SampleAudioType::StoryBGM, SampleAudioType::StoryBGM2, SampleAudioType::Dialog, SampleAudioType::Effect, SampleAudioType::Click})
        ASSERT_NE(audio->GetSoundGroup(type), nullptr) << static_cast<int>(type);
    EXPECT_EQ(audio->GetSoundGroup(SampleAudioType::Click)->Agents().size(), 5u);

    // The driver has to exist before the wait below, since its Update() is what carries the asset
    // manager forward on each frame.
    engine::GameObject::Create("Game")->AddComponent<Driver>();
    ResourceManager* res = ResourceManager::GetInstance();
    res->SetInitFinishCallback(ResultDelegate([](bool) {}));
    res->Init();
    // Frames of zero length: the start-up needs frames, not clock time. The limit of 5 turns a
    // start-up that hangs into a failure.
    for (int i = 0; i < 5 && !res->IsInited(); ++i) Frames(1, 0);
    ASSERT_TRUE(res->IsInited());
    int32_t music = 0, click = 0;
    // The callback writes through a reference to a local of this test, so that local must outlive
    // the sound.
    auto started = [](int32_t& into) {
        return OnSoundStartCallback([&into](int32_t handle, int32_t, engine::AudioSource*, std::any) { into = handle; });
    };
    audio->Play(SampleAudioType::BGM, 20002, 1, 0.5f, nullptr, started(music));
    audio->Play(SampleAudioType::Click, 20001, 0, 0, nullptr, started(click));
    // No clock time passes, so the 1 s fade-in of the music has not moved and neither sound can
    // have run out.
    Frames(4, 0);
    // The first sound in a group takes its first agent, and the handle reported at the start is
    // that agent's Id.
    EXPECT_EQ(music, audio->GetSoundGroup(SampleAudioType::BGM)->Agents()[0]->Id);
    EXPECT_EQ(click, audio->GetSoundGroup(SampleAudioType::Click)->Agents()[0]->Id);
    engine::AudioSource* source = audio->GetSoundGroup(SampleAudioType::BGM)->Agents()[0]->audioSource();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_GT(source->clip()->length(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // Both sounds are still in use here, so the counts of 0 below show that Final() itself gives
    // the assets back.
    audio->Final();
    EXPECT_EQ(res->GetAssetRefCount(20002), 0);
    EXPECT_EQ(res->GetAssetRefCount(20001), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
