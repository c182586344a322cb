/*
 * The page owns its child widgets through unique pointers but only borrows the sell view it sits
 * in. Slot data is shared, so others can hold the same slots the page sums up. A changed slot does
 * not refresh the page by itself: UpdatePropertyItem and UpdateOpeValue have to be called to
 * derive the totals again, and SaveMenu sends just the food list it is given.
 */
#pragma once
// The sell menu page: five slots (one per food type) in a recycled list, the totals of the food
// tags of the dishes on the menu, the player's operate points, the popularity node and the
// popularity button with its count-down. A slot's new dish is saved to the server alone.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusACK;
struct PBCafeMenuFood;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct FOODTAG;
}

namespace client {

class CoffeeBuildFoodTagItem;
class CoffeeBuildModule;
class CoffeeBuildSellMenuDishNode;
class CoffeeBuildSellMenuDishNodeData;
class CoffeeBuildSellMenuPowerComfirm;
class CoffeeBuildSellView;
class NormalCircleList;
class PopularNodeItem;

// One line of the tag totals.
class CoffeeBuildSellMenuPropertyItemData {
public:
    // Borrowed from the tag table, which owns the row; a line with a null pointer is skipped when
    // totals are written.
    tvrtemplate::FOODTAG* foodTag = nullptr;
    uint32_t num = 0;
};

// The sell view has to outlive the page's use of it, since it is held as a plain pointer and
// called on back clicks and on showing or hiding.
class CoffeeBuildSellMenuView : public GameActor {
public:
    static constexpr const char* ButtonPopular = "ButtonPopular";
    static constexpr const char* Text = "Text";
    static constexpr const char* PopularNode = "PopularNode";
    static constexpr const char* ScrollView = "Scroll View";
    static constexpr const char* PowerComfirm = "PowerComfirm";
    static constexpr const char* MenuContainer = "MenuContainer";
    static constexpr const char* Property = "Property";
    // The kinds of tip SaveMenu chooses between, as ids for dishnodes::Text.
    static constexpr uint32_t kFirstDishText = 378;
    static constexpr uint32_t kReplaceDishText = 377;
    static constexpr uint32_t kEmptyMenuText = 379;
    static constexpr uint32_t kPopularReadyText = 409;
    static constexpr int kEmptyMenuPadding = 48;

    CoffeeBuildSellMenuView(engine::GameObject* node, CoffeeBuildSellView* sellView);
    ~CoffeeBuildSellMenuView() override;

    void SaveMenu(std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>> menuFoods);
    void UpdatePropertyItem();
    void UpdateOpeValue();
    void CorrectMenuData();
    void InitDishNodeData();
    std::shared_ptr<CoffeeBuildSellMenuDishNodeData> GetCoffeeBuildSellMenuDishNodeDataByFoodType(CoffeeBuildConfig::FoodType type);
    const std::vector<std::shared_ptr<CoffeeBuildSellMenuDishNodeData>>& GetCoffeeBuildSellMenuDishNodeDataList();
    CoffeeBuildSellView* GetCoffeeBuildSellView();
    std::vector<uint32_t> GetAllFilterList();
    // One handler is held at a time, a new one replacing the old. While it is set, a back click no
    // longer closes the sell view from here.
    void RegisterButtonBack(DelegateUtils::GameObjectDelegate handler);
    void UnRegisterButtonBack();
    void OnButtonBackClick(engine::GameObject* go);
    void UpdatePopularButtonState(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack);
    void UpdateRemindTime();
    void OnTimerTick(std::any seconds);
    void OnPopularButtonClick(engine::GameObject* go);
    void CardCoffeeBuildModuleUpdate(int32_t type, std::any payload);
    void OnRegisterCellInit(engine::GameObject* cell);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSellMenuView);

    std::vector<CoffeeBuildFoodTagItem*> GetFoodTagItems();
    std::vector<CoffeeBuildSellMenuDishNode*> GetDishNodes();
    CoffeeBuildSellMenuPowerComfirm* GetPowerComfirm();
    engine::GameObject* GetButtonPopular();

private:
    void StopRemindTimer();
    void RebuildLayout();

    engine::Ref<engine::GameObject> buttonPopular, buttonPopularText, menuContainer, property;
    std::unique_ptr<PopularNodeItem> popularNodeItem;
    std::vector<std::unique_ptr<CoffeeBuildFoodTagItem>> coffeeBuildFoodTagItemList;
    std::unique_ptr<CoffeeBuildSellMenuPowerComfirm> coffeeBuildSellMenuPowerComfirm;
    engine::Ref<NormalCircleList> normalCircleList;
    // One wrapper per list cell in order of creation, so an index here is not a slot index.
    std::vector<std::unique_ptr<CoffeeBuildSellMenuDishNode>> coffeeBuildSellMenuDishNodeList;
    // The index is the list's cell index, with the types in the order of kFoodTypes.
    std::vector<std::shared_ptr<CoffeeBuildSellMenuDishNodeData>> coffeeBuildSellMenuDishNodeDataList;
    CoffeeBuildSellView* coffeeBuildSellView = nullptr;
    DelegateUtils::GameObjectDelegate OnClickButtonBack;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    // They identify the running timers when these are removed, so they must not be reassigned
    // while a timer is pending.
    DelegateUtils::VoidDelegate mRemindTimer, mLayoutTimer;
    // Its target is set to null by the destructor; callbacks test it before they touch the page.
    std::shared_ptr<CoffeeBuildSellMenuView*> mAlive;
};

}  // namespace client
