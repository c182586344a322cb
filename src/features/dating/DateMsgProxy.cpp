#include "features/dating/DateMsgProxy.h"

#include <memory>

#include "core/Hotfix.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

DateMsgProxy::DateMsgProxy() { HOTFIX_CTOR(DateMsgProxy, 0); }

void DateMsgProxy::Register() {
    HOTFIX_VOID(DateMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBDateEnterSysACK", handler);
    AddMsgCallBack("PBDateOpenChapterACK", handler);
}

void DateMsgProxy::ReqDateData() {
    HOTFIX_VOID(DateMsgProxy, ReqDateData, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBDateEnterSysREQ>());
}

float DateMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(DateMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
