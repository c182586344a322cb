/*
 * Ties the contacts list's nodes to its list component: the constructor looks both up once, and
 * the getters hand out plain pointers that this object keeps owning or referencing.
 */
#include "features/phone/Contacts_MainList_UIRoot.h"

#include "core/Hotfix.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

NormalCircleList* ContactsListOn(const engine::Ref<engine::GameObject>& node) { return node ? node->GetComponent<NormalCircleList>() : nullptr; }

}  // namespace

Contacts_MainList_UIRoot::Contacts_MainList_UIRoot(engine::GameObject* rootObject) : mContacts_MainList_UI_GameObjects(rootObject) {
    // The initializer list has already bound the nodes, so ScrollViewContacts can be used here.
    // Without that node the list reference stays null.
    normalCircleList = engine::Ref<NormalCircleList>(ContactsListOn(mContacts_MainList_UI_GameObjects.ScrollViewContacts));
    HOTFIX_CTOR(Contacts_MainList_UIRoot, 0, rootObject);
}

Contacts_MainList_UI_GameObjects* Contacts_MainList_UIRoot::GetContacts_MainList_UI_GameObjects() {
    HOTFIX_FN(Contacts_MainList_UIRoot, GetContacts_MainList_UI_GameObjects, 0);
    return &mContacts_MainList_UI_GameObjects;
}

NormalCircleList* Contacts_MainList_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(Contacts_MainList_UIRoot, GetNormalCircleList, 0);
    return normalCircleList.get();
}

}  // namespace client
