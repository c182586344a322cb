#include "features/lobby/DockModel.h"

#include <utility>

#include "core/standin/StandIn.h"

namespace client {

DockModel::DockModel() { HOTFIX_CTOR(DockModel, 0); }

void DockModel::PushTip(std::shared_ptr<DockTipData> data) {
    HOTFIX_VOID(DockModel, PushTip, 0, data);
    if (!data) return;
    StandIn::Record("DockModel.PushTip(" + data->StandInLabel() + ")");
    tipList.push_back(std::move(data));
}

void DockModel::Reset() {
    HOTFIX_VOID(DockModel, Reset, 0);
    tipList.clear();
    IModel::Reset();
}

HOTFIX_EXPOSE(DockModel, tipList, BaseProxy_Reset);

}  // namespace client
