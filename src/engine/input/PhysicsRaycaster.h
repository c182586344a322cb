#pragma once
// On a camera: finds the colliders under a screen point, nearest first, so that taps on 3D
// objects reach their click handlers through the event system. A collider counts when it is
// enabled, on an active object, on a layer the camera draws, and the point is inside the
// camera's viewport.
#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    float maxDistance = 1000;
};

}  // namespace engine
