#include "features/makeup/MakeUpMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

MakeUpMsgProxy::MakeUpMsgProxy() { HOTFIX_CTOR(MakeUpMsgProxy, 0); }

void MakeUpMsgProxy::Register() {
    HOTFIX_VOID(MakeUpMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBMakeUpGetACK", handler);
    AddMsgCallBack("PBMakeUpSaveACK", handler);
    AddMsgCallBack("PBAccompanyMakeUpGetACK", handler);
}

float MakeUpMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(MakeUpMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
