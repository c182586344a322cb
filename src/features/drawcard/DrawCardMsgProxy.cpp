#include "features/drawcard/DrawCardMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

DrawCardMsgProxy::DrawCardMsgProxy() { HOTFIX_CTOR(DrawCardMsgProxy, 0); }

void DrawCardMsgProxy::Register() {
    HOTFIX_VOID(DrawCardMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBShopDrawDataNOTIFY", handler);
    AddMsgCallBack("PBShopDrawACK", handler);
    AddMsgCallBack("PBShopDrawRewardACK", handler);
}

float DrawCardMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(DrawCardMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
