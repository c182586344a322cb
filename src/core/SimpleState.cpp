/*
 * Fixes the order of hooks and notices around a state's life, while the machine decides when each
 * step runs. Enter arms a one-time step that the next Update runs ahead of the ordinary update
 * hook. Entry, exit and after-exit each pair a hook with a notice carrying the state's id.
 * FinishState hands the stored next id to the machine. The base hooks do nothing of their own.
 */
#include "core/SimpleState.h"

#include "core/Hotfix.h"
#include "core/SimpleStateMachine.h"
#include "core/global/Global.h"

namespace client {

SimpleState::SimpleState(int32_t id_, int32_t nextStateID_) : id(id_), nextStateID(nextStateID_) {
    HOTFIX_CTOR(SimpleState, 0, id_, nextStateID_);
}

void SimpleState::SetStateMachine(SimpleStateMachine* machine) {
    HOTFIX_VOID(SimpleState, SetStateMachine, 0, machine);
    // A plain pointer that is not owned: the machine must outlive its use here, or be replaced by
    // null.
    stateMachine = machine;
}

SimpleStateMachine* SimpleState::GetStateMachine() {
    HOTFIX_FN(SimpleState, GetStateMachine, 0);
    return stateMachine;
}

int32_t SimpleState::GetID() {
    HOTFIX_FN(SimpleState, GetID, 0);
    return id;
}

void SimpleState::SetNextID(int32_t next) {
    HOTFIX_VOID(SimpleState, SetNextID, 0, next);
    nextStateID = next;
}

int32_t SimpleState::GetNextID() {
    HOTFIX_FN(SimpleState, GetNextID, 0);
    return nextStateID;
}

void SimpleState::Enter() {
    HOTFIX_VOID(SimpleState, Enter, 0);
    // Armed again on each entry, unlike needEnterOnce, which is never set back.
    needUpdateOnEnter = true;
    DoOnEnter();
    Notify(SimpleStateEvent::Enter);
}

void SimpleState::Exit() {
    HOTFIX_VOID(SimpleState, Exit, 0);
    // IsExiting holds for both the listeners and the hook. Listeners hear first, before DoOnExit
    // changes anything; entry and after-exit run their hook first.
    exiting = true;
    Notify(SimpleStateEvent::Exit);
    DoOnExit();
    exiting = false;
}

void SimpleState::AfterExit() {
    HOTFIX_VOID(SimpleState, AfterExit, 0);
    DoAfterExit();
    Notify(SimpleStateEvent::AfterExit);
}

void SimpleState::EnterOnce() {
    HOTFIX_VOID(SimpleState, EnterOnce, 0);
    if (!needEnterOnce) return;
    // Cleared before the hook, so a nested call returns at once.
    needEnterOnce = false;
    DoOnEnterOnce();
}

void SimpleState::Update() {
    HOTFIX_VOID(SimpleState, Update, 0);
    UpdateOnEnter();
    DoOnUpdate();
}

void SimpleState::LateUpdate() {
    HOTFIX_VOID(SimpleState, LateUpdate, 0);
    DoOnLateUpdate();
}

bool SimpleState::IsExiting() {
    HOTFIX_FN(SimpleState, IsExiting, 0);
    return exiting;
}

void SimpleState::FinishState() {
    HOTFIX_VOID(SimpleState, FinishState, 0);
    // Without a machine this does nothing.
    if (stateMachine) stateMachine->GotoState(nextStateID);
}

void SimpleState::Dispose() {
    HOTFIX_VOID(SimpleState, Dispose, 0);
    DoDispose();
}

void SimpleState::DoOnEnter() { HOTFIX_VOID(SimpleState, DoOnEnter, 0); }
void SimpleState::DoOnExit() { HOTFIX_VOID(SimpleState, DoOnExit, 0); }
void SimpleState::DoAfterExit() { HOTFIX_VOID(SimpleState, DoAfterExit, 0); }
void SimpleState::DoOnUpdate() { HOTFIX_VOID(SimpleState, DoOnUpdate, 0); }
void SimpleState::DoOnLateUpdate() { HOTFIX_VOID(SimpleState, DoOnLateUpdate, 0); }
void SimpleState::DoOnEnterOnce() { HOTFIX_VOID(SimpleState, DoOnEnterOnce, 0); }
void SimpleState::DoUpdateOnEnter() { HOTFIX_VOID(SimpleState, DoUpdateOnEnter, 0); }
void SimpleState::DoDispose() { HOTFIX_VOID(SimpleState, DoDispose, 0); }

void SimpleState::UpdateOnEnter() {
    HOTFIX_VOID(SimpleState, UpdateOnEnter, 0);
    if (!needUpdateOnEnter) return;
    // Cleared before the hook, so that an Enter made from inside it arms the step for the next
    // Update instead of being lost.
    needUpdateOnEnter = false;
    DoUpdateOnEnter();
}

void SimpleState::Notify(const char* type) {
    HOTFIX_VOID(SimpleState, Notify, 0, type);
    if (onStateEnterOrExitEvent) Global::SafelyInvokeDoNotCheckMainThread(onStateEnterOrExitEvent, SimpleStateEvent(type, id));
}

}  // namespace client
