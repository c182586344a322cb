#pragma once
// "uievent_pointsexchange": how many times to exchange one entry of an activity's exchange group.
// It shows the reward of one exchange, the total price and the exchanges left, lets the count be
// chosen between 1 and what the tokens and the limit allow, and sends the exchange; the reply
// hands the granted items to the reward dialog and closes it.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct BONUS;
struct BONUS_MAIN;
}  // namespace tvrtemplate

namespace client {

class BonusExchange_UIRoot;

class BonusExchangeView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uievent_pointsexchange";
    // Exchanges left of a limit that never resets, resets daily, resets weekly ({0}: the count).
    static constexpr uint32_t kTextLeftOnce = 244;
    static constexpr uint32_t kTextLeftDaily = 246;
    static constexpr uint32_t kTextLeftWeekly = 247;

    BonusExchangeView();
    ~BonusExchangeView() override;

    void Init(std::any param) override;
    void RegisterEvent();
    int32_t GetMaxCanBuyNum();
    void OnClickMinus(engine::GameObject* obj);
    void OnClickPlus(engine::GameObject* obj);
    void OnClickMax(engine::GameObject* obj);
    void GetMinusLongPressParams(int32_t& from, int32_t& to, int32_t& step);
    void GetPlusLongPressParams(int32_t& from, int32_t& to, int32_t& step);
    void LongPressValueChangeCallback(engine::GameObject* obj, int32_t value);
    void RefreshShowUI();
    void RefreshStatus();
    void RefreshCostNode();
    void SetTimesStrByBonusId(engine::GameObject* textObj);
    void OnButtonCallBack(engine::GameObject* obj);
    void OnBgCallBack(engine::GameObject* obj);
    void OnAllBgCallBack(engine::GameObject* obj);
    void OnButtonMaxCallBack(engine::GameObject* obj);
    void OnButtonPlusCallBack(engine::GameObject* obj);
    void OnButtonMinusCallBack(engine::GameObject* obj);
    void BonusExchangeModelRefresh(int32_t kind, std::any param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t textId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    // Read by tests.
    int32_t InputNum() {
        HOTFIX_FN(BonusExchangeView, InputNum, 0);
        return inputNum;
    }

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BonusExchangeView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Times already exchanged, and the exchanges the limit leaves (0 once it is reached or passed).
    uint32_t Times();
    uint32_t Remaining();

    bool isInitData = false;
    std::unique_ptr<BonusExchange_UIRoot> mBonusExchange_UIRoot;
    int32_t inputNum = 1;
    uint32_t activityId = 0;
    uint32_t bonusMainId = 0;
    uint32_t bonusId = 0;
    tvrtemplate::BONUS* bonusTemplate = nullptr;
    tvrtemplate::BONUS_MAIN* bonusMainTemplate = nullptr;
};

}  // namespace client
