/*
 * Finds the nodes of the contacts list by name under one root object and keeps references to them;
 * the constructor runs Init, so an instance is bound as soon as it exists.
 */
#include "features/phone/Contacts_MainList_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Contacts_MainList_UI_GameObjects::Contacts_MainList_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Contacts_MainList_UI_GameObjects, 0, root);
}

void Contacts_MainList_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Contacts_MainList_UI_GameObjects, Init, 0, root);
    // A root that is no longer alive is logged and ends Init early, so no child is searched for
    // under it.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollViewContacts = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewContacts"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonBack"));
}

void Contacts_MainList_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Contacts_MainList_UI_GameObjects, Set, 0, obj); }

void Contacts_MainList_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Contacts_MainList_UI_GameObjects, Set, 1, objs); }

}  // namespace client
