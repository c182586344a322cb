#include "features/shop/FundMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

FundMsgProxy::FundMsgProxy() { HOTFIX_CTOR(FundMsgProxy, 0); }

void FundMsgProxy::Register() {
    HOTFIX_VOID(FundMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBFundInfoACK", handler);
    AddMsgCallBack("PBFundRewardACK", handler);
    AddMsgCallBack("PBFundInfoNotify", handler);
    AddMsgCallBack("PBFundAddNotify", handler);
}

float FundMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FundMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
