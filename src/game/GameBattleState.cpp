/*
 * Does nothing on entering or leaving, and GameStateFactory::Create has no case that makes it.
 */
#include "game/GameBattleState.h"

#include "core/Hotfix.h"

namespace client {

GameBattleState::GameBattleState() { HOTFIX_CTOR(GameBattleState, 0); }

void GameBattleState::Enter() { HOTFIX_VOID(GameBattleState, Enter, 0); }

void GameBattleState::Leave() { HOTFIX_VOID(GameBattleState, Leave, 0); }

}  // namespace client
