/*
 * Both calls only record an entry through StandIn; Show writes its flag into the text, as in
 * "WaitingView.Show(true)".
 */
#include "ui/WaitingView.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void WaitingView::Show(bool autoHide) {
    HOTFIX_STATIC_VOID(WaitingView, Show, 0, autoHide);
    StandIn::Record(std::string("WaitingView.Show(") + (autoHide ? "true" : "false") + ")");
}

void WaitingView::Hide() {
    HOTFIX_STATIC_VOID(WaitingView, Hide, 0);
    StandIn::Record("WaitingView.Hide");
}

}  // namespace client
