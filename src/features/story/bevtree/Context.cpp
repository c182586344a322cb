/*
 * Sets up a context's blackboard and its node stacks for each tree guid.
 */
#include "features/story/bevtree/Context.h"

#include "core/Log.h"
#include "features/story/bevtree/BehaviourTree.h"

namespace client::BevTree {

Context::Context(IAgent* agent, BehaviourTree* tree) : _agent(agent), _blackboard(std::make_unique<BevBlackboard>()) {
    EnsureTreeEnvSetup(tree);
}

void Context::EnsureTreeEnvSetup(BehaviourTree* tree) {
    if (!tree) {
        // The previously current tree, if there is one, stays current.
        Log::LogError("BevTree: missing tree");
        return;
    }
    _tree = tree;
    // insert reports true only for a new guid, so returning to a known tree keeps its stacks.
    if (treeSet.insert(tree->guid).second) {
        _openNodes[tree->guid];
        _tempNodes[tree->guid];
        _oldOpenNodes[tree->guid];
        _travelNodes[tree->guid];
    }
}

int64_t Context::TreeGuid() const { return _tree ? _tree->guid : 0; }

}  // namespace client::BevTree
