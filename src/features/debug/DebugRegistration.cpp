/*
 * Runs the registration of both debug views, which has to happen before anything creates them by
 * component name.
 */
#include "features/debug/DebugRegistration.h"

#include "core/Hotfix.h"
#include "features/debug/DebugCmdView.h"
#include "features/debug/DebugInfoView.h"

namespace client {

void DebugRegistration::RegisterComponents() {
    HOTFIX_STATIC_VOID(DebugRegistration, RegisterComponents, 0);
    DebugCmdView::RegisterComponent();
    DebugInfoView::RegisterComponent();
}

}  // namespace client
