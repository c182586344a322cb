/*
 * Declares the references through which the thread view reaches its nodes. They are filled
 * together when the object is constructed from a root, and are then read as plain public fields.
 */
#pragma once
// Node binding of the message thread view "uiimessage_conversation".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Message_Conversation_UI_GameObjects : public BaseComponent {
public:
    // Explicit, so a bare object pointer is not turned into a binding by accident.
    explicit Message_Conversation_UI_GameObjects(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    // A reference here can be empty, for example after Init was given a dead root, so test it
    // before use.
    engine::Ref<engine::GameObject> ScrollViewConversation;
    engine::Ref<engine::GameObject> Input;
    engine::Ref<engine::GameObject> InputField;
    engine::Ref<engine::GameObject> InputFieldText;
    engine::Ref<engine::GameObject> ButtonSend;
    engine::Ref<engine::GameObject> ButtonEmoji;
    engine::Ref<engine::GameObject> OptionsNode;
    // Each answer button comes as a group of three: the button, its text and its image. The last
    // two are found below their own button, so a renamed button affects the whole group.
    engine::Ref<engine::GameObject> ButtonOption1;
    engine::Ref<engine::GameObject> ButtonOption1_Text;
    engine::Ref<engine::GameObject> ButtonOption1_Image_love;
    engine::Ref<engine::GameObject> ButtonOption2;
    engine::Ref<engine::GameObject> ButtonOption2_Text;
    engine::Ref<engine::GameObject> ButtonOption2_Image_love;
    engine::Ref<engine::GameObject> ButtonOption3;
    engine::Ref<engine::GameObject> ButtonOption3_Text;
    engine::Ref<engine::GameObject> ButtonOption3_Image_love;
    engine::Ref<engine::GameObject> HeadIcon;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> ResetButton;
    engine::Ref<engine::GameObject> ButtonRed;
    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> HeadNode;
    engine::Ref<engine::GameObject> IndividualNode;
};

}  // namespace client
