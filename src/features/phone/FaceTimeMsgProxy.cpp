#include "features/phone/FaceTimeMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

FaceTimeMsgProxy::FaceTimeMsgProxy() { HOTFIX_CTOR(FaceTimeMsgProxy, 0); }

void FaceTimeMsgProxy::Register() {
    HOTFIX_VOID(FaceTimeMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBFMRecordsNOTIFY", handler);
    AddMsgCallBack("PBFMAddNOTIFY", handler);
    AddMsgCallBack("PBFMModifyNOTIFY", handler);
    AddMsgCallBack("PBFMChoiceACK", handler);
    AddMsgCallBack("PBFMCompletedACK", handler);
    AddMsgCallBack("PBFMViewACK", handler);
    AddMsgCallBack("PBFMResetACK", handler);
}

float FaceTimeMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTimeMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
