#pragma once
// Node bindings of the quick-finish result list: one run, and one reward of a run.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class SingleQuickFinishData : public BaseComponent {
public:
    explicit SingleQuickFinishData(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ExpText, RewardNode, TimeText;
};

class SingleQuickFinishRewardData : public BaseComponent {
public:
    explicit SingleQuickFinishRewardData(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Text, ItemIcon, Item_Bg;
};

}  // namespace client
