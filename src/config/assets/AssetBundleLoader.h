#pragma once
// The device build's bundle loader: reads the bundle manifest ("AssetBundles"), loads bundle
// files and their dependencies synchronously from the asset-bundle folder, counts references per
// bundle, and runs the engine's asynchronous asset, all-asset and scene loads in routines that
// resume each frame. One instance, on the scene object "AssetLoader" that the asset manager makes.
//
// Each load of a bundle takes one reference of the bundle and one of every dependency it loaded;
// each unload gives back what one load took, so a bundle loaded twice and unloaded twice leaves
// its dependencies as they were before. Bundle and dependency names pass the path check of
// FileUtility before a file is opened.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/assets/BaseLoader.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"

namespace client {

class AssetBundleLoader : public BaseLoader {
public:
    struct LoadedAssetBundleInfo {
        engine::Ref<engine::AssetBundle> mAssetBundle;
        int32_t mReferencedCount = 1;
    };

    AssetBundleLoader();
    // Loads the manifest; an error when one is held already or it cannot be loaded.
    void Init() override;
    // Drops the manifest and unloads every bundle with its objects.
    void Final() override;
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, std::optional<engine::AssetKind> ty,
                        LoadedAssetBundleCallback callbackFunc) override;
    void LoadAllAssetsAysnc(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc) override;
    void LoadSceneAync(const std::string& bundleName, const std::string& assetName, engine::LoadSceneMode mode,
                       LoadedSceneCallback callbackFunc) override;
    void UnloadAsset(const std::string& bundleName) override;
    // Starts the scene's unload (not waited for), then releases the bundle.
    void UnloadScene(const std::string& bundleName, const std::string& assetName) override;
    void ShowInfo() override;

    // The bundle's reference count; 0 when it is not loaded.
    int32_t GetReferencedCount(const std::string& bundleName);
    bool HasManifest();

private:
    void _LoadAssetBundleByName(const std::string& bundleName);
    // True when a reference of the bundle was taken (it was loaded already, or loads now).
    bool _LoadAssetBundleInternal(const std::string& bundleName);
    void _LoadDependencies(const std::string& bundleName);
    void _UnloadAssetBundleInternal(const std::string& bundleName);
    void _UnloadDependencies(const std::string& bundleName);
    // The bundle file of a name inside the asset-bundle folder; none (logged) for a name that is
    // not a safe relative path or that leads out of the folder.
    std::optional<std::string> _GetAssetBundleFile(const std::string& bundleName);
    engine::AssetBundle* _GetLoadedAssetBundle(const std::string& bundleName);
    void _LoadAssetAsync(const std::string& bundleName, const std::string& assetName, std::optional<engine::AssetKind> ty,
                         LoadedAssetBundleCallback callbackFunc);
    void _LoadAllAssetsAsync(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc);
    void _LoadSceneAsync(const std::string& bundleName, const std::string& assetName, engine::LoadSceneMode mode,
                         LoadedSceneCallback callbackFunc);

    engine::Ref<engine::AssetBundleManifest> mAssetBundleManifest;
    std::map<std::string, LoadedAssetBundleInfo> mLoadedAssetBundleInfos;
    // Per bundle, the dependencies each of its loads took a reference of, oldest first.
    std::map<std::string, std::vector<std::vector<std::string>>> mDependencies;
};

}  // namespace client
