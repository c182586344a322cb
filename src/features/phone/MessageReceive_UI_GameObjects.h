#pragma once
// Node binding of the incoming message banner "uiimessage_receive".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class MessageReceive_UI_GameObjects : public BaseComponent {
public:
    explicit MessageReceive_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::GameObject> BgImage;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> RecordText;
};

}  // namespace client
