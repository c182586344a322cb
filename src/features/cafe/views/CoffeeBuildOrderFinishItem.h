#pragma once
// A panel for a handed-in order: coin, tip, the guest's line, familiarity and cafe experience.
// The board does not build one; UpdateState, UpdateSlider, SetLockState and SetSelect do nothing
// of their own and are there for scripts to fill.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildOrderView;
class IOrderData;

class CoffeeBuildOrderFinishItem : public GameActor {
public:
    static constexpr uint32_t kTextGuestLine = 1090;

    CoffeeBuildOrderFinishItem(engine::GameObject* go, CoffeeBuildOrderView* view);
    ~CoffeeBuildOrderFinishItem() override;
    void SetData(std::shared_ptr<IOrderData> order, DelegateUtils::IntObjDelegate callBack);
    void OnButtonClick(engine::GameObject* go);
    void OnDataChangeCallBack(int32_t code, std::any param);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildOrderFinishItem);

    void UpdateState();
    void UpdateSlider();
    void SetLockState(bool isLock);
    void SetSelect(int32_t index);

    std::shared_ptr<IOrderData> GetCoffeeBuildOrderData();

private:
    void Unbind();

    engine::Ref<engine::GameObject> itemStateText_1;
    engine::Ref<engine::GameObject> priceNode_0, priceText_0, priceIcon_0, priceNode_1, priceText_1, priceIcon_1;
    engine::Ref<engine::GameObject> number, number_PriceText, cafeNumber, cafeExpNumber, buttonMake;
    std::shared_ptr<IOrderData> coffeeBuildOrderData;
    DelegateUtils::IntObjDelegate callBack;
    CoffeeBuildOrderView* coffeeBuildOrderView = nullptr;
    DelegateUtils::IntObjDelegate mOrderHandler;
    // The timer a script may start for UpdateSlider; removed with the panel.
    DelegateUtils::VoidDelegate mSliderTimer;
};

}  // namespace client
