#include "features/tutorial/TutorialMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

TutorialMsgProxy::TutorialMsgProxy() { HOTFIX_CTOR(TutorialMsgProxy, 0); }

void TutorialMsgProxy::Register() {
    HOTFIX_VOID(TutorialMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBSetTutorialOrderACK", handler);
    AddMsgCallBack("PBSetTutorialTriggerStateACK", handler);
}

float TutorialMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(TutorialMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
