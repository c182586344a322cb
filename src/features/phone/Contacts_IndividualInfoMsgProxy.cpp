#include "features/phone/Contacts_IndividualInfoMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

Contacts_IndividualInfoMsgProxy::Contacts_IndividualInfoMsgProxy() { HOTFIX_CTOR(Contacts_IndividualInfoMsgProxy, 0); }

void Contacts_IndividualInfoMsgProxy::Register() {
    HOTFIX_VOID(Contacts_IndividualInfoMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBAddFavorNOTIFY", handler);
    AddMsgCallBack("PBFavorNOTIFY", handler);
}

float Contacts_IndividualInfoMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Contacts_IndividualInfoMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
