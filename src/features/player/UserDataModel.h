#pragma once
// The player's role data. Stand-in (docs/stand-ins.md): the role record is what a test puts in.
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

    void StandInSetPBRoleInfo(std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> info);

private:
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> mRoleInfo;
};

}  // namespace client
