/*
 * Requests LAUNCH as soon as it is entered; it holds nothing, so leaving needs no clean-up.
 */
#include "game/GameEmptyState.h"

#include "core/GameStateManager.h"
#include "core/Hotfix.h"

namespace client {

GameEmptyState::GameEmptyState() { HOTFIX_CTOR(GameEmptyState, 0); }

void GameEmptyState::Enter() {
    HOTFIX_VOID(GameEmptyState, Enter, 0);
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LAUNCH);
}

void GameEmptyState::Leave() { HOTFIX_VOID(GameEmptyState, Leave, 0); }

}  // namespace client
