/*
 * Looks up the scroll node and the background of the new-message list by name and keeps references
 * to them. The constructor calls Init, and the list's root reads the result straight afterwards.
 */
#include "features/phone/UIIMessage_NewList_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

UIIMessage_NewList_UI_GameObjects::UIIMessage_NewList_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(UIIMessage_NewList_UI_GameObjects, 0, root);
}

void UIIMessage_NewList_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(UIIMessage_NewList_UI_GameObjects, Init, 0, root);
    // A null or destroyed root is logged and ends the binding before any lookup.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // Uses the lookup variant without an error log, so a missing node shows up only as an empty
    // reference.
    ScrollView_NormalCircleList = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "ScrollView_NormalCircleList"));
    BG = engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, "BG"));
}

// Neither Set overload does more than call its hotfix hook.
void UIIMessage_NewList_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(UIIMessage_NewList_UI_GameObjects, Set, 0, obj); }

void UIIMessage_NewList_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(UIIMessage_NewList_UI_GameObjects, Set, 1, objs); }

}  // namespace client
