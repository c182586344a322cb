#pragma once
// The root of the message thread view: its node binding and the bubble list on
// "ScrollViewConversation", initialised here when there is one.
#include "engine/scene/GameObject.h"
#include "features/phone/Message_Conversation_UI_GameObjects.h"

namespace client {

class MessageListClass;

class Message_Conversation_UIRoot {
public:
    explicit Message_Conversation_UIRoot(engine::GameObject* rootObject);

    Message_Conversation_UI_GameObjects* GetMessage_Conversation_UI_GameObjects();
    MessageListClass* GetMessageListClass();

private:
    Message_Conversation_UI_GameObjects mMessage_Conversation_UI_GameObjects;
    engine::Ref<MessageListClass> messageListClass;
};

}  // namespace client
