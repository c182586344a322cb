/*
 * Holds references to the contact page's nodes so that other code can use them without searching
 * by name. Contacts_IndividualInfo_UIRoot owns one as a member and reads the two scroll views from
 * it to get the lists.
 */
#pragma once
// Node binding of the contact page "uicontacts_individualinfo".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Contacts_IndividualInfo_UI_GameObjects : public BaseComponent {
public:
    explicit Contacts_IndividualInfo_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Favor;
    engine::Ref<engine::GameObject> MessageNode;
    engine::Ref<engine::GameObject> ConversationsNode;
    engine::Ref<engine::GameObject> InfoNode;
    engine::Ref<engine::GameObject> Toggle_Message;
    engine::Ref<engine::GameObject> Toggle_Conversation;
    engine::Ref<engine::GameObject> Toggle_Info;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> ButtonBack;
    // The prefix names the parent: this is the "Scroll View" under MessageNode, and the next field
    // is the one under ConversationsNode.
    engine::Ref<engine::GameObject> MessageNode_Scroll_View;
    engine::Ref<engine::GameObject> ConversationsNode_Scroll_View;
};

}  // namespace client
