#pragma once
// Node binding of the single-activity frame: the frame binds no child of its own.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class ActivitySingleSystem_RootUI_UI_GameObjects : public BaseComponent {
public:
    explicit ActivitySingleSystem_RootUI_UI_GameObjects(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
};

}  // namespace client
