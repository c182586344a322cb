/*
 * Implements the loader interface with bodies that hold only the hotfix macro, each passing on the
 * method's own arguments. No state is kept between calls, so the order of calls has no effect on
 * the code here.
 */
#include "config/assets/AssetDatabaseLoader.h"

#include "core/Hotfix.h"

namespace client {

AssetDatabaseLoader::AssetDatabaseLoader() { HOTFIX_CTOR(AssetDatabaseLoader, 0); }

void AssetDatabaseLoader::Init() { HOTFIX_VOID(AssetDatabaseLoader, Init, 0); }

void AssetDatabaseLoader::Final() { HOTFIX_VOID(AssetDatabaseLoader, Final, 0); }

// No statement follows the macro, so callbackFunc is not invoked from this body, not even with a
// null object. A caller that waits for the answer before going on gets none from here.
void AssetDatabaseLoader::LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                         std::optional<engine::AssetKind> ty, LoadedAssetBundleCallback callbackFunc) {
    HOTFIX_VOID(AssetDatabaseLoader, LoadAssetAsync, 0, bundleName, assetName, ty, callbackFunc);
}

void AssetDatabaseLoader::LoadAllAssetsAysnc(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc) {
    HOTFIX_VOID(AssetDatabaseLoader, LoadAllAssetsAysnc, 0, bundleName, callbackFunc);
}

void AssetDatabaseLoader::LoadSceneAync(const std::string& bundleName, const std::string& assetName,
                                        engine::LoadSceneMode mode, LoadedSceneCallback callbackFunc) {
    HOTFIX_VOID(AssetDatabaseLoader, LoadSceneAync, 0, bundleName, assetName, mode, callbackFunc);
}

// No reference count is kept here, so there is nothing to give back.
void AssetDatabaseLoader::UnloadAsset(const std::string& bundleName) {
    HOTFIX_VOID(AssetDatabaseLoader, UnloadAsset, 0, bundleName);
}

void AssetDatabaseLoader::UnloadScene(const std::string& bundleName, const std::string& assetName) {
    HOTFIX_VOID(AssetDatabaseLoader, UnloadScene, 0, bundleName, assetName);
}

void AssetDatabaseLoader::ShowInfo() { HOTFIX_VOID(AssetDatabaseLoader, ShowInfo, 0); }

}  // namespace client
