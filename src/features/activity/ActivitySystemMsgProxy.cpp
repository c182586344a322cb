/*
 * Fills the activity system's place among the message proxies without doing work: Register and
 * Send hold no steps of their own, and OnReceiveACK ignores the message and returns 0.
 */
#include "features/activity/ActivitySystemMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

ActivitySystemMsgProxy::ActivitySystemMsgProxy() { HOTFIX_CTOR(ActivitySystemMsgProxy, 0); }

void ActivitySystemMsgProxy::Register() { HOTFIX_VOID(ActivitySystemMsgProxy, Register, 0); }

void ActivitySystemMsgProxy::Send() { HOTFIX_VOID(ActivitySystemMsgProxy, Send, 0); }

float ActivitySystemMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(ActivitySystemMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
