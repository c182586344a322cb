#pragma once
// Makes the state objects for GameStateManager, which sits below the layers the states start.
#include <memory>

#include "core/IGameState.h"

namespace client {

class GameStateFactory {
public:
    // Installs Create as the game-state manager's factory.
    static void Install();
    // The state object of a type; none for NONE and BATTLE, which no one requests.
    static std::shared_ptr<IGameState> Create(EGAMESTATE type);
};

}  // namespace client
