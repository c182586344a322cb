/*
 * Supplies the near-empty bodies of the chapter map's message proxy: registration adds no handler,
 * and a received message is ignored and answered with 0.
 */
#include "features/stage/StageMapMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

StageMapMsgProxy::StageMapMsgProxy() { HOTFIX_CTOR(StageMapMsgProxy, 0); }

void StageMapMsgProxy::Register() { HOTFIX_VOID(StageMapMsgProxy, Register, 0); }

float StageMapMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(StageMapMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
