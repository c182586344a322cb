#pragma once
// The stack of game states. Requesting a state that is on the stack leaves every state above it,
// newest first, and enters it again; any other state is pushed and entered. A state may request
// another from inside its Enter: the lock is re-entrant and the nested switch completes inside
// the outer one.
//
// The state classes live in the layer above every manager (src/game); that layer installs
// the factory that makes them (GameStateFactory::Install), so that any layer may request a state.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/IGameState.h"
#include "core/Singleton.h"

namespace client {

class GameStateManager : public Singleton<GameStateManager> {
public:
    using StateFactory = std::function<std::shared_ptr<IGameState>(EGAMESTATE)>;

    GameStateManager();
    void Init() override;
    void Final() override;

    void ChangeState(EGAMESTATE type);
    // The most recently requested state; read without the lock.
    EGAMESTATE GetCurrentStateType();
    // The state object of a type, made on its first request and kept for the life of the
    // manager; none for a type without state object (NONE, BATTLE) or before a factory is set.
    std::shared_ptr<IGameState> CreateGameStateObject(EGAMESTATE type);
    // The stack, bottom first.
    std::vector<std::shared_ptr<IGameState>> GetStateStack();

    static void SetStateFactory(StateFactory factory);

private:
    std::map<EGAMESTATE, std::shared_ptr<IGameState>> mDictGameStates;
    std::vector<std::shared_ptr<IGameState>> mStackGameStates;
    std::recursive_mutex mLock;
    std::atomic<EGAMESTATE> mCurrentStateType{EGAMESTATE::NONE};

    static inline std::mutex sFactoryLock;
    static inline StateFactory sFactory;
};

}  // namespace client
