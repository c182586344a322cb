/*
 * Shows a yes/no box with a toggle and hands the pressed button and the toggle's state to the
 * caller's callback. The first Show packs its arguments into a ParamData and passes it to
 * UIManager under VIEW_NAME; Init then fills the texts from mInitParam. A button press goes
 * through Answer, which copies the parameter, closes the view and only then builds the result and
 * invokes the callback. The second Show never opens this view and goes to MsgBoxView instead.
 */
#include "features/stage/UIQuickBattleUseItemMsgBox.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

UIQuickBattleUseItemMsgBox::UIQuickBattleUseItemMsgBox() { HOTFIX_CTOR(UIQuickBattleUseItemMsgBox, 0); }

void UIQuickBattleUseItemMsgBox::Show(const std::string& msg, ResultDelegate callback, bool playAnimation,
                                      const std::string& yesStr, const std::string& noStr,
                                      const std::string& titleStr) {
    // The number after the method name tells the two Show overloads apart: 0 here, 1 for the one
    // that takes a text id. This line must come before callback is moved from below.
    HOTFIX_STATIC_VOID(UIQuickBattleUseItemMsgBox, Show, 0, msg, callback, playAnimation, yesStr, noStr, titleStr);
    ParamData data{msg, std::move(callback), playAnimation, yesStr, noStr, titleStr};
    UIManager::GetInstance()->Show(VIEW_NAME, std::move(data));
}

void UIQuickBattleUseItemMsgBox::Show(uint32_t textId, DelegateUtils::BoolDelegate callback, bool playAnimation,
                                      const std::string& yesStr, const std::string& noStr) {
    HOTFIX_STATIC_VOID(UIQuickBattleUseItemMsgBox, Show, 1, textId, callback, playAnimation, yesStr, noStr);
    MsgBoxView::Show(TextManager::GetInstance()->GetLocalizationString(textId, true), std::move(callback),
                     playAnimation, yesStr, noStr);
}

void UIQuickBattleUseItemMsgBox::Start() {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, Start, 0);
    UIDialog::Start();
    SetIsAllowAutoHide(false);
    RegisterButtonClick("ButtonYes",
                        DelegateUtils::GameObjectDelegate::Method(this, &UIQuickBattleUseItemMsgBox::OnButtonYes));
    RegisterButtonClick("ButtonNo",
                        DelegateUtils::GameObjectDelegate::Method(this, &UIQuickBattleUseItemMsgBox::OnButtonNo));
    // A layout without this node is accepted: no handler is registered, and toggleState keeps its
    // false unless ToggleCallback is called some other way.
    if (engine::GameObject* toggle = GetItem("Toggle")) {
        RegisterToggleValueChanged(toggle,
                                   DelegateUtils::BoolDelegate::Method(this, &UIQuickBattleUseItemMsgBox::ToggleCallback));
    }
}

void UIQuickBattleUseItemMsgBox::Init(std::any param) {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, Init, 0, param);
    UIDialog::Init(param);
    UpdateText();
}

void UIQuickBattleUseItemMsgBox::Update() {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, Update, 0);
    UIDialog::Update();
}

void UIQuickBattleUseItemMsgBox::UpdateText() {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, UpdateText, 0);
    // The pointer form of any_cast gives null for an empty or foreign parameter instead of
    // throwing, so such a view keeps the texts it has.
    auto* data = std::any_cast<ParamData>(&mInitParam);
    if (!data) return;
    if (!data->mMsg.empty()) dialog_support::SetNodeText(GetItem("MainText"), data->mMsg);
    if (!data->mTitleStr.empty()) dialog_support::SetNodeText(GetItem("starCountTips"), data->mTitleStr);
    TextManager* texts = TextManager::GetInstance();
    // Unlike the message and the title, both button labels are written on each call: an empty
    // mYesStr gives text 49, while "Use" is written as it stands.
    dialog_support::SetNodeText(GetItem("text_button_yes"),
                                data->mYesStr.empty() ? texts->GetLocalizationString(49, true) : data->mYesStr);
    dialog_support::SetNodeText(GetItem("text_button_no"),
                                data->mNoStr.empty() ? texts->GetLocalizationString(50, true) : data->mNoStr);
}

void UIQuickBattleUseItemMsgBox::ToggleCallback(bool isOn) {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, ToggleCallback, 0, isOn);
    toggleState = isOn;
}

void UIQuickBattleUseItemMsgBox::OnButtonYes(engine::GameObject* go) {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, OnButtonYes, 0, go);
    Answer(true);
}

void UIQuickBattleUseItemMsgBox::OnButtonNo(engine::GameObject* go) {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, OnButtonNo, 0, go);
    Answer(false);
}

void UIQuickBattleUseItemMsgBox::Answer(bool operation) {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, Answer, 0, operation);
    // The close may take the view's parameter with it; the callback needs it after.
    mAnswerParam = mInitParam;
    UIManager::GetInstance()->Close(GetWindowName());
    // toggleState is read after Close, so this object must still exist when Close returns.
    OnButtonResultCallBack(std::make_shared<QuickBattleUseItemMsgBoxReturn>(QuickBattleUseItemMsgBoxReturn{operation, toggleState}));
    // Lets go of the copied ParamData, and with it this object's extra copy of the callback.
    mAnswerParam.reset();
}

void UIQuickBattleUseItemMsgBox::OnButtonResultCallBack(std::shared_ptr<QuickBattleUseItemMsgBoxReturn> result) {
    HOTFIX_VOID(UIQuickBattleUseItemMsgBox, OnButtonResultCallBack, 0, result);
    // The copy made by Answer wins; mInitParam serves a call that did not come through Answer. An
    // empty parameter ends quietly, one of another type is logged.
    const std::any& param = mAnswerParam.has_value() ? mAnswerParam : mInitParam;
    if (!param.has_value()) return;
    if (const auto* data = std::any_cast<ParamData>(&param)) {
        Global::SafelyInvokeDoNotCheckMainThread(data->callback, result);
    } else {
        Log::LogError("Can not Convert to ParamData!");
    }
}

HOTFIX_EXPOSE(UIQuickBattleUseItemMsgBox, BaseProxy_Init, BaseProxy_Start, BaseProxy_Update);

}  // namespace client
