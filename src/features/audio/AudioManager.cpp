/*
 * Owns the sound groups and passes requests on to them by group type or by handle. Init clones the
 * agents' sources from the templates, and from then on Update steps the groups once a frame until
 * Final drops them. A request by asset id goes through an asynchronous load and comes back in
 * OnLoadAssetComplete, where the loaded reference passes to the agent that takes the clip or is
 * given back; a clip the caller holds skips that path. Group volumes come from the device
 * preferences and the configured story factor. Callbacks may call back into the manager, so a
 * serial and a walk depth protect the groups during the frame's walk.
 */
#include "features/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "config/assets/ResourceManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Transform.h"
#include "features/player/GlobalPrefsModel.h"

namespace client {

namespace {

// Used for the names of the cloned objects and in Init's error texts. The switch has no default,
// so a compiler can warn when a new group type is left out; a value outside the enum ends at "?".
const char* GroupName(SoundGroupType type) {
    switch (type) {
        case SoundGroupType::None: return "None";
        case SoundGroupType::BGM: return "BGM";
        case SoundGroupType::StoryBGM: return "StoryBGM";
        case SoundGroupType::StoryBGM2: return "StoryBGM2";
        case SoundGroupType::Dialog: return "Dialog";
        case SoundGroupType::Effect: return "Effect";
        case SoundGroupType::Click: return "Click";
    }
    return "?";
}

// NaN needs its own case: comparisons with it are false, so std::clamp would hand it straight on
// to the audio source. Otherwise 1.7 becomes 1 and -0.2 becomes 0.
float Clamp01(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

AudioManager::AudioManager() { HOTFIX_CTOR(AudioManager, 0); }

AudioManager::~AudioManager() = default;

AudioManager* AudioManager::GetInstance() {
    HOTFIX_STATIC_FN(AudioManager, GetInstance, 0);
    return _instance.get();
}

void AudioManager::RegisterComponent() {
    HOTFIX_STATIC_VOID(AudioManager, RegisterComponent, 0);
    // The field names are plain strings, so renaming a member leaves its registered name as it
    // was.
    engine::ComponentFactory::Register<AudioManager>("AudioManager")
        .Field("BgmTemplate", &AudioManager::BgmTemplate)
        .Field("StoryBgmTemplate", &AudioManager::StoryBgmTemplate)
        .Field("StoryBgm2Template", &AudioManager::StoryBgm2Template)
        .Field("DialogTemplate", &AudioManager::DialogTemplate)
        .Field("EffectTemplate", &AudioManager::EffectTemplate)
        .Field("ClickTemplate", &AudioManager::ClickTemplate);
}

void AudioManager::Awake() {
    HOTFIX_VOID(AudioManager, Awake, 0);
    // A second component only logs: the first one stays the instance, and the second object is not
    // kept across scene loads.
    if (_instance) {
        Log::LogError("AudioManager.Awake: Repeated instance!");
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    _instance = engine::Ref<AudioManager>(this);
}

void AudioManager::Init() {
    HOTFIX_VOID(AudioManager, Init, 0);
    try {
        // Building over existing groups would leave their clones in the scene, so Final has to run
        // between two Inits. The check comes before the serial changes, so a refused Init does not
        // cut short a walk in progress.
        if (!soundGroups.empty()) throw std::runtime_error("AudioManager.Init: the sound groups are built already");
        ++mBuildSerial;
        soundGroups[SoundGroupType::BGM] = std::make_unique<SoundGroupBGM>(this, std::nullopt);
        // Of the two story layers only this one lowers another group: factor 0 takes the menu
        // music to silence, whatever its default volume is.
        soundGroups[SoundGroupType::StoryBGM] =
            std::make_unique<SoundGroupBGM>(this, std::map<SoundGroupType, float>{{SoundGroupType::BGM, 0.0f}});
        soundGroups[SoundGroupType::StoryBGM2] = std::make_unique<SoundGroupBGM>(this, std::nullopt);
        soundGroups[SoundGroupType::Dialog] = std::make_unique<SoundGroupDialog>(this, std::nullopt);
        // With five agents, five effects can overlap; a sixth takes over the one started earliest.
        // Together the groups have 4 x 2 + 2 x 5 = 18 agents.
        soundGroups[SoundGroupType::Effect] = std::make_unique<SoundGroup>(this, 5, std::nullopt);
        soundGroups[SoundGroupType::Click] = std::make_unique<SoundGroup>(this, 5, std::nullopt);

        // Indexed below by the numeric value of the group type, so the order here must follow the
        // enum, with BGM at 0 and Click at 5. A new group needs its entry at the matching place.
        engine::AudioSource* templates[] = {BgmTemplate.get(),    StoryBgmTemplate.get(), StoryBgm2Template.get(),
                                            DialogTemplate.get(), EffectTemplate.get(),   ClickTemplate.get()};
        for (auto& [type, group] : soundGroups) {
            const std::string name = GroupName(type);
            engine::AudioSource* source = templates[static_cast<int32_t>(type)];
            if (!source) throw std::runtime_error("AudioManager.Init: the " + name + " group has no audio source template");
            // The template is switched off and each clone switched on below, so that only the
            // clones take part in playing.
            source->gameObject()->SetActive(false);
            for (int32_t i = 0; i < group->MaxAgentCount(); ++i) {
                engine::GameObject* clone = engine::Instantiate(source->gameObject());
                if (!clone) throw std::runtime_error("AudioManager.Init: the " + name + " template could not be cloned");
                clone->SetActive(true);
                // Gives names such as Effect0 to Effect4, which tell the pool's objects apart in
                // the scene.
                clone->SetName(name + std::to_string(i));
                // Under the manager's own object, which Awake keeps across scene loads, the clones
                // outlive a change of scene as well.
                clone->transform()->SetParent(transform());
                group->AddAgent(clone->GetComponent<engine::AudioSource>());
                // Final destroys the clones through this list, as the agents do not own their
                // scene objects.
                audioSourceList.emplace_back(clone);
            }
        }
        // Comes last, because a group's volume is written to the sources of the agents it has at
        // that moment.
        RefreshAllVolumes();
    } catch (const std::exception& e) {
        // Only logged: groups and clones made before the throw stay in place until Final clears
        // them.
        Log::LogError(e.what());
    }
}

void AudioManager::Final() {
    HOTFIX_VOID(AudioManager, Final, 0);
    // References first: a playing agent holds one of its asset, and its source the clip.
    for (auto& [type, group] : soundGroups)
        for (const auto& agent : group->Agents()) agent->Abort();
    // A clone may have gone with its scene object already, in which case its reference is empty
    // and is passed over.
    for (const engine::Ref<engine::GameObject>& clone : audioSourceList)
        if (clone) engine::Destroy(clone.get());
    audioSourceList.clear();
    // A second Final in a row ends here, with no groups to drop.
    if (soundGroups.empty()) return;
    // Tells a walk further up the stack that the group pointers it copied no longer belong to the
    // current build.
    ++mBuildSerial;
    // A depth above 0 means that a sound's callback called Final from inside Update. The group and
    // agent that ran the callback are still on the stack, so the groups are moved aside instead of
    // destroyed.
    if (mWalkDepth > 0)
        for (auto& [type, group] : soundGroups) mRetiredGroups.push_back(std::move(group));
    soundGroups.clear();
}

void AudioManager::Update() {
    HOTFIX_VOID(AudioManager, Update, 0);
    if (soundGroups.empty()) return;
    ++mWalkDepth;
    const uint32_t serial = mBuildSerial;
    try {
        // The walk goes over a copy of the pointers, because a callback may clear or refill the
        // map and so invalidate its iterators. The pointers themselves stay valid, since Final
        // parks the groups while the depth is above 0.
        std::vector<SoundGroup*> walk;
        for (auto& [type, group] : soundGroups) walk.push_back(group.get());
        for (SoundGroup* group : walk) {
            group->Update();
            if (serial != mBuildSerial) break;  // a callback tore the groups down (or rebuilt them)
        }
    } catch (const std::exception& e) {
        Log::LogError(e.what());
    }
    // Retired groups are freed only when the outermost walk ends. Example: a voice's complete
    // callback calls Final, the six groups move to the retired list, the loop breaks on the
    // changed serial, the depth drops from 1 to 0, and the groups are destroyed here. The catch
    // above lets this line run after a logged exception too.
    if (--mWalkDepth == 0) mRetiredGroups.clear();
}

void AudioManager::OnApplicationPause(bool paused) {
    HOTFIX_VOID(AudioManager, OnApplicationPause, 0, paused);
    if (paused) PauseAll(0.0f);
    else ResumeAll(0.0f);
}

void AudioManager::Play(SoundGroupType groupType, int32_t assetID, float fadeInSeconds, float fadeOutSeconds,
                        engine::Transform* target, OnSoundStartCallback startCallback,
                        OnSoundCompleteCallback completeCallback, std::any userData) {
    HOTFIX_VOID(AudioManager, Play, 0, groupType, assetID, fadeInSeconds, fadeOutSeconds, target, startCallback,
                completeCallback, userData);
    try {
        // Checked before loading, so a request that cannot be played takes no asset reference.
        if (assetID <= 0 || !GetSoundGroup(groupType)) return;
        // Shared, because std::any needs a copyable value, and because the request has to outlive
        // this call until the load completes. OnLoadAssetComplete casts to exactly this pointer
        // type, so the two must change together.
        auto params = std::make_shared<PlaySoundParams>();
        params->groupType = groupType;
        params->assetID = assetID;
        // Held as a reference that can turn empty, since the target may be destroyed while the
        // asset loads.
        params->target = engine::Ref<engine::Transform>(target);
        params->startCallback = std::move(startCallback);
        params->completeCallback = std::move(completeCallback);
        params->userData = std::move(userData);
        params->fadeInSeconds = fadeInSeconds;
        params->fadeOutSeconds = fadeOutSeconds;
        ResourceManager* resources = ResourceManager::GetInstance();
        if (!resources) return;
        // The load can finish after the manager is destroyed, so the callback holds a checked
        // reference and not a bare this.
        engine::Ref<AudioManager> self(this);
        LoadAssetByIDCallBack loaded([self](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                            std::any param) {
            if (self) {
                self->OnLoadAssetComplete(id, std::move(operation), std::move(param));
                return;
            }
            // The manager is gone: the reference the load took goes back.
            if (operation)
                if (ResourceManager* res = ResourceManager::GetInstance()) res->UnloadAssetByID(id);
        });
        // No asset kind is demanded here; whether the asset is an audio clip is found out by the
        // cast in OnLoadAssetComplete.
        resources->LoadAssetAsync(assetID, loaded, std::any(params), engine::AssetKind::Any);
    } catch (const std::exception& e) {
        Log::LogError(e.what());
    }
}

// Settles the one reference the load took: it stays with the agent that plays the clip, which
// gives it back in ReleaseAsset, or it goes back here.
void AudioManager::OnLoadAssetComplete(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                       std::any param) {
    HOTFIX_VOID(AudioManager, OnLoadAssetComplete, 0, assetId, operation, param);
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so the
    // reference can still be given back below.
    const auto* held = std::any_cast<std::shared_ptr<PlaySoundParams>>(&param);
    if (!operation) return;  // the resource manager has no record of the id and took no reference
    if (!held || !*held) {
        UnloadAsset(assetId);
        return;
    }
    const PlaySoundParams& params = **held;
    SoundAgent* agent = nullptr;
    // The cast gives null for a missing asset as well as for one of another kind; both end as a
    // request that no agent took.
    if (auto* clip = dynamic_cast<engine::AudioClip*>(operation->GetAsset())) {
        // The group is looked up again, because Final may have run during the load. The clip is
        // wrapped in a shared pointer with an empty owner: it tests as set and compares by
        // address, but never deletes the clip.
        try {
            // The resource manager owns the clip and keeps it while the agent holds its
            // reference; the source lets go of it before the reference goes back.
            if (SoundGroup* group = GetSoundGroup(params.groupType))
                agent = group->Play(std::shared_ptr<engine::AudioClip>(std::shared_ptr<void>(), clip), params);
        } catch (const std::exception& e) {
            Log::LogError(e.what());
        }
    }
    // Not a clip, or no agent took it: the reference of this request goes back.
    if (!agent) UnloadAsset(assetId);
    // Runs after the reference is settled, so a callback that stops the sound or calls Final finds
    // the books in order.
    FireCallbacks(agent, params);
}

void AudioManager::FireCallbacks(SoundAgent* agent, const PlaySoundParams& params) {
    HOTFIX_VOID(AudioManager, FireCallbacks, 0, agent, params);
    if (agent) {
        // The complete callback is not called here: the agent keeps it and runs it when the sound
        // ends.
        Global::SafelyInvoke(params.startCallback, agent->Id, params.assetID, agent->audioSource(), params.userData);
        return;
    }
    // Handles count from 1, so -1 matches no agent if the caller later passes it to Stop, Pause or
    // Resume. The complete callback follows at once, so a caller that waits for the end of the
    // sound is not left waiting.
    Global::SafelyInvoke(params.startCallback, -1, params.assetID, nullptr, params.userData);
    Global::SafelyInvoke(params.completeCallback, params.assetID, nullptr, params.userData);
}

void AudioManager::PlayAudioClip(SoundGroupType groupType, std::shared_ptr<engine::AudioClip> clip, float fadeInSeconds,
                                 float fadeOutSeconds, engine::Transform* target, OnSoundStartCallback startCallback,
                                 OnSoundCompleteCallback completeCallback, std::any userData) {
    HOTFIX_VOID(AudioManager, PlayAudioClip, 0, groupType, clip, fadeInSeconds, fadeOutSeconds, target, startCallback,
                completeCallback, userData);
    try {
        SoundGroup* group = GetSoundGroup(groupType);
        if (!clip || !group) return;
        PlaySoundParams params;
        params.groupType = groupType;
        // Id 0 marks a clip without a counted reference: UnloadAsset ignores it when the sound
        // ends, and IsPlayingAssetID never matches it.
        params.assetID = 0;
        params.target = engine::Ref<engine::Transform>(target);
        params.startCallback = std::move(startCallback);
        params.completeCallback = std::move(completeCallback);
        params.userData = std::move(userData);
        params.fadeInSeconds = fadeInSeconds;
        params.fadeOutSeconds = fadeOutSeconds;
        // The group reads the parameters through a const reference, so the callbacks are still
        // there for FireCallbacks.
        SoundAgent* agent = group->Play(std::move(clip), params);
        FireCallbacks(agent, params);
    } catch (const std::exception& e) {
        Log::LogError(e.what());
    }
}

void AudioManager::Stop(int32_t handle, float fadeOutSeconds) {
    HOTFIX_VOID(AudioManager, Stop, 0, handle, fadeOutSeconds);
    // Ids are unique across all groups, so the first group that knows the handle is the only one
    // and the search ends. Pause and Resume search the same way.
    for (auto& [type, group] : soundGroups)
        if (group->Stop(handle, fadeOutSeconds)) return;
}

void AudioManager::Pause(int32_t handle, float fadeOutSeconds) {
    HOTFIX_VOID(AudioManager, Pause, 0, handle, fadeOutSeconds);
    for (auto& [type, group] : soundGroups)
        if (group->Pause(handle, fadeOutSeconds)) return;
}

void AudioManager::Resume(int32_t handle, float fadeInSeconds) {
    HOTFIX_VOID(AudioManager, Resume, 0, handle, fadeInSeconds);
    for (auto& [type, group] : soundGroups)
        if (group->Resume(handle, fadeInSeconds)) return;
}

void AudioManager::StopGroup(SoundGroupType groupType, float fadeOutSeconds) {
    HOTFIX_VOID(AudioManager, StopGroup, 0, groupType, fadeOutSeconds);
    // A type without a group, and any type after Final, yields null and the call does nothing; the
    // other calls by group type rely on the same check.
    if (SoundGroup* group = GetSoundGroup(groupType)) group->StopAll(fadeOutSeconds);
}

void AudioManager::PauseGroup(SoundGroupType groupType, float fadeOutSeconds) {
    HOTFIX_VOID(AudioManager, PauseGroup, 0, groupType, fadeOutSeconds);
    if (SoundGroup* group = GetSoundGroup(groupType)) group->PauseAll(fadeOutSeconds);
}

void AudioManager::ResumeGroup(SoundGroupType groupType, float fadeInSeconds) {
    HOTFIX_VOID(AudioManager, ResumeGroup, 0, groupType, fadeInSeconds);
    if (SoundGroup* group = GetSoundGroup(groupType)) group->ResumeAll(fadeInSeconds);
}

void AudioManager::StopAll() {
    HOTFIX_VOID(AudioManager, StopAll, 0);
    for (auto& [type, group] : soundGroups) group->StopAll(0.0f);
}

void AudioManager::PauseAll(float fadeOutSeconds) {
    HOTFIX_VOID(AudioManager, PauseAll, 0, fadeOutSeconds);
    for (auto& [type, group] : soundGroups) group->PauseAll(fadeOutSeconds);
}

void AudioManager::ResumeAll(float fadeInSeconds) {
    HOTFIX_VOID(AudioManager, ResumeAll, 0, fadeInSeconds);
    for (auto& [type, group] : soundGroups) group->ResumeAll(fadeInSeconds);
}

void AudioManager::FadeGroupTo(SoundGroupType groupType, float volume, float fadeSeconds) {
    HOTFIX_VOID(AudioManager, FadeGroupTo, 0, groupType, volume, fadeSeconds);
    // The target is clamped like a direct SetVolume, so a fade cannot end outside 0 to 1.
    if (SoundGroup* group = GetSoundGroup(groupType)) group->FadeTo(Clamp01(volume), fadeSeconds);
}

void AudioManager::SetVolume(SoundGroupType groupType, float volume) {
    HOTFIX_VOID(AudioManager, SetVolume, 0, groupType, volume);
    if (SoundGroup* group = GetSoundGroup(groupType)) group->SetVolume(Clamp01(volume));
}

float AudioManager::GetVolume(SoundGroupType groupType) {
    HOTFIX_FN(AudioManager, GetVolume, 0, groupType);
    SoundGroup* group = GetSoundGroup(groupType);
    return group ? group->Volume() : 0.0f;
}

// Preference volume, or 0 with audio switched off, times the story factor for the two story
// layers. Example: music at 0.8 and a story factor of 0.5 give 0.8 for BGM and 0.4 for StoryBGM.
float AudioManager::GetDefaultVolume(SoundGroupType groupType) {
    HOTFIX_FN(AudioManager, GetDefaultVolume, 0, groupType);
    std::shared_ptr<GlobalPrefsModel> prefs = ModelManager::GetRequired<GlobalPrefsModel>();
    const bool open = prefs->AudioOpen();
    ConfigManager* config = ConfigManager::GetInstance();
    // Without a configuration the factor is 0, so story music is silent while the other groups
    // keep their volumes.
    const float story = config ? config->GetDefaultStoryBGMVolume() : 0.0f;
    switch (groupType) {
        case SoundGroupType::BGM: return open ? prefs->MusicVolume() : 0.0f;
        case SoundGroupType::StoryBGM:
        case SoundGroupType::StoryBGM2: return (open ? prefs->MusicVolume() : 0.0f) * story;
        case SoundGroupType::Dialog: return open ? prefs->DialogueVolume() : 0.0f;
        case SoundGroupType::Effect:
        case SoundGroupType::Click: return open ? prefs->SoundVolume() : 0.0f;
        case SoundGroupType::None: break;
    }
    return 0.0f;
}

// Works out the same values as GetDefaultVolume, but reads the preferences once for all six
// groups. A change to the formula has to be made in both places.
void AudioManager::RefreshAllVolumes() {
    HOTFIX_VOID(AudioManager, RefreshAllVolumes, 0);
    std::shared_ptr<GlobalPrefsModel> prefs = ModelManager::GetRequired<GlobalPrefsModel>();
    const bool open = prefs->AudioOpen();
    const float music = open ? prefs->MusicVolume() : 0.0f;
    const float dialogue = open ? prefs->DialogueVolume() : 0.0f;
    const float sound = open ? prefs->SoundVolume() : 0.0f;
    ConfigManager* config = ConfigManager::GetInstance();
    const float story = config ? config->GetDefaultStoryBGMVolume() : 0.0f;
    SetVolume(SoundGroupType::BGM, music);
    SetVolume(SoundGroupType::StoryBGM, music * story);
    SetVolume(SoundGroupType::StoryBGM2, music * story);
    SetVolume(SoundGroupType::Dialog, dialogue);
    SetVolume(SoundGroupType::Effect, sound);
    SetVolume(SoundGroupType::Click, sound);
}

void AudioManager::RefreshConfig() {
    HOTFIX_VOID(AudioManager, RefreshConfig, 0);
    RefreshAllVolumes();
}

void AudioManager::UnloadAsset(int32_t assetID) {
    HOTFIX_VOID(AudioManager, UnloadAsset, 0, assetID);
    // Sounds started from a caller's clip carry id 0 and have nothing to give back. For other ids,
    // call this once per load: a second call would give back a reference that another sound still
    // needs.
    if (assetID <= 0) return;
    if (ResourceManager* resources = ResourceManager::GetInstance()) resources->UnloadAssetByID(assetID);
}

AudioManager::SoundGroup* AudioManager::GetSoundGroup(SoundGroupType groupType) {
    HOTFIX_FN(AudioManager, GetSoundGroup, 0, groupType);
    // Uses find, because operator[] would insert an empty entry for an unknown type; the loops
    // over the groups would then dereference null, and Init would take the groups for built.
    auto it = soundGroups.find(groupType);
    return it == soundGroups.end() ? nullptr : it->second.get();
}

}  // namespace client
