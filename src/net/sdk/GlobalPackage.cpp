// Global: what the platform SDK agent tells of the installed package.
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

std::string Global::GetPackageChannelName() {
    HOTFIX_STATIC_FN(Global, GetPackageChannelName, 0);
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    return agent ? agent->GetChannelName() : std::string();
}

int32_t Global::GetPackageVelmoSubChannelID() {
    HOTFIX_STATIC_FN(Global, GetPackageVelmoSubChannelID, 0);
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    return agent ? agent->GetVelmoSubChannelID() : 0;
}

}  // namespace client
