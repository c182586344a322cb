#pragma once
// "UICharge_PromptGiftBag": one trigger-gift offer with its contents, price and count-down, and
// its purchase for yuanbao. A player short of yuanbao is sent to the shop's cash page.
#include <any>
#include <cstdint>
#include <map>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class NormalCircleList;
class TriggerGiftData;
class TriggerGiftsModel;
class TriggerGiftsRewardNode;

class TriggerGiftsView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICharge_PromptGiftBag";

    TriggerGiftsView();
    // Queues the prompt of the offer with the most time left; none logs "Zero triger gift.".
    static void TryShow();

    void Init(std::any param) override;
    void Refresh();
    void RestartCountDown();
    // One tick of the count-down: a second less, then a refresh.
    void CountDownTick();
    void OnRewardCell(engine::GameObject* cell, int32_t index);
    void OnClickBuy(engine::GameObject* go);
    void OnClickBg(engine::GameObject* go);
    void OnModelUpdate(int32_t ty, std::any param);

    std::shared_ptr<TriggerGiftsModel> model;
    std::shared_ptr<TriggerGiftData> data;
    int32_t remindSeconds = 0;
    bool isTimeOut = false;
    bool isBuying = false;
    bool isShowingTimeOut = false;
    std::map<engine::GameObject*, std::shared_ptr<TriggerGiftsRewardNode>> rewardNodes;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(TriggerGiftsView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t GiftId();
    engine::Ref<NormalCircleList> mList;
};

}  // namespace client
