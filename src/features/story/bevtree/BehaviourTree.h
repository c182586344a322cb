#pragma once
// A tree of behaviour nodes and its tick. The tree holds no run state: the context does. Every
// tree keeps the guid 0 unless its owner sets it, so trees ticked with one context share its
// stacks and blackboard scope.
#include <cstdint>
#include <memory>
#include <string>

#include "features/story/bevtree/BehaviourNode.h"

namespace client::BevTree {

class BehaviourTree {
public:
    explicit BehaviourTree(std::shared_ptr<BehaviourNode> root = nullptr);
    virtual ~BehaviourTree() = default;

    BehaviourNode* Root() const { return root.get(); }
    // One tick of the whole tree; a tree without a root reports Running.
    RunningStatus Tick(Context& context);
    // Closes the nodes open after the previous tick that lie deeper than the deepest node both
    // ticks' open chains share.
    void UpdateOpenNodes(Context& context);
    // Debug listing: one "<color=...>Name</color>" line per node, indented by depth.
    std::string Dump(Context& context, bool includeAllNodes);

    int64_t guid = 0;
    std::shared_ptr<BehaviourNode> root;
};

// Identifiers of nodes, random and only ever compared for equality.
class GuidGen {
public:
    // The first eight bytes of a new version-4 UUID, little-endian.
    static int64_t GenUniqueGUID();
};

}  // namespace client::BevTree
