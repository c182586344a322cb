/*
 * Fills in the message proxy with bodies that hold only their hotfix hook; OnReceiveACK returns 0
 * whatever the message, the delayed flag or the parameter.
 */
#include "features/phone/PhoneSystemMsgProxy.h"

namespace client {

PhoneSystemMsgProxy::PhoneSystemMsgProxy() { HOTFIX_CTOR(PhoneSystemMsgProxy, 0); }

void PhoneSystemMsgProxy::Register() { HOTFIX_VOID(PhoneSystemMsgProxy, Register, 0); }

void PhoneSystemMsgProxy::Send() { HOTFIX_VOID(PhoneSystemMsgProxy, Send, 0); }

float PhoneSystemMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(PhoneSystemMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(PhoneSystemMsgProxy, Send);

}  // namespace client
