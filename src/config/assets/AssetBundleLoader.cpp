/*
 * Opens asset bundles by name, counts the references to them and reads assets, asset lists or
 * scenes from them in coroutines. Init must come first, because the public loads are refused
 * without the manifest, which names each bundle's dependencies. An accepted load takes a reference
 * on the bundle and on each dependency that opens, and notes the latter in mDependencies. One
 * UnloadAsset gives back what one load took, and a bundle is closed when its count reaches zero.
 * Final closes everything whatever the counts.
 */
#include "config/assets/AssetBundleLoader.h"

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/Routine.h"

namespace client {

AssetBundleLoader::AssetBundleLoader() { HOTFIX_CTOR(AssetBundleLoader, 0); }

void AssetBundleLoader::Init() {
    HOTFIX_VOID(AssetBundleLoader, Init, 0);
    // A second Init keeps the manifest already held; Final clears it, after which Init can run
    // again.
    if (mAssetBundleManifest) {
        Log::LogError("* AssetBundleLoader:Init error, AssetBundleManifest is not null!");
        return;
    }
    std::string name = FileUtility::GetManifestName();
    std::optional<std::string> path = _GetAssetBundleFile(name);
    engine::AssetBundle* bundle = path ? engine::AssetBundle::LoadFromFile(*path) : nullptr;
    if (!bundle) {
        Log::LogError("* AssetBundleLoader:Init error, cannot load AssetBundleManifest: [" + path.value_or(name) + "]");
        return;
    }
    // An asset of any other type leaves the manifest empty, which HasManifest reports and the load
    // methods refuse.
    if (auto* manifest = dynamic_cast<engine::AssetBundleManifest*>(bundle->LoadAsset("AssetBundleManifest")))
        mAssetBundleManifest = engine::Ref<engine::AssetBundleManifest>(manifest);
    // False closes the bundle but keeps the objects loaded from it; true would destroy the
    // manifest just taken.
    bundle->Unload(false);
}

void AssetBundleLoader::Final() {
    HOTFIX_VOID(AssetBundleLoader, Final, 0);
    mAssetBundleManifest.reset();
    mDependencies.clear();
    // The map is moved out first, so a call that comes back during the unloading sees no open
    // bundles. An UnloadAsset that arrives after Final finds no entry and does nothing.
    std::map<std::string, LoadedAssetBundleInfo> loaded = std::move(mLoadedAssetBundleInfos);
    mLoadedAssetBundleInfos.clear();
    for (auto& [name, info] : loaded)
        if (info.mAssetBundle) info.mAssetBundle->Unload(true);
}

void AssetBundleLoader::LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                       std::optional<engine::AssetKind> ty, LoadedAssetBundleCallback callbackFunc) {
    HOTFIX_VOID(AssetBundleLoader, LoadAssetAsync, 0, bundleName, assetName, ty, callbackFunc);
    // Without a callback there is nobody to answer, so this case is only logged. The other faults
    // below are logged and also answered with a null asset.
    if (!callbackFunc) {
        Log::LogError("* AssetBundleLoader:LoadAssetAsync error, param callbackFunc is null!");
        return;
    }
    // Only the first fault found is reported. The checks come before any reference is taken, so a
    // refused load must not be matched by an UnloadAsset, which would give back another load's
    // reference.
    const char* fault = nullptr;
    if (bundleName.empty()) fault = "param bundleName is null!";
    else if (assetName.empty()) fault = "param assetName is null!";
    else if (!ty) fault = "param ty is null!";
    else if (!mAssetBundleManifest) fault = "mAssetBundleManifest is null!";
    if (fault) {
        Log::LogError(std::string("* AssetBundleLoader:LoadAssetAsync error, ") + fault);
        Global::SafelyInvoke(callbackFunc, bundleName, assetName, ty, static_cast<engine::Object*>(nullptr));
        return;
    }
    // Must come before the next call, which looks the bundle up by name at once. If the bundle
    // could not be opened, that lookup gives null and the callback receives a null asset.
    _LoadAssetBundleByName(bundleName);
    _LoadAssetAsync(bundleName, assetName, ty, std::move(callbackFunc));
}

