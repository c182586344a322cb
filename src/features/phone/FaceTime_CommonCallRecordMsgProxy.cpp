/*
 * Gives the voice call a message proxy that carries no traffic; registering, sending and receiving
 * do nothing past their hotfix lines.
 */
#include "features/phone/FaceTime_CommonCallRecordMsgProxy.h"

namespace client {

FaceTime_CommonCallRecordMsgProxy::FaceTime_CommonCallRecordMsgProxy() { HOTFIX_CTOR(FaceTime_CommonCallRecordMsgProxy, 0); }

void FaceTime_CommonCallRecordMsgProxy::Register() { HOTFIX_VOID(FaceTime_CommonCallRecordMsgProxy, Register, 0); }

void FaceTime_CommonCallRecordMsgProxy::Send() { HOTFIX_VOID(FaceTime_CommonCallRecordMsgProxy, Send, 0); }

float FaceTime_CommonCallRecordMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTime_CommonCallRecordMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    // Neither the message nor its type is examined, so null gives the same 0.
    return 0;
}

HOTFIX_EXPOSE(FaceTime_CommonCallRecordMsgProxy, Send);

}  // namespace client
