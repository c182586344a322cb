#pragma once
// Moves its node along a WaypointPath at `speed` world units per second (scaled frame time),
// straight from waypoint to waypoint, facing the way it goes. Reaching a waypoint makes it the
// current point and raises that waypoint's event (the start of the path, waypoint 0, included).
// Without looping it stops at the last waypoint; with `Loop` it goes on from the first.
// `startOnLoad` starts the path on the mover's first frame.
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/UnityEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class WaypointPath;

enum class WaypointLoopType { None = 0, Loop = 1 };

class WaypointMover : public Behaviour {
public:
    using WaypointEvent = UnityEvent<>;

    Ref<WaypointPath> pathContainer;
    WaypointLoopType loopType = WaypointLoopType::None;
    float speed = 1;
    bool startOnLoad = false;
    // One per waypoint; a waypoint without an entry raises nothing.
    std::vector<WaypointEvent> events;

    // Puts the mover on a path (none: off every path) without moving it.
    void SetPath(WaypointPath* path);
    WaypointPath* GetPath() const { return pathContainer.get(); }
    // Jumps to the path's first waypoint, raises its event and moves on toward the next.
    void StartMove();
    // Stops until Resume.
    void Pause();
    void Resume();
    void Stop();
    void ChangeSpeed(float value) { speed = value; }
    int currentPoint() const { return mCurrent; }
    bool isMoving() const { return mMoving && !mPaused; }
    bool isPaused() const { return mPaused; }

protected:
    void Start() override;
    void Update() override;

private:
    void Reach(int index);

    int mCurrent = 0;
    bool mMoving = false;
    bool mPaused = false;
};

}  // namespace engine
