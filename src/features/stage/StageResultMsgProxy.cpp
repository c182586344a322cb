/*
 * Gives the stage result views a proxy whose methods have no work of their own: the handler
 * returns 0 whatever the message holds.
 */
#include "features/stage/StageResultMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

StageResultMsgProxy::StageResultMsgProxy() { HOTFIX_CTOR(StageResultMsgProxy, 0); }

void StageResultMsgProxy::Register() { HOTFIX_VOID(StageResultMsgProxy, Register, 0); }

float StageResultMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(StageResultMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
