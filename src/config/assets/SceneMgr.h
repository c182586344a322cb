#pragma once
// The 3D scenes shown behind or inside views, loaded additively by asset id through the asset
// manager and remembered with their root objects; listeners hear when a scene comes or goes. A
// scene stays registered from its load to RemoveScene, whether or not the load succeeded.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/SingletonComponent.h"
#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"

namespace client {

class SceneMgr : public SingletonComponent<SceneMgr> {
public:
    // The root object of a scene with several roots.
    static constexpr const char* SCENE_ROOT_REQUIRE_NAME = "SceneRoot";

    enum class EStatus : int32_t { NONE = 0, INLOADING = 1, LOADED = 2, ACTIVE = 4 };

    struct SceneParam {
        std::string sceneName;
        engine::Ref<engine::GameObject> gobj;
        bool AddOrRemove = false;  // added; false: failed to load or being removed
    };
    using SceneChangeDelegate = Delegate<void(SceneParam)>;

    struct SceneData {
        int32_t assetId = 0;
        std::string assetPath;
        std::string sceneName;  // the file name of assetPath, without folders and extension
        engine::LoadSceneMode loadMode = engine::LoadSceneMode::Additive;
        EStatus ESceneStatus = EStatus::NONE;
        LoadedSceneCallback callback;
        engine::Ref<engine::GameObject> rootGObj;
    };

    SceneMgr();
    // Empties the listeners.
    void Init() override;
    void Final() override;

    // Id 0 or less: the callback at once with an empty path and true. Otherwise the scene is
    // registered and loaded additively; the callback gets its asset path and the result.
    void LoadScene(int32_t sceneId, LoadedSceneCallback callback);
    // A registered scene: listeners told, its root hidden, the scene unloaded and forgotten.
    void RemoveScene(int32_t assetId);
    void AddSceneChangeDelegate(SceneChangeDelegate listener);
    void RemoveSceneChangeDelegate(SceneChangeDelegate listener);

    // The root of the first registered scene of exactly that name, or none.
    engine::GameObject* GetSceneRoot(const std::string& sceneName);
    // Empty when the id is not registered.
    std::string GetNameByAssetId(int32_t assetId);
    // None, logged, when the id is not registered.
    SceneData* GetSceneData(int32_t assetId);
    // The first registered scene whose asset path equals the path, ignoring case.
    SceneData* GetSceneDataByPath(const std::string& assetPath);

private:
    void OnSceneLoaded(int32_t sceneId, LoadedSceneCallback callback, std::string assetPath, bool success);
    void CallFunction(int32_t sceneId, bool flag);

    std::map<int32_t, SceneData> m_Dict;
    std::vector<SceneChangeDelegate> m_ScenLoadedCallbacks;
    std::vector<SceneChangeDelegate> m_TempList;  // the listeners being called
};

}  // namespace client
