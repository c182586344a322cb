#include "features/player/UserDataModel.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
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

uint32_t UserDataModel::GetRoleLevel() {
    HOTFIX_FN(UserDataModel, GetRoleLevel, 0);
    return mRoleInfo ? mRoleInfo->level : 0;
}

uint32_t UserDataModel::GetRoleStamina() {
    HOTFIX_FN(UserDataModel, GetRoleStamina, 0);
    return mRoleInfo && mRoleInfo->stamina ? mRoleInfo->stamina->value : 0;
}

uint32_t UserDataModel::GetMaxStamina() {
    HOTFIX_FN(UserDataModel, GetMaxStamina, 0);
    tvrtemplate::PLAYERLV* row = TemplateManager::GetInstance()->GetPLAYERLVById(GetRoleLevel());
    if (!row) {
        Log::LogError("UserDataModel:GetMaxStamina error, PLAYERLV is null!");
        return 1;
    }
    return row->stamina_max == 0 ? 1 : row->stamina_max;
}

bool UserDataModel::IsMaxStamina() {
    HOTFIX_FN(UserDataModel, IsMaxStamina, 0);
    if (!mRoleInfo) return false;
    return GetRoleStamina() >= GetMaxStamina();
}

void UserDataModel::StandInSetPBRoleInfo(std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> info) {
    HOTFIX_VOID(UserDataModel, StandInSetPBRoleInfo, 0, info);
    mRoleInfo = std::move(info);
}

}  // namespace client
