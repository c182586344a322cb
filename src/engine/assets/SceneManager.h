#pragma once
// Scenes: the start scene, which holds every object made in code, and the scenes loaded from
// scene files (Template.h: {"roots": [...]}), each with the root objects its file made. A scene
// is named after its asset path's file name without folders and extension.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AssetManifest.h"
#include "engine/base/AsyncOperation.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene() = default;
    bool IsValid() const;
    bool isLoaded() const;
    int handle() const { return mHandle; }
    std::string name() const;
    std::string path() const;
    // Its live root objects in sibling order (the start scene: every root no loaded scene made).
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    explicit Scene(int handle) : mHandle(handle) {}
    int mHandle = 0;
};

class SceneManager {
public:
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByPath(std::string_view path);
    static int sceneCount();
    // The loaded scene of that index, from 0 (the start scene) to sceneCount() - 1 in load order;
    // an invalid scene outside that range.
    static Scene GetSceneAt(int index);

    // Loads the scene file of an entry on a later frame (as an asset load ends). Single: every
    // root object not kept across loads goes first and the level-load clock restarts. The
    // operation's error is set when the file could not be loaded.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const AssetEntry& entry, LoadSceneMode mode);
    // The same for a scene of a loaded asset bundle (AssetBundle.h), by its name or its path. When
    // no loaded bundle has it: an error, and the operation is done at once with its error set.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode);
    // Unloads the loaded scene of that name at the start of a later frame (as a load ends). An
    // unknown name: an error, and the operation is done at once with its error set.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view sceneName);
    // Destroys the scene's root objects now and forgets it, giving back the assets its fields held;
    // the start scene cannot be unloaded.
    static bool UnloadScene(Scene scene);

    // The scenes of the build, by build number (set by the application at start-up, or a test).
    static void SetBuildScenes(std::vector<AssetEntry> scenes);
    static int sceneCountInBuildSettings();
    // Loads the scene of that build number, replacing the open scenes. An unknown number: an
    // error, and the operation is done at once with its error set.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Engine: every root object not kept across scene loads goes now, the loaded scenes are
    // forgotten (the assets of those whose roots all went given back) and the level-load clock
    // restarts (Engine::LoadEmptyScene).
    static void LoadEmptyScene();
    static void Reset();
};

}  // namespace engine
