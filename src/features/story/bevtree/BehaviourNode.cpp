/*
 * Runs one node for one tick: check the constraints, open the node if it is not open yet, enter,
 * tick, exit, and close it unless it is still running. The open flag and last status go to the
 * blackboard, while the context's node lists let BehaviourTree::UpdateOpenNodes close what a later
 * tick no longer reaches.
 */
#include "features/story/bevtree/BehaviourNode.h"

#include "features/story/bevtree/BehaviourTree.h"
#include "features/story/bevtree/Context.h"

namespace client::BevTree {

BehaviourNode::BehaviourNode() : m_guid(GuidGen::GenUniqueGUID()) {}

RunningStatus BehaviourNode::_tick(Context& context) {
    const int64_t tree = context.TreeGuid();
    context._travelNodes[tree].push_back(this);
    RunningStatus result = RunningStatus::Failure;
    if (CheckConstraints(context)) {
        // The flag outlasts the tick, so a node that stays Running gets OnOpen once but OnEnter
        // and OnExit on every tick. A node whose constraints fail skips all three.
        if (!context.blackboard().GetBool(tree, m_guid, "isOpen")) _open(context);
        context._openNodes[tree].push_back(this);
        _enter(context);
        result = OnTick(context);
        _exit(context);
        if (result != RunningStatus::Running) {
            // Whatever is on top goes: a composite that finishes while a child it ticked is still
            // running takes the child's entry, and the child stays marked open.
            auto& open = context._openNodes[tree];
            if (!open.empty()) open.pop_back();
            _close(context);
        }
    }
    context.blackboard().SetInt(tree, m_guid, "Status", static_cast<int32_t>(result));
    return result;
}

// Stops at the first constraint that fails, and an empty slot counts as failing. The mask records
// those passed before it: if the third of three fails, bits 0 and 1 are set and 3 is stored.
bool BehaviourNode::CheckConstraints(Context& context) {
    uint32_t mask = 0;
    bool passed = true;
    for (size_t i = 0; i < m_constraints.size(); ++i) {
        const auto& constraint = m_constraints[i];
        if (!constraint || !constraint->OnExecute(context)) {
            passed = false;
            break;
        }
        mask |= 1u << (i % 32);
    }
    context.blackboard().SetInt(context.TreeGuid(), m_guid, "Constraints", static_cast<int32_t>(mask));
    return passed;
}

void BehaviourNode::_open(Context& context) {
    context.blackboard().SetBool(context.TreeGuid(), m_guid, "isOpen", true);
    OnOpen(context);
}

void BehaviourNode::_close(Context& context) {
    context.blackboard().SetBool(context.TreeGuid(), m_guid, "isOpen", false);
    OnClose(context);
}

}  // namespace client::BevTree
