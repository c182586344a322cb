/*
 * Supplies the message proxy for a view whose reply arrives as its Init parameter, so the handler
 * body leaves its message unread and returns 0.
 */
#include "features/stage/StageQuickFinshMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

StageQuickFinshMsgProxy::StageQuickFinshMsgProxy() { HOTFIX_CTOR(StageQuickFinshMsgProxy, 0); }

void StageQuickFinshMsgProxy::Register() { HOTFIX_VOID(StageQuickFinshMsgProxy, Register, 0); }

float StageQuickFinshMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(StageQuickFinshMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
