/*
 * Builds the node binding for a root object, then finds the bubble list on the bound scroll node
 * and initialises it, all within the constructor.
 */
#include "features/phone/Message_Conversation_UIRoot.h"

#include "core/Hotfix.h"
#include "features/phone/MessageListClass.h"

namespace client {

Message_Conversation_UIRoot::Message_Conversation_UIRoot(engine::GameObject* rootObject)
    : mMessage_Conversation_UI_GameObjects(rootObject) {
    // The initialiser list has already run the binding, so the scroll node can be read here. A
    // missing node or component leaves the list reference empty.
    const auto& scroll = mMessage_Conversation_UI_GameObjects.ScrollViewConversation;
    messageListClass = engine::Ref<MessageListClass>(scroll ? scroll->GetComponent<MessageListClass>() : nullptr);
    if (messageListClass) messageListClass->Init();
    HOTFIX_CTOR(Message_Conversation_UIRoot, 0, rootObject);
}

Message_Conversation_UI_GameObjects* Message_Conversation_UIRoot::GetMessage_Conversation_UI_GameObjects() {
    HOTFIX_FN(Message_Conversation_UIRoot, GetMessage_Conversation_UI_GameObjects, 0);
    return &mMessage_Conversation_UI_GameObjects;
}

// Can return null, when the constructor found no list, so check the result.
MessageListClass* Message_Conversation_UIRoot::GetMessageListClass() {
    HOTFIX_FN(Message_Conversation_UIRoot, GetMessageListClass, 0);
    return messageListClass.get();
}

}  // namespace client
