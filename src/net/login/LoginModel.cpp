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

}  // namespace client
