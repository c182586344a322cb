#pragma once
// Kept in templates for the binding generator: which binding to generate and from which nodes.
// It does nothing at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/bindings/ComponentCell.h"

namespace client {

class GetAllComponent : public engine::Behaviour {
public:
    GetAllComponent();
    // Makes the type known to templates ("GetAllComponent", field createScriptName).
    static void RegisterComponent();

    ComponentType GetComponentType(engine::GameObject* obj);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    std::shared_ptr<BaseComponent> baseComponent;
    std::string createScriptName;
    std::vector<ComponentCell> componentCellList;
};

}  // namespace client
