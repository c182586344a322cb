/*
 * Sends the tutorial's progress to the server, with one request for the current order and one for
 * a trigger's state, and binds a handler to the reply of each. Register connects both reply names
 * to OnReceive, which returns 0 and changes nothing, so the client's own state never waits for the
 * server's answer.
 */
#include "features/tutorial/TutorialMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "protocol/messages/CardMessages.h"

namespace client {

TutorialMsgProxy::TutorialMsgProxy() { HOTFIX_CTOR(TutorialMsgProxy, 0); }

void TutorialMsgProxy::Register() {
    HOTFIX_VOID(TutorialMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBSetTutorialOrderACK", handler);
    AddMsgCallBack("PBSetTutorialTriggerStateACK", handler);
}

void TutorialMsgProxy::SendMsgSetTutorialOrder(int32_t order) {
    HOTFIX_VOID(TutorialMsgProxy, SendMsgSetTutorialOrder, 0, order);
    auto req = std::make_shared<tvrprotocol::PBSetTutorialOrderREQ>();
    req->cur_order = order;
    SendProtocol(req);
}

void TutorialMsgProxy::SendMsgSetTutorialTriggerState(uint32_t triggerId, TutorialTriggerState state) {
    HOTFIX_VOID(TutorialMsgProxy, SendMsgSetTutorialTriggerState, 0, triggerId, state);
    auto req = std::make_shared<tvrprotocol::PBSetTutorialTriggerStateREQ>();
    req->data = std::make_shared<tvrprotocol::PBTutorialTriggerState>();
    req->data->trigger_id = triggerId;
    // The enum's number is what goes into the message, so renumbering TutorialTriggerState would
    // change what the server receives.
    req->data->trigger_state = static_cast<uint32_t>(state);
    SendProtocol(req);
}

float TutorialMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TutorialMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
