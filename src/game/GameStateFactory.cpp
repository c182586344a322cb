/*
 * Connects the state manager to the concrete states through a lambda that forwards to Create. Each
 * successful Create makes a new object, so a state entered again starts without old members.
 */
#include "game/GameStateFactory.h"

#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "game/GameEmptyState.h"
#include "game/GameLaunchSate.h"
#include "game/GameLobbyState.h"
#include "game/GameLoginState.h"
#include "game/GameTutorialState.h"

namespace client {

void GameStateFactory::Install() {
    HOTFIX_STATIC_VOID(GameStateFactory, Install, 0);
    GameStateManager::SetStateFactory([](EGAMESTATE type) { return Create(type); });
}

std::shared_ptr<IGameState> GameStateFactory::Create(EGAMESTATE type) {
    HOTFIX_STATIC_FN(GameStateFactory, Create, 0, type);
    switch (type) {
        case EGAMESTATE::EMPTY: return std::make_shared<GameEmptyState>();
        case EGAMESTATE::LAUNCH: return std::make_shared<GameLaunchSate>();
        case EGAMESTATE::LOGIN: return std::make_shared<GameLoginState>();
        case EGAMESTATE::LOBBY: return std::make_shared<GameLobbyState>();
        case EGAMESTATE::TUTORIAL: return std::make_shared<GameTutorialState>();
        // A value added to EGAMESTATE also ends here with null until it gets a case above.
        default: return nullptr;
    }
}

}  // namespace client
