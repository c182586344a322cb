/*
 * Sends the combine request and passes the reply's item on to CardFragmentModel. Register has to
 * run before a reply can be handled, because it ties the message name to the handler.
 */
#include "features/card/CardFragmentMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/card/CardFragmentModel.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

CardFragmentMsgProxy::CardFragmentMsgProxy() { HOTFIX_CTOR(CardFragmentMsgProxy, 0); }

void CardFragmentMsgProxy::Register() {
    HOTFIX_VOID(CardFragmentMsgProxy, Register, 0);
    // The lambda holds a bare this, so the proxy must live as long as the callback can be called.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnCardCompoundACK(obj, delayed, param); };
    AddMsgCallBack("PBCardChipCompoundACK", handler);
}

void CardFragmentMsgProxy::SendCardCompound(uint32_t sid) {
    HOTFIX_VOID(CardFragmentMsgProxy, SendCardCompound, 0, sid);
    auto req = std::make_shared<tvrprotocol::PBCardChipCompoundREQ>();
    req->sid = sid;
    SendProtocol(req);
}

float CardFragmentMsgProxy::OnCardCompoundACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                              const std::any& param) {
    HOTFIX_FN(CardFragmentMsgProxy, OnCardCompoundACK, 0, obj, delayed, param);
    // A null message or one of another type fails the cast and is dropped without touching the
    // model. The item is passed on even when null; the model checks for that.
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBCardChipCompoundACK>(obj))
        ModelManager::GetRequired<CardFragmentModel>()->OnCardCompoundACK(ack->item);
    return 0;
}

}  // namespace client
