#pragma once
// The cafe's recipe page, a menu view of the root dialog: all the player's dishes with a food tag
// in a recycled list of dish cells (new dishes first, then the ones the equipment can cook, each
// group in the chosen order), the selected dish in the info panel, the cafe filter view, and the
// new dishes it showed reported as read when it closes. Its dish-tree button leads on to the dish
// tree, where dishes are developed and levelled.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildModule;
class CoffeeBuildRecipeInfoItem;
class CoffeeBuildSellMenuDishNodeItem;
class NormalCircleList;
class UICoffeeBuild;

class CoffeeBuildRecipeView : public CoffeeBuildBaseView {
public:
    static constexpr const char* ButtonFilter = "ButtonFilter";
    static constexpr const char* RecipeInfo = "RecipeInfo";
    static constexpr const char* ButtonBack = "ButtonBack";
    static constexpr const char* ButtonDishTree = "ButtonDishTree";
    static constexpr const char* ScrollViewRecipy = "ScrollViewRecipy";
    static constexpr const char* PlateNode = "PlateNode";
    static constexpr const char* kFilterView = "UIFilter_Cafe";

    using FoodList = std::vector<std::shared_ptr<CoffeeBuildFoodData>>;

    CoffeeBuildRecipeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildRecipeView() override;
    void StartSort(std::vector<int32_t> foodTags, std::vector<int32_t> foodTypes, int32_t sortType);
    void SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    void UpdateFoodDataNewState();
    std::vector<int32_t> GetAllFilterList();
    UICoffeeBuild* GetUICoffeeBuild();
    CoffeeBuildSellMenuDishNodeItem* GetCoffeeBuildSellMenuDishNodeItem(engine::GameObject* cell);
    void OnButtonClick(engine::GameObject* go);
    void OnButtonBackClick(engine::GameObject* go);
    // Puts this page away and shows the dish tree in its place.
    void OnButtonDishTreeClick(engine::GameObject* go);
    void OnFilterCallBack(std::any answer);
    void OnNormalCircleInitListCellClick(engine::GameObject* cell);
    void OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index);
    void SetSelectedCellStatus(engine::GameObject* cell);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;

    const FoodList& GetFilteredFoodDataList();
    std::shared_ptr<CoffeeBuildFoodData> GetCurrentSelectedFoodData();
    CoffeeBuildRecipeInfoItem* GetRecipeInfoItem();

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildRecipeView);

private:
    void OnCellInit(engine::GameObject* cell);

    engine::Ref<engine::GameObject> buttonFilter, buttonBack, buttonDishTree;
    engine::Ref<NormalCircleList> normalCircleList;
    std::unique_ptr<CoffeeBuildRecipeInfoItem> coffeeBuildRecipeInfoItem;
    std::vector<std::unique_ptr<CoffeeBuildSellMenuDishNodeItem>> coffeeBuildSellMenuDishNodeItemList;
    FoodList allFoodDataList;
    FoodList filteredFoodDataList;
    std::shared_ptr<CoffeeBuildFoodData> currentSelectedFoodData;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CoffeeBuildRecipeView*> mAlive;
};

}  // namespace client
