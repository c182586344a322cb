#pragma once
// Node binding of the phone's home screen "uiphone".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class PhoneSystem_UI_GameObjects : public BaseComponent {
public:
    explicit PhoneSystem_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Company_Album;
    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> ButtonMakeup;
    engine::Ref<engine::GameObject> ButtoniMessage;
    engine::Ref<engine::GameObject> ButtonFacetime;
    engine::Ref<engine::GameObject> ButtonAchievement;
    engine::Ref<engine::GameObject> ButtonBlog;
    engine::Ref<engine::GameObject> ButtonProtagonist;
    engine::Ref<engine::GameObject> Screen;
    engine::Ref<engine::GameObject> PhoneBg;
    engine::Ref<engine::GameObject> ButtonAddressList;
};

}  // namespace client
