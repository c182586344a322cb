#include "features/activity/ActivitySingleSystem_RootUIView.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void ActivitySingleSystem_RootUIView::Show(uint32_t param) {
    HOTFIX_STATIC_VOID(ActivitySingleSystem_RootUIView, Show, 0, param);
    StandIn::Record("ActivitySingleSystem_RootUIView.Show(" + std::to_string(param) + ")");
}

}  // namespace client
