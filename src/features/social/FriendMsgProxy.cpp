#include "features/social/FriendMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

FriendMsgProxy::FriendMsgProxy() { HOTFIX_CTOR(FriendMsgProxy, 0); }

void FriendMsgProxy::Register() {
    HOTFIX_VOID(FriendMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBRequestFriendDataACK", handler);
    AddMsgCallBack("PBFriendOperateACK", handler);
    AddMsgCallBack("PBChatUnreadNONIFY", handler);
    AddMsgCallBack("PBFriendApplyListNOTIFY", handler);
}

float FriendMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FriendMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
