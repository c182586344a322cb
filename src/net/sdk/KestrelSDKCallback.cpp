#include "net/sdk/KestrelSDKCallback.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void KestrelSDKCallback::Register() {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, Register, 0);
    StandIn::Record("KestrelSDKCallback.Register");
}

void KestrelSDKCallback::UnRegister() {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, UnRegister, 0);
    StandIn::Record("KestrelSDKCallback.UnRegister");
}

}  // namespace client
