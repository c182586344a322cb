#pragma once
// Node bindings of the tales book screen: the screen's lists, a stamp grid cell and a task cell.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class TalesSystem_UI_GameObjects : public BaseComponent {
public:
    explicit TalesSystem_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack, TaskList, RewardNodeHorizontal, RewardNodeVerticle, RewardNode, RewardsPoolNode;
};

// One stamp of the grid.
class TalesRewardsPoolNode_ItemNode : public BaseComponent {
public:
    explicit TalesRewardsPoolNode_ItemNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> FX_UI_libao_tips_01, ActiveNode, InactiveNode, Item;
};

// One tale task: its texts, portrait, stamp strip and the chest with its three states.
class TalesTaskListNode_ItemNode : public BaseComponent {
public:
    explicit TalesTaskListNode_ItemNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Favor, PlayerHeadNode, NumberNode, ChestIcon, TaskNameNode, TalesIconNode;
    engine::Ref<engine::GameObject> CanReceive, CanNotReceive, AlreadyReceive;
    engine::Ref<engine::GameObject> CanReceive_Button, CanNotReceive_Button, AlreadyReceive_Button;
};

}  // namespace client
