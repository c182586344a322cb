#include "features/activity/BonusSystemMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

BonusSystemMsgProxy::BonusSystemMsgProxy() { HOTFIX_CTOR(BonusSystemMsgProxy, 0); }

void BonusSystemMsgProxy::Register() {
    HOTFIX_VOID(BonusSystemMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBActivityInfoNOTIFY", handler);
    AddMsgCallBack("PBBonusRecordNOTIFY", handler);
    AddMsgCallBack("PBBonusMainACK", handler);
}

float BonusSystemMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BonusSystemMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
