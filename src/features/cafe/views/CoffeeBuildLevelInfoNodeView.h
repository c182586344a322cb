#pragma once
// The list of every level of a dish's line, one row per level in the line's order, marking where
// the player's dish stands.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildDishUpgradePopupFoodItem;
class CoffeeBuildFoodData;
class CoffeeBuildModule;

class CoffeeBuildLevelInfoNodeView : public GameActor {
public:
    static constexpr const char* Item = "Item";

    explicit CoffeeBuildLevelInfoNodeView(engine::GameObject* node);
    ~CoffeeBuildLevelInfoNodeView() override;
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data);
    void ClearFoodItem();
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildLevelInfoNodeView);

    std::vector<CoffeeBuildDishUpgradePopupFoodItem*> GetFoodItems();

private:
    engine::Ref<engine::GameObject> levelInfoNodeItem;
    std::vector<std::unique_ptr<CoffeeBuildDishUpgradePopupFoodItem>> foodItemList;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
};

}  // namespace client
