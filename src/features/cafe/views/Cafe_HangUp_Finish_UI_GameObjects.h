#pragma once
// Node binding of the cooking finished view "UICafe_HangUp_Finish".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_HangUp_Finish_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_HangUp_Finish_UI_GameObjects(engine::GameObject* root);

    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ExpNode, ExpNode_CountValueText;
    engine::Ref<engine::GameObject> LVNode, LVNode_CountValueText;
    engine::Ref<engine::GameObject> BlackBg, Item;
};

}  // namespace client
