/*
 * Supplies the contacts list's message proxy with methods that contain only their hook lines.
 * OnReceiveACK also returns a fixed 0, whatever the message, the delayed flag or the parameter.
 */
#include "features/phone/Contacts_MainListMsgProxy.h"

namespace client {

Contacts_MainListMsgProxy::Contacts_MainListMsgProxy() { HOTFIX_CTOR(Contacts_MainListMsgProxy, 0); }

void Contacts_MainListMsgProxy::Register() { HOTFIX_VOID(Contacts_MainListMsgProxy, Register, 0); }

void Contacts_MainListMsgProxy::Send() { HOTFIX_VOID(Contacts_MainListMsgProxy, Send, 0); }

float Contacts_MainListMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Contacts_MainListMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(Contacts_MainListMsgProxy, Send);

}  // namespace client
