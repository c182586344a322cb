#pragma once
// The home screen.
#include "core/IGameState.h"

namespace client {

class GameLobbyState : public IGameState {
public:
    GameLobbyState();
    void Enter() override;
    void Leave() override;

};

}  // namespace client
