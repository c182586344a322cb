#pragma once
// Node binding of the opening report view "UICafe_Status_New".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_Hangup_OpenData_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_Hangup_OpenData_UI_GameObjects(engine::GameObject* root);

    // Finds the named nodes below the object, or below their named parent (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> EmptyText;
    engine::Ref<engine::GameObject> ButtonRecord;
    engine::Ref<engine::GameObject> ButtonCollect;
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<engine::GameObject> GainTextNode;
    engine::Ref<engine::GameObject> GainTextNode_ValueText;
    engine::Ref<engine::GameObject> OfflineTextNode;
    engine::Ref<engine::GameObject> OfflineTextNode_ValueText;
};

}  // namespace client
