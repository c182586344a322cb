#pragma once
// Node binding of the idle-business production view. Stand-in (docs/stand-ins.md): only the nodes its view root reads.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_HangUp_Make_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_HangUp_Make_UI_GameObjects(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollView;
};

}  // namespace client
