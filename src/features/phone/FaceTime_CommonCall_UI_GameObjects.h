#pragma once
// Node binding of the incoming voice call "uifacetime_commoncall".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class FaceTime_CommonCall_UI_GameObjects : public BaseComponent {
public:
    explicit FaceTime_CommonCall_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonAccept;
    engine::Ref<engine::GameObject> ButtonCancel;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> CallingText;
    engine::Ref<engine::GameObject> HeadNode;
};

}  // namespace client
