/*
 * Displays a message given as the view's parameter and closes on its one button. Init stores the
 * parameter through the base class, then FreshText reads it back from mInitParam.
 */
#include "ui/widgets/MsgBoxMailView.h"

#include <any>

#include "core/Hotfix.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxSupport.h"

namespace client {

MsgBoxMailView::MsgBoxMailView() { HOTFIX_CTOR(MsgBoxMailView, 0); }

void MsgBoxMailView::Show(const std::string& msg) { HOTFIX_STATIC_VOID(MsgBoxMailView, Show, 0, msg); }

void MsgBoxMailView::Start() {
    HOTFIX_VOID(MsgBoxMailView, Start, 0);
    UIDialog::Start();
    RegisterButtonClick("ButtonOK", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxMailView::OnButtonOk));
}

void MsgBoxMailView::Init(std::any param) {
    HOTFIX_VOID(MsgBoxMailView, Init, 0, param);
    UIDialog::Init(param);
    FreshText();
}

void MsgBoxMailView::FreshText() {
    HOTFIX_VOID(MsgBoxMailView, FreshText, 0);
    // The parameter must be a std::string itself; a char pointer does not match the cast. A
    // mismatch or an empty string leaves the text as it is.
    const auto* msg = std::any_cast<std::string>(&mInitParam);
    if (msg && !msg->empty()) SetItemText("maintext_OK", *msg);
}

void MsgBoxMailView::OnButtonOk(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxMailView, OnButtonOk, 0, go);
    // Closes by the name this instance was opened under, so no fixed view name is needed.
    UIManager::GetInstance()->Close(mWindowName);
}

HOTFIX_EXPOSE(MsgBoxMailView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
