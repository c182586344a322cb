#pragma once
// One node of a binding's description in a template: what the binding generator reads. Nothing
// at run time uses it.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"

namespace client {

enum class ComponentType : int32_t { Button = 0, ScrollRect = 1, Text = 2, Image = 3, GameObject = 4, None = 5 };

class ComponentCell {
public:
    ComponentCell();

    std::string name;
    std::string path;
    ComponentType comType = ComponentType::None;
    engine::Ref<engine::GameObject> obj;
};

}  // namespace client
