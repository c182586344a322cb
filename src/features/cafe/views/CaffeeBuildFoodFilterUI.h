#pragma once
// "UIFilter_Cafe": the dish filter panel. Two tabs, one of food-tag and food-type toggles and one
// of sort toggles; confirm stores the choice in the player's preferences and hands it to the
// opener, cancel and a tap outside hand back "nothing chosen". The panel never filters itself.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildFoodSortTypeToggleItem.h"
#include "features/cafe/views/CoffeeBuildFoodTagToggleItem.h"
#include "features/cafe/views/CoffeeBuildFoodTypeToggleItem.h"
#include "features/cafe/views/CoffeeFilterViewInitParam.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CaffeeBuildFoodFilterUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIFilter_Cafe";

    CaffeeBuildFoodFilterUI();
    ClientOrientation GetRequireOrientation() override;
    // Takes a CoffeeFilterViewInitParam (or a shared pointer to one); anything else closes the
    // panel with an error.
    void Init(std::any param) override;

    // Every FOODTAG id, in table order.
    std::vector<uint32_t> GetAllFilterList();
    void InitToggleState();
    void OnToggleTitleValueChanged(engine::GameObject* toggle, bool isOn);
    void OnButtonClick(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CaffeeBuildFoodFilterUI);

    // Read by tests.
    std::vector<CoffeeBuildFoodTagToggleItem*> TagToggles() {
        HOTFIX_FN(CaffeeBuildFoodFilterUI, TagToggles, 0);
        std::vector<CoffeeBuildFoodTagToggleItem*> items;
        for (const auto& item : filterNode1ToggleItemList) items.push_back(item.get());
        return items;
    }
    std::vector<CoffeeBuildFoodTypeToggleItem*> TypeToggles() {
        HOTFIX_FN(CaffeeBuildFoodFilterUI, TypeToggles, 0);
        std::vector<CoffeeBuildFoodTypeToggleItem*> items;
        for (const auto& item : filterNode2ToggleItemList) items.push_back(item.get());
        return items;
    }
    std::vector<CoffeeBuildFoodSortTypeToggleItem*> SortToggles() {
        HOTFIX_FN(CaffeeBuildFoodFilterUI, SortToggles, 0);
        std::vector<CoffeeBuildFoodSortTypeToggleItem*> items;
        for (const auto& item : sortNodeToggleItemList) items.push_back(item.get());
        return items;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Hides the template and gives a shown clone of it under its parent.
    engine::GameObject* CloneToggle(engine::GameObject* toggleTemplate);
    void Finish(bool confirmed);

    std::vector<engine::Ref<engine::GameObject>> titleToggleList;
    std::vector<engine::Ref<engine::GameObject>> titleToggleNodeList;
    engine::Ref<engine::GameObject> currentTitleToggleButton;
    engine::Ref<engine::GameObject> filterNode;
    engine::Ref<engine::GameObject> sortNode;
    engine::Ref<engine::GameObject> filterNode1;
    engine::Ref<engine::GameObject> filterNode1Toggle;
    std::vector<std::unique_ptr<CoffeeBuildFoodTagToggleItem>> filterNode1ToggleItemList;
    engine::Ref<engine::GameObject> filterNode2;
    engine::Ref<engine::GameObject> filterNode2Toggle;
    std::vector<std::unique_ptr<CoffeeBuildFoodTypeToggleItem>> filterNode2ToggleItemList;
    engine::Ref<engine::GameObject> sortNodeToggle;
    std::vector<std::unique_ptr<CoffeeBuildFoodSortTypeToggleItem>> sortNodeToggleItemList;
    std::vector<uint32_t> selectFilterList;
    engine::Ref<engine::GameObject> buttonCancel;
    engine::Ref<engine::GameObject> buttonClear;
    engine::Ref<engine::GameObject> buttonConfirm;
    engine::Ref<engine::GameObject> bgAll;
    std::shared_ptr<CoffeeFilterViewInitParam> coffeeFilterViewInitParam;
};

}  // namespace client
