#pragma once
// A task's record as the server's task list carries it.
#include <cstdint>
#include <memory>

#include "protocol/messages/ActivityMessages.h"

namespace socialtest {

inline std::shared_ptr<tvrprotocol::PBTaskItem> Task(uint32_t id, bool completed = false, bool rewarded = false, uint32_t num = 0) {
    auto task = std::make_shared<tvrprotocol::PBTaskItem>();
    task->id = id;
    task->completed = completed;
    task->rewarded = rewarded;
    task->num = num;
    return task;
}

}  // namespace socialtest
