/*
 * Takes no part in message traffic: beyond the hotfix hooks, registering and sending do nothing,
 * and OnReceiveACK returns 0 without looking at the message, the delayed flag or the parameter.
 */
#include "features/phone/FaceTime_VideoCallMsgProxy.h"

namespace client {

FaceTime_VideoCallMsgProxy::FaceTime_VideoCallMsgProxy() { HOTFIX_CTOR(FaceTime_VideoCallMsgProxy, 0); }

void FaceTime_VideoCallMsgProxy::Register() { HOTFIX_VOID(FaceTime_VideoCallMsgProxy, Register, 0); }

void FaceTime_VideoCallMsgProxy::Send() { HOTFIX_VOID(FaceTime_VideoCallMsgProxy, Send, 0); }

float FaceTime_VideoCallMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTime_VideoCallMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(FaceTime_VideoCallMsgProxy, Send);

}  // namespace client