void AssetBundleLoader::LoadAllAssetsAysnc(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc) {
    HOTFIX_VOID(AssetBundleLoader, LoadAllAssetsAysnc, 0, bundleName, callbackFunc);
    if (!callbackFunc) {
        Log::LogError("* AssetBundleLoader:LoadAssetAsync error, param callbackFunc is null!");
        return;
    }
    const char* fault = nullptr;
    if (bundleName.empty()) fault = "param bundleName is null!";
    else if (!mAssetBundleManifest) fault = "mAssetBundleManifest is null!";
    if (fault) {
        Log::LogError(std::string("* AssetBundleLoader:LoadAssetAsync error, ") + fault);
        // A null list means failure, as distinct from a list with no assets in it.
        Global::SafelyInvoke(callbackFunc, bundleName, std::shared_ptr<const std::vector<engine::Object*>>());
        return;
    }
    _LoadAssetBundleByName(bundleName);
    _LoadAllAssetsAsync(bundleName, std::move(callbackFunc));
}

void AssetBundleLoader::LoadSceneAync(const std::string& bundleName, const std::string& assetName,
                                      engine::LoadSceneMode mode, LoadedSceneCallback callbackFunc) {
    HOTFIX_VOID(AssetBundleLoader, LoadSceneAync, 0, bundleName, assetName, mode, callbackFunc);
    if (!callbackFunc) {
        Log::LogError("* AssetBundleLoader:LoadSceneAync error, param callbackFunc is null!");
        return;
    }
    std::string fault;
    if (bundleName.empty()) fault = "* AssetBundleLoader:LoadSceneAync error, param bundleName is null!";
    else if (assetName.empty()) fault = "* AssetBundleLoader:LoadSceneAync error, param assetName is null!";
    else if (!mAssetBundleManifest) fault = "* AssetBundleLoader:LoadSceneAync, mAssetBundleManifest is null!";
    if (!fault.empty()) {
        Log::LogError(fault);
        // The scene callback is given the asset name and a success flag, not the bundle name.
        Global::SafelyInvoke(callbackFunc, assetName, false);
        return;
    }
    _LoadAssetBundleByName(bundleName);
    _LoadSceneAsync(bundleName, assetName, mode, std::move(callbackFunc));
}

// Undoes one load: one reference on the bundle, then those that load took on its dependencies.
// Call it once per accepted load; a surplus call lowers the count while other users still need the
// bundle.
void AssetBundleLoader::UnloadAsset(const std::string& bundleName) {
    HOTFIX_VOID(AssetBundleLoader, UnloadAsset, 0, bundleName);
    _UnloadAssetBundleInternal(bundleName);
    _UnloadDependencies(bundleName);
}

void AssetBundleLoader::UnloadScene(const std::string& bundleName, const std::string& assetName) {
    HOTFIX_VOID(AssetBundleLoader, UnloadScene, 0, bundleName, assetName);
    if (bundleName.empty()) {
        Log::LogError("* AssetBundleLoader:UnloadScene error, param bundleName is null!");
        return;
    }
    if (assetName.empty()) {
        Log::LogError("* AssetBundleLoader:UnloadScene error, param assetName is null!");
        return;
    }
    // The name has to pass through GetFileName just as in _LoadSceneAsync, or the two would
    // address different scenes.
    engine::SceneManager::UnloadSceneAsync(FileUtility::GetFileName(assetName));
    UnloadAsset(bundleName);
}

void AssetBundleLoader::ShowInfo() { HOTFIX_VOID(AssetBundleLoader, ShowInfo, 0); }

// The count includes use as a dependency: a bundle loaded once directly and once for another
// bundle reports 2. A bundle that is not open reports 0.
int32_t AssetBundleLoader::GetReferencedCount(const std::string& bundleName) {
    HOTFIX_FN(AssetBundleLoader, GetReferencedCount, 0, bundleName);
    auto it = mLoadedAssetBundleInfos.find(bundleName);
    return it == mLoadedAssetBundleInfos.end() ? 0 : it->second.mReferencedCount;
}

bool AssetBundleLoader::HasManifest() {
    HOTFIX_FN(AssetBundleLoader, HasManifest, 0);
    return static_cast<bool>(mAssetBundleManifest);
}

// The dependencies are taken even when the bundle itself does not open, so such a load still needs
// its UnloadAsset to give them back.
void AssetBundleLoader::_LoadAssetBundleByName(const std::string& bundleName) {
    HOTFIX_VOID(AssetBundleLoader, _LoadAssetBundleByName, 0, bundleName);
    _LoadAssetBundleInternal(bundleName);
    _LoadDependencies(bundleName);
}

