/*
 * Shows the state of the current outing as text, with a countdown while one is running, and turns
 * clicks into entering the outing module. Enter subscribes to the module and draws the current
 * state; from then on refreshes arrive through AccompanyModelRefresh, which redraws the state or
 * just the time. Exit has to follow Enter, since it removes the subscription made under the same
 * GUID.
 */
#include "features/lobby/LobbyAccompanyComponent.h"

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyTypes.h"

namespace client {

namespace {

// One leading zero is enough, as the hours, minutes and seconds passed in are never negative.
std::string LobbyAccompanyTwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The state text of each outing state.
uint32_t LobbyAccompanyStateTextId(uint32_t state) {
    // The default also covers state 0 and values above 4.
    switch (state) {
        case 1: return 192;
        case 2: return 281;
        case 3: return 189;
        case 4: return 190;
        default: return 191;
    }
}

}  // namespace

LobbyAccompanyComponent::LobbyAccompanyComponent(engine::GameObject* root) : GameActor(root) {
    InitAsset();
    HOTFIX_CTOR(LobbyAccompanyComponent, 0, root);
}

void LobbyAccompanyComponent::InitAsset() {
    HOTFIX_VOID(LobbyAccompanyComponent, InitAsset, 0);
    stateText = engine::Ref<engine::GameObject>(FindChildObject(parent.get(), StateText));
    leftText = engine::Ref<engine::GameObject>(FindChildObject(parent.get(), LeftText));
    const auto click = DelegateUtils::GameObjectDelegate::Method(this, &LobbyAccompanyComponent::OnButtonClick);
    // The home_key object is looked up by name, not among this root's children, and shares the
    // click handler with the root.
    RegisterButtonClick(engine::GameObject::Find("home_key"), click, true);
    RegisterButtonClick(parent.get(), click, true);
}

void LobbyAccompanyComponent::Enter() {
    HOTFIX_VOID(LobbyAccompanyComponent, Enter, 0);
    LAccompanyModule()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &LobbyAccompanyComponent::AccompanyModelRefresh));
    // The subscription only reports later changes, so the present state is read once here.
    UpdateState();
}

void LobbyAccompanyComponent::Exit() {
    HOTFIX_VOID(LobbyAccompanyComponent, Exit, 0);
    LAccompanyModule()->RemoveDelegate(GetGUID());
}

void LobbyAccompanyComponent::Destory() { HOTFIX_VOID(LobbyAccompanyComponent, Destory, 0); }

void LobbyAccompanyComponent::UpdateState() {
    HOTFIX_VOID(LobbyAccompanyComponent, UpdateState, 0);
    auto model = LAccompanyModule();
    const uint32_t state = model->GetCurrentState();
    SetItemText(stateText.get(), TextManager::GetInstance()->GetLocalizationString(LobbyAccompanyStateTextId(state), true));
    // Only the running state has a time to show; in the others the label is hidden, so an old
    // countdown doesn't stay on screen.
    if (state == kRunningState) {
        SetTimeShow(model->GetClientLefetime());
        return;
    }
    if (leftText) leftText->SetActive(false);
}

void LobbyAccompanyComponent::SetTimeShow(uint32_t mTimeStamp) {
    HOTFIX_VOID(LobbyAccompanyComponent, SetTimeShow, 0, mTimeStamp);
    // The label is switched on only while an outing runs. A time update that arrives after the end
    // still changes the text but doesn't bring the hidden label back.
    if (LAccompanyModule()->GetCurrentState() == kRunningState && leftText && !leftText->activeSelf()) leftText->SetActive(true);
    SetItemText(leftText.get(), SpanText(mTimeStamp));
}

void LobbyAccompanyComponent::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(LobbyAccompanyComponent, AccompanyModelRefresh, 0, ty, param);
    if (ty == static_cast<int32_t>(AccompanyModuleRefreshType::UpdateState)) {
        UpdateState();
    } else if (ty == static_cast<int32_t>(AccompanyModuleRefreshType::UpdateLeftTime)) {
        // The pointer form of any_cast gives null unless the payload is exactly a uint32_t, so
        // another type is ignored instead of throwing.
        if (const auto* seconds = std::any_cast<uint32_t>(&param)) SetTimeShow(*seconds);
    }
}

void LobbyAccompanyComponent::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(LobbyAccompanyComponent, OnButtonClick, 0, go);
    auto model = LAccompanyModule();
    // While an outing runs, a click has no effect.
    if (model->GetCurrentState() != kRunningState) model->Enter(0, true);
}

std::shared_ptr<AccompanyModule> LobbyAccompanyComponent::LAccompanyModule() {
    HOTFIX_FN(LobbyAccompanyComponent, LAccompanyModule, 0);
    // Fetched on first use and kept, so the methods here work with the same module.
    if (!mAccompanyModel) mAccompanyModel = ModelManager::GetRequired<AccompanyModule>();
    return mAccompanyModel;
}

std::string LobbyAccompanyComponent::SpanText(uint32_t seconds) {
    HOTFIX_STATIC_FN(LobbyAccompanyComponent, SpanText, 0, seconds);
    // For 93784 seconds this gives 1 day, then 2 hours, 3 minutes and 4 seconds: "1.02:03:04". For
    // 3725 there is no day part: "01:02:05".
    const int64_t days = seconds / 86400;
    std::string text = days > 0 ? std::to_string(days) + "." : "";
    return text + LobbyAccompanyTwoDigits(seconds / 3600 % 24) + ":" + LobbyAccompanyTwoDigits(seconds / 60 % 60) + ":" +
           LobbyAccompanyTwoDigits(seconds % 60);
}

HOTFIX_EXPOSE(LobbyAccompanyComponent, mAccompanyModel, stateText, leftText, BaseProxy_Destory);

}  // namespace client
