#pragma once
// Base of the states of a simple state machine. Features override the Do... hooks they need.
#include <cstdint>

#include "core/SimpleStateEvent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class SimpleStateMachine;

class SimpleState {
public:
    SimpleState(int32_t id, int32_t nextStateID);
    virtual ~SimpleState() = default;
    SimpleState(const SimpleState&) = delete;
    SimpleState& operator=(const SimpleState&) = delete;

    void SetStateMachine(SimpleStateMachine* machine);
    SimpleStateMachine* GetStateMachine();
    int32_t GetID();
    void SetNextID(int32_t id);
    int32_t GetNextID();

    // Run by the machine's transition.
    void Enter();
    void Exit();
    void AfterExit();
    void EnterOnce();

    void Update();
    void LateUpdate();
    bool IsExiting();
    // Goes to the next state (none when the next id is -1).
    void FinishState();
    void Dispose();

    // Told of entry, exit and after-exit.
    DelegateUtils::DataDelegate<SimpleStateEvent> onStateEnterOrExitEvent;

protected:
    virtual void DoOnEnter();
    virtual void DoOnExit();
    virtual void DoAfterExit();
    virtual void DoOnUpdate();
    virtual void DoOnLateUpdate();
    virtual void DoOnEnterOnce();
    virtual void DoUpdateOnEnter();
    virtual void DoDispose();

private:
    void UpdateOnEnter();
    void Notify(const char* type);

    SimpleStateMachine* stateMachine = nullptr;
    int32_t id;
    int32_t nextStateID;
    bool needEnterOnce = true;
    bool needUpdateOnEnter = false;
    bool exiting = false;
};

}  // namespace client
