#include "features/player/UserDataModel.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

UserDataModel::UserDataModel() { HOTFIX_CTOR(UserDataModel, 0); }

std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> UserDataModel::GetPBRoleInfo() {
    HOTFIX_FN(UserDataModel, GetPBRoleInfo, 0);
    return mRoleInfo;
}

std::string UserDataModel::GetRoleUID() {
    HOTFIX_FN(UserDataModel, GetRoleUID, 0);
    return mRoleInfo ? mRoleInfo->uid.value_or("") : std::string();
}

std::string UserDataModel::GetRoleName() {
    HOTFIX_FN(UserDataModel, GetRoleName, 0);
    std::string name = mRoleInfo ? mRoleInfo->name.value_or("") : std::string();
    if (!name.empty()) return name;
    return TextManager::GetInstance()->GetLocalizationString(386, true);
}

void UserDataModel::StandInSetPBRoleInfo(std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> info) {
    HOTFIX_VOID(UserDataModel, StandInSetPBRoleInfo, 0, info);
    mRoleInfo = std::move(info);
}

}  // namespace client
