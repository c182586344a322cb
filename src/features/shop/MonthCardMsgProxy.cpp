/*
 * Passes the server's month card notice from the message layer to MonthCardModel, once Register
 * has tied the message name to the handler.
 */
#include "features/shop/MonthCardMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/MonthCardModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

MonthCardMsgProxy::MonthCardMsgProxy() { HOTFIX_CTOR(MonthCardMsgProxy, 0); }

void MonthCardMsgProxy::Register() {
    HOTFIX_VOID(MonthCardMsgProxy, Register, 0);
    // The lambda holds a plain this, so the proxy has to outlive its registration.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveACK(obj, delayed, param); };
    AddMsgCallBack("PBMonthCardNotify", handler);
}

float MonthCardMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(MonthCardMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    // The cast gives null for a null or differently typed message. The list is only lent to the
    // model for the call.
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBMonthCardNotify>(obj))
        ModelManager::GetRequired<MonthCardModel>()->OnMonthCardsNotify(&notify->cards);
    return 0;
}

}  // namespace client
