#pragma once
// The player's role data. Stand-in (docs/stand-ins.md): the role record is what a test puts in;
// the stamina is the record's, the stamina limit its level's, without VIP privileges.
#include <cstdint>
#include <memory>
#include <string>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBRoleInfoNOTIFY;
}

namespace client {

class UserDataModel : public IModel {
public:
    UserDataModel();
    // The role record, none before the server sent it.
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> GetPBRoleInfo();
    // The role's uid, empty without a role record.
    std::string GetRoleUID();
    // The role's name; the text of 386 when there is no role record or its name is empty.
    std::string GetRoleName();
    // The role's level, 0 before the role record.
    uint32_t GetRoleLevel();
    // The current stamina, 0 before the role record.
    uint32_t GetRoleStamina();
    // The stamina limit of the role's level (PLAYERLV `stamina_max`, 1 when that is 0); 1 after
    // an error line when the level has no row.
    uint32_t GetMaxStamina();
    // False before the role record; else whether the stamina has reached its limit.
    bool IsMaxStamina();

    void StandInSetPBRoleInfo(std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> info);

private:
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> mRoleInfo;
};

}  // namespace client
