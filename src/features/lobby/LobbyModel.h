#pragma once
// The home screen's model. Stand-in (docs/stand-ins.md): Enter only.
#include "core/IModel.h"

namespace client {

class LobbyModel : public IModel {
public:
    LobbyModel();
    // Clears the lobby's entry state and opens the view "ui_lobby".
    void Enter();
};

}  // namespace client
