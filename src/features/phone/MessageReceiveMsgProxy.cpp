/*
 * Gives the banner a message proxy whose methods hold nothing beyond their hotfix hooks. Register
 * and Send have no work of their own, and OnReceiveACK ends in 0 whatever message it is handed.
 */
#include "features/phone/MessageReceiveMsgProxy.h"

namespace client {

MessageReceiveMsgProxy::MessageReceiveMsgProxy() { HOTFIX_CTOR(MessageReceiveMsgProxy, 0); }

void MessageReceiveMsgProxy::Register() { HOTFIX_VOID(MessageReceiveMsgProxy, Register, 0); }

void MessageReceiveMsgProxy::Send() { HOTFIX_VOID(MessageReceiveMsgProxy, Send, 0); }

float MessageReceiveMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(MessageReceiveMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(MessageReceiveMsgProxy, Send);

}  // namespace client
