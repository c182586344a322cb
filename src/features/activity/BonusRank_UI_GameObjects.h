#pragma once
// Node binding of the activity leaderboard: the player's own row, the reward-tier button, the back
// button and the list.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class BonusRank_UI_GameObjects : public BaseComponent {
public:
    explicit BonusRank_UI_GameObjects(engine::GameObject* root);

    // Finds each node by name below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> MineNode, Button, ButtonBack, ScrollViewPointItems;
};

// The nodes of one leaderboard row (and of the player's own row).
class BonusRank_ItemNode : public BaseComponent {
public:
    explicit BonusRank_ItemNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> HeadIcon, HeadMask, Bg, HeadNode, PointText, NameText, RankText, PlayerHeadNode;
};

}  // namespace client
