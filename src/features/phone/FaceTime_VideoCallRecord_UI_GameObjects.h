#pragma once
// Node binding of the video call "uifacetime_videocallrecord".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class FaceTime_VideoCallRecord_UI_GameObjects : public BaseComponent {
public:
    explicit FaceTime_VideoCallRecord_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::GameObject> ButtonCancel;
    engine::Ref<engine::GameObject> ResetButton;
    engine::Ref<engine::GameObject> SelfChatNode;
    engine::Ref<engine::GameObject> ChatNode;
    engine::Ref<engine::GameObject> ReplyText;
    engine::Ref<engine::GameObject> CallingText;
    engine::Ref<engine::GameObject> bkg_name;
    engine::Ref<engine::GameObject> m_text_name;
    engine::Ref<engine::GameObject> bkg_name_me;
    engine::Ref<engine::GameObject> m_text_name_me;
    engine::Ref<engine::GameObject> live2DHead_Male;
    engine::Ref<engine::GameObject> live2DHead_Self;
};

}  // namespace client
