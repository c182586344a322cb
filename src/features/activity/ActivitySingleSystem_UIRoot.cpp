/*
 * Constructs the page's node binding in place, which also hides the page's inner-link buttons; the
 * getter lends a pointer that lasts as long as this object.
 */
#include "features/activity/ActivitySingleSystem_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

ActivitySingleSystem_UIRoot::ActivitySingleSystem_UIRoot(engine::GameObject* rootObject) : mActivitySingleSystem_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(ActivitySingleSystem_UIRoot, 0, rootObject);
}

ActivitySingleSystem_UI_GameObjects* ActivitySingleSystem_UIRoot::GetActivitySingleSystem_UI_GameObjects() {
    HOTFIX_FN(ActivitySingleSystem_UIRoot, GetActivitySingleSystem_UI_GameObjects, 0);
    return &mActivitySingleSystem_UI_GameObjects;
}

}  // namespace client
