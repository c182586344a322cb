/*
 * Resolves the contact page's nodes by name, most of them from the page's root. The two scroll
 * views are found in a second step, starting from the tab nodes resolved just before. The
 * constructor runs Init, so the references can be read as soon as the object exists.
 */
#include "features/phone/Contacts_IndividualInfo_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Contacts_IndividualInfo_UI_GameObjects::Contacts_IndividualInfo_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Contacts_IndividualInfo_UI_GameObjects, 0, root);
}

void Contacts_IndividualInfo_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Contacts_IndividualInfo_UI_GameObjects, Init, 0, root);
    // Without a live root the method logs and leaves before any assignment, so references from an
    // earlier successful Init are neither cleared nor replaced.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    Favor = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Favor"));
    MessageNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "MessageNode"));
    ConversationsNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ConversationsNode"));
    InfoNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "InfoNode"));
    Toggle_Message = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_Message"));
    Toggle_Conversation = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_Conversation"));
    Toggle_Info = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_Info"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NameText"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadIcon"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonBack"));
    // Both tabs contain a node called "Scroll View", so a search from the root could not tell them
    // apart. Each search starts at its own tab node, which means MessageNode and ConversationsNode
    // must be assigned before these two lines.
    MessageNode_Scroll_View = engine::Ref<engine::GameObject>(Global::GetGameObject(MessageNode.get(), "Scroll View"));
    ConversationsNode_Scroll_View = engine::Ref<engine::GameObject>(Global::GetGameObject(ConversationsNode.get(), "Scroll View"));
}

void Contacts_IndividualInfo_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Contacts_IndividualInfo_UI_GameObjects, Set, 0, obj); }

void Contacts_IndividualInfo_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Contacts_IndividualInfo_UI_GameObjects, Set, 1, objs); }

}  // namespace client
