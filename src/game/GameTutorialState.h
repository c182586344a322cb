#pragma once
// The game proper begins: the connection runs, and the forced tutorial runs or the lobby opens.
#include "core/IGameState.h"

namespace client {

class GameTutorialState : public IGameState {
public:
    GameTutorialState();
    void Enter() override;
    void Leave() override;

private:
    void _CommonFunc();
};

}  // namespace client
