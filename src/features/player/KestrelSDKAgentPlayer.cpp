// KestrelSDKAgent: what it reads of the player's data and preferences.
#include "core/ModelManager.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> KestrelSDKAgent::GetRoleInfo() {
    return ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
}

bool KestrelSDKAgent::IsVibrateOn() { return ModelManager::GetRequired<GlobalPrefsModel>()->VibrateStatus(); }

}  // namespace client
