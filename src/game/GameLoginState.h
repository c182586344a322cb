#pragma once
// Prepares the login: fresh models, the Lua host, the message proxies and the login view.
#include "core/IGameState.h"

namespace client {

class GameLoginState : public IGameState {
public:
    GameLoginState();
    void Enter() override;
    void Leave() override;

};

}  // namespace client
