#pragma once
// One vertex of a UI mesh.
#include "engine/base/Color32.h"
#include "engine/base/Math.h"
#include "engine/base/Vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;
};

}  // namespace engine
