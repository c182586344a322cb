/*
 * Carries the claim traffic between the gift pages and the model. A page's click handler calls one
 * of the sends, which fills a request and hands it to SendProtocol. The reply comes back through
 * the callback set up in Register and ends in OnReceive, which passes its payload to
 * ChannelGiftModel. The sends do not check whether a claim is allowed; that is left to the caller.
 */
#include "features/shop/ChannelGiftMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ChannelGiftModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

ChannelGiftMsgProxy::ChannelGiftMsgProxy() { HOTFIX_CTOR(ChannelGiftMsgProxy, 0); }

// One handler serves all seven names, since OnReceive tells the replies apart by type and not by
// name. It captures this, so the proxy has to outlive the registrations. A new reply needs both a
// line here and a branch in OnReceive; with only one of them it does not reach the model.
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

void ChannelGiftMsgProxy::SendPBHardCoreGetREQ() {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBHardCoreGetREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBHardCoreGetREQ>());
}

void ChannelGiftMsgProxy::SendPBOppoSevenDayBonusGetREQ(int32_t day) {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBOppoSevenDayBonusGetREQ, 0, day);
    auto req = std::make_shared<tvrprotocol::PBOppoSevenDayBonusGetREQ>();
    req->day = day;
    SendProtocol(req);
}

void ChannelGiftMsgProxy::SendPBOppoLaunchBonusGetREQ() {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBOppoLaunchBonusGetREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBOppoLaunchBonusGetREQ>());
}

void ChannelGiftMsgProxy::SendPBOppoVIPBonusGetREQ(int32_t vipLv) {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBOppoVIPBonusGetREQ, 0, vipLv);
    auto req = std::make_shared<tvrprotocol::PBOppoVIPBonusGetREQ>();
    req->vipLv = vipLv;
    SendProtocol(req);
}

// The daily and weekly requests take the same vipLv but are separate message types with separate
// replies, so mixing up the two sends would still compile.
void ChannelGiftMsgProxy::SendPBMeiZuDayBonusGetREQ(int32_t vipLv) {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBMeiZuDayBonusGetREQ, 0, vipLv);
    auto req = std::make_shared<tvrprotocol::PBMeiZuDayBonusGetREQ>();
    req->vipLv = vipLv;
    SendProtocol(req);
}

void ChannelGiftMsgProxy::SendPBMeiZuWeekBonusGetREQ(int32_t vipLv) {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBMeiZuWeekBonusGetREQ, 0, vipLv);
    auto req = std::make_shared<tvrprotocol::PBMeiZuWeekBonusGetREQ>();
    req->vipLv = vipLv;
    SendProtocol(req);
}

// The request holds a whole number while the model keeps the deposit as a float, so a fraction
// cannot be sent.
void ChannelGiftMsgProxy::SendPBMeiZuDepositBonusGetREQ(int32_t amount) {
    HOTFIX_VOID(ChannelGiftMsgProxy, SendPBMeiZuDepositBonusGetREQ, 0, amount);
    auto req = std::make_shared<tvrprotocol::PBMeiZuDepositBonusGetREQ>();
    req->amount = amount;
    SendProtocol(req);
}

float ChannelGiftMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(ChannelGiftMsgProxy, OnReceive, 0, obj, delayed, param);
    // A null message is dropped before the model is looked up.
    if (!obj) return 0;
    auto model = ModelManager::GetRequired<ChannelGiftModel>();
    // The first cast that succeeds picks the model call; a type without a branch falls through
    // with no effect. The launch reply is tested for its type alone because nothing is read from
    // it.
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBHardCoreGetACK>(obj))
        model->OnPBHardCoreGetACK(ack);
    else if (auto day = std::dynamic_pointer_cast<tvrprotocol::PBOppoSevenDayBonusGetACK>(obj))
        model->OnPBOppoSevenDayBonusGetACK(day->day);
    else if (std::dynamic_pointer_cast<tvrprotocol::PBOppoLaunchBonusGetACK>(obj))
        model->OnPBOppoLaunchBonusGetACK();
    else if (auto vip = std::dynamic_pointer_cast<tvrprotocol::PBOppoVIPBonusGetACK>(obj))
        model->OnPBOppoVIPBonusGetACK(vip->vipLv);
    else if (auto daily = std::dynamic_pointer_cast<tvrprotocol::PBMeiZuDayBonusGetACK>(obj))
        model->OnPBMeiZuDayBonusGetACK(daily->vipLv);
    else if (auto weekly = std::dynamic_pointer_cast<tvrprotocol::PBMeiZuWeekBonusGetACK>(obj))
        model->OnPBMeiZuWeekBonusGetACK(weekly->vipLv);
    else if (auto deposit = std::dynamic_pointer_cast<tvrprotocol::PBMeiZuDepositBonusGetACK>(obj))
        model->OnPBMeiZuDepositBonusGetACK(deposit->amount);
    return 0;
}

}  // namespace client
