#pragma once
// The item grid shared by the reward popup and the item preview: a hidden prototype "ItemNode"
// copied once per item under its own parent, and the panel fitted to the number of items.
#include <memory>
#include <string_view>
#include <vector>

#include "core/RecordBounds.h"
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

    // The most nodes a build makes: 25 rows of the grid's four, more than any one grant of the
    // game's rewards lists; a longer list from a server is cut there (the grid builds every node
    // it shows, none is recycled).
    static constexpr int kMostNodes = 100;

    // Clear, then a node for each entry (with `filter`, only those whose kind is not 0), handed
    // the entry by `set`, up to kMostNodes; `view` names the list in the line that logs the rest.
    template <class T, class Kind, class Set>
    void Build(const std::vector<std::shared_ptr<T>>& list, bool filter, Kind kind, Set set, std::string_view view) {
        Clear();
        const size_t shown = records::Shown(static_cast<size_t>(Count(list, filter, kind)), kMostNodes, view, "items");
        for (const auto& entry : list) {
            if (mNodes.size() >= shown) break;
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
