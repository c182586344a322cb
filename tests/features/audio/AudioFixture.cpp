/*
 * Builds the world an audio test runs in and offers the helpers that look into it. SetUp writes
 * sound files and a manifest, packs them, lets the asset manager initialise over a few frames, and
 * then puts an AudioManager with its templates into the scene. Tests reach sounds through Agent
 * and Source, while Preload and Refs share mPreloaded so that reference counts come out without
 * the fixture's own. Started and Completed return callbacks that append to mHeard. The package has
 * to be written before the asset manager initialises, and the templates assigned before
 * AudioManager::Init.
 */
#include "features/audio/AudioFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "config/assets/ResourceManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/base/Thread.h"
#include "engine/scene/Transform.h"
#include "support/BundlePackage.h"
#include "support/WaveFile.h"

namespace testsupport {

using namespace client;

namespace {

// The game's per-frame call of the asset manager.
class Driver : public engine::Behaviour {
protected:
    void Update() override {
        if (ResourceManager::HasInstance()) ResourceManager::GetInstance()->UpdateProcess();
    }
};

// The name may hold a subfolder, as "sound/track_a.wav" does; it is created first because ofstream
// makes no directories. Binary mode keeps the wave bytes unchanged.
void Write(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::filesystem::path p = std::filesystem::path(folder) / "Assets" / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace

void AudioTest::SetUp() {
    EngineTest::SetUp();
    GameCore::SetMainThreadID(engine::CurrentThreadId());
    Log::Init(engine::CurrentThreadId(), "", "", std::string(Constant::TrimChars), Log::EClientLogType::Log,
              Log::EClientLogType::Log);
    testsupport::Journal::Clear();
    ModelManager::ClearAll();
    std::string manifest = R"({"assets": [)";
    // Writes a silent wave and its manifest entry together, so that id and file stay in step. The
    // entry ends with a comma, so another entry has to follow the last sound; the panel's closes
    // the list.
    auto sound = [&](int32_t id, const std::string& name, float seconds) {
        Write(mPackaged, "sound/" + name + ".wav", SilentWave(seconds));
        manifest += R"({"id": )" + std::to_string(id) + R"(, "type": "audioClip", "file": "sound/)" + name + R"(.wav"},)";
    };
    sound(kTrackA, "track_a", 10);
    sound(kTrackB, "track_b", 10);
    sound(kTrackC, "track_c", 10);
    sound(kStory, "story", 10);
    sound(kJingle, "jingle", 1);
    for (int32_t i = 0; i < 6; ++i) sound(kEffect + i, "effect" + std::to_string(i), 4);
    Write(mPackaged, "ui/panel.json", R"({"name": "panel"})");
    manifest += R"({"id": 530, "type": "template", "file": "ui/panel.json"}]})";
    Write(mPackaged, "manifest.json", manifest);
    BundlePackage(mPackaged).FromManifest().Write();

    engine::GameObject::Create("Game")->AddComponent<Driver>();
    ResourceManager* res = ResourceManager::GetInstance();
    res->SetInitFinishCallback(ResultDelegate([](bool) {}));
    res->Init();
    // Frames of no time pass, five at most, while Driver steps the initialisation. If it does not
    // finish, the ASSERT leaves SetUp before MakeManager and gtest skips the test body.
    for (int i = 0; i < 5 && !res->IsInited(); ++i) Frames(1, 0);
    ASSERT_TRUE(res->IsInited());
    MakeManager();
}

void AudioTest::TearDown() {
    mPreloaded.clear();
    ModelManager::ClearAll();
    testsupport::Journal::Clear();
    Log::Final();
    EngineTest::TearDown();
}

// Each call points mRoot and mManager at a new object, and Group and Agent look there from then
// on. With init false the caller can still change the templates before calling Init.
AudioManager* AudioTest::MakeManager(bool init) {
    mRoot = engine::GameObject::Create("AudioManager");
    auto source = [&](const char* name, bool loop) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(mRoot->transform());
        auto* s = go->AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetLoop(loop);
        return s;
    };
    mManager = mRoot->AddComponent<AudioManager>();
    mManager->BgmTemplate = source("BgmTemplate", true);
    mManager->StoryBgmTemplate = source("StoryBgmTemplate", true);
    mManager->StoryBgm2Template = source("StoryBgm2Template", true);
    mManager->DialogTemplate = source("DialogTemplate", false);
    mManager->EffectTemplate = source("EffectTemplate", false);
    mManager->ClickTemplate = source("ClickTemplate", false);
    if (init) mManager->Init();
    return mManager;
}

// Throws instead of returning null, which gtest reports as a failure of the test; a group of two
// agents throws for index 2.
AudioManager::SoundAgent* AudioTest::Agent(SoundGroupType type, size_t index) {
    AudioManager::SoundGroup* group = Group(type);
    if (!group || index >= group->Agents().size())
        throw std::runtime_error("no agent " + std::to_string(index) + " in group " + std::to_string(static_cast<int>(type)));
    return group->Agents()[index].get();
}

engine::AudioSource* AudioTest::Source(AudioManager::SoundAgent* agent) {
    engine::AudioSource* source = agent ? agent->audioSource() : nullptr;
    if (!source) throw std::runtime_error("the agent has no source");
    return source;
}

void AudioTest::Preload(const std::vector<int32_t>& ids) {
    ResourceManager* res = ResourceManager::GetInstance();
    for (int32_t id : ids) {
        res->LoadAssetAsync(id, LoadAssetByIDCallBack([](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {}),
                            {}, engine::AssetKind::Any);
        mPreloaded.push_back(id);
    }
    Settle();
}

// A preloaded asset that one agent plays counts 2 in the asset manager and 1 here. An id preloaded
// twice is subtracted twice.
int32_t AudioTest::Refs(int32_t id) {
    const int32_t held = static_cast<int32_t>(std::count(mPreloaded.begin(), mPreloaded.end(), id));
    return ResourceManager::GetInstance()->GetAssetRefCount(id) - held;
}

// With a time step of 0, loads can answer while fades and playing positions stay where they are.
void AudioTest::Settle(int frames) { Frames(frames, 0); }

// A failed request reports handle -1, and that replaces mHandle too.
OnSoundStartCallback AudioTest::Started() {
    return OnSoundStartCallback([this](int32_t handle, int32_t assetId, engine::AudioSource* source, std::any) {
        mHandle = handle;
        mHeard.push_back("start " + std::to_string(handle) + " " + std::to_string(assetId) + (source ? "" : " no source"));
    });
}

OnSoundCompleteCallback AudioTest::Completed() {
    return OnSoundCompleteCallback([this](int32_t assetId, engine::AudioSource* source, std::any) {
        mHeard.push_back("complete " + std::to_string(assetId) + (source ? " source" : " no source"));
    });
}

}  // namespace testsupport
