#include "features/shop/MonthCardMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

MonthCardMsgProxy::MonthCardMsgProxy() { HOTFIX_CTOR(MonthCardMsgProxy, 0); }

void MonthCardMsgProxy::Register() {
    HOTFIX_VOID(MonthCardMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBMonthCardNotify", handler);
}

float MonthCardMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(MonthCardMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
