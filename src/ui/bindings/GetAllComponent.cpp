/*
 * Registers a marker type with its script name; the Set methods have empty bodies and
 * GetComponentType gives a constant.
 */
#include "ui/bindings/GetAllComponent.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

GetAllComponent::GetAllComponent() { HOTFIX_CTOR(GetAllComponent, 0); }

void GetAllComponent::RegisterComponent() {
    HOTFIX_STATIC_VOID(GetAllComponent, RegisterComponent, 0);
    // Only createScriptName can be filled from a template; the other two fields are not
    // registered.
    engine::ComponentFactory::Register<GetAllComponent>("GetAllComponent")
        .Field("createScriptName", &GetAllComponent::createScriptName);
}

ComponentType GetAllComponent::GetComponentType(engine::GameObject* obj) {
    HOTFIX_FN(GetAllComponent, GetComponentType, 0, obj);
    // The same answer for every node, null included.
    return ComponentType::GameObject;
}

void GetAllComponent::Set(engine::GameObject* obj) { HOTFIX_VOID(GetAllComponent, Set, 0, obj); }

void GetAllComponent::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(GetAllComponent, Set, 1, objs); }

}  // namespace client
