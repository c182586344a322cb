#pragma once
// For tests whose view package builds no box: answers the queued yes/no box or notice as a press
// of its button would (the view closes, then the caller's callback gets the answer). False when
// no such view is queued. Tests with the box templates press the real buttons instead.
#include <any>
#include <string>

#include "core/global/Global.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace uitest {

template <class Box>
bool AnswerQueuedBox(bool answer) {
    client::UIManager* ui = client::UIManager::GetInstance();
    if (!ui->IsInQueue(Box::VIEW_NAME)) return false;
    std::any param = ui->FindView(Box::VIEW_NAME)->externParam;
    ui->Close(Box::VIEW_NAME);
    if (auto* p = std::any_cast<typename Box::ParamData>(&param))
        client::Global::SafelyInvokeDoNotCheckMainThread(p->callback, answer);
    return true;
}

}  // namespace uitest
