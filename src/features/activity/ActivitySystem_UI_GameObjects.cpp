/*
 * Looks up the screen's nodes by name below a root and keeps references to them. The constructor
 * runs Init, so the fields are filled before the object is used, and a later Init with another
 * root binds them anew.
 */
#include "features/activity/ActivitySystem_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

ActivitySystem_UI_GameObjects::ActivitySystem_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(ActivitySystem_UI_GameObjects, 0, root);
}

void ActivitySystem_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(ActivitySystem_UI_GameObjects, Init, 0, root);
    // With a dead root the fields are left as they were: empty on a first Init, the former nodes
    // on a repeated one.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollViewTabs = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewTabs"));
    ScrollViewList = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewList"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonBack"));
    TitleText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "TitleText"));
}

void ActivitySystem_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(ActivitySystem_UI_GameObjects, Set, 0, obj); }

void ActivitySystem_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(ActivitySystem_UI_GameObjects, Set, 1, objs); }

}  // namespace client
