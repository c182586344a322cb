#pragma once
// A path of waypoints: an ordered list of nodes. A path with no waypoints set takes its node's
// direct children, in order, when it wakes up.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class WaypointPath : public Behaviour {
public:
    std::vector<Ref<GameObject>> waypoints;

    int Count() const { return static_cast<int>(waypoints.size()); }
    // The waypoint's node; none for an index out of range or a destroyed node.
    GameObject* GetWaypoint(int index) const;
    // Its world position; the path's own position for a missing waypoint.
    Vector3 GetPosition(int index) const;
    // Fills the list from the direct children of the node.
    void TakeChildren();

protected:
    void Awake() override;
};

}  // namespace engine
