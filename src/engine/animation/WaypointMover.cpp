/*
 * Moves an object along a path at a steady speed, facing its horizontal direction of travel.
 * StartMove places it on waypoint 0 and Update carries it on from there; both report arrivals
 * through Reach, which raises the waypoint's event and ends a run that does not loop.
 */
#include "engine/animation/WaypointMover.h"

#include "engine/animation/WaypointPath.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void WaypointMover::SetPath(WaypointPath* path) {
    pathContainer = Ref<WaypointPath>(path);
    mMoving = false;
    mPaused = false;
    mCurrent = 0;
}

void WaypointMover::StartMove() {
    WaypointPath* path = pathContainer.get();
    if (!path || path->Count() == 0) return;
    mMoving = true;
    mPaused = false;
    transform()->SetPosition(path->GetPosition(0));
    // Comes last because Reach may clear mMoving, as on a single-waypoint path without looping,
    // and its listener may pause or stop the mover.
    Reach(0);
}

void WaypointMover::Pause() { mPaused = true; }

void WaypointMover::Resume() { mPaused = false; }

void WaypointMover::Stop() {
    mMoving = false;
    mPaused = false;
}

void WaypointMover::Start() {
    if (startOnLoad && pathContainer) StartMove();
}

void WaypointMover::Reach(int index) {
    mCurrent = index;
    WaypointPath* path = pathContainer.get();
    const bool last = !path || index >= path->Count() - 1;
    // Cleared before the event, so a listener on the last waypoint can call StartMove again.
    if (last && loopType == WaypointLoopType::None) mMoving = false;
    if (index >= 0 && index < static_cast<int>(events.size())) {
        // A copy: a listener may grow the list or put the mover on another path.
        WaypointEvent event = events[static_cast<size_t>(index)];
        event.Invoke();
    }
}

void WaypointMover::Update() {
    WaypointPath* path = pathContainer.get();
    if (!mMoving || mPaused || !path || path->Count() < 2) return;
    // The distance left to spend this frame: with 0.5 and a waypoint 0.2 away, 0.3 goes into the
    // next leg.
    float step = speed * Time::deltaTime();
    // A long frame may pass several waypoints, each raising its event in turn; at most one lap.
    for (int passed = 0; step > 0 && mMoving && !mPaused && pathContainer.get() == path && passed <= path->Count();
         ++passed) {
        int next = mCurrent + 1;
        if (next >= path->Count()) next = 0;
        const Vector3 here = transform()->position();
        const Vector3 target = path->GetPosition(next);
        const Vector3 way = target - here;
        const float distance = way.magnitude();
        if (distance > 1e-6f) {
            Vector3 flat(way.x, 0, way.z);
            // Height is dropped to keep the object upright; a vertical leg leaves the rotation
            // alone.
            if (flat.magnitude() > 1e-6f) transform()->SetRotation(Quaternion::LookRotation(flat));
        }
        if (distance > step) {
            transform()->SetPosition(here + way * (step / distance));
            return;
        }
        // Lands exactly on the waypoint before its event is raised.
        transform()->SetPosition(target);
        step -= distance;
        Reach(next);
    }
}

}  // namespace engine
