/*
 * Declares a concrete loader that can stand wherever a BaseLoader is expected, adding no fields or
 * methods beyond the interface and a constructor.
 */
#pragma once
// The editor's loader. Inert in this build: nothing is loaded and no callback is called.
#include "config/assets/BaseLoader.h"

namespace client {

// Overrides each pure virtual of BaseLoader, which is what lets it be instantiated. The spellings
// LoadAllAssetsAysnc and LoadSceneAync must match the base exactly, or override fails to compile.
class AssetDatabaseLoader : public BaseLoader {
public:
    AssetDatabaseLoader();
    void Init() override;
    void Final() override;
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, std::optional<engine::AssetKind> ty,
                        LoadedAssetBundleCallback callbackFunc) override;
    void LoadAllAssetsAysnc(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc) override;
    void LoadSceneAync(const std::string& bundleName, const std::string& assetName, engine::LoadSceneMode mode,
                       LoadedSceneCallback callbackFunc) override;
    void UnloadAsset(const std::string& bundleName) override;
    void UnloadScene(const std::string& bundleName, const std::string& assetName) override;
    void ShowInfo() override;
};

}  // namespace client
