#pragma once
// Node binding of the new-message list "uiimessage_new".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class UIIMessage_NewList_UI_GameObjects : public BaseComponent {
public:
    explicit UIIMessage_NewList_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too); a missing node stays empty.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollView_NormalCircleList;
    engine::Ref<engine::GameObject> BG;
};

}  // namespace client
