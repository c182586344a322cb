#pragma once
// "UICafe_HangUp": the food cabinet. Its upper half is a paged grid of the cabinet's positions
// with their dishes, the cabinet level and capacity and the upgrade; its lower half the player's
// dishes by course with their store counts; a panel shows the batch cooking, its countdown and
// the speed-up or collect button. It opens the dish choice, amount, cooking and finished views.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Tweener;
}

namespace tvrprotocol {
struct PBFoodCooking;
}

namespace client {

class Bundle;
class Cafe_HangUp_UIRoot;

class Cafe_HangUpView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_HangUp";
    enum class CapBoardStatus : int32_t { Item = 0, Empty = 1, Lock = 2 };

    Cafe_HangUpView();
    ~Cafe_HangUpView() override;
    ClientOrientation GetRequireOrientation() override;
    // A dish group id (uint32_t) opens its cooking view while nothing cooks and scrolls to it.
    void Init(std::any param) override;
    void RefreshShowUI();
    void SetDefaultMenuToggle();

    void MenuToggleCallback(CoffeeBuildConfig::FoodType type);
    void RefreshMenuUI(CoffeeBuildConfig::FoodType type);
    void MenuItemRefreshCallback(engine::GameObject* cell, int32_t index);
    void MenuItemInitCallback(engine::GameObject* cell);
    void OnMenuItemCallBack(engine::GameObject* cell);

    // Cells of a page (-1: the current one): its open positions, then one locked cell per level to come.
    int32_t GetNowPageCapBoardItemNodeCount(int32_t page);
    void RefreshCapBoardUI();
    void RefreshLeftAndRightButtonStatus();
    void CapBoardItemRefreshCallback(engine::GameObject* cell, int32_t index);
    void CapBoardItemInitCallback(engine::GameObject* cell);
    void ImageNoneCallback(engine::GameObject* cell);
    void DishItemNodeCallback(engine::GameObject* cell);
    void CapBoardIitemNumChangeCallback(std::shared_ptr<Bundle> bundle);
    void OnButtonArrangeCallBack(engine::GameObject* go);
    void OnRightButtonCallBack(engine::GameObject* go);
    void OnLeftButtonCallBack(engine::GameObject* go);

    void RefreshCapBoardUpLevelUI();
    // True when the upgrade is blocked; a tip says why.
    bool CheckTips();
    void Onbutton_updateCallBack(engine::GameObject* go);
    void Onbutton_noupdateCallBack(engine::GameObject* go);
    void Onbutton_cantupdateCallBack(engine::GameObject* go);

    void RefreshCookingUI();
    void RefreshSlider();
    void RefreshCostSlider();
    // Cash the speed-up of a batch with that many seconds left costs.
    static uint32_t GetQuickCost(int64_t remaining);
    void OnDoing_Button_NowCallBack(engine::GameObject* go);
    void OnDoing_button_finish_NowCallBack(engine::GameObject* go);
    void OnButtonBackCallBack(engine::GameObject* go);

    void Cafe_HangUpModelRefresh(int32_t type, std::any param);
    void UserDataRefresh(int32_t type, std::any param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    bool isSetItem = false;
    std::unique_ptr<Cafe_HangUp_UIRoot> mCafe_HangUp_UIRoot;
    int32_t nowCapBoardPageIndex = 0;
    int32_t capBoardPageItemCount = 6;
    CoffeeBuildConfig::FoodType foodType = CoffeeBuildConfig::FoodType::All;
    // Pending counts of arrange mode, cabinet index (position - 1) to count, in the order first changed.
    std::vector<std::pair<int32_t, int32_t>> capBoardAddItemDic;
    std::shared_ptr<engine::Tweener> tempTweener;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(Cafe_HangUpView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillTween();

    std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>> mMenuFoods;
    std::shared_ptr<tvrprotocol::PBFoodCooking> mQuickCooking;
    DelegateUtils::VoidDelegate mCostTick;
    // A cabinet cell's name and name plate widths as the template made them.
    std::unordered_map<const engine::GameObject*, std::pair<float, float>> mNameWidths;
};

}  // namespace client
