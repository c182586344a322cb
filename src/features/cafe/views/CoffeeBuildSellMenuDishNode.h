#pragma once
// The view of one sell-menu slot: the dish's icon and name, or the add icon and the food type's
// menu label while the slot is empty, and a red dot while a better-paying dish of the type waits
// unread. A touch opens the dish picker for the slot.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildModule;
class CoffeeBuildSellMenuView;
class CoffeeBuildSellMenuDishNodeData;
class UserPrefsModel;

class CoffeeBuildSellMenuDishNode : public GameActor {
public:
    static constexpr const char* ItemIconAdd = "ItemIconAdd";
    static constexpr const char* TypeText = "TypeText";
    static constexpr const char* ItemIcon = "ItemIcon";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* Red = "Red";

    CoffeeBuildSellMenuDishNode(engine::GameObject* node, CoffeeBuildSellMenuView* view);
    ~CoffeeBuildSellMenuDishNode() override;
    void SetData(std::shared_ptr<CoffeeBuildSellMenuDishNodeData> data);
    void UpdateData();
    void UpdateRedDot();
    void OnItemClick(engine::GameObject* go);
    // The picker's choice: a std::shared_ptr<CoffeeBuildFoodData>, empty for no dish.
    void OnSelectFoodClick(std::any choice);
    void OnDataRefresh(int32_t type, std::any param);
    void OnUserPrefsDataRefresh(int32_t type, std::any param);
    void OnRecordChange(int change);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSellMenuDishNode);

    std::shared_ptr<CoffeeBuildSellMenuDishNodeData> GetCoffeeBuildSellMenuDishNodeData();

private:
    void Unsubscribe();

    engine::Ref<engine::GameObject> itemIconAdd, typeText, red, itemIcon, nameText;
    CoffeeBuildSellMenuView* coffeeBuildSellMenuView = nullptr;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    std::shared_ptr<UserPrefsModel> userPrefsModel;
    std::shared_ptr<CoffeeBuildSellMenuDishNodeData> coffeeBuildSellMenuDishNodeData;
    std::shared_ptr<CoffeeBuildSellMenuDishNode*> mAlive;
};

}  // namespace client
