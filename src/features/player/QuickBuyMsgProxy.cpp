/*
 * Sends purchase and item-use requests and turns their replies into calls on the quick-buy model.
 * Register has to run before a reply can be handled, since it binds the three reply names to one
 * handler, which then tells the records apart by their dynamic type. The send methods keep no
 * state, so nothing here ties a reply to its request.
 */
#include "features/player/QuickBuyMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/QuickBuyModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

QuickBuyMsgProxy::QuickBuyMsgProxy() { HOTFIX_CTOR(QuickBuyMsgProxy, 0); }

void QuickBuyMsgProxy::Register() {
    HOTFIX_VOID(QuickBuyMsgProxy, Register, 0);
    // The handler captures this, so the proxy has to live as long as the handler can be called.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceiveAck(obj, delayed, param); };
    AddMsgCallBack("PBBuyStaminaACK", handler);
    AddMsgCallBack("PBConsumeStaminaToolACK", handler);
    AddMsgCallBack("PBBuySpiritACK", handler);
}

void QuickBuyMsgProxy::SendBuyStamina() {
    HOTFIX_VOID(QuickBuyMsgProxy, SendBuyStamina, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBBuyStaminaREQ>());
}

void QuickBuyMsgProxy::SendUseItemStamina(int32_t num) {
    HOTFIX_VOID(QuickBuyMsgProxy, SendUseItemStamina, 0, num);
    auto req = std::make_shared<tvrprotocol::PBConsumeStaminaToolREQ>();
    req->num = num;
    SendProtocol(req);
}

void QuickBuyMsgProxy::SendBuySpirit() {
    HOTFIX_VOID(QuickBuyMsgProxy, SendBuySpirit, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBBuySpiritREQ>());
}

float QuickBuyMsgProxy::OnReceiveAck(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_FN(QuickBuyMsgProxy, OnReceiveAck, 0, obj, delayed, param);
    if (!obj) return 0;
    auto model = ModelManager::GetRequired<QuickBuyModel>();
    if (auto stamina = std::dynamic_pointer_cast<tvrprotocol::PBBuyStaminaACK>(obj)) {
        // A reply without its entry counts as none bought today, as an absent count would.
        model->SetBuyTimesStamina(stamina->stamina ? stamina->stamina->today_buy_times : 0);
    } else if (std::dynamic_pointer_cast<tvrprotocol::PBConsumeStaminaToolACK>(obj)) {
        // No field of this reply is read: the model's listeners get key 0 with an empty parameter,
        // and no purchase count is set here.
        model->InvokeDelegates(0, std::any());
    } else if (auto spirit = std::dynamic_pointer_cast<tvrprotocol::PBBuySpiritACK>(obj)) {
        model->SetBuyTimesSpirit(spirit->spirit ? spirit->spirit->today_buy_times : 0);
    }
    return 0;
}

}  // namespace client
