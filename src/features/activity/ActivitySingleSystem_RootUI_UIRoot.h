#pragma once
// The root of the single-activity frame view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/activity/ActivitySingleSystem_RootUI_UI_GameObjects.h"

namespace client {

class ActivitySingleSystem_RootUI_UIRoot {
public:
    explicit ActivitySingleSystem_RootUI_UIRoot(engine::GameObject* rootObject);

    ActivitySingleSystem_RootUI_UI_GameObjects* GetActivitySingleSystem_RootUI_UI_GameObjects();

private:
    ActivitySingleSystem_RootUI_UI_GameObjects mActivitySingleSystem_RootUI_UI_GameObjects;
};

}  // namespace client
