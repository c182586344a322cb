/*
 * Fills in the message proxy interface for a call without traffic of its own; Register, Send and
 * OnReceiveACK do nothing past their hotfix lines.
 */
#include "features/phone/FaceTime_CommonCallMsgProxy.h"

namespace client {

FaceTime_CommonCallMsgProxy::FaceTime_CommonCallMsgProxy() { HOTFIX_CTOR(FaceTime_CommonCallMsgProxy, 0); }

void FaceTime_CommonCallMsgProxy::Register() { HOTFIX_VOID(FaceTime_CommonCallMsgProxy, Register, 0); }

void FaceTime_CommonCallMsgProxy::Send() { HOTFIX_VOID(FaceTime_CommonCallMsgProxy, Send, 0); }

float FaceTime_CommonCallMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTime_CommonCallMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    // The message is not looked at, so the result is 0 even for null.
    return 0;
}

HOTFIX_EXPOSE(FaceTime_CommonCallMsgProxy, Send);

}  // namespace client
