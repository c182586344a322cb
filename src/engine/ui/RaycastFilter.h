#pragma once
// A component that decides whether a pointer at a screen point may hit the graphics on its object
// and below it (masks, canvas groups).
#include "engine/base/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
