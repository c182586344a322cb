#pragma once
// The panel of the order being served: its dishes, tip and coin, the hand-in button and the
// exchange button with its free count or its cost and countdown. It follows the shown order's
// changes, the food cabinet and the order system's refreshes while it is shown.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildModuleOrder;
class CoffeeBuildOrderData;
class CoffeeBuildOrderFoodItem;
class CoffeeBuildOrderView;

class CoffeeBuildOrderStartItem : public GameActor {
public:
    // Free exchanges a day and the price of one more (GLOBAL rows).
    static constexpr uint32_t kFreeRefreshGlobal = 184;
    static constexpr uint32_t kRefreshCostGlobal = 185;

    CoffeeBuildOrderStartItem(engine::GameObject* go, CoffeeBuildOrderView* view);
    ~CoffeeBuildOrderStartItem() override;
    void SetData(std::shared_ptr<CoffeeBuildOrderData> order, DelegateUtils::IntObjDelegate callBack);
    void UpdateData();
    void UpdateRefreshText();
    void ClearFoodList();
    void OnTimerTick(std::any remaining);
    void OnDataChangeCallBack(int32_t code, std::any param);
    void OnHangUpModelUpdate(int32_t type, std::any param);
    void OnDataRefresh(int32_t type, std::any param);
    void OnButtonClick(engine::GameObject* go);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildOrderStartItem);

    std::shared_ptr<CoffeeBuildOrderData> GetCoffeeBuildOrderData();
    std::vector<CoffeeBuildOrderFoodItem*> GetFoodList();
    // "hh:mm:ss", preceded by "<days>." from one day on.
    static std::string FormatDuration(uint32_t seconds);

private:
    void StopTimer();
    void Unbind();

    engine::Ref<engine::GameObject> caipin_list, coffeeBuildOrderFoodItemTemp;
    engine::Ref<engine::GameObject> priceNode_0, priceText_0, priceIcon_0, priceNode_1, priceText_1, priceIcon_1;
    engine::Ref<engine::GameObject> buttonRecommend, buttonRecommendText, buttonRecommendTextFree, buttonRecommendRefreshCost,
        buttonRecommendRefreshCostText;
    engine::Ref<engine::GameObject> buttonMake;
    std::vector<std::unique_ptr<CoffeeBuildOrderFoodItem>> foodList;
    std::shared_ptr<CoffeeBuildOrderData> coffeeBuildOrderData;
    DelegateUtils::IntObjDelegate clickCallBack;
    CoffeeBuildOrderView* coffeeBuildOrderView = nullptr;
    std::shared_ptr<CoffeeBuildModuleOrder> coffeeBuildModuleOrder;
    bool isRegistered = false;
    // Made once so that the same callbacks are added and removed; the token guards the
    // confirmation box's answer, which may come after the panel is gone.
    DelegateUtils::IntObjDelegate mOrderHandler;
    DelegateUtils::VoidDelegate mTimerDone;
    DelegateUtils::ObjectDelegate mTimerTick;
    std::shared_ptr<CoffeeBuildOrderStartItem*> mSelf;
};

}  // namespace client
