#pragma once
// The bottom of the stack: entering it starts the launch.
#include "core/IGameState.h"

namespace client {

class GameEmptyState : public IGameState {
public:
    GameEmptyState();
    void Enter() override;
    void Leave() override;

};

}  // namespace client
