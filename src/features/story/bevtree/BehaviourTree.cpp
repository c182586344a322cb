/*
 * Ticks a tree from its root and then compares the nodes left open with those of the previous
 * tick, closing abandoned ones. The context carries both lists from tick to tick under the tree's
 * guid. The rest is a coloured text listing of the nodes and the random guids that identify them.
 */
#include "features/story/bevtree/BehaviourTree.h"

#include <algorithm>
#include <array>
#include <random>

#include "features/story/bevtree/Composites.h"
#include "features/story/bevtree/Context.h"
#include "features/story/bevtree/Decorators.h"

namespace client::BevTree {

BehaviourTree::BehaviourTree(std::shared_ptr<BehaviourNode> rootNode) : root(std::move(rootNode)) {}

RunningStatus BehaviourTree::Tick(Context& context) {
    context.EnsureTreeEnvSetup(this);
    // These two lists describe a single tick; _oldOpenNodes is kept, as UpdateOpenNodes needs the
    // previous one.
    context._openNodes[guid].clear();
    context._travelNodes[guid].clear();
    const RunningStatus result = root ? root->_tick(context) : RunningStatus::Running;
    UpdateOpenNodes(context);
    return result;
}

// Both lists run from the root down, and their tops are compared once the sizes match. With old A,
// B, C and open A, D: C is closed for being deeper, D differs from B so D is set aside and B
// closed, then A matches and the loop stops. Old becomes A, D. The entries are plain pointers, so
// nodes must outlive the lists that hold them.
void BehaviourTree::UpdateOpenNodes(Context& context) {
    auto& open = context._openNodes[guid];
    auto& old = context._oldOpenNodes[guid];
    auto& temp = context._tempNodes[guid];
    auto closeOldTop = [&] {
        BehaviourNode* node = old.back();
        old.pop_back();
        node->_close(context);
    };
    while (!open.empty()) {
        if (open.size() > old.size()) {
            temp.push_back(open.back());
            open.pop_back();
        } else if (open.size() < old.size()) {
            closeOldTop();
        } else {
            if (open.back()->guid() == old.back()->guid()) break;
            temp.push_back(open.back());
            open.pop_back();
            closeOldTop();
        }
    }
    // Nodes were set aside deepest first, so taking them from the back restores the root-down
    // order.
    while (!temp.empty()) {
        old.push_back(temp.back());
        temp.pop_back();
    }
}

namespace {

const char* StatusColor(RunningStatus status) {
    switch (status) {
        case RunningStatus::Running: return "yellow";
        case RunningStatus::Success: return "green";
        case RunningStatus::Failure: return "red";
        default: return "grey";
    }
}

int Depth(const BehaviourNode* node) {
    int depth = 0;
    for (const Composite* p = node->parent; p; p = p->parent) ++depth;
    return depth;
}

void DumpNode(BehaviourNode* node, Context& context, bool all, std::string& out) {
    if (!node) return;
    const auto status = static_cast<RunningStatus>(context.blackboard().GetInt(context.TreeGuid(), node->guid(), "Status"));
    if (!all) {
        // A status stays in the blackboard after its tick, so the travel list decides whether the
        // node was reached this time. Returning here leaves out its whole subtree.
        const auto& travel = context._travelNodes[context.TreeGuid()];
        if (status == RunningStatus::None || std::find(travel.begin(), travel.end(), node) == travel.end()) return;
    }
    out += std::string(static_cast<size_t>(Depth(node)) * 4, ' ');
    out += "<color=" + std::string(StatusColor(status)) + ">" + node->Name() + "</color>\n";
    if (auto* composite = dynamic_cast<Composite*>(node)) {
        for (const auto& child : composite->_getChildren()) DumpNode(child.get(), context, all, out);
    } else if (auto* decorator = dynamic_cast<Decorator*>(node)) {
        DumpNode(decorator->GetChild(), context, all, out);
    }
}

}  // namespace

// Statuses are looked up under context.TreeGuid(), not this tree's guid, so the two have to agree.
std::string BehaviourTree::Dump(Context& context, bool includeAllNodes) {
    std::string out;
    DumpNode(root.get(), context, includeAllNodes, out);
    return out;
}

int64_t GuidGen::GenUniqueGUID() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = generator();
        for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant
    uint64_t value = 0;
    // Byte 6 lands in bits 48 to 55, so the version digit is part of the result and it can't be 0;
    // the variant in byte 8 is left out. The top bit is random, so guids may be negative.
    for (size_t b = 0; b < 8; ++b) value |= static_cast<uint64_t>(bytes[b]) << (8 * b);
    return static_cast<int64_t>(value);
}

}  // namespace client::BevTree
