#pragma once
// Asset bundles: a bundle file names assets and scenes by their asset paths and says which file
// of the assets folder (<packaged>/Assets, the files the asset manifest names) holds each. It is
// JSON, every key optional:
//
//     {"assets":   [{"path": "assets/allresources/ui/ui_login.prefab", "type": "template",
//                    "file": "ui/ui_login.json"}],
//      "scenes":   [{"path": "assets/allresources/scenes/lobby.unity", "file": "scenes/lobby.json"}],
//      "manifest": [{"name": "allresources/ui/ui_login.ab", "dependencies": ["allresources/common.ab"]}]}
//
// Types are the asset manifest's, scenes aside. A bundle with "manifest" holds one more object,
// the AssetBundleManifest of the build (AssetBundleManifest.h), named "AssetBundleManifest". A
// file that is not such JSON (an unknown key, a missing or bad value, a file outside the assets
// folder, an asset path listed twice) does not load.
//
// A bundle is loaded synchronously from its file and stays loaded until Unload; a file cannot be
// loaded twice at once. Assets are loaded from it synchronously or asynchronously (ending at the
// start of a later frame, as AssetStore's loads do, and held back by AssetStore::Hold of the
// asset's file, or of the bundle's file for an all-assets load); the bundle holds what it loaded,
// once per asset and type, and Unload(true) gives it back, so that assets nothing else holds are
// freed (their handles read empty).
// Unload(false) leaves what it loaded alive until Engine::Reset. Scenes of a loaded bundle are
// loaded by name through SceneManager::LoadSceneAsync; they stay when the bundle goes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AssetManifest.h"
#include "engine/base/AsyncOperation.h"
#include "engine/base/Object.h"

namespace engine {

class AssetBundleManifest;

// A load from a bundle. The objects belong to the bundle.
class AssetBundleRequest final : public AsyncOperation {
public:
    // The asset of a single load, nullptr when the bundle does not hold it (or is gone).
    Object* asset() const { return mAsset; }
    // Every object of an all-assets load, in the bundle's order.
    const std::vector<Object*>& allAssets() const { return mAll; }

    void SetAsset(Object* asset) { mAsset = asset; }
    void SetAllAssets(std::vector<Object*> all) { mAll = std::move(all); }

private:
    Object* mAsset = nullptr;
    std::vector<Object*> mAll;
};

class AssetBundle final : public Object {
public:
    // The bundle of the file, loaded now; nullptr after an error when the file is missing or not
    // a bundle, or when the same file is loaded already.
    static AssetBundle* LoadFromFile(const std::string& path);
    // The bundle of a file's bytes (a downloaded body), loaded now; nullptr after an error when
    // they are not a bundle. "origin" names it in errors and path(); the same bytes may be loaded
    // more than once.
    static AssetBundle* LoadFromMemory(const std::string& bytes, const std::string& origin);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    // Unloads every bundle.
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // The path it was loaded from.
    const std::string& path() const { return mPath; }
    // It holds scenes and no assets.
    bool isStreamedSceneAssetBundle() const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;

    // An asset by its path (any case) or by its file name without the extension; "type" Any loads
    // it as its own type, a sprite and a texture may be loaded as each other, another type gives
    // nullptr. "AssetBundleManifest" names the manifest of a manifest bundle.
    Object* LoadAsset(std::string_view name, AssetKind type = AssetKind::Any);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, AssetKind type = AssetKind::Any);
    // Every asset of the bundle (the manifest included), each as its own type.
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();
    // Forgets the bundle (its handles read empty); with unloadAllLoadedObjects the objects
    // loaded from it are given back too.
    void Unload(bool unloadAllLoadedObjects);

    // Engine: the scene of a loaded bundle with that name (the file name of its path without the
    // extension) or path.
    static std::optional<AssetEntry> FindLoadedScene(std::string_view nameOrPath);
    static void Reset();

    ~AssetBundle() override;

private:
    struct Item {
        std::string path;
        AssetKind kind = AssetKind::Any;
        std::string file;
    };
    AssetBundle() = default;
    static std::unique_ptr<AssetBundle> Parse(const std::string& path, const std::string& text, std::string& why);
    const Item* Find(std::string_view name) const;

    std::string mPath;
    std::string mKey;  // the normalized path, one bundle per file
    std::vector<Item> mAssets;
    std::vector<Item> mScenes;
    std::unique_ptr<AssetBundleManifest> mManifest;
    std::map<std::string, Object*> mLoaded;  // by asset path and type; one store hold each
};

}  // namespace engine
