#include "features/cafe/proxy/FGuestMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

FGuestMsgProxy::FGuestMsgProxy() { HOTFIX_CTOR(FGuestMsgProxy, 0); }

void FGuestMsgProxy::Register() {
    HOTFIX_VOID(FGuestMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBFVisitorInfoListNotify", handler);
    AddMsgCallBack("PBFVisitorUnlockNotify", handler);
    AddMsgCallBack("PBFVisitorCreateNewNotify", handler);
    AddMsgCallBack("PBFVisitorCompleteStoryACK", handler);
    AddMsgCallBack("PBFVisitorMakeOrderACK", handler);
    AddMsgCallBack("PBFVisitorCompleteOrderACK", handler);
    AddMsgCallBack("PBFVisitorUpdateFamNotify", handler);
}

float FGuestMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
