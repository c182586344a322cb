#pragma once
// Node binding of one cell of the contacts list.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class UIContacts_MainList_IndividualNode : public BaseComponent {
public:
    explicit UIContacts_MainList_IndividualNode(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> HeadNode;
    engine::Ref<engine::GameObject> ExclamationIcon;
    engine::Ref<engine::GameObject> Text_num;
};

}  // namespace client
