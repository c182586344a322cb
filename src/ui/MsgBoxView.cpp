#include "ui/MsgBoxView.h"

#include <any>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace client {

MsgBoxView::MsgBoxView() { HOTFIX_CTOR(MsgBoxView, 0); }

void MsgBoxView::Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation,
                      const std::string& btnYesStr, const std::string& btnNoStr) {
    HOTFIX_STATIC_VOID(MsgBoxView, Show, 0, msg, callback, playAnimation, btnYesStr, btnNoStr);
    UIManager::GetInstance()->Show(VIEW_NAME, Param{msg, std::move(callback), playAnimation, btnYesStr, btnNoStr});
}

bool MsgBoxView::StandInClose(bool confirmed) {
    HOTFIX_STATIC_FN(MsgBoxView, StandInClose, 0, confirmed);
    UIManager* ui = UIManager::GetInstance();
    if (!ui->IsInQueue(VIEW_NAME)) return false;
    std::any param = ui->FindView(VIEW_NAME)->externParam;
    ui->Close(VIEW_NAME);
    if (auto* p = std::any_cast<Param>(&param)) Global::SafelyInvoke(p->callback, confirmed);
    return true;
}

}  // namespace client
