/*
 * Binds a reward cell to the ItemNode component on its child, once at construction, and passes
 * items on to it; with a null cell, child or component, SetItem does nothing.
 */
#include "features/shop/TriggerGiftsRewardNode.h"

#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/ItemNode.h"

namespace client {

TriggerGiftsRewardNode::TriggerGiftsRewardNode(engine::GameObject* cell) : root(cell) {
    engine::Transform* node = cell ? cell->transform()->Find("ItemNode") : nullptr;
    itemNode = node ? node->gameObject()->GetComponent<ItemNode>() : nullptr;
    HOTFIX_CTOR(TriggerGiftsRewardNode, 0, cell);
}

void TriggerGiftsRewardNode::SetItem(std::shared_ptr<DBItemDataBase> item) {
    HOTFIX_VOID(TriggerGiftsRewardNode, SetItem, 0, item);
    if (itemNode) itemNode->SetItemData(std::move(item));
}

}  // namespace client
