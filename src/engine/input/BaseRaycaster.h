#pragma once
// Finds what a pointer at a screen point is over. Every enabled raycaster on an active object
// takes part in the event system's raycasts (EventSystem::RaycastAll).
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/Component.h"

namespace engine {

class BaseRaycaster : public Behaviour {
public:
    static const std::vector<BaseRaycaster*>& allRaycasters();

    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera through which it sees screen points (none: the screen itself).
    virtual Camera* eventCamera() const = 0;
    // Results of raycasters that sort higher come first.
    virtual int sortOrderPriority() const { return -2147483647 - 1; }
    virtual int renderOrderPriority() const { return -2147483647 - 1; }

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
