/*
 * Ties asset loads to the life of a scene object. GetComponentRequired finds or adds the object's
 * loader and registers it in the static s_dict; LoadAsset notes each id in m_AllLoaded and passes
 * the request on. When the object is destroyed, OnDestroy releases the noted ids and then removes
 * the registration.
 */
#include "config/assets/AssetAutoLoader.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace client {

AssetAutoLoader::AssetAutoLoader() { HOTFIX_CTOR(AssetAutoLoader, 0); }

AssetAutoLoader* AssetAutoLoader::GetComponentRequired(engine::GameObject* go) {
    HOTFIX_STATIC_FN(AssetAutoLoader, GetComponentRequired, 0, go);
    if (!go) {
        Log::LogError("current param : gameobject is null.");
        return nullptr;
    }
    auto* loader = go->GetComponent<AssetAutoLoader>();
    if (!loader) loader = go->AddComponent<AssetAutoLoader>();
    // The component on the object decides what is returned. If the dictionary holds a different
    // live loader, that is logged and the entry stays as it was.
    auto it = s_dict.find(go);
    // An entry whose loader is gone belonged to an earlier object at the same address.
    if (it == s_dict.end() || !it->second)
        s_dict[go] = engine::Ref<AssetAutoLoader>(loader);
    else if (it->second.get() != loader)
        Log::LogError("AssetAutoLoader create error.");
    return loader;
}

void AssetAutoLoader::LoadAsset(int32_t assetId, LoadAssetByIDCallBack callback, std::any param,
                                std::optional<engine::AssetKind> type) {
    HOTFIX_VOID(AssetAutoLoader, LoadAsset, 0, assetId, callback, param, type);
    // Recorded before the request and without checking for repeats: loading id 12 twice stores it
    // twice and later releases it twice, which keeps the manager's count balanced.
    m_AllLoaded.push_back(assetId);
    if (ResourceManager* manager = ResourceManager::GetInstance())
        manager->LoadAssetAsync(assetId, std::move(callback), std::move(param), type);
}

void AssetAutoLoader::UnloadAssets() {
    HOTFIX_VOID(AssetAutoLoader, UnloadAssets, 0);
    // The ids are moved out before any release, so a nested call finds an empty record and
    // releases nothing twice.
    std::vector<int32_t> ids = std::move(m_AllLoaded);
    m_AllLoaded.clear();
    // Without a manager there is nobody to return the references to, so the ids are simply
    // dropped.
    if (!ResourceManager::HasInstance()) return;
    for (int32_t id : ids) ResourceManager::GetInstance()->UnloadAssetByID(id);
}

void AssetAutoLoader::RemoveFromDict(engine::GameObject* go) {
    HOTFIX_STATIC_VOID(AssetAutoLoader, RemoveFromDict, 0, go);
    auto it = s_dict.find(go);
    if (it == s_dict.end()) {
        Log::LogError("can not find the gameobject in the dict : " + Global::GetFullPathName(go ? go->transform() : nullptr));
        return;
    }
    s_dict.erase(it);
}

void AssetAutoLoader::PrintInfo() { HOTFIX_STATIC_VOID(AssetAutoLoader, PrintInfo, 0); }

size_t AssetAutoLoader::LoadedCount() {
    HOTFIX_FN(AssetAutoLoader, LoadedCount, 0);
    return m_AllLoaded.size();
}

void AssetAutoLoader::OnDestroy() {
    HOTFIX_VOID(AssetAutoLoader, OnDestroy, 0);
    UnloadAssets();
    RemoveFromDict(gameObject());
}

}  // namespace client
