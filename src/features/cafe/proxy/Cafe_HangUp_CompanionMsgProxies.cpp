/*
 * Fills in three message proxies whose bodies do nothing beyond their hotfix hook. Since Register
 * adds no callbacks, no message reaches OnReceiveACK through it, and a direct call returns 0
 * whatever the payload is. The Send methods build no request, so calling them puts nothing on the
 * network.
 */
#include "features/cafe/proxy/Cafe_HangUp_CompanionMsgProxies.h"

#include "core/Hotfix.h"

namespace client {

Cafe_HangUp_ChooseMsgProxy::Cafe_HangUp_ChooseMsgProxy() { HOTFIX_CTOR(Cafe_HangUp_ChooseMsgProxy, 0); }

// A message that this proxy is to handle would need its AddMsgCallBack call here and a body in
// OnReceiveACK.
void Cafe_HangUp_ChooseMsgProxy::Register() { HOTFIX_VOID(Cafe_HangUp_ChooseMsgProxy, Register, 0); }

void Cafe_HangUp_ChooseMsgProxy::Send() { HOTFIX_VOID(Cafe_HangUp_ChooseMsgProxy, Send, 0); }

float Cafe_HangUp_ChooseMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Cafe_HangUp_ChooseMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

// Unlike the other two proxies, this one has no Send.
Cafe_HangUp_MakeMsgProxy::Cafe_HangUp_MakeMsgProxy() { HOTFIX_CTOR(Cafe_HangUp_MakeMsgProxy, 0); }

void Cafe_HangUp_MakeMsgProxy::Register() { HOTFIX_VOID(Cafe_HangUp_MakeMsgProxy, Register, 0); }

float Cafe_HangUp_MakeMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Cafe_HangUp_MakeMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

Cafe_HangUp_FinishMsgProxy::Cafe_HangUp_FinishMsgProxy() { HOTFIX_CTOR(Cafe_HangUp_FinishMsgProxy, 0); }

void Cafe_HangUp_FinishMsgProxy::Register() { HOTFIX_VOID(Cafe_HangUp_FinishMsgProxy, Register, 0); }

void Cafe_HangUp_FinishMsgProxy::Send() { HOTFIX_VOID(Cafe_HangUp_FinishMsgProxy, Send, 0); }

float Cafe_HangUp_FinishMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(Cafe_HangUp_FinishMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
