#pragma once
// What the asset manager asks of a bundle loader: one asset, all assets of a bundle, or a scene,
// each loaded with its bundle and the bundle's dependencies; and the release of bundles and
// scenes. AssetBundleLoader loads from bundle files; AssetDatabaseLoader, the editor's, is inert.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/AssetManifest.h"
#include "engine/scene/GameObject.h"

namespace client {

// (bundle name, asset path, type as asked, the loaded object or none)
using LoadedAssetBundleCallback =
    Delegate<void(std::string, std::string, std::optional<engine::AssetKind>, engine::Object*)>;
// (bundle name, every object of the bundle, or none)
using LoadedAllAssetsBundleCallback = Delegate<void(std::string, std::shared_ptr<const std::vector<engine::Object*>>)>;
// (asset path as given, whether the scene was loaded)
using LoadedSceneCallback = Delegate<void(std::string, bool)>;

class BaseLoader : public engine::Behaviour {
public:
    virtual void Init() = 0;
    virtual void Final() = 0;
    virtual void LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                std::optional<engine::AssetKind> ty, LoadedAssetBundleCallback callbackFunc) = 0;
    virtual void LoadAllAssetsAysnc(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc) = 0;
    virtual void LoadSceneAync(const std::string& bundleName, const std::string& assetName, engine::LoadSceneMode mode,
                               LoadedSceneCallback callbackFunc) = 0;
    // Releases one reference of the bundle and what its load took of its dependencies.
    virtual void UnloadAsset(const std::string& bundleName) = 0;
    virtual void UnloadScene(const std::string& bundleName, const std::string& assetName) = 0;
    virtual void ShowInfo() = 0;
};

}  // namespace client
