/*
 * Passes two incoming rebate records to the rebate model and sends the claim request. The handlers
 * are static and look the model up at each call, so they need no proxy object. Sending a claim
 * changes nothing locally; the model hears of it from the reply.
 */
#include "features/player/RebateMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/RebateModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

RebateMsgProxy::RebateMsgProxy() { HOTFIX_CTOR(RebateMsgProxy, 0); }

void RebateMsgProxy::Register() {
    HOTFIX_VOID(RebateMsgProxy, Register, 0);
    AddMsgCallBack("PBRebateDataNOTIFY", &RebateMsgProxy::OnPBRebateDataNOTIFY);
    AddMsgCallBack("PBGetRebateACK", &RebateMsgProxy::OnPBGetRebateACK);
}

void RebateMsgProxy::SendPBGetRebateREQ() {
    HOTFIX_VOID(RebateMsgProxy, SendPBGetRebateREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBGetRebateREQ>());
}

float RebateMsgProxy::OnPBRebateDataNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_STATIC_FN(RebateMsgProxy, OnPBRebateDataNOTIFY, 0, obj, delayed, param);
    // Casting an empty pointer gives an empty pointer, so this one test covers both a missing
    // record and one of another type.
    if (auto data = std::dynamic_pointer_cast<tvrprotocol::PBRebateDataNOTIFY>(obj))
        ModelManager::GetRequired<RebateModel>()->OnPBRebateDataNOTIFY(data->paid_yuanbao);
    return 0;
}

float RebateMsgProxy::OnPBGetRebateACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) {
    HOTFIX_STATIC_FN(RebateMsgProxy, OnPBGetRebateACK, 0, obj, delayed, param);
    // An amount of 0 is forwarded like any other.
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBGetRebateACK>(obj))
        ModelManager::GetRequired<RebateModel>()->OnGetRebateACK(ack->get_yuanbao);
    return 0;
}

}  // namespace client
