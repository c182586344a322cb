#include "engine/base/AsyncOperation.h"

namespace engine {

void AsyncOperation::SetCompleted(std::function<void(AsyncOperation&)> completed) {
    mCompleted = std::move(completed);
    if (mDone && mCompleted) mCompleted(*this);
}

void AsyncOperation::Finish(std::string error) {
    if (mDone) return;
    mDone = true;
    mError = std::move(error);
    // A completion may drop the last owner of this operation: keep the callback alive for the call.
    auto completed = mCompleted;
    if (completed) completed(*this);
}

}  // namespace engine
