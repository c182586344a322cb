/*
 * Creates state machines with increasing ids, shares ownership of them in a list in creation
 * order, and runs that list from the back. Update and LateUpdate both go through Pass and differ
 * only in the flag they hand over. A removed machine is disposed first and unlisted afterwards.
 */
#include "core/SimpleStateManager.h"

#include <algorithm>
#include <limits>

#include "core/Hotfix.h"

namespace client {

SimpleStateManager::SimpleStateManager() { HOTFIX_CTOR(SimpleStateManager, 0); }

void SimpleStateManager::Init() { HOTFIX_VOID(SimpleStateManager, Init, 0); }

void SimpleStateManager::Final() { HOTFIX_VOID(SimpleStateManager, Final, 0); }

int32_t SimpleStateManager::genUniqueKey() {
    HOTFIX_FN(SimpleStateManager, genUniqueKey, 0);
    // The maximum is tested before adding, because signed overflow is undefined in C++.
    sUNIQUEKEY = sUNIQUEKEY == std::numeric_limits<int32_t>::max() ? 0 : sUNIQUEKEY + 1;
    return sUNIQUEKEY;
}

std::shared_ptr<SimpleStateMachine> SimpleStateManager::CreateStateMachine() {
    HOTFIX_FN(SimpleStateManager, CreateStateMachine, 0);
    auto machine = std::make_shared<SimpleStateMachine>(genUniqueKey());
    stateMachineList.push_back(machine);
    return machine;
}

void SimpleStateManager::RemoveStateMachine(const std::shared_ptr<SimpleStateMachine>& machine) {
    HOTFIX_VOID(SimpleStateManager, RemoveStateMachine, 0, machine);
    if (!machine) return;
    std::shared_ptr<SimpleStateMachine> keep = machine;  // alive while it is disposed
    keep->Dispose();
    // Searched only after Dispose, since hooks run there can change the list and invalidate an
    // earlier iterator.
    auto it = std::find(stateMachineList.begin(), stateMachineList.end(), keep);
    if (it != stateMachineList.end()) stateMachineList.erase(it);
}

void SimpleStateManager::Update() {
    HOTFIX_VOID(SimpleStateManager, Update, 0);
    Pass(false);
}

void SimpleStateManager::LateUpdate() {
    HOTFIX_VOID(SimpleStateManager, LateUpdate, 0);
    Pass(true);
}

void SimpleStateManager::Pass(bool late) {
    HOTFIX_VOID(SimpleStateManager, Pass, 0, late);
    // Newest first; machines made during the pass wait for the next one, and removing the
    // machine being run only moves machines that were run already.
    const size_t count = stateMachineList.size();
    for (size_t i = count; i-- > 0;) {
        // A running machine may remove several: with five listed, if machine 4 removes itself and
        // another, the size is 3 and index 3 is skipped.
        if (i >= stateMachineList.size()) continue;
        // The copy keeps a machine alive while it runs, even if it removes itself.
        std::shared_ptr<SimpleStateMachine> machine = stateMachineList[i];
        if (late)
            machine->LateUpdate();
        else
            machine->Update();
    }
}

}  // namespace client
