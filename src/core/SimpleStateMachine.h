#pragma once
// A machine of states registered by id. Transitions run at once, also when requested from inside
// a hook; a state's exit runs at most once per departure.
#include <cstdint>
#include <map>
#include <memory>

#include "core/SimpleState.h"

namespace client {

class SimpleStateMachine {
public:
    explicit SimpleStateMachine(int32_t uid);

    int32_t GetUID();
    // Throws std::invalid_argument when a state is registered under the id already.
    void AddState(std::shared_ptr<SimpleState> state);
    // Neither exited nor disposed.
    void RemoveState(const std::shared_ptr<SimpleState>& state);
    // None for a negative or unregistered id.
    std::shared_ptr<SimpleState> GetState(int32_t stateID);
    int32_t GetCurrentStateID();
    std::shared_ptr<SimpleState> GetCurrentState();
    void GotoState(int32_t stateID);
    void Update();
    void LateUpdate();
    // Leaves the current state, then disposes every state; the states stay registered.
    void Dispose();

private:
    int32_t uid;
    std::map<int32_t, std::shared_ptr<SimpleState>> states;
    int32_t currentStateID = -1;
    int32_t exitedStateID = 0;
};

}  // namespace client
