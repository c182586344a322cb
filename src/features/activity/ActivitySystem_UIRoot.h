#pragma once
// The root of the activity view: builds its node binding and picks up its tab and activity lists (absent without the node or the list).
#include "engine/scene/GameObject.h"
#include "features/activity/ActivitySystem_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class ActivitySystem_UIRoot {
public:
    explicit ActivitySystem_UIRoot(engine::GameObject* rootObject);

    ActivitySystem_UI_GameObjects* GetActivitySystem_UI_GameObjects();
    NormalCircleList* GetTabNormalCircleList();
    NormalCircleList* GetActivityNormalCircleList();

private:
    ActivitySystem_UI_GameObjects mActivitySystem_UI_GameObjects;
    engine::Ref<NormalCircleList> tabList;
    engine::Ref<NormalCircleList> activityList;
};

}  // namespace client
