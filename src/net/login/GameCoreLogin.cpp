// GameCore: the login values that the login model shares.
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/PlayerPrefs.h"
#include "net/login/LoginModel.h"

namespace client {

void GameCore::SetUserName(const std::string& name) {
    HOTFIX_STATIC_VOID(GameCore, SetUserName, 0, name);
    mUserName = name;
    ModelManager::GetRequired<LoginModel>()->SetLoginName(name);
    engine::PlayerPrefs::SetString("LoginName", name);
}

}  // namespace client
