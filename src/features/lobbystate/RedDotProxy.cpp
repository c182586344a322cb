/*
 * Subscribes to PBServerEventNOTIFY in Register and passes each message on to the current
 * RedDotModel, keeping no red-dot state of its own.
 */
#include "features/lobbystate/RedDotProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/lobbystate/RedDotModel.h"
#include "protocol/messages/SessionMessages.h"

namespace client {

RedDotProxy::RedDotProxy() { HOTFIX_CTOR(RedDotProxy, 0); }

void RedDotProxy::Register() {
    HOTFIX_VOID(RedDotProxy, Register, 0);
    // The handler captures this as a raw pointer, so the proxy must live as long as the callback
    // stays registered.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return ONServerEventNotify(obj, delayed, param); };
    AddMsgCallBack("PBServerEventNOTIFY", handler);
}

float RedDotProxy::ONServerEventNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(RedDotProxy, ONServerEventNotify, 0, obj, delayed, param);
    // Asked again each time: the models are dropped at every login, the proxies are not.
    m_Model = ModelManager::GetRequired<RedDotModel>();
    // The cast yields null for another message type, which the model ignores.
    m_Model->OnServerEventNOTIFY(std::dynamic_pointer_cast<tvrprotocol::PBServerEventNOTIFY>(obj));
    return 0;
}

}  // namespace client