bool AssetBundleLoader::_LoadAssetBundleInternal(const std::string& bundleName) {
    HOTFIX_FN(AssetBundleLoader, _LoadAssetBundleInternal, 0, bundleName);
    auto it = mLoadedAssetBundleInfos.find(bundleName);
    if (it != mLoadedAssetBundleInfos.end()) {
        // An open bundle is never opened again; a further request only raises its count.
        ++it->second.mReferencedCount;
        return true;
    }
    std::optional<std::string> path = _GetAssetBundleFile(bundleName);
    engine::AssetBundle* bundle = path ? engine::AssetBundle::LoadFromFile(*path) : nullptr;
    if (!bundle) {
        Log::LogError("* AssetBundleLoader:_LoadAssetBundleInternal error, cannot load ab: [" + path.value_or(bundleName) + "]");
        // A failure stores no entry, so the next request for this bundle tries the file again.
        return false;
    }
    mLoadedAssetBundleInfos.emplace(bundleName, LoadedAssetBundleInfo{engine::Ref<engine::AssetBundle>(bundle), 1});
    return true;
}

void AssetBundleLoader::_LoadDependencies(const std::string& bundleName) {
    HOTFIX_VOID(AssetBundleLoader, _LoadDependencies, 0, bundleName);
    if (!mAssetBundleManifest) return;
    // There is no recursion below: the manifest's list is relied on to name indirect dependencies
    // too.
    std::vector<std::string> dependencies = mAssetBundleManifest->GetAllDependencies(bundleName);
    if (dependencies.empty()) return;
    // Only the dependencies that opened are noted. If b fails out of a, b and c, the record is a
    // and c, so the later release cannot lower a count on b that belongs to another load.
    std::vector<std::string> taken;
    for (const std::string& dependency : dependencies)
        if (_LoadAssetBundleInternal(dependency)) taken.push_back(dependency);
    // One list is added per load, so two loads of the same bundle leave two lists to be released
    // separately.
    mDependencies[bundleName].push_back(std::move(taken));
}

void AssetBundleLoader::_UnloadAssetBundleInternal(const std::string& bundleName) {
    HOTFIX_VOID(AssetBundleLoader, _UnloadAssetBundleInternal, 0, bundleName);
    auto it = mLoadedAssetBundleInfos.find(bundleName);
    if (it == mLoadedAssetBundleInfos.end()) return;
    // With a count of 2 this leaves 1 and the bundle stays open; only the step from 1 to 0 goes on
    // to close it.
    if (--it->second.mReferencedCount > 0) return;
    // Copied out because the erase destroys the entry. Erasing before the unload means the map no
    // longer offers a bundle that is being closed.
    engine::Ref<engine::AssetBundle> bundle = it->second.mAssetBundle;
    mLoadedAssetBundleInfos.erase(it);
    if (bundle)
        bundle->Unload(true);
    else
        Log::LogError("LoadedAssetBundleInfo.mAssetBundle is null.");
}

void AssetBundleLoader::_UnloadDependencies(const std::string& bundleName) {
    HOTFIX_VOID(AssetBundleLoader, _UnloadDependencies, 0, bundleName);
    auto it = mDependencies.find(bundleName);
    // A bundle without dependencies has no record, so this is a normal case and is not logged.
    if (it == mDependencies.end()) return;
    // What the oldest load still held took; the record goes with its last load.
    std::vector<std::string> taken = std::move(it->second.front());
    it->second.erase(it->second.begin());
    if (it->second.empty()) mDependencies.erase(it);
    for (const std::string& dependency : taken) _UnloadAssetBundleInternal(dependency);
}

std::optional<std::string> AssetBundleLoader::_GetAssetBundleFile(const std::string& bundleName) {
    HOTFIX_FN(AssetBundleLoader, _GetAssetBundleFile, 0, bundleName);
    // A refused name gives no path, and the callers then log the bare bundle name.
    if (!FileUtility::IsSafeRelativePath(bundleName)) return std::nullopt;
    // The writable copy when there is one, else the packaged file.
    std::string path = FileUtility::GetAssetBundlePath(bundleName);
    // Cuts the name off the end to get the root folder, then resolves the name inside that root.
    // "/data/ab/ui/main.ab" has 19 characters and "ui/main.ab" has 10, which leaves the 9 of
    // "/data/ab/". This relies on GetAssetBundlePath ending in the name unchanged.
    return FileUtility::GetPathInRoot(path.substr(0, path.size() - bundleName.size()), bundleName);
}

// Only looks the bundle up and takes no reference, so the pointer is good only while some load
// still holds the bundle.
engine::AssetBundle* AssetBundleLoader::_GetLoadedAssetBundle(const std::string& bundleName) {
    HOTFIX_FN(AssetBundleLoader, _GetLoadedAssetBundle, 0, bundleName);
    auto it = mLoadedAssetBundleInfos.find(bundleName);
    return it == mLoadedAssetBundleInfos.end() ? nullptr : it->second.mAssetBundle.get();
}

