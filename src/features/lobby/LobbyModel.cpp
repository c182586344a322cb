/*
 * Enter keeps no state of its own: it hands the view's name and an empty parameter to UIManager.
 */
#include "features/lobby/LobbyModel.h"

#include "core/Hotfix.h"
#include "ui/framework/UIManager.h"

namespace client {

LobbyModel::LobbyModel() { HOTFIX_CTOR(LobbyModel, 0); }

void LobbyModel::Enter() {
    HOTFIX_VOID(LobbyModel, Enter, 0);
    UIManager::GetInstance()->Show("ui_lobby", {});
}

}  // namespace client
