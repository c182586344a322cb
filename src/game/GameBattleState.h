#pragma once
// A state no one requests; it has no state object.
#include "core/IGameState.h"

namespace client {

class GameBattleState : public IGameState {
public:
    GameBattleState();
    void Enter() override;
    void Leave() override;

};

}  // namespace client
