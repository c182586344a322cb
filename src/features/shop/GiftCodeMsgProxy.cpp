/*
 * Carries the gift code exchange over the network, wrapping the code in a request and passing the
 * reply to the model. Register ties the handler to the reply's message name, so it must run before
 * a reply can get here. Request and reply are not matched to each other: the handler passes on
 * each exchange reply it receives.
 */
#include "features/shop/GiftCodeMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

GiftCodeMsgProxy::GiftCodeMsgProxy() { HOTFIX_CTOR(GiftCodeMsgProxy, 0); }

void GiftCodeMsgProxy::Register() {
    HOTFIX_VOID(GiftCodeMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnGiftCodeExchangeACK(obj, delayed, param); };
    AddMsgCallBack("PBGiftCodeExchangeACK", handler);
}

void GiftCodeMsgProxy::SendGiftCodeExchangeREQ(const std::string& code) {
    HOTFIX_VOID(GiftCodeMsgProxy, SendGiftCodeExchangeREQ, 0, code);
    auto req = std::make_shared<tvrprotocol::PBGiftCodeExchangeREQ>();
    req->code = code;
    SendProtocol(req);
}

float GiftCodeMsgProxy::OnGiftCodeExchangeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(GiftCodeMsgProxy, OnGiftCodeExchangeACK, 0, obj, delayed, param);
    // The cast gives null both for an empty pointer and for a message of another type, so one test
    // covers both.
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBGiftCodeExchangeACK>(obj);
    if (ack)
        ModelManager::GetRequired<GiftCodeExchangeModel>()->OnGiftCodeExchangeACK(ack);
    else
        Log::LogError("PBGiftCodeExchangeACK is null");
    return 0;
}

}  // namespace client
