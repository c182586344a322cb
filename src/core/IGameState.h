#pragma once
// One top-level phase of the client, kept on the stack of GameStateManager.
#include <cstdint>

namespace client {

enum class EGAMESTATE : int32_t { NONE = 0, EMPTY = 1, LAUNCH = 2, LOGIN = 3, LOBBY = 4, BATTLE = 5, TUTORIAL = 6 };

class IGameState {
public:
    virtual ~IGameState() = default;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
};

}  // namespace client
