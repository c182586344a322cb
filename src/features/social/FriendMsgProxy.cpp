#include "features/social/FriendMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/base/Time.h"
#include "features/social/FriendModel.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

FriendMsgProxy::FriendMsgProxy() { HOTFIX_CTOR(FriendMsgProxy, 0); }

void FriendMsgProxy::Register() {
    HOTFIX_VOID(FriendMsgProxy, Register, 0);
    AddMsgCallBack("PBRequestFriendDataACK", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                    const std::any& param) { return OnPBRequestFriendDataACK(obj, delayed, param); });
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBFriendOperateACK", handler);
    AddMsgCallBack("PBChatUnreadNONIFY", handler);
    AddMsgCallBack("PBFriendApplyListNOTIFY", handler);
}

void FriendMsgProxy::SendRequestFriendData() {
    HOTFIX_VOID(FriendMsgProxy, SendRequestFriendData, 0);
    const float now = engine::Time::realtimeSinceStartup();
    if (lastRequestTime >= 0.0f && now - lastRequestTime < kFriendDataCacheSeconds) {
        // The answer to the last request is on its way when nothing is kept yet.
        if (friendDataCache) ModelManager::GetRequired<FriendModel>()->OnPBRequestFriendDataACK(friendDataCache);
        return;
    }
    lastRequestTime = now;
    SendProtocol(std::make_shared<tvrprotocol::PBRequestFriendDataREQ>());
}

float FriendMsgProxy::OnPBRequestFriendDataACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param) {
    HOTFIX_FN(FriendMsgProxy, OnPBRequestFriendDataACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBRequestFriendDataACK>(obj);
    if (!ack) return 0;
    friendDataCache = ack;
    ModelManager::GetRequired<FriendModel>()->OnPBRequestFriendDataACK(ack);
    return 0;
}

float FriendMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FriendMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

HOTFIX_EXPOSE(FriendMsgProxy, friendDataCache, lastRequestTime);

}  // namespace client
