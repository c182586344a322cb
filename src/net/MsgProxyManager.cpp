#include "net/MsgProxyManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void MsgProxyManager::Register() {
    HOTFIX_STATIC_VOID(MsgProxyManager, Register, 0);
    StandIn::Record("MsgProxyManager.Register");
}

void MsgProxyManager::UnRegister() {
    HOTFIX_STATIC_VOID(MsgProxyManager, UnRegister, 0);
    StandIn::Record("MsgProxyManager.UnRegister");
}

}  // namespace client
