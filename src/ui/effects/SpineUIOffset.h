#pragma once
// The placement of a skeletal animation template in the UI: its origin's offset in unscaled
// units and the uniform scale of an instance (width and height are kept with the template only).
#include "core/Hotfix.h"
#include "engine/scene/Component.h"

namespace client {

class SpineUIOffset : public engine::Behaviour {
public:
    SpineUIOffset();
    // Makes the type known to templates ("SpineUIOffset", fields x, y, width, height, scale).
    static void RegisterComponent();

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float scale = 1.35f;
};

}  // namespace client
