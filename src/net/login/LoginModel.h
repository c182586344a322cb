#pragma once
// The model behind the login screens. Stand-in (docs/stand-ins.md): the account name, the SDK
// login notice and the last selected server, which a test puts in.
#include <memory>
#include <string>

#include "config/assets/ServerNode.h"
#include "core/IModel.h"

namespace client {

class LoginModel : public IModel {
public:
    LoginModel();
    void SetLoginName(const std::string& loginName);
    std::string GetLoginName();
    // The platform SDK login succeeded: notifies the listeners with type 1.
    void SdkLoginSuccess();
    // The server last chosen, none when there is none.
    std::shared_ptr<ServerNode> GetServerNodeLastSelected();

    void StandInSetServerNodeLastSelected(std::shared_ptr<ServerNode> node);

private:
    std::string mLoginName;
    std::shared_ptr<ServerNode> mStandInLastSelected;
};

}  // namespace client
