/*
 * Shows a message with a single OK button. Both Show overloads end in the one that packs message,
 * caption id, callback and animation flag into a ParamData for UIManager; FreshText applies it
 * from mInitParam, and the button closes the view and answers true. There is no member copy of the
 * record, so each reader casts mInitParam again.
 */
#include "ui/widgets/MsgBoxOkView.h"

#include <any>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxSupport.h"

namespace client {

MsgBoxOkView::MsgBoxOkView() { HOTFIX_CTOR(MsgBoxOkView, 0); }

void MsgBoxOkView::Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation,
                        uint32_t btnTextId) {
    HOTFIX_STATIC_VOID(MsgBoxOkView, Show, 0, msg, callback, playAnimation, btnTextId);
    // Also catches a text key whose localized string comes back empty, since the other overload
    // passes through here.
    if (msg.empty()) {
        // Every callback hears the refusal: a closure has no receiver to tell it apart by.
        Global::SafelyInvokeDoNotCheckMainThread(callback, false);
        return;
    }
    // The record travels by value, so readers must cast to ParamData itself, not to a shared_ptr
    // as the boxes with two buttons do.
    UIManager::GetInstance()->Show(VIEW_NAME, ParamData{msg, btnTextId, std::move(callback), playAnimation});
}

// For plain notices: no callback, the entrance animation on and the default OK caption.
void MsgBoxOkView::Show(uint32_t textKey, bool escape) {
    HOTFIX_STATIC_VOID(MsgBoxOkView, Show, 1, textKey, escape);
    Show(TextManager::GetInstance()->GetLocalizationString(textKey, escape), nullptr, true,
         Constant::TEXT_MSGBOX_DEFAULT_OK);
}

void MsgBoxOkView::Start() {
    HOTFIX_VOID(MsgBoxOkView, Start, 0);
    UIDialog::Start();
    SetIsAllowAutoHide(false);
    RegisterButtonClick("ButtonOK", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxOkView::OnButtonOk));
}

void MsgBoxOkView::Init(std::any param) {
    HOTFIX_VOID(MsgBoxOkView, Init, 0, param);
    UIDialog::Init(param);
    FreshText();
}

void MsgBoxOkView::FreshText() {
    HOTFIX_VOID(MsgBoxOkView, FreshText, 0);
    const auto* data = std::any_cast<ParamData>(&mInitParam);
    // Another parameter type is ignored without a log here; the button handler reports it later.
    if (!data) return;
    if (!data->mMsg.empty()) SetItemText("maintext_OK", data->mMsg);
    SetItemText("text_button_OK", msgbox::Localized(data->buttonTextId));
    if (data->mPlayAnimation) PlayAnimation("Enter");
}

void MsgBoxOkView::OnButtonOk(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxOkView, OnButtonOk, 0, go);
    // Copied before closing, because the callback is read afterwards and must not depend on what
    // the close does to mInitParam.
    std::any param = mInitParam;
    CloseViewInstance();
    const auto* data = std::any_cast<ParamData>(&param);
    // The view is already closed by now, so a bad parameter costs the answer but cannot leave the
    // box stuck open.
    if (!data) {
        Log::LogError("@ UIMsgBoxOk:OnButtonOk error, can not convert to ParamData!");
        return;
    }
    Global::SafelyInvokeDoNotCheckMainThread(data->callback, true);
}

HOTFIX_EXPOSE(MsgBoxOkView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
