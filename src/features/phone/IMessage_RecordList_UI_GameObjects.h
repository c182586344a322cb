#pragma once
// Node binding of the message record list "uiimessage_recordlist".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class IMessage_RecordList_UI_GameObjects : public BaseComponent {
public:
    explicit IMessage_RecordList_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollViewContacts;
    engine::Ref<engine::GameObject> ButtonBack;
};

}  // namespace client
