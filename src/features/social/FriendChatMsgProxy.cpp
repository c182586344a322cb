#include "features/social/FriendChatMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

FriendChatMsgProxy::FriendChatMsgProxy() { HOTFIX_CTOR(FriendChatMsgProxy, 0); }

void FriendChatMsgProxy::Register() {
    HOTFIX_VOID(FriendChatMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBChatGetRecordACK", handler);
    AddMsgCallBack("PBChatMsgNOTIFY", handler);
    AddMsgCallBack("PBChatSendACK", handler);
    AddMsgCallBack("PBChatGetTimeACK", handler);
    AddMsgCallBack("PBChatMsgReadACK", handler);
}

float FriendChatMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FriendChatMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
