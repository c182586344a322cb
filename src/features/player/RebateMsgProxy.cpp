#include "features/player/RebateMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

RebateMsgProxy::RebateMsgProxy() { HOTFIX_CTOR(RebateMsgProxy, 0); }

void RebateMsgProxy::Register() {
    HOTFIX_VOID(RebateMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBRebateDataNOTIFY", handler);
    AddMsgCallBack("PBGetRebateACK", handler);
}

float RebateMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(RebateMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
