#pragma once
// The dish picker of a sell-menu slot: the player's dishes of the slot's food type behind a
// leading empty entry (leave the slot empty), the selected dish in the info panel beside its
// operate-point cost, the cafe filter view, and a save that checks the cost and the equipment
// before it hands the choice back to the slot. Closing it marks the food type as read and
// reports its new dishes as read to the server.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildModule;
class CoffeeBuildRecipeInfoItem;
class CoffeeBuildSellMenuDishNodeData;
class CoffeeBuildSellMenuDishNodeItem;
class CoffeeBuildSellMenuPowerComfirm;
class CoffeeBuildSellView;
class NormalCircleList;

class CoffeeBuildSellMenuInventoryView : public CoffeeBuildBaseView {
public:
    static constexpr const char* PlateNode = "PlateNode";
    static constexpr const char* RecipeInfo_0 = "RecipeInfo_0";
    static constexpr const char* RecipeInfo = "RecipeInfo";
    static constexpr const char* PowerComfirm = "PowerComfirm";
    static constexpr const char* ButtonFilter = "ButtonFilter";
    static constexpr const char* ButtonSave = "ButtonSave";
    static constexpr const char* TitleText = "TitleText";
    static constexpr const char* ButtonBack = "ButtonBack";
    static constexpr const char* kFilterView = "UIFilter_Cafe";
    static constexpr uint32_t kCannotCookText = 347;
    static constexpr uint32_t kNoOperateText = 625;
    static constexpr uint32_t kGoOutingText = 47;

    using FoodList = std::vector<std::shared_ptr<CoffeeBuildFoodData>>;

    CoffeeBuildSellMenuInventoryView(engine::GameObject* node, CoffeeBuildSellView* sellView, int32_t id);
    ~CoffeeBuildSellMenuInventoryView() override;
    void InitAsset();
    // The choice callback gets a std::shared_ptr<CoffeeBuildFoodData>, empty for no dish.
    void SetData(std::shared_ptr<CoffeeBuildSellMenuDishNodeData> slot, DelegateUtils::ObjectDelegate callback);
    void StartSort(std::vector<int32_t> foodTags, std::vector<int32_t> foodTypes, int32_t sortType);
    void SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    void UpdateOpeValue();
    void UpdateHighPrice();
    void UpdateSelectState();
    void UpdateFoodDataNewState();
    uint32_t GetCurrentCostOperateNum();
    uint32_t GetCurrentHaveOperateNum();
    std::vector<int32_t> GetAllFilterList();
    void OnButtonClick(engine::GameObject* go);
    void OnButtonBackClick(engine::GameObject* go);
    void OnFilterCallBack(std::any answer);
    void OnDataRefresh(int32_t type, std::any payload);
    void OnRegisterCellInit(engine::GameObject* cell);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    void OnNormalCircleInitListCellClick(engine::GameObject* cell);
    void OnNormalCircleInitListCancleClick(engine::GameObject* cell);
    CoffeeBuildSellMenuDishNodeItem* GetCoffeeBuildSellMenuDishNodeItem(engine::GameObject* cell, int32_t index);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSellMenuInventoryView);

    const FoodList& GetFilteredFoodDataList();
    std::shared_ptr<CoffeeBuildFoodData> GetCurrentSelectedFoodData();
    CoffeeBuildRecipeInfoItem* GetRecipeInfoItem();
    CoffeeBuildSellMenuPowerComfirm* GetPowerComfirm();
    CoffeeBuildSellView* GetCoffeeBuildSellView();

private:
    void OnSaveConfirm(bool confirmed);

    engine::Ref<NormalCircleList> normalCircleList;
    engine::Ref<engine::GameObject> RecipeInfoNode_FAKE_EMPTY, buttonFilter, buttonSave, titleText, buttonBack;
    std::unique_ptr<CoffeeBuildRecipeInfoItem> coffeeBuildRecipeInfoItem;
    std::unique_ptr<CoffeeBuildSellMenuPowerComfirm> coffeeBuildSellMenuPowerComfirm;
    std::vector<std::unique_ptr<CoffeeBuildSellMenuDishNodeItem>> coffeeBuildSellMenuDishNodeItemList;
    FoodList allFoodDataList;
    FoodList filteredFoodDataList;
    std::shared_ptr<CoffeeBuildFoodData> currentSelectedFoodData;
    CoffeeBuildSellView* coffeeBuildSellView = nullptr;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    std::shared_ptr<CoffeeBuildSellMenuDishNodeData> coffeeBuildSellMenuDishNodeData;
    DelegateUtils::ObjectDelegate OnClickDelegate;
    uint32_t highPrice = 0;
    std::shared_ptr<CoffeeBuildSellMenuInventoryView*> mAlive;
};

}  // namespace client
