#pragma once
// The run-time state of ticking a tree: the blackboard and, per tree guid, the stacks of open
// nodes of this tick and of the previous one. A context refers to the nodes it ticked without
// owning them, so it must not outlive them; a new run takes a new context.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "features/story/bevtree/BevBlackboard.h"

namespace client::BevTree {

class BehaviourNode;
class BehaviourTree;

// The owner on whose behalf a context runs; the library never calls it.
class IAgent {
public:
    virtual ~IAgent() = default;
};

class Context {
public:
    using NodeStack = std::vector<BehaviourNode*>;  // bottom first

    Context(IAgent* agent, BehaviourTree* tree);

    // Makes the tree current; the first time its guid is seen, empty stacks are made for it.
    void EnsureTreeEnvSetup(BehaviourTree* tree);

    IAgent* agent() const { return _agent; }
    void SetAgent(IAgent* agent) { _agent = agent; }
    BehaviourTree* tree() const { return _tree; }
    BevBlackboard& blackboard() { return *_blackboard; }
    // The guid of the current tree (0 without one).
    int64_t TreeGuid() const;

    std::set<int64_t> treeSet;
    std::unordered_map<int64_t, NodeStack> _openNodes;
    std::unordered_map<int64_t, NodeStack> _tempNodes;
    std::unordered_map<int64_t, NodeStack> _oldOpenNodes;
    std::unordered_map<int64_t, NodeStack> _travelNodes;

private:
    IAgent* _agent = nullptr;
    BehaviourTree* _tree = nullptr;
    std::unique_ptr<BevBlackboard> _blackboard;
};

}  // namespace client::BevTree
