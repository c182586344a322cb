/*
 * Tracks the asset references one owner takes through the ResourceManager and gives them back
 * together. Required ids are collected first, then requested in one go, and each arrival is
 * recorded until the counts match and the finished callback runs. On-demand loads take a separate
 * path that records the id at request time. Both paths capture a shared Live record with a
 * generation number, so an answer that comes after a release or after the loader's destruction is
 * recognised as stale.
 */
#include "config/assets/AssetLoader.h"

#include "config/assets/ResourceManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Debug.h"

namespace client {

namespace {

// A callback counts when one of its callables has a receiver (a method or a lambda), not a
// plain static function, and that receiver still exists.
template <class D>
bool BoundToReceiver(const D& d) {
    // A key with a kind but no object marks a plain static function and is passed over; a key with
    // an object, or with no kind, counts.
    for (const auto& c : d.callables())
        if (c.IsCallable() && !(c.key.kind && !c.key.object)) return true;
    return false;
}

// An id the asset manager has no definition of is answered at once without taking a reference.
bool TookReference(int32_t assetId) {
    return ResourceManager::HasInstance() && !ResourceManager::GetInstance()->GetAssetNameById(assetId).empty();
}

}  // namespace

AssetLoader::AssetLoader(std::string key) : LOADER_KEY(std::move(key)) {
    mLive->self = this;
    HOTFIX_CTOR(AssetLoader, 0, LOADER_KEY);
}

AssetLoader::~AssetLoader() { Dispose(); }

void AssetLoader::AddRequireLoadAsset(int32_t assetId, engine::AssetKind assetType) {
    HOTFIX_VOID(AssetLoader, AddRequireLoadAsset, 0, assetId, assetType);
    m_RequireAssets.emplace(assetId, assetType);
}

void AssetLoader::StartLoadAssets(FinishedCallback callback) {
    HOTFIX_VOID(AssetLoader, StartLoadAssets, 0, callback);
    // Stored before any request goes out, because the manager may answer at once and the last
    // answer runs this callback.
    m_FinishedCallback = std::move(callback);
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!manager) return;
    std::shared_ptr<Live> live = mLive;
    const int generation = live->generation;
    // A copy: an answer at once may come back into this loader.
    std::map<int32_t, engine::AssetKind> required = m_RequireAssets;
    for (const auto& [id, type] : required) {
        manager->LoadAssetAsync(
            id,
            LoadAssetByIDCallBack([live, generation](int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                // self is tested first, as the loader may be gone while the captured Live is still
                // held. A request made at generation 0 and answered after one release finds 1 and
                // takes the other branch.
                if (live->self && live->generation == generation) {
                    live->self->OnRequireLoaded(assetId, op ? op->GetAsset() : nullptr);
                } else if (ResourceManager::HasInstance() && TookReference(assetId)) {
                    // Released (or disposed) before it came: its reference goes back now.
                    ResourceManager::GetInstance()->UnloadAssetByID(assetId);
                }
            }),
            std::any(), type);
    }
}

void AssetLoader::OnRequireLoaded(int32_t assetId, engine::Object* asset) {
    HOTFIX_VOID(AssetLoader, OnRequireLoaded, 0, assetId, asset);
    // Recorded even for a repeated arrival, since each one holds its own reference. An id without
    // a definition took none and must not be given back later.
    if (TookReference(assetId)) m_ArrivedAssets.push_back(assetId);
    if (m_RequireLoadedAssets.count(assetId)) {
        engine::Debug::LogError("Repeated require assetId: " + std::to_string(assetId));
    } else {
        // A failed load is stored as a null entry and still counts as arrived, so it does not hold
        // back readiness.
        m_RequireLoadedAssets.emplace(assetId, engine::Ref<engine::Object>(asset));
    }
    if (m_RequireLoadedAssets.size() == m_RequireAssets.size() && BoundToReceiver(m_FinishedCallback))
        Global::SafelyInvoke(m_FinishedCallback, this);
}

bool AssetLoader::Ready() {
    HOTFIX_FN(AssetLoader, Ready, 0);
    return m_RequireLoadedAssets.size() == m_RequireAssets.size();
}

float AssetLoader::PreloadingProgress() {
    HOTFIX_FN(AssetLoader, PreloadingProgress, 0);
    // The empty check also avoids dividing zero by zero. With 3 of 4 arrived the result below is
    // 0.75.
    if (m_RequireAssets.empty() || m_RequireLoadedAssets.size() == m_RequireAssets.size()) return 1.0f;
    return static_cast<float>(m_RequireLoadedAssets.size()) / static_cast<float>(m_RequireAssets.size());
}

engine::Object* AssetLoader::GetObject(int32_t assetId) {
    HOTFIX_FN(AssetLoader, GetObject, 0, assetId);
    auto it = m_RequireLoadedAssets.find(assetId);
    if (it == m_RequireLoadedAssets.end()) {
        engine::Debug::LogWarning("can not find the asset: " + std::to_string(assetId));
        return nullptr;
    }
    return it->second.get();
}

void AssetLoader::LoadAssetAsync(int32_t assetId, LoadAssetCallback callback, engine::AssetKind type, std::any param) {
    HOTFIX_VOID(AssetLoader, LoadAssetAsync, 0, assetId, callback, type, param);
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!manager) return;
    // Recorded before the request, so a release made from inside an immediate callback already
    // includes this id.
    m_LoadedAssets.push_back(assetId);
    std::shared_ptr<Live> live = mLive;
    const int generation = live->generation;
    manager->LoadAssetAsync(
        assetId,
        LoadAssetByIDCallBack([live, generation, callback](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any p) {
            // A stale answer needs no unload here: its id was recorded at request time, so the
            // release has already handed it back.
            if (live->self && live->generation == generation)
                live->self->SafelyInvoke(callback, id, op ? op->GetAsset() : nullptr, std::move(p));
        }),
        std::move(param), type);
}

void AssetLoader::SafelyInvoke(const LoadAssetCallback& callback, int32_t assetId, engine::Object* asset, std::any param) {
    HOTFIX_VOID(AssetLoader, SafelyInvoke, 0, callback, assetId, asset, param);
    if (!callback) return;
    // An empty callback is skipped silently above, while one made only of static functions is
    // logged and not called.
    if (!BoundToReceiver(callback)) {
        engine::Debug::LogError("load asset callback is error.");
        return;
    }
    Global::SafelyInvoke(callback, assetId, asset, std::move(param));
}

void AssetLoader::ReleaseLoadedAsset() {
    HOTFIX_VOID(AssetLoader, ReleaseLoadedAsset, 0);
    ResourceManager* manager = ResourceManager::HasInstance() ? ResourceManager::GetInstance() : nullptr;
    // The ids move to a local list and the state is reset before any unload, so a nested release
    // finds nothing to return twice. Repeats stay: on-demand 5, 5 and arrived 7 give three
    // unloads.
    std::vector<int32_t> ids = std::move(m_LoadedAssets);
    m_LoadedAssets.clear();
    ids.insert(ids.end(), m_ArrivedAssets.begin(), m_ArrivedAssets.end());
    m_ArrivedAssets.clear();
    m_RequireLoadedAssets.clear();
    ++mLive->generation;
    if (manager)
        for (int32_t id : ids) manager->UnloadAssetByID(id);
}

void AssetLoader::Dispose() {
    HOTFIX_VOID(AssetLoader, Dispose, 0);
    // Must come before self is cleared only in the sense that both end the old requests; repeating
    // Dispose with no loads in between finds empty lists.
    ReleaseLoadedAsset();
    mLive->self = nullptr;
}

}  // namespace client
