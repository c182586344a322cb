/*
 * Hands the home screen to its models: LobbyModel is entered first, then ModuleOpenModel adds its
 * delegates. Leave has no work of its own.
 */
#include "game/GameLobbyState.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/lobbystate/ModuleOpenModel.h"

namespace client {

GameLobbyState::GameLobbyState() { HOTFIX_CTOR(GameLobbyState, 0); }

void GameLobbyState::Enter() {
    HOTFIX_VOID(GameLobbyState, Enter, 0);
    ModelManager::GetRequired<LobbyModel>()->Enter();
    ModelManager::GetRequired<ModuleOpenModel>()->AddModelDelegate();
}

void GameLobbyState::Leave() { HOTFIX_VOID(GameLobbyState, Leave, 0); }

}  // namespace client
