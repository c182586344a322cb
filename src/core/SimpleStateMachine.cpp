/*
 * Keeps states in a map by id together with the id of the current one, where -1 stands for none.
 * GotoState calls the hooks in the order Exit on the old state, Enter and EnterOnce on the new
 * one, then AfterExit on the old one. Update and LateUpdate look the current state up by id on
 * each call, so a state that has been removed simply stops being run.
 */
#include "core/SimpleStateMachine.h"

#include <stdexcept>

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

SimpleStateMachine::SimpleStateMachine(int32_t uid_) : uid(uid_) { HOTFIX_CTOR(SimpleStateMachine, 0, uid_); }

int32_t SimpleStateMachine::GetUID() {
    HOTFIX_FN(SimpleStateMachine, GetUID, 0);
    return uid;
}

void SimpleStateMachine::AddState(std::shared_ptr<SimpleState> state) {
    HOTFIX_VOID(SimpleStateMachine, AddState, 0, state);
    if (!state) return;
    int32_t id = state->GetID();
    if (states.count(id))
        throw std::invalid_argument("SimpleStateMachine:AddState error, a state is registered under id " +
                                    std::to_string(id) + " already");
    state->SetStateMachine(this);
    states.emplace(id, std::move(state));
}

void SimpleStateMachine::RemoveState(const std::shared_ptr<SimpleState>& state) {
    HOTFIX_VOID(SimpleStateMachine, RemoveState, 0, state);
    if (state) states.erase(state->GetID());
}

std::shared_ptr<SimpleState> SimpleStateMachine::GetState(int32_t stateID) {
    HOTFIX_FN(SimpleStateMachine, GetState, 0, stateID);
    if (stateID < 0) return nullptr;
    auto it = states.find(stateID);
    return it == states.end() ? nullptr : it->second;
}

int32_t SimpleStateMachine::GetCurrentStateID() {
    HOTFIX_FN(SimpleStateMachine, GetCurrentStateID, 0);
    return currentStateID;
}

std::shared_ptr<SimpleState> SimpleStateMachine::GetCurrentState() {
    HOTFIX_FN(SimpleStateMachine, GetCurrentState, 0);
    return GetState(currentStateID);
}

void SimpleStateMachine::GotoState(int32_t stateID) {
    HOTFIX_VOID(SimpleStateMachine, GotoState, 0, stateID);
    std::shared_ptr<SimpleState> previous = GetState(currentStateID);
    if (previous && currentStateID != exitedStateID) {
        // Recorded before the hook runs: if Exit itself calls GotoState, the nested call finds the
        // two ids equal and does not call Exit again.
        exitedStateID = currentStateID;
        previous->Exit();
    }
    // Stored before Enter, so a GotoState made from Enter departs from the new state. An
    // unregistered id is stored too, and updates then do nothing.
    currentStateID = stateID;
    if (std::shared_ptr<SimpleState> next = GetState(stateID)) {
        next->Enter();
        next->EnterOnce();
    } else if (stateID >= 0) {
        Log::LogError("StateMachine: Can't find state of " + std::to_string(stateID));
    }
    // The local shared pointer keeps the old state alive up to here, even if a hook removed it
    // from the map.
    if (previous) previous->AfterExit();
}

void SimpleStateMachine::Update() {
    HOTFIX_VOID(SimpleStateMachine, Update, 0);
    if (std::shared_ptr<SimpleState> s = GetCurrentState()) s->Update();
}

void SimpleStateMachine::LateUpdate() {
    HOTFIX_VOID(SimpleStateMachine, LateUpdate, 0);
    if (std::shared_ptr<SimpleState> s = GetCurrentState()) s->LateUpdate();
}

void SimpleStateMachine::Dispose() {
    HOTFIX_VOID(SimpleStateMachine, Dispose, 0);
    // A negative id matches no state and logs no error.
    GotoState(-1);
    // A copy: a state's dispose may change the registrations.
    auto all = states;
    for (auto& [id, state] : all) state->Dispose();
}

}  // namespace client
