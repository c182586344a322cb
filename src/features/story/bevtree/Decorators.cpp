/*
 * Wraps a child's tick to repeat, invert or delay it, and provides a timed leaf. Counters and
 * start times are written to the blackboard in OnOpen and read in OnTick, so OnOpen has to run
 * first.
 */
#include "features/story/bevtree/Decorators.h"

#include "core/Log.h"
#include "features/story/bevtree/BevSources.h"
#include "features/story/bevtree/Context.h"

namespace client::BevTree {

RunningStatus Decorator::TickChild(Context& context) {
    if (!m_child) {
        Log::LogError("BevTree: missing node");
        return RunningStatus::Failure;
    }
    return m_child->_tick(context);
}

void Repeat::OnOpen(Context& context) { context.blackboard().SetInt(context.TreeGuid(), m_guid, "count", 0); }

RunningStatus Repeat::OnTick(Context& context) {
    // Tested before the count, so that a missing child fails even when the target is 0.
    if (!m_child) return TickChild(context);
    const int64_t tree = context.TreeGuid();
    const auto count = static_cast<uint32_t>(context.blackboard().GetInt(tree, m_guid, "count"));
    if (count >= m_targetCount) return RunningStatus::Success;
    // A Failure of the child also gives Running and is not counted. With a target of 2, the first
    // success stores 1 and gives Running, the second gives Success.
    if (TickChild(context) != RunningStatus::Success) return RunningStatus::Running;
    context.blackboard().SetInt(tree, m_guid, "count", static_cast<int32_t>(count + 1));
    return count + 1 >= m_targetCount ? RunningStatus::Success : RunningStatus::Running;
}

RunningStatus RepeatForever::OnTick(Context& context) {
    // Checked here because the child's result is dropped below, which would hide TickChild's
    // Failure.
    if (!m_child) {
        Log::LogError("BevTree: missing node");
        return RunningStatus::Failure;
    }
    m_child->_tick(context);
    return RunningStatus::Running;
}

RunningStatus Invert::OnTick(Context& context) {
    switch (TickChild(context)) {
        case RunningStatus::Success: return RunningStatus::Failure;
        // TickChild also returns Failure for a missing child, and that must not be inverted into
        // Success.
        case RunningStatus::Failure: return m_child ? RunningStatus::Success : RunningStatus::Failure;
        default: return RunningStatus::Running;
    }
}

void Delay::OnOpen(Context& context) {
    context.blackboard().SetLong(context.TreeGuid(), m_guid, "beginTime", BevSources::NowMs());
}

RunningStatus Delay::OnTick(Context& context) {
    if (!m_child) return TickChild(context);
    const int64_t begin = context.blackboard().GetLong(context.TreeGuid(), m_guid, "beginTime");
    // The bound is inclusive: begun at 1000 with 500 to wait, 1500 is still Running and 1501 ticks
    // the child.
    if (BevSources::NowMs() <= begin + millseconds) return RunningStatus::Running;
    return TickChild(context);
}

Wait::Wait(float seconds) : millseconds(seconds < 0 ? 0 : static_cast<int32_t>(seconds * 1000.0f)) {}

void Wait::OnOpen(Context& context) {
    context.blackboard().SetLong(context.TreeGuid(), m_guid, "beginTime", BevSources::NowMs());
}

RunningStatus Wait::OnTick(Context& context) {
    const int64_t begin = context.blackboard().GetLong(context.TreeGuid(), m_guid, "beginTime");
    // Strictly greater, so even a wait of 0 stays Running until the clock has moved on by a
    // millisecond.
    return BevSources::NowMs() > begin + millseconds ? RunningStatus::Success : RunningStatus::Running;
}

}  // namespace client::BevTree
