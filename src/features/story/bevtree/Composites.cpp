/*
 * Holds child lists and combines the children's tick results into one status. OnOpen prepares a
 * run by writing a start index, a chosen index or cleared statuses to the blackboard, and OnTick
 * reads them back, so OnOpen has to come before the first OnTick of a run. Selector keeps nothing
 * between ticks. WeightedRandom replaces only the choice made in OnOpen and shares Random's OnTick
 * through the "randomIndex" key.
 */
#include "features/story/bevtree/Composites.h"

#include <algorithm>

#include "core/Log.h"
#include "features/story/bevtree/BevSources.h"
#include "features/story/bevtree/Context.h"

namespace client::BevTree {

Composite::Composite(const std::vector<NodePtr>& children) { AddChildren(children); }

void Composite::AddChildren(const std::vector<NodePtr>& children) {
    for (const auto& child : children) AddChild(child);
}

void Composite::AddChild(const NodePtr& node) {
    if (!node) {
        Log::LogError("BevTree: missing node");
        return;
    }
    // Compares pointers, so two separate nodes of equal content are both accepted.
    if (std::find(m_children.begin(), m_children.end(), node) != m_children.end()) return;
    node->parent = this;
    m_children.push_back(node);
}

void Composite::InsertChild(int index, const NodePtr& node) {
    if (!node) return;
    if (index < 0 || index > ChildCount()) {
        Log::LogError("BevTree: child index " + std::to_string(index) + " out of range");
        return;
    }
    // An index equal to the count appends.
    m_children.insert(m_children.begin() + index, node);
}

void Composite::RemoveChild(const NodePtr& node) {
    if (!node) return;
    // InsertChild can put the same node in twice; only the first occurrence is erased.
    auto at = std::find(m_children.begin(), m_children.end(), node);
    if (at != m_children.end()) m_children.erase(at);
}

void Composite::RemoveChild(int index) {
    if (index >= 0 && index < ChildCount()) m_children.erase(m_children.begin() + index);
}

void Composite::RemoveAllChildren() { m_children.clear(); }

BehaviourNode* Composite::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::LogError("BevTree: child index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)].get();
}

int Composite::GetIndex(const BehaviourNode* node) const {
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == node) return static_cast<int>(i);
    return -1;
}

void Composite::SortChildren(const std::function<bool(const NodePtr&, const NodePtr&)>& less) {
    // The predicate must be a strict weak ordering, as std::sort demands, and equal children may
    // change places. Sequence and Random store a child's position, so sorting during a run can
    // make that number mean another child.
    if (less) std::sort(m_children.begin(), m_children.end(), less);
}

// ------------------------------------------------------------------ Sequence

void Sequence::OnOpen(Context& context) { context.blackboard().SetInt(context.TreeGuid(), m_guid, "childIndex", 0); }

RunningStatus Sequence::OnTick(Context& context) {
    const int64_t tree = context.TreeGuid();
    int index = context.blackboard().GetInt(tree, m_guid, "childIndex");
    if (index < 0) index = 0;
    bool advanced = false;
    RunningStatus result = RunningStatus::Success;
    // Resumes at the stored child. If A succeeds and B is Running, 1 is stored and the next tick
    // starts at B without ticking A again. With no children, or all of them done, the loop does
    // not run and the result is Success.
    for (; index < ChildCount(); ++index) {
        const RunningStatus status = m_children[static_cast<size_t>(index)]->_tick(context);
        if (status != RunningStatus::Success) {
            result = status;
            break;
        }
        advanced = true;
    }
    if (advanced) context.blackboard().SetInt(tree, m_guid, "childIndex", index);
    return result;
}

// ------------------------------------------------------------------ Selector

RunningStatus Selector::OnTick(Context& context) {
    if (m_children.empty()) return RunningStatus::Success;
    // Starts from the first child on each tick, so an earlier child that stops failing takes over
    // from a later one that was Running.
    for (const auto& child : m_children) {
        const RunningStatus status = child->_tick(context);
        if (status != RunningStatus::Failure) return status;
    }
    return RunningStatus::Failure;
}

// ------------------------------------------------------------------ Parallel

Parallel::Parallel(const std::vector<NodePtr>& children)
    : Composite(children), m_failOnAny(true), m_succeedOnAny(false), m_failOnTie(true) {}

void Parallel::OnOpen(Context& context) {
    // Without this reset, a Success or Failure left from an earlier run would be counted in OnTick
    // without ticking the child.
    for (const auto& child : m_children)
        context.blackboard().SetInt(context.TreeGuid(), child->guid(), "Status", static_cast<int32_t>(RunningStatus::None));
}

RunningStatus Parallel::OnTick(Context& context) {
    if (m_children.empty()) return RunningStatus::Success;
    const int64_t tree = context.TreeGuid();
    size_t successes = 0;
    size_t failures = 0;
    for (const auto& child : m_children) {
        auto status = static_cast<RunningStatus>(context.blackboard().GetInt(tree, child->guid(), "Status"));
        // A child with a stored Success or Failure is not ticked again but still counts below. The
        // loop has no early exit, so one child's failure does not keep the later ones from their
        // tick.
        if (status == RunningStatus::None || status == RunningStatus::Running) status = child->_tick(context);
        if (status == RunningStatus::Success) ++successes;
        if (status == RunningStatus::Failure) ++failures;
    }
    const bool failTrigger = m_failOnAny && failures >= 1;
    const bool successTrigger = m_succeedOnAny && successes >= 1;
    if (failTrigger || successTrigger) {
        // The flag matters only when both triggers hold: one success and one failure with both
        // "any" rules on give Failure if it is set, otherwise Success. With a single trigger, both
        // lines give the same answer.
        if (m_failOnTie) return failTrigger ? RunningStatus::Failure : RunningStatus::Success;
        return successTrigger ? RunningStatus::Success : RunningStatus::Failure;
    }
    if (successes == m_children.size()) return RunningStatus::Success;
    if (failures == m_children.size()) return RunningStatus::Failure;
    return RunningStatus::Running;
}

// ------------------------------------------------------------------ Random

void Random::OnOpen(Context& context) {
    // RandInt includes both ends, hence the minus one. The choice is made once here, so the
    // following ticks stay with the same child.
    const int32_t index = m_children.empty() ? 0 : RandomGen::RandInt(0, ChildCount() - 1);
    context.blackboard().SetInt(context.TreeGuid(), m_guid, "randomIndex", index);
}

RunningStatus Random::OnTick(Context& context) {
    const int32_t index = context.blackboard().GetInt(context.TreeGuid(), m_guid, "randomIndex");
    // Also catches the 0 stored for an empty list and the -1 of WeightedRandom.
    if (index < 0 || index >= ChildCount()) return RunningStatus::Failure;
    return m_children[static_cast<size_t>(index)]->_tick(context);
}

void WeightedRandom::OnOpen(Context& context) {
    float value = BevSources::RandomValue();
    int32_t chosen = -1;
    for (size_t i = 0; i < m_children.size(); ++i) {
        const float weight = m_children[i]->Weight();
        // Weights are shares of 1 and are not normalised. With weights 0.2 and 0.5, a draw of 0.6
        // fails the first test, becomes 0.4 and picks index 1; a draw of 0.9 passes both and
        // leaves -1.
        if (value < weight) {
            chosen = static_cast<int32_t>(i);
            break;
        }
        value -= weight;
    }
    context.blackboard().SetInt(context.TreeGuid(), m_guid, "randomIndex", chosen);
}

}  // namespace client::BevTree
