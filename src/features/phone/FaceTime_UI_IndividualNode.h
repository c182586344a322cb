#pragma once
// Node binding of one row of the call record list.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class FaceTime_UI_IndividualNode : public BaseComponent {
public:
    explicit FaceTime_UI_IndividualNode(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> RecordText;
    engine::Ref<engine::GameObject> Text_num;
    engine::Ref<engine::GameObject> ExclamationIcon;
    engine::Ref<engine::GameObject> ButtonInfo;
    engine::Ref<engine::GameObject> Line;
    engine::Ref<engine::GameObject> HeadNode;
};

}  // namespace client
