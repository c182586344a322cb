/*
 * Ties the frame's binding to its root: the constructor passes the root to the base and then to
 * Init, which keeps it in gameObject and looks up no child.
 */
#include "features/activity/ActivitySingleSystem_RootUI_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

ActivitySingleSystem_RootUI_UI_GameObjects::ActivitySingleSystem_RootUI_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(ActivitySingleSystem_RootUI_UI_GameObjects, 0, root);
}

void ActivitySingleSystem_RootUI_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(ActivitySingleSystem_RootUI_UI_GameObjects, Init, 0, root);
    // A null or destroyed root is logged and gameObject stays as it was; construction still
    // completes.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
}

void ActivitySingleSystem_RootUI_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(ActivitySingleSystem_RootUI_UI_GameObjects, Set, 0, obj); }

void ActivitySingleSystem_RootUI_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(ActivitySingleSystem_RootUI_UI_GameObjects, Set, 1, objs); }

}  // namespace client
