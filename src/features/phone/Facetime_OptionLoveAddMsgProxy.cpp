/*
 * Supplies the proxy's methods with bodies that do no work of their own beyond their hotfix
 * macros. OnReceiveACK leaves the message, the delay flag and the parameter alone, and its own
 * body returns 0 whatever arrives.
 */
#include "features/phone/Facetime_OptionLoveAddMsgProxy.h"

namespace client {

Facetime_OptionLoveAddMsgProxy::Facetime_OptionLoveAddMsgProxy() { HOTFIX_CTOR(Facetime_OptionLoveAddMsgProxy, 0); }

void Facetime_OptionLoveAddMsgProxy::Register() { HOTFIX_VOID(Facetime_OptionLoveAddMsgProxy, Register, 0); }

void Facetime_OptionLoveAddMsgProxy::Send() { HOTFIX_VOID(Facetime_OptionLoveAddMsgProxy, Send, 0); }

float Facetime_OptionLoveAddMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                   const std::any& param) {
    HOTFIX_FN(Facetime_OptionLoveAddMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(Facetime_OptionLoveAddMsgProxy, Send);

}  // namespace client
