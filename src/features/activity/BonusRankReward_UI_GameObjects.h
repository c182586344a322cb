#pragma once
// Node binding of the activity ranking's reward tiers: the title text, the closing background and
// the tier list.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class BonusRankReward_UI_GameObjects : public BaseComponent {
public:
    explicit BonusRankReward_UI_GameObjects(engine::GameObject* root);

    // Finds each node by name below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> CommonText, Bg, ScrollViewPointItems;
};

// The nodes of one reward tier row: its own list of reward icons, the range and the two marks.
class BonusRankReward_ItemNode : public BaseComponent {
public:
    explicit BonusRankReward_ItemNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollView, RankText, CanReceiveImage, AlreadyReceive;
};

}  // namespace client
