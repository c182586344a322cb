/*
 * Builds the frame view's node binding directly from the root object and holds it by value, so the
 * pointer its getter lends is non-null and good only while this object lives.
 */
#include "features/activity/ActivitySingleSystem_RootUI_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

ActivitySingleSystem_RootUI_UIRoot::ActivitySingleSystem_RootUI_UIRoot(engine::GameObject* rootObject) : mActivitySingleSystem_RootUI_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(ActivitySingleSystem_RootUI_UIRoot, 0, rootObject);
}

ActivitySingleSystem_RootUI_UI_GameObjects* ActivitySingleSystem_RootUI_UIRoot::GetActivitySingleSystem_RootUI_UI_GameObjects() {
    HOTFIX_FN(ActivitySingleSystem_RootUI_UIRoot, GetActivitySingleSystem_RootUI_UI_GameObjects, 0);
    return &mActivitySingleSystem_RootUI_UI_GameObjects;
}

}  // namespace client
