#pragma once
// The assets of one owner (a view's logic holder, keyed by the view's name): a set of required
// assets preloaded together, with progress and readiness, further assets loaded on demand, and
// every reference it took given back when it is unloaded or disposed.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/assets/LoadAssetDesc.h"
#include "core/global/Delegate.h"
#include "engine/base/Object.h"

namespace client {

class AssetLoader {
public:
    // (asset id, the asset or none, the caller's parameter)
    using LoadAssetCallback = Delegate<void(int32_t, engine::Object*, std::any)>;
    using FinishedCallback = Delegate<void(AssetLoader*)>;

    explicit AssetLoader(std::string key);
    // Disposes.
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Adds the id to the required set unless it is there (the first type stays).
    void AddRequireLoadAsset(int32_t assetId, engine::AssetKind assetType);
    // Asks the asset manager for every required asset; the callback (when bound to a receiver)
    // comes when all have arrived. With nothing required it never comes.
    void StartLoadAssets(FinishedCallback callback);
    bool Ready();
    // Arrived over required; 1 when nothing is required.
    float PreloadingProgress();
    // A required asset that has arrived; none, with a warning, otherwise.
    engine::Object* GetObject(int32_t assetId);
    // One further asset, its reference kept for release; the callback gets (id, asset, param).
    void LoadAssetAsync(int32_t assetId, LoadAssetCallback callback, engine::AssetKind type, std::any param);
    // Gives back every reference taken so far: the on-demand loads and the preloads that have
    // arrived. A preload still in flight gives its reference back when it arrives; what arrives
    // later of the on-demand loads is ignored. The required set stays.
    void ReleaseLoadedAsset();
    void Dispose();

private:
    // What the callbacks hold: the loader (none once disposed) and the release count at the time
    // of the request.
    struct Live {
        AssetLoader* self = nullptr;
        int generation = 0;
    };

    void OnRequireLoaded(int32_t assetId, engine::Object* asset);
    void SafelyInvoke(const LoadAssetCallback& callback, int32_t assetId, engine::Object* asset, std::any param);

    std::string LOADER_KEY;
    std::map<int32_t, engine::AssetKind> m_RequireAssets;                  // the first type per id
    std::map<int32_t, engine::Ref<engine::Object>> m_RequireLoadedAssets;  // an entry per arrival
    FinishedCallback m_FinishedCallback;
    std::vector<int32_t> m_LoadedAssets;    // every reference taken on demand
    std::vector<int32_t> m_ArrivedAssets;   // every reference of an arrived preload, repeats too
    std::shared_ptr<Live> mLive = std::make_shared<Live>();
};

}  // namespace client
