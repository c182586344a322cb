#pragma once
// Node binding of the voice call "uifacetime_commoncallrecord".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class FaceTime_CommonCallRecord_UI_GameObjects : public BaseComponent {
public:
    explicit FaceTime_CommonCallRecord_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::GameObject> ButtonCancel;
    engine::Ref<engine::GameObject> ResetButton;
    engine::Ref<engine::GameObject> bkg_words;
    engine::Ref<engine::GameObject> m_text_words;
    engine::Ref<engine::GameObject> TalkBoxClickArrow;
    engine::Ref<engine::GameObject> bkg_name;
    engine::Ref<engine::GameObject> m_text_name;
    engine::Ref<engine::GameObject> bkg_name_me;
    engine::Ref<engine::GameObject> m_text_name_me;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> DialogBox;
    engine::Ref<engine::GameObject> CallingText;
    engine::Ref<engine::GameObject> HeadNode;
};

}  // namespace client
