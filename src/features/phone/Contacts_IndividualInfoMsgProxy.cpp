/*
 * Registers one handler under both favor message names and picks the model call by the message's
 * actual type, so the name plays no part once a message has arrived.
 */
#include "features/phone/Contacts_IndividualInfoMsgProxy.h"

#include "core/ModelManager.h"
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

Contacts_IndividualInfoMsgProxy::Contacts_IndividualInfoMsgProxy() { HOTFIX_CTOR(Contacts_IndividualInfoMsgProxy, 0); }

void Contacts_IndividualInfoMsgProxy::Register() {
    HOTFIX_VOID(Contacts_IndividualInfoMsgProxy, Register, 0);
    // The handler captures `this`, so the proxy must outlive its registrations.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBAddFavorNOTIFY", handler);
    AddMsgCallBack("PBFavorNOTIFY", handler);
}

void Contacts_IndividualInfoMsgProxy::Send() { HOTFIX_VOID(Contacts_IndividualInfoMsgProxy, Send, 0); }

float Contacts_IndividualInfoMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                 const std::any& param) {
    HOTFIX_FN(Contacts_IndividualInfoMsgProxy, OnReceive, 0, obj, delayed, param);
    // The cast gives null for a null message or another type, so anything but the two favor pushes
    // falls through both branches and is ignored. The gain type is tried first, but the order does
    // not matter for unrelated types.
    if (auto gain = std::dynamic_pointer_cast<tvrprotocol::PBAddFavorNOTIFY>(obj)) {
        ModelManager::GetRequired<Contacts_IndividualInfoModel>()->OnPBAddFavorNOTIFY(gain);
    } else if (auto all = std::dynamic_pointer_cast<tvrprotocol::PBFavorNOTIFY>(obj)) {
        ModelManager::GetRequired<Contacts_IndividualInfoModel>()->OnPBFavorNOTIFY(all);
    }
    return 0;
}

}  // namespace client
