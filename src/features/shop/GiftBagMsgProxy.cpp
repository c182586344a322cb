/*
 * Connects the gift-group messages with GiftBagModel. Register binds two incoming message names to
 * handlers that cast the record and pass it on, and the send method builds the claim request. No
 * group state is kept here.
 */
#include "features/shop/GiftBagMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/GiftBagModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

GiftBagMsgProxy::GiftBagMsgProxy() { HOTFIX_CTOR(GiftBagMsgProxy, 0); }

void GiftBagMsgProxy::Register() {
    HOTFIX_VOID(GiftBagMsgProxy, Register, 0);
    // The name is the key for incoming messages, so it has to match the message type the handler
    // casts to. The lambda holds a bare this.
    AddMsgCallBack("PBGiftBagNOTIFY", [this](const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed,
                                             const std::any& param) { return OnPBGiftBagNOTIFY(msg, delayed, param); });
    AddMsgCallBack("PBGiftBagGetACK", [this](const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed,
                                             const std::any& param) { return OnPBGiftBagGetACK(msg, delayed, param); });
}

// The request names only the group, not the gift. The checks for a known group and an open window
// are made in GiftBagModel::SendPBGiftBagGetREQ, so callers should go through that.
void GiftBagMsgProxy::SendPBGiftBagGetREQ(uint32_t groupid) {
    HOTFIX_VOID(GiftBagMsgProxy, SendPBGiftBagGetREQ, 0, groupid);
    auto req = std::make_shared<tvrprotocol::PBGiftBagGetREQ>();
    req->groupId = groupid;
    SendProtocol(req);
}

float GiftBagMsgProxy::OnPBGiftBagNOTIFY(const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any& param) {
    HOTFIX_FN(GiftBagMsgProxy, OnPBGiftBagNOTIFY, 0, msg, delayed, param);
    // A null message fails the cast as well and does not reach the model.
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBGiftBagNOTIFY>(msg))
        ModelManager::GetRequired<GiftBagModel>()->OnPBGiftBagNOTIFY(notify);
    return 0;
}

float GiftBagMsgProxy::OnPBGiftBagGetACK(const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any& param) {
    HOTFIX_FN(GiftBagMsgProxy, OnPBGiftBagGetACK, 0, msg, delayed, param);
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBGiftBagGetACK>(msg))
        ModelManager::GetRequired<GiftBagModel>()->OnPBGiftBagGetACK(ack);
    return 0;
}

}  // namespace client
