/*
 * Fills the message proxy's interface with methods that do nothing past their hotfix hooks;
 * OnReceiveACK returns 0 without looking at the message, the delay flag or the parameter.
 */
#include "features/phone/FaceTime_OptionsMsgProxy.h"

namespace client {

FaceTime_OptionsMsgProxy::FaceTime_OptionsMsgProxy() { HOTFIX_CTOR(FaceTime_OptionsMsgProxy, 0); }

void FaceTime_OptionsMsgProxy::Register() { HOTFIX_VOID(FaceTime_OptionsMsgProxy, Register, 0); }

void FaceTime_OptionsMsgProxy::Send() { HOTFIX_VOID(FaceTime_OptionsMsgProxy, Send, 0); }

float FaceTime_OptionsMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FaceTime_OptionsMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(FaceTime_OptionsMsgProxy, Send);

}  // namespace client
