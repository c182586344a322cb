#pragma once
// The root of the single activity view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/activity/ActivitySingleSystem_UI_GameObjects.h"

namespace client {

class ActivitySingleSystem_UIRoot {
public:
    explicit ActivitySingleSystem_UIRoot(engine::GameObject* rootObject);

    ActivitySingleSystem_UI_GameObjects* GetActivitySingleSystem_UI_GameObjects();

private:
    ActivitySingleSystem_UI_GameObjects mActivitySingleSystem_UI_GameObjects;
};

}  // namespace client
