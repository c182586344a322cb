/*
 * Resolves the nodes of the result view by name, starting from the window's root, and keeps
 * references the view reads directly. The constructor runs Init, so no separate call is needed.
 */
#include "features/cafe/views/Cafe_HangUp_Finish_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_HangUp_Finish_UI_GameObjects::Cafe_HangUp_Finish_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Cafe_HangUp_Finish_UI_GameObjects, 0, root);
}

void Cafe_HangUp_Finish_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_HangUp_Finish_UI_GameObjects, Init, 0, root);
    // With a dead root the problem is logged and no reference is set.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ExpNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ExpNode"));
    // ExpNode and LVNode each have a child of this name, so the search starts at the parent, which
    // must be resolved on the line before.
    ExpNode_CountValueText = engine::Ref<engine::GameObject>(Global::GetGameObject(ExpNode.get(), "CountValueText"));
    LVNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LVNode"));
    LVNode_CountValueText = engine::Ref<engine::GameObject>(Global::GetGameObject(LVNode.get(), "CountValueText"));
    BlackBg = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BlackBg"));
    Item = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Item"));
}

void Cafe_HangUp_Finish_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_HangUp_Finish_UI_GameObjects, Set, 0, obj); }

void Cafe_HangUp_Finish_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_HangUp_Finish_UI_GameObjects, Set, 1, objs); }

}  // namespace client
