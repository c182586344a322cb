/*
 * A message proxy with no handling of its own: registering subscribes to nothing, and an
 * acknowledgement is answered with 0 without acting on it.
 */
#include "features/stage/StageEntryMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

StageEntryMsgProxy::StageEntryMsgProxy() { HOTFIX_CTOR(StageEntryMsgProxy, 0); }

void StageEntryMsgProxy::Register() { HOTFIX_VOID(StageEntryMsgProxy, Register, 0); }

float StageEntryMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(StageEntryMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
