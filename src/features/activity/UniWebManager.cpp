#include "features/activity/UniWebManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

UniWebManager::UniWebManager() { HOTFIX_CTOR(UniWebManager, 0); }

void UniWebManager::Init() {
    HOTFIX_VOID(UniWebManager, Init, 0);
    StandIn::Record("UniWebManager.Init");
}

void UniWebManager::Final() {
    HOTFIX_VOID(UniWebManager, Final, 0);
    StandIn::Record("UniWebManager.Final");
}

}  // namespace client
