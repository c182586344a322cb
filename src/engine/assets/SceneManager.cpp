/*
 * Keeps the list of loaded scenes and brings their root objects into and out of the running
 * engine. Loading, and unloading by name, are queued through AssetStore::Defer and report through
 * an AsyncOperation, while UnloadScene and LoadEmptyScene act at once. A Scene is only a handle
 * that is looked up again in the shared ScenesState on each query, so it turns invalid when its
 * record is gone. A record also carries the asset holds of its file, which are released once its
 * roots are gone.
 */
#include "engine/assets/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/base/Debug.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Handle 0 is a default Scene and matches nothing, 1 is the start scene, and loaded scenes count
// up from 2.
constexpr int kStartScene = 1;

struct SceneRecord {
    int handle = 0;
    std::string name;
    std::string path;
    std::vector<Ref<GameObject>> roots;
    // The assets its fields hold (Template::TakeHolds), given back when its objects are gone.
    std::vector<Object*> holds;
};

struct ScenesState {
    std::vector<SceneRecord> scenes;  // loaded scenes; the start scene is implied
    int active = kStartScene;
    // Not set back by Reset, so a handle kept from before a single load does not match a scene
    // loaded later.
    int nextHandle = kStartScene + 1;
};

ScenesState& Scenes() {
    static ScenesState s;
    return s;
}

// The pointer leads into the vector of records and is good only until a scene is added or removed.
SceneRecord* Find(int handle) {
    for (auto& r : Scenes().scenes)
        if (r.handle == handle) return &r;
    return nullptr;
}

// Only the last extension goes: "levels/cave.v2.scene" gives "cave.v2".
std::string NameOfPath(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The scene's objects went (unloaded, or replaced by a single load): so do the holds of its
// fields, which would otherwise keep every asset it named loaded for the rest of the run. A root
// that was kept across loads, or moved under an object of another scene, keeps them held.
void GiveBackHolds(const SceneRecord& r) {
    for (const auto& root : r.roots)
        if (root) return;
    for (Object* asset : r.holds) AssetStore::Release(asset);
}

// Compares by address. An object kept across a single load loses its record with the others and
// from then on counts as the start scene's.
bool MadeByLoadedScene(const GameObject* go) {
    for (const auto& r : Scenes().scenes)
        for (const auto& root : r.roots)
            if (root.get() == go) return true;
    return false;
}

}  // namespace

bool Scene::IsValid() const { return mHandle == kStartScene || Find(mHandle); }
bool Scene::isLoaded() const { return IsValid(); }

std::string Scene::name() const {
    if (mHandle == kStartScene) return "Start";
    SceneRecord* r = Find(mHandle);
    return r ? r->name : std::string();
}

std::string Scene::path() const {
    SceneRecord* r = Find(mHandle);
    return r ? r->path : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (mHandle == kStartScene) {
        for (Transform* t : EngineCore::Roots())
            if (t->gameObject()->IsAlive() && !MadeByLoadedScene(t->gameObject())) out.push_back(t->gameObject());
        return out;
    }
    SceneRecord* r = Find(mHandle);
    if (!r) return out;
    // Walking the engine's roots gives their order and leaves out recorded roots that have since
    // been moved under a parent.
    for (Transform* t : EngineCore::Roots())
        for (const auto& root : r->roots)
            if (root.get() == t->gameObject()) out.push_back(t->gameObject());
    return out;
}

Scene SceneManager::GetActiveScene() { return Scene(Scenes().active); }

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.IsValid()) return false;
    Scenes().active = scene.handle();
    return true;
}

// Loaded scenes come first, so one named "Start" hides the start scene here. Of two scenes with
// the same name the one loaded earlier is found.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& r : Scenes().scenes)
        if (r.name == name) return Scene(r.handle);
    return name == "Start" ? Scene(kStartScene) : Scene();
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
    for (auto& r : Scenes().scenes)
        if (r.path == path) return Scene(r.handle);
    return Scene();
}

