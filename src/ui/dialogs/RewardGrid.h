#pragma once
// The item grid shared by the reward popup and the item preview: a hidden prototype "ItemNode"
// copied once per item under its own parent, and the panel fitted to the number of items.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/widgets/ItemNode.h"

namespace client::dialog_support {

class RewardGrid {
public:
    // Looks up "ItemNode", "RewardNode", "IndividualNode" and "Content" under the view.
    void Find(engine::GameObject* root);
    engine::GameObject* prototype() { return mPrototype.get(); }

    // Destroys every node made so far.
    void Clear();
    // A copy of the prototype, active, under the prototype's parent at scale 1 and position 0,
    // with its ItemNode (added when the prototype has none); none without a prototype.
    ItemNode* CreateNode();
    std::vector<engine::Ref<ItemNode>>& nodes() { return mNodes; }

    // 1 to 4 items: top centre, no scrolling; 5 to 8: top left and one row more; 9 to 12: two
    // rows more; 13 or more: two rows more and scrolling. 0 or less changes nothing.
    void SwitchTransform(int nodeCount);

    // Clear, then a node for each entry (with `filter`, only those whose kind is not 0), handed
    // the entry by `set`.
    template <class T, class Kind, class Set>
    void Build(const std::vector<std::shared_ptr<T>>& list, bool filter, Kind kind, Set set) {
        Clear();
        for (const auto& entry : list) {
            if (!entry || (filter && kind(*entry) == 0)) continue;
            if (ItemNode* node = CreateNode()) set(node, entry);
        }
    }
    // The entries a filtered build shows.
    template <class T, class Kind>
    static int Count(const std::vector<std::shared_ptr<T>>& list, bool filter, Kind kind) {
        int n = 0;
        for (const auto& entry : list)
            if (entry && (!filter || kind(*entry) != 0)) ++n;
        return n;
    }

private:
    engine::Ref<engine::GameObject> mPrototype;
    engine::Ref<engine::GameObject> mRewardNode;
    engine::Ref<engine::GameObject> mIndividualNode;
    engine::Ref<engine::GameObject> mContent;
    std::vector<engine::Ref<ItemNode>> mNodes;
};

}  // namespace client::dialog_support
