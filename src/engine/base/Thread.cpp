/*
 * Numbers threads from a shared atomic counter; each keeps its first number.
 */
#include "engine/base/Thread.h"

#include <atomic>

namespace engine {

int CurrentThreadId() {
    static std::atomic<int> next{1};
    thread_local int id = next.fetch_add(1);
    return id;
}

}  // namespace engine
