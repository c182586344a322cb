/*
 * Does no work beyond its hotfix hooks: registering and sending have otherwise empty bodies, and
 * OnReceiveACK answers 0 whatever the message, the delayed flag or the parameter holds.
 */
#include "features/phone/FaceTime_RecordListMsgProxy.h"

namespace client {

FaceTime_RecordListMsgProxy::FaceTime_RecordListMsgProxy() { HOTFIX_CTOR(FaceTime_RecordListMsgProxy, 0); }

void FaceTime_RecordListMsgProxy::Register() { HOTFIX_VOID(FaceTime_RecordListMsgProxy, Register, 0); }

void FaceTime_RecordListMsgProxy::Send() { HOTFIX_VOID(FaceTime_RecordListMsgProxy, Send, 0); }

float FaceTime_RecordListMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTime_RecordListMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(FaceTime_RecordListMsgProxy, Send);

}  // namespace client
