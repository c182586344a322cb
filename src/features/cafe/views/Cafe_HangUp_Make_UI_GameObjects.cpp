#include "features/cafe/views/Cafe_HangUp_Make_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_HangUp_Make_UI_GameObjects::Cafe_HangUp_Make_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Cafe_HangUp_Make_UI_GameObjects, 0, root);
}

void Cafe_HangUp_Make_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_HangUp_Make_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollView = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollView"));
}

void Cafe_HangUp_Make_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_HangUp_Make_UI_GameObjects, Set, 0, obj); }

void Cafe_HangUp_Make_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_HangUp_Make_UI_GameObjects, Set, 1, objs); }

}  // namespace client
