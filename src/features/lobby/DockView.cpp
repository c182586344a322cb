#include "features/lobby/DockView.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

DockView::DockView() { HOTFIX_CTOR(DockView, 0); }

void DockView::AddDelegateToModel() {
    HOTFIX_VOID(DockView, AddDelegateToModel, 0);
    StandIn::Record("DockView.AddDelegateToModel");
}

}  // namespace client
