#pragma once
// Node binding of the protagonist view: its back button, info panel, five attribute widgets, the
// role name and the five chart parts.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Protagonist_UI_Nodes : public BaseComponent {
public:
    explicit Protagonist_UI_Nodes(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> NodeItemInfo;
    engine::Ref<engine::GameObject> CharmNode;
    engine::Ref<engine::GameObject> OperateNode;
    engine::Ref<engine::GameObject> AffinityNode;
    engine::Ref<engine::GameObject> CookingNode;
    engine::Ref<engine::GameObject> EloquenceNode;
    engine::Ref<engine::GameObject> TextRoleName;
    engine::Ref<engine::GameObject> Part_4;
    engine::Ref<engine::GameObject> Part_3;
    engine::Ref<engine::GameObject> Part_2;
    engine::Ref<engine::GameObject> Part_1;
    engine::Ref<engine::GameObject> Part_0;
};

}  // namespace client
