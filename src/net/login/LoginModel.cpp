#include "net/login/LoginModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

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
    return mLastSelected;
}

void LoginModel::SetQueueInfo(int32_t place, int32_t wait) {
    HOTFIX_VOID(LoginModel, SetQueueInfo, 0, place, wait);
    mQueuePlace = place;
    mQueueWait = wait;
    InvokeDelegates(0);  // new queue figures
}

int32_t LoginModel::GetQueueNum() {
    HOTFIX_FN(LoginModel, GetQueueNum, 0);
    return mQueuePlace;
}

int32_t LoginModel::GetMSecOne() {
    HOTFIX_FN(LoginModel, GetMSecOne, 0);
    return mQueueWait;
}

void LoginModel::SaveRoleInfoInServer() {
    HOTFIX_VOID(LoginModel, SaveRoleInfoInServer, 0);
    StandIn::Record("LoginModel.SaveRoleInfoInServer");
}

void LoginModel::StandInSetServerNodeLastSelected(std::shared_ptr<ServerNode> node) {
    HOTFIX_VOID(LoginModel, StandInSetServerNodeLastSelected, 0, node);
    mLastSelected = std::move(node);
}

}  // namespace client