int SceneManager::sceneCount() { return 1 + static_cast<int>(Scenes().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
    if (index == 0) return Scene(kStartScene);
    if (index < 0 || index >= sceneCount()) return Scene();
    // The start scene takes index 0 without a record, so index 1 is scenes[0].
    return Scene(Scenes().scenes[static_cast<size_t>(index - 1)].handle);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const AssetEntry& entry, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // The load runs after this call has returned, when the caller's entry may be gone, so the
    // lambda keeps its own copy and a share of the operation.
    AssetEntry copy = entry;
    AssetStore::Defer(entry.file, [op, copy, mode] {
        if (copy.kind != AssetKind::Scene) {
            Debug::LogError("\"" + copy.path + "\" is not a scene");
            op->Finish("not a scene");
            return;
        }
        std::vector<GameObject*> roots = Template::LoadSceneFile(AssetStore::Folder() + "/" + copy.file);
        // The file is built before the open scenes are touched, so a broken one leaves them as
        // they were. A file with an empty list of roots ends here too, which makes roots.front()
        // below valid.
        if (roots.empty()) {
            op->Finish("the scene could not be loaded");
            return;
        }
        if (mode == LoadSceneMode::Single) {
            LoadEmptyScene();
            Scenes().active = kStartScene;
        }
        SceneRecord record;
        record.handle = Scenes().nextHandle++;
        record.name = NameOfPath(copy.path);
        record.path = copy.path;
        for (GameObject* root : roots) record.roots.emplace_back(root);
        // The holds are filed under the first root for the whole file. From here on the record is
        // responsible for releasing them.
        record.holds = Template::TakeHolds(roots.front());
        // The scene is listed before its objects wake, so code in their Awake can already find it
        // by name.
        Scenes().scenes.push_back(std::move(record));
        // Every root is in place before any wakes.
        for (GameObject* root : roots) EngineCore::Adopt(root, nullptr, false);
        for (GameObject* root : roots) EngineCore::Wake(root);
        op->Finish();
    });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    std::optional<AssetEntry> entry = AssetBundle::FindLoadedScene(sceneName);
    if (entry) return LoadSceneAsync(*entry, mode);
    Debug::LogError("Scene '" + std::string(sceneName) +
                    "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has not been loaded.");
    auto op = std::make_shared<AsyncOperation>();
    op->Finish("no loaded bundle holds the scene");
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName) {
    auto op = std::make_shared<AsyncOperation>();
    Scene scene = GetSceneByName(sceneName);
    if (!scene.IsValid() || scene.handle() == kStartScene) {
        Debug::LogError("Scene to unload is invalid: " + std::string(sceneName));
        op->Finish("the scene is not loaded");
        return op;
    }
    // Only the handle is kept for later, not a record. If the scene is gone by then, UnloadScene
    // finds nothing and the operation still finishes without an error.
    int handle = scene.handle();
    AssetStore::Defer(scene.path(), [op, handle] {
        UnloadScene(Scene(handle));
        op->Finish();
    });
    return op;
}

bool SceneManager::UnloadScene(Scene scene) {
    SceneRecord* r = Find(scene.handle());
    if (!r) return false;
    // The record leaves the list before its objects are destroyed, so code run by their
    // destruction no longer finds the scene. Moving leaves the int handle in the old record, which
    // the erase matches, and r must not be used after it.
    SceneRecord gone = std::move(*r);
    int handle = gone.handle;
    std::erase_if(Scenes().scenes, [handle](const SceneRecord& x) { return x.handle == handle; });
    if (Scenes().active == handle) Scenes().active = kStartScene;
    // A root that now has a parent is left alive, as it belongs to that object's tree.
    for (auto& root : gone.roots)
        if (root && !root->transform()->parent()) DestroyImmediate(root.get());
    GiveBackHolds(gone);
    return true;
}

namespace {
std::vector<AssetEntry>& BuildScenes() {
    static std::vector<AssetEntry> scenes;
    return scenes;
}
}  // namespace

void SceneManager::SetBuildScenes(std::vector<AssetEntry> scenes) { BuildScenes() = std::move(scenes); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildScenes().size()); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded: it is not in the build settings");
        auto op = std::make_shared<AsyncOperation>();
        op->Finish("not in the build settings");
        return op;
    }
    // The reference leads into the build list, but the overload copies the entry before it queues
    // the load, so the list may change in the meantime.
    return LoadSceneAsync(BuildScenes()[static_cast<size_t>(buildIndex)], mode);
}

void SceneManager::LoadEmptyScene() {
    std::vector<Transform*> roots = EngineCore::Roots();
    for (Transform* root : roots)
        if (!root->gameObject()->dontDestroyOnLoad()) EngineCore::DestroyNow(root->gameObject());
    // The roots must be destroyed first, because a record with a living root keeps its holds, and
    // Reset must wait, because it clears the records read here.
    for (const SceneRecord& r : Scenes().scenes) GiveBackHolds(r);
    Reset();
    EngineCore::LevelLoaded();
}

// Clears bookkeeping only: no object is destroyed and no asset released, so LoadEmptyScene does
// both beforehand.
void SceneManager::Reset() {
    BuildScenes().clear();
    Scenes().scenes.clear();
    Scenes().active = kStartScene;
}

}  // namespace engine
