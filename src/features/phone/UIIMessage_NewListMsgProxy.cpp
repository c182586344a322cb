/*
 * Gives the list a message proxy whose methods contain little more than their hotfix hooks.
 */
#include "features/phone/UIIMessage_NewListMsgProxy.h"

namespace client {

UIIMessage_NewListMsgProxy::UIIMessage_NewListMsgProxy() { HOTFIX_CTOR(UIIMessage_NewListMsgProxy, 0); }

void UIIMessage_NewListMsgProxy::Register() { HOTFIX_VOID(UIIMessage_NewListMsgProxy, Register, 0); }

void UIIMessage_NewListMsgProxy::Send() { HOTFIX_VOID(UIIMessage_NewListMsgProxy, Send, 0); }

// Reads none of its arguments and returns 0 whatever the message, the delayed flag or the
// parameter.
float UIIMessage_NewListMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(UIIMessage_NewListMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(UIIMessage_NewListMsgProxy, Send);

}  // namespace client
