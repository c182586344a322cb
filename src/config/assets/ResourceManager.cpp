#include "config/assets/ResourceManager.h"

#include <algorithm>
#include <cstdlib>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"
#include "engine/Application.h"
#include "engine/AssetStore.h"

namespace client {

ResourceManager::ResourceManager() { HOTFIX_CTOR(ResourceManager, 0); }

void ResourceManager::SetInitFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(ResourceManager, SetInitFinishCallback, 0, callback);
    mInitFinish = std::move(callback);
}

void ResourceManager::Init() {
    HOTFIX_VOID(ResourceManager, Init, 0);
    StandIn::Record("ResourceManager.Init");
    if (mInited) {
        Log::LogWarning("* ResourceManager:Init failed, already inited!");
        DoInitFinish(true);
        return;
    }
    int id = ++mLoadId;
    engine::Ref<ResourceManager> self(this);
    StandIn::CompleteLater("ResourceManager", [self, id](bool success) {
        if (!self || self->mLoadId != id) return;
        if (!success) Log::LogError("=== ResourceManager:Init error, the asset index could not be read!");
        if (success) self->ReadDefinitions();
        self->mInited = success;
        self->DoInitFinish(success);
    });
}

void ResourceManager::ReadDefinitions() {
    HOTFIX_VOID(ResourceManager, ReadDefinitions, 0);
    mDicIntKey.clear();
    for (const engine::AssetEntry& e : engine::AssetStore::Manifest().assets()) mDicIntKey.emplace(e.id, e);
}

void ResourceManager::Final() {
    HOTFIX_VOID(ResourceManager, Final, 0);
    StandIn::Record("ResourceManager.Final");
    mInited = false;
    mInitFinish = nullptr;
    ++mLoadId;
    mDicIntKey.clear();
    mLoadQueue.clear();
    // Waiters of pending loads are dropped without a call; a load in flight gives its asset back
    // when it ends.
    mLoadAssetDict.clear();
    mLoadingAsset.clear();
    mDictAssetRef.clear();
    ClearLoadedCache();
}

bool ResourceManager::IsInited() {
    HOTFIX_FN(ResourceManager, IsInited, 0);
    return mInited;
}

void ResourceManager::UpdateProcess() {
    HOTFIX_VOID(ResourceManager, UpdateProcess, 0);
    if (!mInited || mLoadQueue.empty()) return;
    while (static_cast<int32_t>(mLoadingAsset.size()) < mMaxLoadingCount && !mLoadQueue.empty()) {
        std::string key = mLoadQueue.front();
        mLoadQueue.pop_front();
        auto it = mLoadAssetDict.find(key);
        if (it == mLoadAssetDict.end()) continue;
        mLoadingAsset.insert(key);
        auto request = engine::AssetStore::LoadAsync(it->second.bundleInfo, it->second.type);
        engine::Ref<ResourceManager> self(this);
        int id = mLoadId;
        request->SetCompleted([self, id, key](engine::AsyncOperation& op) {
            engine::Object* asset = static_cast<engine::AssetRequest&>(op).asset();
            if (!self || self->mLoadId != id) {
                engine::AssetStore::Release(asset);  // the manager was shut down meanwhile
                return;
            }
            self->_LoadedCallback(key, asset);
        });
    }
}

const engine::AssetEntry* ResourceManager::FindDef(int32_t assetID) {
    HOTFIX_FN(ResourceManager, FindDef, 0, assetID);
    auto it = mDicIntKey.find(assetID);
    return it == mDicIntKey.end() ? nullptr : &it->second;
}

std::string ResourceManager::GenerateKey(int32_t assetID, engine::AssetKind type) {
    HOTFIX_STATIC_FN(ResourceManager, GenerateKey, 0, assetID, type);
    if (type == engine::AssetKind::Sprite) return std::to_string(assetID) + "-sprite";
    return std::to_string(assetID);
}

void ResourceManager::LoadAssetAsync(int32_t assetID, LoadAssetByIDCallBack callback, std::any param,
                                     engine::AssetKind type) {
    HOTFIX_VOID(ResourceManager, LoadAssetAsync, 0, assetID, callback, param, type);
    const engine::AssetEntry* def = FindDef(assetID);
    if (!def) {
        Log::LogError("=== ResourceManager:LoadAssetAsync error, assetID: [" + std::to_string(assetID) + "] is not record!");
        Global::SafelyInvokeDoNotCheckMainThread(callback, assetID, std::shared_ptr<AssetBundleLoadAssetOperation>(), param);
        return;
    }
    IncreaseAssetRefCount(assetID);
    std::string key = GenerateKey(assetID, type);
    auto cached = m_LoadedCache.find(key);
    if (cached != m_LoadedCache.end()) {
        auto op = std::make_shared<AssetBundleLoadAssetOperation>(cached->second.asset.get());
        Global::SafelyInvoke(callback, assetID, op, param);
        return;
    }
    auto pending = mLoadAssetDict.find(key);
    if (pending == mLoadAssetDict.end()) {
        LoadingItem item;
        item.bundleInfo = *def;
        item.type = type;
        item.key = key;
        pending = mLoadAssetDict.emplace(key, std::move(item)).first;
        mLoadQueue.push_back(key);
    }
    pending->second.datas.push_back({std::move(callback), std::move(param)});
}

