/*
 * Links the server's activity exchange messages to the bonus model. Register binds three message
 * names to one static handler, which finds the concrete type by cast and passes the message to the
 * model function made for it. An exchange request goes out through SendPBBonusMainREQ, and its
 * outcome comes back later through that same handler as a PBBonusMainACK.
 */
#include "features/activity/BonusSystemMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/activity/BonusSystemModel.h"
#include "protocol/messages/ActivityMessages.h"

namespace client {

BonusSystemMsgProxy::BonusSystemMsgProxy() { HOTFIX_CTOR(BonusSystemMsgProxy, 0); }

// A new message needs both a line here and a cast branch in OnReceiveACK; with only the first, it
// arrives and is dropped.
void BonusSystemMsgProxy::Register() {
    HOTFIX_VOID(BonusSystemMsgProxy, Register, 0);
    AddMsgCallBack("PBActivityInfoNOTIFY", &BonusSystemMsgProxy::OnReceiveACK);
    AddMsgCallBack("PBBonusRecordNOTIFY", &BonusSystemMsgProxy::OnReceiveACK);
    AddMsgCallBack("PBBonusMainACK", &BonusSystemMsgProxy::OnReceiveACK);
}

void BonusSystemMsgProxy::SendPBBonusMainREQ(uint32_t activity_id, uint32_t main_id, uint32_t bonus_id, uint32_t amount) {
    HOTFIX_VOID(BonusSystemMsgProxy, SendPBBonusMainREQ, 0, activity_id, main_id, bonus_id, amount);
    auto req = std::make_shared<tvrprotocol::PBBonusMainREQ>();
    req->activity_id = activity_id;
    req->main_id = main_id;
    req->bonus_id = bonus_id;
    req->amount = amount;
    SendProtocol(req);
}

float BonusSystemMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(BonusSystemMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto info = std::dynamic_pointer_cast<tvrprotocol::PBActivityInfoNOTIFY>(obj))
        ModelManager::GetRequired<BonusSystemModel>()->PBActivityInfoNOTIFYFunc(info);
    else if (auto record = std::dynamic_pointer_cast<tvrprotocol::PBBonusRecordNOTIFY>(obj))
        ModelManager::GetRequired<BonusSystemModel>()->PBBonusRecordNOTIFYFunc(record);
    else if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBBonusMainACK>(obj))
        ModelManager::GetRequired<BonusSystemModel>()->PBBonusMainACKFunc(ack);
    // The result is 0 on every path, and a message of another type ends here without effect.
    return 0;
}

HOTFIX_EXPOSE(BonusSystemMsgProxy, SendPBBonusMainREQ);

}  // namespace client
