/*
 * Keeps a record of its Init and Final calls through StandIn and does no copying; neither call
 * depends on the other.
 */
#include "config/assets/CopyManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

CopyManager::CopyManager() { HOTFIX_CTOR(CopyManager, 0); }

void CopyManager::Init() {
    HOTFIX_VOID(CopyManager, Init, 0);
    StandIn::Record("CopyManager.Init");
}

void CopyManager::Final() {
    HOTFIX_VOID(CopyManager, Final, 0);
    StandIn::Record("CopyManager.Final");
}

}  // namespace client
