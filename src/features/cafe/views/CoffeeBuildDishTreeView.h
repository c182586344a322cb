/*
 * Declares a view that owns its toggle and cell wrappers through unique_ptr and shares the dish
 * entries with their other holders. OnSelfVisible is the entry point that fills it and subscribes
 * it to the model; the click, cell and data handlers are then driven by callbacks. Destory
 * releases the wrappers, and the destructor cuts off callbacks that are still held elsewhere.
 */
#pragma once
// The dish tree: every dish of the cafe by food type and genre, the player's own dishes and the
// recipes to develop, with red dots where a dish can be unlocked or raised now; a cell opens the
// unlock and upgrade pop-up (or the auto-upgrade one). One of the cafe root view's menu views.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

// Forward declarations are enough because the constructor and destructor are defined in the source
// file, where unique_ptr sees the complete types.
class CoffeeBuildDishTreeFootTypeToggelItem;
class CoffeeBuildDishTreeItem;
class CoffeeBuildDishTreeSecondToggleItem;
class CoffeeBuildFoodData;
class CoffeeBuildModule;
class NormalCircleList;
class UICoffeeBuild;

class CoffeeBuildDishTreeView : public CoffeeBuildBaseView {
public:
    static constexpr const char* ToggleGroupStr = "ToggleGroup";
    static constexpr const char* Toggle_ = "Toggle_";
    static constexpr const char* SectionToggle = "SectionToggle";
    static constexpr const char* Toggle = "Toggle";
    static constexpr const char* ScrollView = "ScrollView";
    static constexpr const char* ItemNode = "ItemNode";
    static constexpr const char* ButtonBack = "ButtonBack";

    using FoodList = std::vector<std::shared_ptr<CoffeeBuildFoodData>>;

    CoffeeBuildDishTreeView(engine::GameObject* node, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildDishTreeView() override;
    void SetData();
    void OnFoodTypeClick(int32_t foodType);
    void OnSecondToggleItemClick(int32_t genre);
    void ClearSecondFoodTypeToggleItem();
    void OnRegisterCellInit(engine::GameObject* cell);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    CoffeeBuildDishTreeItem* GetCoffeeBuildDishTreeItem(engine::GameObject* cell);
    void OnDataRefresh(int32_t type, std::any param);
    void OnButtonBackClick(engine::GameObject* go);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    // The qualified name makes this a non-virtual call, so it reaches GameActor's version without
    // re-entering the override.
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishTreeView);

    CoffeeBuildConfig::FoodType GetCurrentSelectFoodType();
    int32_t GetCurrentToggleFoodSecondType();
    const FoodList& GetAllFoodDataListTemp();
    std::vector<CoffeeBuildDishTreeFootTypeToggelItem*> GetFoodTypeToggles();
    std::vector<CoffeeBuildDishTreeSecondToggleItem*> GetSecondToggles();

private:
    void Refetch();

    engine::Ref<engine::GameObject> toggleGroupFoodTypeMenu;
    // Num means that no type is selected; Refetch then yields an empty list.
    CoffeeBuildConfig::FoodType currentSelectFoodType = CoffeeBuildConfig::FoodType::Num;
    std::vector<std::unique_ptr<CoffeeBuildDishTreeFootTypeToggelItem>> toggleFoodTypeList;
    engine::Ref<engine::GameObject> toggleGroupFoodSecondTypeMenu, toggleGroupFoodSecondTypeTemp;
    // -1 means that no genre is selected, while 0 is a real choice with its own toggle.
    int32_t currentToggleFoodSecondType = -1;
    std::vector<std::unique_ptr<CoffeeBuildDishTreeSecondToggleItem>> toggleSecondFoodTypeList;
    engine::Ref<NormalCircleList> normalCircleList;
    engine::Ref<engine::GameObject> itemNodeTemp, buttonBack;
    // One wrapper per list cell, not per dish; a cell's wrapper is given another dish when the
    // cell is refreshed.
    std::vector<std::unique_ptr<CoffeeBuildDishTreeItem>> coffeeBuildDishTreeItemList;
    // Position in this list equals the cell index passed to OnRegisterCellRefresh.
    FoodList allFoodDataListTemp;
    std::shared_ptr<CoffeeBuildModule> model;
    // Not owned; must outlive this view's use of the back button.
    UICoffeeBuild* uICoffeeBuild = nullptr;
    // Heap cell holding this view's address, handed to callbacks as a weak reference.
    std::shared_ptr<CoffeeBuildDishTreeView*> mAlive;
};

}  // namespace client
