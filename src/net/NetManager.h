#pragma once
// The network manager: the authentication and game connections, driven by a state machine whose
// requests may come from any thread and are applied on the main thread in its per-frame step.
// Stand-in (docs/stand-ins.md): only the state requests of the launch and tutorial states; no
// state has an entry step yet.
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/SingletonComponent.h"

namespace client {

enum class ENetState : int32_t { None = 0, Start = 1, CheckVers = 2, Login = 3, AuthRet = 4, Queue = 5,
                                 Relogin = 6, Connecting = 7, Run = 8, Fail = 9 };

class NetManager : public SingletonComponent<NetManager> {
public:
    // Runs before Game in every frame (docs/engine.md).
    static constexpr int EXECUTION_ORDER = -100;

    NetManager();
    // Requests Start.
    void Init() override;
    // Requests None.
    void Final() override;
    // Requests Run.
    void Run();
    // Queues a state request (any thread); a repeat of the last queued request is dropped.
    void ChangeNetState(ENetState state);
    ENetState GetNetState();

protected:
    void Update() override;

private:
    void UpdateNetState();

    std::mutex mNextStateLock;
    std::vector<ENetState> mNextStateList;
    ENetState mCurrentState = ENetState::None;
    ENetState LastState = ENetState::None;
};

}  // namespace client
