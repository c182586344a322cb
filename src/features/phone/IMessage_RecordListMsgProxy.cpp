/*
 * Fills in the proxy interface with bodies that hold nothing but the hotfix line.
 */
#include "features/phone/IMessage_RecordListMsgProxy.h"

namespace client {

IMessage_RecordListMsgProxy::IMessage_RecordListMsgProxy() { HOTFIX_CTOR(IMessage_RecordListMsgProxy, 0); }

void IMessage_RecordListMsgProxy::Register() { HOTFIX_VOID(IMessage_RecordListMsgProxy, Register, 0); }

void IMessage_RecordListMsgProxy::Send() { HOTFIX_VOID(IMessage_RecordListMsgProxy, Send, 0); }

float IMessage_RecordListMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(IMessage_RecordListMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    // The result is 0 for every message; the arguments are not read outside the hotfix line.
    return 0;
}

HOTFIX_EXPOSE(IMessage_RecordListMsgProxy, Send);

}  // namespace client
