#pragma once
// One reward cell of the trigger-gift prompt: the cell and the item node at its child "ItemNode".
#include <memory>

#include "engine/scene/GameObject.h"

namespace client {

struct DBItemDataBase;
class ItemNode;

class TriggerGiftsRewardNode {
public:
    explicit TriggerGiftsRewardNode(engine::GameObject* cell);
    void SetItem(std::shared_ptr<DBItemDataBase> item);

    engine::Ref<engine::GameObject> root;
    engine::Ref<ItemNode> itemNode;
};

}  // namespace client
