#include "ui/WaitingView.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void WaitingView::Hide() {
    HOTFIX_STATIC_VOID(WaitingView, Hide, 0);
    StandIn::Record("WaitingView.Hide");
}

}  // namespace client
