#pragma once
// The model behind the login screens. Stand-in (docs/stand-ins.md): the account name, the SDK
// login notice, the last selected server (put in by tests), the queue figures, and the call that
// keeps the role's name and level per server (recorded only).
#include <cstdint>
#include <memory>
#include <string>

#include "config/launch/ServerNode.h"
#include "core/IModel.h"

namespace client {

class LoginModel : public IModel {
public:
    LoginModel();
    void SetLoginName(const std::string& loginName);
    std::string GetLoginName();
    // The platform SDK login succeeded: notifies the listeners with type 1.
    void SdkLoginSuccess();
    // The server the player chose last; none before a choice.
    std::shared_ptr<ServerNode> GetServerNodeLastSelected();
    // Place in the login queue and the wait figure of the server's queue reply.
    void SetQueueInfo(int32_t place, int32_t wait);
    int32_t GetQueueNum();
    int32_t GetMSecOne();
    // The player data has a new role record, name or level to keep for the selected server.
    void SaveRoleInfoInServer();

    void StandInSetServerNodeLastSelected(std::shared_ptr<ServerNode> node);

private:
    std::string mLoginName;
    std::shared_ptr<ServerNode> mLastSelected;
    int32_t mQueuePlace = 0;
    int32_t mQueueWait = 0;
};

}  // namespace client
