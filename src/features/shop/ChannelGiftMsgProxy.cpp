#include "features/shop/ChannelGiftMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

ChannelGiftMsgProxy::ChannelGiftMsgProxy() { HOTFIX_CTOR(ChannelGiftMsgProxy, 0); }

void ChannelGiftMsgProxy::Register() {
    HOTFIX_VOID(ChannelGiftMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBHardCoreGetACK", handler);
    AddMsgCallBack("PBOppoSevenDayBonusGetACK", handler);
    AddMsgCallBack("PBOppoLaunchBonusGetACK", handler);
    AddMsgCallBack("PBOppoVIPBonusGetACK", handler);
    AddMsgCallBack("PBMeiZuDayBonusGetACK", handler);
    AddMsgCallBack("PBMeiZuWeekBonusGetACK", handler);
    AddMsgCallBack("PBMeiZuDepositBonusGetACK", handler);
}

float ChannelGiftMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(ChannelGiftMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
