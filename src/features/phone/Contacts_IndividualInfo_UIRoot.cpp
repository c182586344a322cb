/*
 * Builds the contact page's node binding from the root object, then picks the list component off
 * each of the two scroll views. The getters hand out what the constructor found and search for
 * nothing again.
 */
#include "features/phone/Contacts_IndividualInfo_UIRoot.h"

#include "core/Hotfix.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A scroll view that was not bound gives a null list instead of a call through an empty reference,
// so users of the list getters must check for null.
NormalCircleList* ContactsInfoListOn(const engine::Ref<engine::GameObject>& node) { return node ? node->GetComponent<NormalCircleList>() : nullptr; }

}  // namespace

Contacts_IndividualInfo_UIRoot::Contacts_IndividualInfo_UIRoot(engine::GameObject* rootObject) : mContacts_IndividualInfo_UI_GameObjects(rootObject) {
    messageNormalCircleList = engine::Ref<NormalCircleList>(ContactsInfoListOn(mContacts_IndividualInfo_UI_GameObjects.MessageNode_Scroll_View));
    conversationNormalCircleList = engine::Ref<NormalCircleList>(ContactsInfoListOn(mContacts_IndividualInfo_UI_GameObjects.ConversationsNode_Scroll_View));
    HOTFIX_CTOR(Contacts_IndividualInfo_UIRoot, 0, rootObject);
}

// The pointer refers to a member of this root, so it must not be deleted or kept beyond the root's
// lifetime.
Contacts_IndividualInfo_UI_GameObjects* Contacts_IndividualInfo_UIRoot::GetContacts_IndividualInfo_UI_GameObjects() {
    HOTFIX_FN(Contacts_IndividualInfo_UIRoot, GetContacts_IndividualInfo_UI_GameObjects, 0);
    return &mContacts_IndividualInfo_UI_GameObjects;
}

NormalCircleList* Contacts_IndividualInfo_UIRoot::GetMessageNormalCircleList() {
    HOTFIX_FN(Contacts_IndividualInfo_UIRoot, GetMessageNormalCircleList, 0);
    return messageNormalCircleList.get();
}

NormalCircleList* Contacts_IndividualInfo_UIRoot::GetConversationNormalCircleList() {
    HOTFIX_FN(Contacts_IndividualInfo_UIRoot, GetConversationNormalCircleList, 0);
    return conversationNormalCircleList.get();
}

}  // namespace client
