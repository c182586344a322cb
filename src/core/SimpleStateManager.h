#pragma once
// Owns the simple state machines of the features and runs each once per frame and once late in
// the frame, newest first.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/SimpleStateMachine.h"

namespace client {

class SimpleStateManager : public Singleton<SimpleStateManager> {
public:
    SimpleStateManager();
    void Init() override;
    void Final() override;

    // 1, 2, 3 ...; 0 after the largest 32-bit integer.
    int32_t genUniqueKey();
    std::shared_ptr<SimpleStateMachine> CreateStateMachine();
    void RemoveStateMachine(const std::shared_ptr<SimpleStateMachine>& machine);
    void Update();
    void LateUpdate();

private:
    void Pass(bool late);

    int32_t sUNIQUEKEY = 0;
    std::vector<std::shared_ptr<SimpleStateMachine>> stateMachineList;
};

}  // namespace client
