/*
 * Resolves the view's nodes by name in one pass at construction and keeps them as references that
 * other code reads directly. Most lookups start at the root; the text and the image of an answer
 * button are searched below that button instead. A root that is not alive ends the pass before the
 * first lookup.
 */
#include "features/phone/Message_Conversation_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

// The constructor runs Init itself, so a new binding needs no further call before its fields are
// read.
Message_Conversation_UI_GameObjects::Message_Conversation_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Message_Conversation_UI_GameObjects, 0, root);
}

void Message_Conversation_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Message_Conversation_UI_GameObjects, Init, 0, root);
    // A dead root is logged and the fields declared by this class stay as they were: empty on a
    // new object, the earlier nodes if Init is called again on a bound one.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    ScrollViewConversation = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewConversation"));
    Input = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Input"));
    InputField = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "InputField"));
    InputFieldText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "InputFieldText"));
    ButtonSend = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonSend"));
    ButtonEmoji = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonEmoji"));
    OptionsNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "OptionsNode"));
    // The three answer buttons use the same child names, "Text" and "Image_love", so a search from
    // the root could not tell one button's children from another's. Each button must be bound
    // before its children, because its reference is where their search starts. For button 2,
    // "Text" is looked up below ButtonOption2, not below the root.
    ButtonOption1 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonOption1"));
    ButtonOption1_Text = engine::Ref<engine::GameObject>(Global::GetGameObject(ButtonOption1.get(), "Text"));
    ButtonOption1_Image_love = engine::Ref<engine::GameObject>(Global::GetGameObject(ButtonOption1.get(), "Image_love"));
    ButtonOption2 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonOption2"));
    ButtonOption2_Text = engine::Ref<engine::GameObject>(Global::GetGameObject(ButtonOption2.get(), "Text"));
    ButtonOption2_Image_love = engine::Ref<engine::GameObject>(Global::GetGameObject(ButtonOption2.get(), "Image_love"));
    ButtonOption3 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonOption3"));
    ButtonOption3_Text = engine::Ref<engine::GameObject>(Global::GetGameObject(ButtonOption3.get(), "Text"));
    ButtonOption3_Image_love = engine::Ref<engine::GameObject>(Global::GetGameObject(ButtonOption3.get(), "Image_love"));
    HeadIcon = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadIcon"));
    NameText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NameText"));
    ResetButton = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ResetButton"));
    ButtonRed = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonRed"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonBack"));
    HeadNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "HeadNode"));
    IndividualNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "IndividualNode"));
}

// Apart from the hotfix macro the body is empty, so the fields keep what Init gave them. The
// overload for a list behaves the same way.
void Message_Conversation_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Message_Conversation_UI_GameObjects, Set, 0, obj); }

void Message_Conversation_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Message_Conversation_UI_GameObjects, Set, 1, objs); }

}  // namespace client
