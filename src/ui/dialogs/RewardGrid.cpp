/*
 * Copies a hidden prototype into item nodes and fits the surrounding panel to their number. Find
 * has to come first, as CreateNode and SwitchTransform use the nodes it stores; mNodes records
 * each copy so that Clear can destroy it.
 */
#include "ui/dialogs/RewardGrid.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGenerator.h"

namespace client::dialog_support {

void RewardGrid::Find(engine::GameObject* root) {
    mPrototype = Global::GetGameObjectNoErrorLog(root, "ItemNode");
    mRewardNode = Global::GetGameObjectNoErrorLog(root, "RewardNode");
    mIndividualNode = Global::GetGameObjectNoErrorLog(root, "IndividualNode");
    mContent = Global::GetGameObjectNoErrorLog(root, "Content");
    if (engine::IsAlive(mPrototype.get())) mPrototype->SetActive(false);
}

void RewardGrid::Clear() {
    // A node may already have been destroyed elsewhere, so only live ones are destroyed here.
    for (auto& node : mNodes)
        if (engine::IsAlive(node.get())) engine::Destroy(node->gameObject());
    mNodes.clear();
}

ItemNode* RewardGrid::CreateNode() {
    engine::GameObject* prototype = mPrototype.get();
    if (!engine::IsAlive(prototype)) {
        Log::LogError("the reward grid has no ItemNode prototype.");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(prototype);
    if (!copy) return nullptr;
    // Find deactivated the prototype, and a copy takes over that state.
    copy->SetActive(true);
    copy->transform()->SetParent(prototype->transform()->parent(), false);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    auto* node = copy->GetComponent<ItemNode>();
    if (!node) node = copy->AddComponent<ItemNode>();
    mNodes.emplace_back(node);
    return node;
}

void RewardGrid::SwitchTransform(int nodeCount) {
    if (nodeCount <= 0) return;
    // Each of the three parts is optional; without a grid the row height is 0 and the panel keeps
    // its size.
    auto* grid = engine::IsAlive(mContent.get()) ? mContent->GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* scroll = engine::IsAlive(mRewardNode.get()) ? mRewardNode->GetComponent<engine::ScrollRect>() : nullptr;
    auto* panel = engine::IsAlive(mIndividualNode.get()) ? mIndividualNode->GetComponent<engine::RectTransform>()
                                                         : nullptr;
    const float row = grid ? grid->cellSize().y + grid->spacing().y : 0.0f;
    int extraRows = 0;
    // With four items to a row, the fifth opens a second row and the ninth a third. For 6 items, a
    // cell height of 100 and a spacing of 10, the panel grows by 110.
    if (nodeCount >= 9) {
        extraRows = 2;
    } else if (nodeCount >= 5) {
        extraRows = 1;
    }
    if (grid) {
        grid->SetChildAlignment(nodeCount <= 4 ? engine::TextAnchor::UpperCenter : engine::TextAnchor::UpperLeft);
    }
    if (scroll) scroll->SetVertical(nodeCount >= 13);
    if (panel && extraRows > 0) {
        engine::Vector2 size = panel->sizeDelta();
        size.y += row * static_cast<float>(extraRows);
        panel->SetSizeDelta(size);
    }
}

}  // namespace client::dialog_support
