/*
 * Looks up a path's waypoints by index and, on waking, fills an empty list from the node's
 * children, so a list set beforehand is kept. A bad index or destroyed node gives a fallback, not
 * a crash.
 */
#include "engine/animation/WaypointPath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* WaypointPath::GetWaypoint(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return waypoints[static_cast<size_t>(index)].get();
}

Vector3 WaypointPath::GetPosition(int index) const {
    GameObject* point = GetWaypoint(index);
    return point ? point->transform()->position() : transform()->position();
}

void WaypointPath::TakeChildren() {
    waypoints.clear();
    for (Transform* child : transform()->children()) waypoints.emplace_back(child->gameObject());
}

void WaypointPath::Awake() {
    if (waypoints.empty()) TakeChildren();
}

}  // namespace engine
