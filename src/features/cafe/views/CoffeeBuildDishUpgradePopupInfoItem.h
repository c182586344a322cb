#pragma once
// The dish card of the unlock and upgrade pop-up: icon, name, food type, level, cafe experience,
// cook time, price and the eight tag icons; its node stays with the dialog.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildModule;
class ItemNode;

class CoffeeBuildDishUpgradePopupInfoItem : public GameActor {
public:
    static constexpr const char* ItemNodeStr = "DishItemNode";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* ClassText = "ClassText";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* ProficiencyText = "ProficiencyText";
    static constexpr const char* Property_ = "Property_";
    static constexpr const char* TimeValueText = "TimeValueText";
    static constexpr const char* CostValueText = "CostValueText";
    static constexpr const char* NormalNode = "NormalNode";
    static constexpr const char* LockNode = "LockNode";
    static constexpr uint32_t kSecondsText = 141;

    explicit CoffeeBuildDishUpgradePopupInfoItem(engine::GameObject* node);
    void SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishUpgradePopupInfoItem);

private:
    engine::Ref<ItemNode> itemNode;
    engine::Ref<engine::GameObject> name, category, level, proficiency, time, price, normalNode, lockNode;
    int32_t propertyCount = 8;
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
};

}  // namespace client
