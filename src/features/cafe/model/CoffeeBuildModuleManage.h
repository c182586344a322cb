#pragma once
// The management component of the cafe model: the cafe's name, level and its three graded
// attributes, read from the shared cafe record and the level tables on every call, and the
// property notices that edit single fields of that record.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafePropertyUpdateNOTIFY;
}

namespace client {

enum class CoffeeShopAttrType : int32_t { Level = 0, Delicious = 1, Luxury = 2, Popularity = 3 };

class CoffeeBuildModuleManage : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleManage(CoffeeBuildModule* module);

    void Initialize() override;
    void AfterInitialize() override;
    void CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) override;
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_Initialize() { CoffeeBuildModuleComponent::Initialize(); }
    void BaseProxy_AfterInitialize() { CoffeeBuildModuleComponent::AfterInitialize(); }
    void BaseProxy_CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
        CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
    }
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    // The cafe record's name, empty without one.
    std::string ShopName();
    // 0 without a cafe record.
    int32_t GetCafeLevel();
    int32_t GetPeopleUpperBound();
    uint32_t GetShopAttrLevel(CoffeeShopAttrType type);
    uint32_t GetShopAttrExp(CoffeeShopAttrType type);
    // The experience the attribute's current level needs.
    uint32_t GetShopAttrTotalExp(CoffeeShopAttrType type);
    // The percentage the attribute's level grants.
    float GetShopAttrExtraPercent(CoffeeShopAttrType type);
    // The luxury gathered over all levels.
    uint32_t GetTotalLuxury();
    // The gold store capacity of the cafe level.
    uint32_t GetMaxCoin();
    void OnPBCafePropertyUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBCafePropertyUpdateNOTIFY> notify);
    // A level rise queues the level-up window while the record still shows the old level.
    void SetCafeLevel(int32_t level);

    HOTFIX_EXPOSED(CoffeeBuildModuleManage);
};

}  // namespace client
