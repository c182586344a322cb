#pragma once
// Node binding of the business notes view "UICafe_Status_Record".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_Hangup_Notes_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_Hangup_Notes_UI_GameObjects(engine::GameObject* root);

    // Finds the named nodes below the object, or below their named parent (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> TextEmpty;
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> Node;
    engine::Ref<engine::GameObject> GuestNode;
};

}  // namespace client
