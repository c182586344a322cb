/*
 * Declares a GameActor built over one node that keeps the dish data, the list cell wrappers and
 * the food tag wrappers together as one panel. Control enters through SetSelectEquip, which the
 * dialog calls for each equipment tab choice, and leaves through the int callback given to the
 * constructor, which the dialog routes to its demand panel. List cells are matched to their
 * wrappers by the cell's GameObject. The dialog calls Destory before it releases the panel.
 */
#pragma once
// The recipe list panel of the research dialog ("Food"): every dish that needs the chosen
// equipment (recipes, owned and shown dishes) in the dish order, one selected, with the selected
// dish's figures and food tags. A choice is handed to the dialog, which passes it on to the
// demand panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Slider;
}

namespace client {

class CoffeeBuildERFoodListItem;
class CoffeeBuildEquipRecipeView;
class CoffeeBuildFoodData;
class CoffeeBuildFoodTagItem;
class CoffeeBuildModule;
class NormalCircleList;

class CoffeeBuildERFoodItem : public GameActor {
public:
    static constexpr const char* FoodMenu = "Food_Menu";
    static constexpr const char* Scroll_View = "Scroll View";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* type_icon = "type_icon";
    static constexpr const char* ClassifyText = "ClassifyText";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* ProficiencyText = "ProficiencyText";
    static constexpr const char* ProficiencyTextSlider = "ProficiencyTextSlider";
    static constexpr const char* DishpropertyTable = "DishpropertyTable";
    static constexpr const char* Property = "Property";
    static constexpr const char* ProductionTimeNumber = "ProductionTimeNumber";
    static constexpr const char* SalePriceNumber = "SalePriceNumber";
    static constexpr const char* SellingEcperienceNumber = "SellingEcperienceNumber";
    static constexpr const char* DishesExperienceNumber = "DishesExperienceNumber";
    static constexpr const char* TastyValueText = "tastyValueText";
    static constexpr const char* TipValueText = "tipValueText";
    static constexpr uint32_t kSecondsText = 141;
    static constexpr uint32_t kLevelText = 271;
    static constexpr uint32_t kRecipeLevelText = 670;

    // Both arguments come from CoffeeBuildEquipRecipeView::Init: the dialog itself as view, and a
    // callback bound to its OnFoodTagClick. The view is held as a raw pointer, so the panel must
    // not outlive the dialog.
    CoffeeBuildERFoodItem(engine::GameObject* node, CoffeeBuildEquipRecipeView* view, DelegateUtils::IntDelegate callback);
    // Must be defined where CoffeeBuildFoodTagItem and CoffeeBuildERFoodListItem are complete
    // types, because the vectors of unique_ptr below delete them and this header only forward
    // declares both.
    ~CoffeeBuildERFoodItem() override;

    // fGroupId is the dish the dialog was opened for. The dialog passes it with the first tab
    // choice after Init and passes 0 with the later ones.
    void SetSelectEquip(uint32_t eGroupId, bool isFirstSelect, uint32_t fGroupId);
    void OnDataRefresh(int32_t type, std::any param);
    void OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index);
    void OnNormalCircleInitListCellClick(engine::GameObject* cell);
    void SetSelectedCellStatus(engine::GameObject* cell);
    void SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    bool GetFoodDataIsCanDevelop(std::shared_ptr<CoffeeBuildFoodData> data);
    CoffeeBuildERFoodListItem* GetCoffeeBuildERFoodListItem(engine::GameObject* cell);
    void ClearAllFoodTag();
    void Destory() override;
    // The qualified call goes straight to GameActor's version, past the override above; a plain
    // Destory() here would dispatch back to that override.
    void BaseProxy_Destory() { GameActor::Destory(); }

    std::shared_ptr<CoffeeBuildFoodData> GetCurrentSelectedFoodData();
    // Hands out a reference, not a copy, so the caller sees later changes to the vector and must
    // not keep iterators across them.
    const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& GetAllFoodDataList();
    size_t GetFoodTagCount();
    HOTFIX_EXPOSED(CoffeeBuildERFoodItem);

private:
    void OnCellCreated(engine::GameObject* cell);

    engine::Ref<engine::GameObject> foodMenu, nameText, typeIcon, classifyText, levelText, proficiencyText, dishpropertyTable, property,
        productionTimeNumber, salePriceNumber, sellingEcperienceNumber, dishesExperienceNumber, tastyValueText, tipValueText;
    engine::Ref<NormalCircleList> normalCircleList;
    engine::Ref<engine::Slider> proficiencyTextSlider;
    std::vector<std::unique_ptr<CoffeeBuildFoodTagItem>> coffeeBuildFoodTagItemList;
    // Dish data is shared, since a cell's SetData stores its own shared_ptr to it, while the cell
    // and tag wrappers belong to this panel alone.
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> allFoodDataList;
    std::vector<std::unique_ptr<CoffeeBuildERFoodListItem>> coffeeBuildERFoodListItemList;
    uint32_t currentEGroupId = 0;
    std::shared_ptr<CoffeeBuildFoodData> currentSelectedFoodData;
    [[maybe_unused]] CoffeeBuildEquipRecipeView* coffeeBuildEquipRecipeView = nullptr;  // the owner; no call back yet
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    // Takes an int, although group ids are uint32_t elsewhere; the dialog's OnFoodTagClick casts
    // the value back.
    DelegateUtils::IntDelegate onFoodTagClick;
    // Read by the list's completion and cell callbacks, which may come after the panel is gone.
    std::shared_ptr<CoffeeBuildERFoodItem*> mAlive;
};

}  // namespace client
