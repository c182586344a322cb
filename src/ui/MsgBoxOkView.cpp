#include "ui/MsgBoxOkView.h"

#include <any>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace client {

MsgBoxOkView::MsgBoxOkView() { HOTFIX_CTOR(MsgBoxOkView, 0); }

void MsgBoxOkView::Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation,
                        uint32_t btnTextId) {
    HOTFIX_STATIC_VOID(MsgBoxOkView, Show, 0, msg, callback, playAnimation, btnTextId);
    if (msg.empty()) {
        Global::SafelyInvoke(callback, false);
        return;
    }
    UIManager::GetInstance()->Show(VIEW_NAME, Param{msg, std::move(callback), playAnimation, btnTextId});
}

void MsgBoxOkView::Show(uint32_t key, bool escape) {
    HOTFIX_STATIC_VOID(MsgBoxOkView, Show, 1, key, escape);
    Show(TextManager::GetInstance()->GetLocalizationString(key, escape), nullptr, true, 0);
}

bool MsgBoxOkView::StandInClose(bool confirmed) {
    HOTFIX_STATIC_FN(MsgBoxOkView, StandInClose, 0, confirmed);
    UIManager* ui = UIManager::GetInstance();
    if (!ui->IsInQueue(VIEW_NAME)) return false;
    std::any param = ui->FindView(VIEW_NAME)->externParam;
    ui->Close(VIEW_NAME);
    if (auto* p = std::any_cast<Param>(&param)) Global::SafelyInvoke(p->callback, confirmed);
    return true;
}

}  // namespace client
