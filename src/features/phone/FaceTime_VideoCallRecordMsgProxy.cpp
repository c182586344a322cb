/*
 * Stands as a proxy without messages: Register and Send run nothing but their hotfix hooks, and
 * OnReceiveACK gives 0 for whatever arrives, so calling any of them changes no state in this
 * class.
 */
#include "features/phone/FaceTime_VideoCallRecordMsgProxy.h"

namespace client {

FaceTime_VideoCallRecordMsgProxy::FaceTime_VideoCallRecordMsgProxy() { HOTFIX_CTOR(FaceTime_VideoCallRecordMsgProxy, 0); }

void FaceTime_VideoCallRecordMsgProxy::Register() { HOTFIX_VOID(FaceTime_VideoCallRecordMsgProxy, Register, 0); }

void FaceTime_VideoCallRecordMsgProxy::Send() { HOTFIX_VOID(FaceTime_VideoCallRecordMsgProxy, Send, 0); }

float FaceTime_VideoCallRecordMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTime_VideoCallRecordMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(FaceTime_VideoCallRecordMsgProxy, Send);

}  // namespace client
