#pragma once
// The assets loaded on behalf of one scene object: each load is recorded and every recorded
// reference is given back when the object is destroyed.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/MonoBase.h"
#include "engine/scene/GameObject.h"

namespace client {

class AssetAutoLoader : public MonoBase {
public:
    AssetAutoLoader();
    // The object's loader, added when it has none, and registered; none for a missing object.
    static AssetAutoLoader* GetComponentRequired(engine::GameObject* go);
    // Records the id, then asks the asset manager with the same arguments.
    void LoadAsset(int32_t assetId, LoadAssetByIDCallBack callback, std::any param, std::optional<engine::AssetKind> type);
    // One release per recorded load; the record is emptied.
    void UnloadAssets();
    static void RemoveFromDict(engine::GameObject* go);
    static void PrintInfo();
    // How many loads are recorded.
    size_t LoadedCount();

protected:
    void OnDestroy() override;

private:
    static inline std::map<engine::GameObject*, engine::Ref<AssetAutoLoader>> s_dict;
    std::vector<int32_t> m_AllLoaded;
};

}  // namespace client
