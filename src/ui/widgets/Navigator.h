#pragma once
// Loads a scene by its build number, for templates.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class Navigator : public engine::Behaviour {
public:
    Navigator();
    static void RegisterComponent();

    // Replaces the open scenes.
    void NavigateTo(int32_t level);
};

}  // namespace client
