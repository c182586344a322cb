#pragma once
// The asset manager: assets by integer asset id, with a reference count per id. Stand-in
// (docs/stand-ins.md): the definitions are the engine's asset manifest (engine/AssetManifest.h),
// read when Init completes on a later frame; loads go through the engine's asset store, without
// bundles, priority classes or preloads. What callers rely on is real: an answer at once for a
// cached asset, one queued load per id and type shared by every waiter, answered in request order
// on the main thread a frame or more later (or never, while the engine holds the file), reference
// counts that never go below 0, and the purge of what nothing references.
#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"
#include "engine/AssetManifest.h"
#include "engine/SceneManager.h"

namespace client {

// (asset id, the loaded asset or none, the caller's parameter)
using LoadAssetByIDCallBack = Delegate<void(int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any)>;
// (asset path, success)
using LoadedSceneCallback = Delegate<void(std::string, bool)>;

class ResourceManager : public SingletonComponent<ResourceManager> {
public:
    ResourceManager();
    void SetInitFinishCallback(ResultDelegate callback);
    // Already initialised: a warning, and the callback at once.
    void Init() override;
    void Final() override;
    bool IsInited();
    // Starts queued loads, up to the cap in flight; called every frame.
    void UpdateProcess();

    // Takes one reference on a recorded id and hands the asset to the callback: at once when it
    // is cached, else when its load ends. An id without a record: an error, no reference, and
    // the callback at once without an asset. A type of Any loads the asset as its own kind.
    void LoadAssetAsync(int32_t assetID, LoadAssetByIDCallBack callback, std::any param, engine::AssetKind type);
    // Gives back one reference; at none the id's record goes and unreferenced assets are purged.
    void UnloadAssetByID(int32_t assetID);
    int32_t IncreaseAssetRefCount(int32_t assetID);
    int32_t DecreaseAssetRefCount(int32_t assetID);
    int32_t GetAssetRefCount(int32_t assetID);
    // The asset path of the id's definition; the empty text (with an error) for none.
    std::string GetAssetNameById(int32_t assetID);
    // Unloads the cached assets of ids without references.
    void RemoveUselessLoadedCache();

    // Scenes bypass the queue and the counts.
    void LoadSceneAsync(int32_t assetID, engine::LoadSceneMode mode, LoadedSceneCallback callback);
    void UnloadScene(int32_t bundleID);

private:
    struct FinishProcess {
        LoadAssetByIDCallBack callback;
        std::any param;
    };
    struct LoadingItem {
        engine::AssetEntry bundleInfo;
        engine::AssetKind type = engine::AssetKind::Any;
        std::string key;
        std::vector<FinishProcess> datas;
    };
    struct AssetRef {
        int32_t assetID = 0;
        int32_t refCount = 0;
    };
    struct LoadedData {
        std::string key;
        int32_t assedid = 0;
        engine::Ref<engine::Object> asset;
    };

    void DoInitFinish(bool isSuccess);
    void ReadDefinitions();
    const engine::AssetEntry* FindDef(int32_t assetID);
    static std::string GenerateKey(int32_t assetID, engine::AssetKind type);
    void _LoadedCallback(std::string key, engine::Object* asset);
    void ClearLoadedCache();

    ResultDelegate mInitFinish;
    bool mInited = false;
    int mLoadId = 0;
    std::map<int32_t, engine::AssetEntry> mDicIntKey;
    std::deque<std::string> mLoadQueue;
    std::map<std::string, LoadingItem> mLoadAssetDict;
    std::set<std::string> mLoadingAsset;
    std::map<int32_t, AssetRef> mDictAssetRef;
    std::map<std::string, LoadedData> m_LoadedCache;
    int32_t mMaxLoadingCount = 10;
};

}  // namespace client
