#pragma once
// Node binding of the incoming video call "uifacetime_videocall".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class FaceTime_VideoCall_UI_GameObjects : public BaseComponent {
public:
    explicit FaceTime_VideoCall_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> live2DHead_Self;
    engine::Ref<engine::GameObject> ButtonAccept;
    engine::Ref<engine::GameObject> ButtonCancel;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> CallingText;
    engine::Ref<engine::GameObject> HeadNode;
};

}  // namespace client
