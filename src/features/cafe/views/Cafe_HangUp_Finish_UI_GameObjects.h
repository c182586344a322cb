#pragma once
// Node binding of the idle-business result view. Stand-in (docs/stand-ins.md): built from the root object; no node is read yet.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_HangUp_Finish_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_HangUp_Finish_UI_GameObjects(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
};

}  // namespace client
