/*
 * Loads scenes additively by asset id and keeps one record per id in m_Dict with the scene's path,
 * name and root object. A request goes through ResourceManager and comes back in OnSceneLoaded,
 * which finds the root, makes the scene active, answers the caller and then tells the registered
 * listeners through CallFunction. Removal runs the other way: listeners hear first, then the root
 * is switched off, the scene is unloaded and the record erased. Callbacks may load or remove
 * scenes themselves, so records are looked up again by id after calling out.
 */
#include "config/assets/SceneMgr.h"

#include <algorithm>
#include <filesystem>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Ascii.h"
#include "engine/base/Debug.h"
#include "engine/assets/SceneManager.h"

namespace client {

namespace {

// True when at least one callable can be called and is not keyed with a kind but no object. A
// callable without a kind passes.
template <class D>
bool SceneMgrBoundToReceiver(const D& d) {
    for (const auto& c : d.callables())
        if (c.IsCallable() && !(c.key.kind && !c.key.object)) return true;
    return false;
}

}  // namespace

SceneMgr::SceneMgr() {
    m_ScenLoadedCallbacks.reserve(10);
    m_TempList.reserve(10);
    HOTFIX_CTOR(SceneMgr, 0);
}

void SceneMgr::Init() {
    HOTFIX_VOID(SceneMgr, Init, 0);
    m_ScenLoadedCallbacks.clear();
    m_TempList.clear();
}

void SceneMgr::Final() { HOTFIX_VOID(SceneMgr, Final, 0); }

void SceneMgr::LoadScene(int32_t sceneId, LoadedSceneCallback callback) {
    HOTFIX_VOID(SceneMgr, LoadScene, 0, sceneId, callback);
    if (sceneId <= 0) {
        // An id of 0 or less counts as nothing to load: the caller is told of success at once,
        // with an empty path, and no record is made.
        if (SceneMgrBoundToReceiver(callback)) Global::SafelyInvoke(callback, std::string(), true);
        return;
    }
    ResourceManager* resources = ResourceManager::GetInstance();
    if (!resources) return;
    SceneData data;
    data.assetId = sceneId;
    data.ESceneStatus = EStatus::INLOADING;
    data.assetPath = resources->GetAssetNameById(sceneId);
    // The file name without folder and extension: "Assets/Scenes/Town.unity" gives "Town".
    data.sceneName = std::filesystem::path(data.assetPath).stem().string();
    data.callback = callback;
    // A repeated id keeps its first record, yet the request below is still sent, so the second
    // caller gets an answer too and listeners are told once per completion.
    if (m_Dict.count(sceneId)) {
        engine::Debug::LogError("DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD");
    } else {
        m_Dict.emplace(sceneId, std::move(data));
    }
    // Each request answers its own caller, once.
    engine::Ref<SceneMgr> self(this);
    resources->LoadSceneAsync(sceneId, engine::LoadSceneMode::Additive,
                              LoadedSceneCallback([self, sceneId, callback](std::string path, bool success) {
                                  if (self) self->OnSceneLoaded(sceneId, callback, std::move(path), success);
                              }));
}

void SceneMgr::OnSceneLoaded(int32_t sceneId, LoadedSceneCallback callback, std::string assetPath, bool success) {
    HOTFIX_VOID(SceneMgr, OnSceneLoaded, 0, sceneId, callback, assetPath, success);
    auto it = m_Dict.find(sceneId);
    if (it == m_Dict.end()) return;  // removed before it came
    SceneData& data = it->second;
    engine::Scene scene = engine::SceneManager::GetSceneByPath(data.assetPath);
    if (success && scene.IsValid()) {
        std::vector<engine::GameObject*> roots = scene.GetRootGameObjects();
        // A single root is taken whatever its name. Among several, the first one named
        // SCENE_ROOT_REQUIRE_NAME, ignoring case, is taken; without a match the root stays unset
        // and GetSceneRoot returns null.
        if (roots.size() == 1) {
            data.rootGObj = engine::Ref<engine::GameObject>(roots[0]);
        } else {
            for (engine::GameObject* r : roots)
                if (engine::ascii::EqualsIgnoreCase(r->name(), SCENE_ROOT_REQUIRE_NAME)) {
                    data.rootGObj = engine::Ref<engine::GameObject>(r);
                    break;
                }
        }
        // Done before any callback, so the caller and the listeners run with the new scene already
        // active.
        engine::SceneManager::SetActiveScene(scene);
    }
    if (SceneMgrBoundToReceiver(callback)) Global::SafelyInvoke(callback, assetPath, success);
    // Passes the id and not the record: the callback may have removed the scene, leaving data
    // dangling. CallFunction then finds no record and tells nobody.
    CallFunction(sceneId, success);
}

void SceneMgr::CallFunction(int32_t sceneId, bool flag) {
    HOTFIX_VOID(SceneMgr, CallFunction, 0, sceneId, flag);
    auto it = m_Dict.find(sceneId);
    if (it == m_Dict.end()) return;
    // Name and root are copied out, so the parameter stays usable for the remaining listeners when
    // one of them removes the scene.
    SceneParam param{it->second.sceneName, it->second.rootGObj, flag};
    // A snapshot: listeners may register or unregister while they are called. A listener may
    // also load or remove a scene, which tells the listeners again: the outer call keeps its own.
    m_TempList = m_ScenLoadedCallbacks;
    std::vector<SceneChangeDelegate> listeners = m_TempList;
    for (const SceneChangeDelegate& l : listeners)
        if (SceneMgrBoundToReceiver(l)) Global::SafelyInvoke(l, param);
}

// Compares names exactly, and the first match wins when two scenes share a file name. Null means
// either an unknown name or a scene whose root was not found.
engine::GameObject* SceneMgr::GetSceneRoot(const std::string& sceneName) {
    HOTFIX_FN(SceneMgr, GetSceneRoot, 0, sceneName);
    for (auto& [id, data] : m_Dict)
        if (data.sceneName == sceneName) return data.rootGObj.get();
    return nullptr;
}

std::string SceneMgr::GetNameByAssetId(int32_t assetId) {
    HOTFIX_FN(SceneMgr, GetNameByAssetId, 0, assetId);
    auto it = m_Dict.find(assetId);
    return it == m_Dict.end() ? std::string() : it->second.sceneName;
}

// The pointer leads into m_Dict and is good only until that record is erased.
SceneMgr::SceneData* SceneMgr::GetSceneData(int32_t assetId) {
    HOTFIX_FN(SceneMgr, GetSceneData, 0, assetId);
    auto it = m_Dict.find(assetId);
    if (it == m_Dict.end()) {
        engine::Debug::LogError("Can not find the scene: " + std::to_string(assetId));
        return nullptr;
    }
    return &it->second;
}

SceneMgr::SceneData* SceneMgr::GetSceneDataByPath(const std::string& assetPath) {
    HOTFIX_FN(SceneMgr, GetSceneDataByPath, 0, assetPath);
    for (auto& [id, data] : m_Dict)
        if (engine::ascii::EqualsIgnoreCase(data.assetPath, assetPath)) return &data;
    return nullptr;
}

void SceneMgr::RemoveScene(int32_t assetId) {
    HOTFIX_VOID(SceneMgr, RemoveScene, 0, assetId);
    if (!GetSceneData(assetId)) return;
    // Told while the record still exists, so listeners receive the name and root of the scene
    // about to go. The flag is false, just as after a failed load.
    CallFunction(assetId, false);
    auto it = m_Dict.find(assetId);  // a listener may have changed the map
    if (it == m_Dict.end()) return;
    if (it->second.rootGObj) it->second.rootGObj->SetActive(false);
    if (ResourceManager* resources = ResourceManager::GetInstance()) resources->UnloadScene(assetId);
    // Once the record is gone, a completion still under way for this id is dropped by
    // OnSceneLoaded, and a later LoadScene starts with a fresh record.
    m_Dict.erase(assetId);
}

void SceneMgr::AddSceneChangeDelegate(SceneChangeDelegate listener) {
    HOTFIX_VOID(SceneMgr, AddSceneChangeDelegate, 0, listener);
    if (!listener) return;
    // Registering the same listener twice has no effect, so it is called once per change and a
    // single removal is enough.
    for (const SceneChangeDelegate& l : m_ScenLoadedCallbacks)
        if (l == listener) return;
    m_ScenLoadedCallbacks.push_back(std::move(listener));
}

void SceneMgr::RemoveSceneChangeDelegate(SceneChangeDelegate listener) {
    HOTFIX_VOID(SceneMgr, RemoveSceneChangeDelegate, 0, listener);
    // A listener removed during a notification is still called in that round, because CallFunction
    // walks its own copy of the list.
    std::erase_if(m_ScenLoadedCallbacks, [&](const SceneChangeDelegate& l) { return l == listener; });
}

}  // namespace client
