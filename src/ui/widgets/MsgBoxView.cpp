/*
 * Show packs the message, callback and labels into one ParamData and hands it to the UI manager
 * under the view's name. Init lets the base dialog take that parameter, then fills the texts from
 * it. A click closes the view and answers through OnButtonResultCallBack, which uses the parameter
 * up, so one Init gives at most one answer.
 */
#include "ui/widgets/MsgBoxView.h"

#include <any>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxSupport.h"

namespace client {

MsgBoxView::MsgBoxView() { HOTFIX_CTOR(MsgBoxView, 0); }

void MsgBoxView::Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation,
                      const std::string& btnYesStr, const std::string& btnNoStr) {
    HOTFIX_STATIC_VOID(MsgBoxView, Show, 0, msg, callback, playAnimation, btnYesStr, btnNoStr);
    UIManager::GetInstance()->Show(VIEW_NAME, ParamData{msg, std::move(callback), playAnimation, btnYesStr, btnNoStr});
}

void MsgBoxView::Show(uint32_t id, DelegateUtils::BoolDelegate callback, bool playAnimation, const std::string& btnYesStr,
                      const std::string& btnNoStr) {
    HOTFIX_STATIC_VOID(MsgBoxView, Show, 1, id, callback, playAnimation, btnYesStr, btnNoStr);
    Show(TextManager::GetInstance()->GetLocalizationString(id, true), std::move(callback), playAnimation, btnYesStr,
         btnNoStr);
}

void MsgBoxView::Start() {
    HOTFIX_VOID(MsgBoxView, Start, 0);
    UIDialog::Start();
    SetIsAllowAutoHide(false);
    RegisterButtonClick("ButtonYes", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxView::OnClickYes));
    RegisterButtonClick("ButtonNo", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxView::OnClickNo));
}

void MsgBoxView::Init(std::any param) {
    HOTFIX_VOID(MsgBoxView, Init, 0, param);
    // The base call comes first: UpdateText reads mInitParam, which this class never fills itself.
    UIDialog::Init(param);
    UpdateText();
}

void MsgBoxView::UpdateText() {
    HOTFIX_VOID(MsgBoxView, UpdateText, 0);
    // The pointer form of any_cast gives null for an empty or foreign parameter instead of
    // throwing, and the texts then stay as they are. An empty message likewise leaves "MainText"
    // untouched, while an empty label is replaced by its default.
    const auto* data = std::any_cast<ParamData>(&mInitParam);
    if (!data) return;
    // The box plays no entry animation of its own.
    if (!data->mMsg.empty()) SetItemText("MainText", data->mMsg);
    SetItemText("text_button_yes", msgbox::OrDefault(data->mYesStr, Constant::TEXT_MSGBOX_DEFAULT_YES));
    SetItemText("text_button_no", msgbox::OrDefault(data->mNoStr, Constant::TEXT_MSGBOX_DEFAULT_NO));
}

void MsgBoxView::OnClickYes(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxView, OnClickYes, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(true);
}

void MsgBoxView::OnClickNo(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxView, OnClickNo, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(false);
}

void MsgBoxView::OnButtonResultCallBack(bool success) {
    HOTFIX_VOID(MsgBoxView, OnButtonResultCallBack, 0, success);
    // Taken out first: the answer may open the next box.
    std::any param = std::move(mInitParam);
    // A moved-from any need not be empty. The reset makes it so, and a second click then fails the
    // cast below instead of answering twice.
    mInitParam.reset();
    // Points into the local copy, so the data outlives a callback that gives this view a new
    // parameter.
    const auto* data = std::any_cast<ParamData>(&param);
    if (!data) {
        Log::LogError("Can not Convert to ParamData!");
        return;
    }
    Global::SafelyInvokeDoNotCheckMainThread(data->callback, success);
}

HOTFIX_EXPOSE(MsgBoxView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
