#include "features/drawcard/UILuckydraw_ShowView.h"

#include <any>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace client {

UILuckydraw_ShowView::UILuckydraw_ShowView() { HOTFIX_CTOR(UILuckydraw_ShowView, 0); }

void UILuckydraw_ShowView::Init(std::any param) {
    HOTFIX_VOID(UILuckydraw_ShowView, Init, 0, param);
    UIDialog::Init(param);
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    StandIn::Record("UILuckydraw_ShowView.Init(" + std::string(bundle && *bundle ? "bundle" : "none") + ")");
}

bool UILuckydraw_ShowView::StandInFinish() {
    HOTFIX_STATIC_FN(UILuckydraw_ShowView, StandInFinish, 0);
    UIManager* ui = UIManager::GetInstance();
    if (!ui->IsInQueue(VIEW_NAME)) return false;
    std::any param = ui->FindView(VIEW_NAME)->externParam;
    ui->Close(VIEW_NAME);
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) return true;
    auto callback = (*bundle)->GetValue<Delegate<void(std::shared_ptr<Bundle>)>>("ShowNewCardFinishCallback");
    Global::SafelyInvoke(callback, (*bundle)->GetValue<std::shared_ptr<Bundle>>("bundle"));
    return true;
}

HOTFIX_EXPOSE(UILuckydraw_ShowView, BaseProxy_Init);

}  // namespace client