void AssetBundleLoader::_LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                        std::optional<engine::AssetKind> ty, LoadedAssetBundleCallback callbackFunc) {
    HOTFIX_VOID(AssetBundleLoader, _LoadAssetAsync, 0, bundleName, assetName, ty, callbackFunc);
    // The routine keeps its parameters in its own frame.
    auto routine = [](engine::AssetBundle* bundle, std::string bundle_, std::string asset_,
                      std::optional<engine::AssetKind> ty_, LoadedAssetBundleCallback callback_) -> engine::Routine {
        // The waits are named locals: g++ 12 destroys a temporary operand of co_await twice.
        std::shared_ptr<engine::AssetBundleRequest> request;
        // The request is kept in the routine's frame, so it stays alive while the wait's condition
        // reads it through the plain pointer.
        if (bundle) request = bundle->LoadAssetAsync(asset_, ty_.value_or(engine::AssetKind::Any));
        engine::AssetBundleRequest* pending = request.get();
        // Built even when there is no request; its condition would then read a null pointer, so it
        // is awaited only when pending is set.
        engine::WaitUntil done([pending] { return pending->isDone(); });
        if (pending) co_await std::move(done);
        // Reached with or without a request, so the caller gets its answer even when the bundle is
        // not open; the asset is then null.
        Global::SafelyInvoke(callback_, bundle_, asset_, ty_, pending ? pending->asset() : nullptr);
    };
    // The bundle is looked up now and handed over as a plain pointer; the routine does not touch
    // it again after its wait.
    StartCoroutine(routine(_GetLoadedAssetBundle(bundleName), bundleName, assetName, ty, std::move(callbackFunc)));
}

void AssetBundleLoader::_LoadAllAssetsAsync(const std::string& bundleName, LoadedAllAssetsBundleCallback callbackFunc) {
    HOTFIX_VOID(AssetBundleLoader, _LoadAllAssetsAsync, 0, bundleName, callbackFunc);
    auto routine = [](engine::AssetBundle* bundle, std::string bundle_,
                      LoadedAllAssetsBundleCallback callback_) -> engine::Routine {
        std::shared_ptr<engine::AssetBundleRequest> request;
        if (bundle) request = bundle->LoadAllAssetsAsync();
        engine::AssetBundleRequest* pending = request.get();
        engine::WaitUntil done([pending] { return pending->isDone(); });
        if (pending) co_await std::move(done);
        std::shared_ptr<const std::vector<engine::Object*>> assets;
        // A failed request leaves the list null. On success the assets are copied into a list of
        // their own, which callbacks can keep after the request is gone.
        if (pending && pending->error().empty())
            assets = std::make_shared<const std::vector<engine::Object*>>(pending->allAssets());
        Global::SafelyInvoke(callback_, bundle_, assets);
    };
    StartCoroutine(routine(_GetLoadedAssetBundle(bundleName), bundleName, std::move(callbackFunc)));
}

void AssetBundleLoader::_LoadSceneAsync(const std::string& bundleName, const std::string& assetName,
                                        engine::LoadSceneMode mode, LoadedSceneCallback callbackFunc) {
    HOTFIX_VOID(AssetBundleLoader, _LoadSceneAsync, 0, bundleName, assetName, mode, callbackFunc);
    auto routine = [](engine::AssetBundle* bundle, std::string asset_, engine::LoadSceneMode mode_,
                      LoadedSceneCallback callback_) -> engine::Routine {
        std::shared_ptr<engine::AsyncOperation> op;
        // A bundle that holds no scenes starts no load, and the callback then gets false. The
        // scene is requested by the result of GetFileName, while the callback still receives the
        // asset name as the caller passed it.
        if (bundle && !bundle->GetAllScenePaths().empty())
            op = engine::SceneManager::LoadSceneAsync(std::string_view(FileUtility::GetFileName(asset_)), mode_);
        engine::AsyncOperation* pending = op.get();
        engine::WaitUntil done([pending] { return pending->isDone(); });
        if (pending) co_await std::move(done);
        // A scene the bundle does not hold is a failed load, not a loaded one.
        Global::SafelyInvoke(callback_, asset_, pending && pending->error().empty());
    };
    StartCoroutine(routine(_GetLoadedAssetBundle(bundleName), assetName, mode, std::move(callbackFunc)));
}

}  // namespace client
