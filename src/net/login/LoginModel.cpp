#include "net/login/LoginModel.h"

#include "core/Hotfix.h"

namespace client {

LoginModel::LoginModel() { HOTFIX_CTOR(LoginModel, 0); }

void LoginModel::SetLoginName(const std::string& loginName) {
    HOTFIX_VOID(LoginModel, SetLoginName, 0, loginName);
    mLoginName = loginName;
}

std::string LoginModel::GetLoginName() {
    HOTFIX_FN(LoginModel, GetLoginName, 0);
    return mLoginName;
}

void LoginModel::SdkLoginSuccess() {
    HOTFIX_VOID(LoginModel, SdkLoginSuccess, 0);
    InvokeDelegates(1);
}

std::shared_ptr<ServerNode> LoginModel::GetServerNodeLastSelected() {
    HOTFIX_FN(LoginModel, GetServerNodeLastSelected, 0);
    return mStandInLastSelected;
}

void LoginModel::StandInSetServerNodeLastSelected(std::shared_ptr<ServerNode> node) {
    HOTFIX_VOID(LoginModel, StandInSetServerNodeLastSelected, 0, node);
    mStandInLastSelected = std::move(node);
}

}  // namespace client
