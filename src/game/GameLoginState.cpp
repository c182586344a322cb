/*
 * Sets up and releases what a login session needs. Enter clears the models before anything asks
 * for one, and shows the login view once Lua, the message proxies and the icons are ready for it.
 */
#include "game/GameLoginState.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/IconFactory.h"
#include "net/MsgProxyManager.h"
#include "script/LuaManager.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/MainUI.h"

namespace client {

GameLoginState::GameLoginState() { HOTFIX_CTOR(GameLoginState, 0); }

void GameLoginState::Enter() {
    HOTFIX_VOID(GameLoginState, Enter, 0);
    ModelManager::ClearAll();
    LuaManager::GetInstance()->Init();
    MsgProxyManager::Register();
    Icon::IconFactory::Init();
    UIManager::GetInstance()->Show("ui_login", {});
    if (MainUI* mainUI = UIManager::GetInstance()->GetMainUI()) mainUI->RegisterUIModel();
    UICameraEffect::InitStatic();
}

void GameLoginState::Leave() {
    HOTFIX_VOID(GameLoginState, Leave, 0);
    LuaManager::GetInstance()->Final();
    MsgProxyManager::UnRegister();
    Icon::IconFactory::Release();
    // Follows UnRegister, so that no late message reaches a model about to be dropped.
    ModelManager::ClearAll();
    UICameraEffect::ClearStatic();
}

}  // namespace client
