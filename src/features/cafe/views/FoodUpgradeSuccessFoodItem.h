#pragma once
// The dish on a dish success card: its item icon and the eight food-tag marks ("Property_1" to
// "Property_8", mark i for tag i). It holds one subscription to the dish's change event.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodData;
class ItemNode;
enum class BattleCardDataUpdateType : int32_t;

class FoodUpgradeSuccessFoodItem : public GameActor {
public:
    static constexpr const char* Property_ = "Property_";
    static constexpr const char* ItemNodeName = "ItemNode";

    FoodUpgradeSuccessFoodItem(engine::GameObject* node, int32_t itemIndex);

    void InitAsset();
    void ReInitAsset(engine::GameObject* node);
    int32_t GetIndex();
    // The tag id is not used: the marks follow the dish's own tags.
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data, uint32_t foodTagId);
    void OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param);
    void Destory() override;

    std::shared_ptr<CoffeeBuildFoodData> GetData();
    ItemNode* GetItemNode();
    engine::GameObject* GetProperty(int32_t i);

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(FoodUpgradeSuccessFoodItem);

private:
    void Unsubscribe();

    engine::Ref<engine::GameObject> propertyList[8];
    engine::Ref<ItemNode> itemNode;
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
    int32_t index = 0;
    int32_t propertyCount = 8;
};

}  // namespace client
