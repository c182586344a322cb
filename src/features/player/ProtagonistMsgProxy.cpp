/*
 * Supplies the message proxy's methods with only their hotfix hooks in the bodies, so without a
 * patch they do no work here.
 */
#include "features/player/ProtagonistMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

ProtagonistMsgProxy::ProtagonistMsgProxy() { HOTFIX_CTOR(ProtagonistMsgProxy, 0); }

void ProtagonistMsgProxy::Register() { HOTFIX_VOID(ProtagonistMsgProxy, Register, 0); }

void ProtagonistMsgProxy::Send() { HOTFIX_VOID(ProtagonistMsgProxy, Send, 0); }

// Ignores the message, the delay flag and the parameter, and answers 0.
float ProtagonistMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_FN(ProtagonistMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
