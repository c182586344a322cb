/*
 * Routes the album's three incoming messages through one handler to the matching model method, and
 * sends reward claims. The proxy keeps no progress itself.
 */
#include "features/dating/Company_Album_CharactorListMsgProxy.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "protocol/messages/ActivityMessages.h"

namespace client {

Company_Album_CharactorListMsgProxy::Company_Album_CharactorListMsgProxy() { HOTFIX_CTOR(Company_Album_CharactorListMsgProxy, 0); }

void Company_Album_CharactorListMsgProxy::Register() {
    HOTFIX_VOID(Company_Album_CharactorListMsgProxy, Register, 0);
    // One handler serves all three names, and the message's dynamic type selects the action later.
    // It captures this, so the proxy has to outlive its registrations.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    AddMsgCallBack("PBCcAllDataNOTIFY", handler);
    AddMsgCallBack("PBCcUpdateNOTIFY", handler);
    AddMsgCallBack("PBCcRewardACK", handler);
}

// Sending changes nothing in the model; the claim is recorded when PBCcRewardACK arrives. The
// model looks up the answer's people value as a people_id, not as a CCPEOPLE row id.
void Company_Album_CharactorListMsgProxy::SendPBCcRewardREQ(uint32_t people, uint32_t type, uint32_t typeParam) {
    HOTFIX_VOID(Company_Album_CharactorListMsgProxy, SendPBCcRewardREQ, 0, people, type, typeParam);
    auto req = std::make_shared<tvrprotocol::PBCcRewardREQ>();
    req->people = people;
    req->type = type;
    req->type_param = typeParam;
    Log::log("people     " + std::to_string(people) + "      type     " + std::to_string(type) + "      type_param     " +
             std::to_string(typeParam));
    SendProtocol(req);
}

float Company_Album_CharactorListMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                        const std::any& param) {
    HOTFIX_FN(Company_Album_CharactorListMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    if (!obj) return 0;
    auto model = ModelManager::GetRequired<Company_Album_CharactorListModel>();
    // The casts are tried in turn and at most one branch runs. A message of another type falls
    // through without effect, and the return value is 0 on each path.
    if (auto all = std::dynamic_pointer_cast<tvrprotocol::PBCcAllDataNOTIFY>(obj)) {
        model->OnPBCcAllDataNOTIFY(all);
    } else if (auto one = std::dynamic_pointer_cast<tvrprotocol::PBCcUpdateNOTIFY>(obj)) {
        model->OnPBCcUpdateNOTIFY(one);
    } else if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBCcRewardACK>(obj)) {
        model->OnPBCcRewardACK(ack);
    }
    return 0;
}

}  // namespace client
