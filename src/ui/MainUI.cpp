#include "ui/MainUI.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

MainUI::MainUI() { HOTFIX_CTOR(MainUI, 0); }

void MainUI::RegisterUIModel() {
    HOTFIX_VOID(MainUI, RegisterUIModel, 0);
    StandIn::Record("MainUI.RegisterUIModel");
}

}  // namespace client