void ResourceManager::_LoadedCallback(std::string key, engine::Object* asset) {
    HOTFIX_VOID(ResourceManager, _LoadedCallback, 0, key, asset);
    mLoadingAsset.erase(key);
    auto item = mLoadAssetDict.find(key);
    int32_t assetID = item != mLoadAssetDict.end() ? item->second.bundleInfo.id : std::atoi(key.c_str());
    if (m_LoadedCache.count(key)) {
        Log::LogError("The data has been loaded : " + key);
        engine::AssetStore::Release(asset);
    } else {
        m_LoadedCache[key] = LoadedData{key, assetID, engine::Ref<engine::Object>(asset)};
    }
    auto op = std::make_shared<AssetBundleLoadAssetOperation>(asset);
    // A load whose references were all given back meanwhile goes again here; its waiters then
    // get an operation that reads no asset.
    RemoveUselessLoadedCache();
    item = mLoadAssetDict.find(key);
    if (item == mLoadAssetDict.end()) return;
    std::vector<FinishProcess> waiters = std::move(item->second.datas);
    mLoadAssetDict.erase(item);
    for (FinishProcess& w : waiters) Global::SafelyInvoke(w.callback, assetID, op, w.param);
}

void ResourceManager::UnloadAssetByID(int32_t assetID) {
    HOTFIX_VOID(ResourceManager, UnloadAssetByID, 0, assetID);
    if (mDicIntKey.empty()) return;
    DecreaseAssetRefCount(assetID);
}

int32_t ResourceManager::IncreaseAssetRefCount(int32_t assetID) {
    HOTFIX_FN(ResourceManager, IncreaseAssetRefCount, 0, assetID);
    AssetRef& r = mDictAssetRef[assetID];
    r.assetID = assetID;
    if (r.refCount < 0) r.refCount = 0;
    return ++r.refCount;
}

int32_t ResourceManager::DecreaseAssetRefCount(int32_t assetID) {
    HOTFIX_FN(ResourceManager, DecreaseAssetRefCount, 0, assetID);
    auto it = mDictAssetRef.find(assetID);
    if (it == mDictAssetRef.end()) return 0;
    int32_t count = std::max(0, it->second.refCount - 1);
    it->second.refCount = count;
    if (count < 1) {
        mDictAssetRef.erase(it);
        RemoveUselessLoadedCache();
    }
    return count;
}

int32_t ResourceManager::GetAssetRefCount(int32_t assetID) {
    HOTFIX_FN(ResourceManager, GetAssetRefCount, 0, assetID);
    auto it = mDictAssetRef.find(assetID);
    return it == mDictAssetRef.end() ? 0 : it->second.refCount;
}

std::string ResourceManager::GetAssetNameById(int32_t assetID) {
    HOTFIX_FN(ResourceManager, GetAssetNameById, 0, assetID);
    if (assetID <= 0) {
        Log::LogError("=== ResourceManager:GetBundleInfo error, bundle id <= 0");
        return {};
    }
    const engine::AssetEntry* def = FindDef(assetID);
    if (!def) {
        Log::LogError("=== ResourceManager:GetBundleInfo failed, bundle id : [" + std::to_string(assetID) + "]");
        return {};
    }
    return def->path;
}

void ResourceManager::RemoveUselessLoadedCache() {
    HOTFIX_VOID(ResourceManager, RemoveUselessLoadedCache, 0);
    std::vector<std::string> gone;
    for (const auto& [key, data] : m_LoadedCache)
        if (!mDictAssetRef.count(data.assedid)) gone.push_back(key);
    for (const std::string& key : gone) {
        auto it = m_LoadedCache.find(key);
        engine::Object* asset = it->second.asset.get();
        m_LoadedCache.erase(it);
        if (asset) engine::AssetStore::Release(asset);
    }
}

void ResourceManager::ClearLoadedCache() {
    HOTFIX_VOID(ResourceManager, ClearLoadedCache, 0);
    std::map<std::string, LoadedData> cache = std::move(m_LoadedCache);
    m_LoadedCache.clear();
    for (auto& [key, data] : cache)
        if (data.asset) engine::AssetStore::Release(data.asset.get());
}

void ResourceManager::LoadSceneAsync(int32_t assetID, engine::LoadSceneMode mode, LoadedSceneCallback callback) {
    HOTFIX_VOID(ResourceManager, LoadSceneAsync, 0, assetID, mode, callback);
    const engine::AssetEntry* def = FindDef(assetID);
    if (!def) {
        Log::LogError("=== ResourceManager:LoadSceneAsync error, cannot get BundleDef by assetID: " +
                      std::to_string(assetID));
        Global::SafelyInvoke(callback, std::string(), false);
        return;
    }
    std::string path = def->path;
    auto op = engine::SceneManager::LoadSceneAsync(*def, mode);
    op->SetCompleted([callback, path](engine::AsyncOperation& done) {
        Global::SafelyInvoke(callback, path, done.error().empty());
    });
}

void ResourceManager::UnloadScene(int32_t bundleID) {
    HOTFIX_VOID(ResourceManager, UnloadScene, 0, bundleID);
    const engine::AssetEntry* def = FindDef(bundleID);
    if (!def) {
        Log::LogError("=== ResourceManager:UnloadScene error, cannot get BundleDef by bundleID: " + std::to_string(bundleID));
        return;
    }
    engine::SceneManager::UnloadScene(engine::SceneManager::GetSceneByPath(def->path));
    engine::Resources::UnloadUnusedAssets();
}

void ResourceManager::DoInitFinish(bool isSuccess) {
    HOTFIX_VOID(ResourceManager, DoInitFinish, 0, isSuccess);
    if (!mInitFinish) {
        Log::LogError("* ResourceManager:DoInitFinish failed, mInitFinish is null!");
        return;
    }
    Global::SafelyInvoke(mInitFinish, isSuccess);
}

}  // namespace client
