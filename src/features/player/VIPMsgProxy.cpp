/*
 * Routes VIP messages between the network layer and VIPModel. Register ties the two incoming
 * message names to static handlers, which cast the message and pass it to the model; in the other
 * direction the model calls SendPBVipRewardREQ.
 */
#include "features/player/VIPMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/VIPModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

VIPMsgProxy::VIPMsgProxy() { HOTFIX_CTOR(VIPMsgProxy, 0); }

void VIPMsgProxy::Register() {
    HOTFIX_VOID(VIPMsgProxy, Register, 0);
    AddMsgCallBack("PBVipDataNOTIFY", &VIPMsgProxy::OnPBVipDataNOTIFY);
    AddMsgCallBack("PBVipRewardACK", &VIPMsgProxy::OnPBVipRewardACK);
}

// Sends the level as given. The range check sits in VIPModel::SendPBVipRewardREQ, so callers
// should go through the model.
void VIPMsgProxy::SendPBVipRewardREQ(uint32_t level) {
    HOTFIX_VOID(VIPMsgProxy, SendPBVipRewardREQ, 0, level);
    auto req = std::make_shared<tvrprotocol::PBVipRewardREQ>();
    req->level = level;
    SendProtocol(req);
}

float VIPMsgProxy::OnPBVipDataNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_STATIC_FN(VIPMsgProxy, OnPBVipDataNOTIFY, 0, obj, delayed, param);
    // The cast yields an empty pointer for a null or foreign message, and the model is then not
    // even looked up.
    if (auto data = std::dynamic_pointer_cast<tvrprotocol::PBVipDataNOTIFY>(obj))
        ModelManager::GetRequired<VIPModel>()->OnPBVipDataNOTIFY(data);
    return 0;
}

float VIPMsgProxy::OnPBVipRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                    const std::any& param) {
    HOTFIX_STATIC_FN(VIPMsgProxy, OnPBVipRewardACK, 0, obj, delayed, param);
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBVipRewardACK>(obj))
        ModelManager::GetRequired<VIPModel>()->OnPBVipRewardACK(ack);
    return 0;
}

}  // namespace client
