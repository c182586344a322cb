/*
 * Resolves both lists once, at construction, from the nodes the binding has found; the getters
 * then hand out the stored references without searching again. The binding member is declared
 * ahead of the lists and is therefore built first, which the constructor body relies on when it
 * reads the scroll view nodes.
 */
#include "features/activity/ActivitySystem_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* ListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

ActivitySystem_UIRoot::ActivitySystem_UIRoot(engine::GameObject* rootObject) : mActivitySystem_UI_GameObjects(rootObject) {
    tabList = engine::Ref<NormalCircleList>(ListOn(mActivitySystem_UI_GameObjects.ScrollViewTabs));
    activityList = engine::Ref<NormalCircleList>(ListOn(mActivitySystem_UI_GameObjects.ScrollViewList));
    HOTFIX_CTOR(ActivitySystem_UIRoot, 0, rootObject);
}

ActivitySystem_UI_GameObjects* ActivitySystem_UIRoot::GetActivitySystem_UI_GameObjects() {
    HOTFIX_FN(ActivitySystem_UIRoot, GetActivitySystem_UI_GameObjects, 0);
    return &mActivitySystem_UI_GameObjects;
}

// Can be null, so a caller has to test the result before using it.
NormalCircleList* ActivitySystem_UIRoot::GetTabNormalCircleList() {
    HOTFIX_FN(ActivitySystem_UIRoot, GetTabNormalCircleList, 0);
    return tabList.get();
}

NormalCircleList* ActivitySystem_UIRoot::GetActivityNormalCircleList() {
    HOTFIX_FN(ActivitySystem_UIRoot, GetActivityNormalCircleList, 0);
    return activityList.get();
}

}  // namespace client
