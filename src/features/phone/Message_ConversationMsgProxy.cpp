/*
 * Fills the proxy's place for the message thread view with methods that hold nothing beyond their
 * hotfix hooks. Register and Send do no work of their own, and OnReceiveACK ends in 0 without
 * reading the message.
 */
#include "features/phone/Message_ConversationMsgProxy.h"

namespace client {

Message_ConversationMsgProxy::Message_ConversationMsgProxy() { HOTFIX_CTOR(Message_ConversationMsgProxy, 0); }

void Message_ConversationMsgProxy::Register() { HOTFIX_VOID(Message_ConversationMsgProxy, Register, 0); }

void Message_ConversationMsgProxy::Send() { HOTFIX_VOID(Message_ConversationMsgProxy, Send, 0); }

float Message_ConversationMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Message_ConversationMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(Message_ConversationMsgProxy, Send);

}  // namespace client
