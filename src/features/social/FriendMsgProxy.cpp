/*
 * Passes friend messages between the network and FriendModel. Register ties four message names to
 * static handlers, each of which casts the message to its type, fetches the model and calls the
 * matching method there. The proxy keeps no state of its own: the time of the last request and the
 * kept reply are fields of the model. A kept reply goes through the same handler as a fresh one,
 * so views get the same events either way.
 */
#include "features/social/FriendMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/social/FriendModel.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

FriendMsgProxy::FriendMsgProxy() { HOTFIX_CTOR(FriendMsgProxy, 0); }

// Each name has to go with a handler that casts to the same message type, because a failed cast
// drops the message without a log.
void FriendMsgProxy::Register() {
    HOTFIX_VOID(FriendMsgProxy, Register, 0);
    AddMsgCallBack("PBRequestFriendDataACK", &FriendMsgProxy::OnRequestFriendDataACK);
    AddMsgCallBack("PBFriendOperateACK", &FriendMsgProxy::OnFriendOperateACK);
    AddMsgCallBack("PBChatUnreadNONIFY", &FriendMsgProxy::OnPBChatUnreadNONIFY);
    AddMsgCallBack("PBFriendApplyListNOTIFY", &FriendMsgProxy::OnPBFriendApplyListNOTIFY);
}

void FriendMsgProxy::SendRequestFriendData() {
    HOTFIX_VOID(FriendMsgProxy, SendRequestFriendData, 0);
    auto model = ModelManager::GetRequired<FriendModel>();
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // With a last request at 100, a call at 112 gives a difference of 12 and uses the kept reply,
    // while a call at 113 sends again. The stored time starts at 0, so the first call sends.
    if (now - model->RequestFriendDataTime > kFriendDataThrottleSeconds) {
        // Stamped when sending and not when the reply arrives, so further calls during the wait do
        // not send a second request.
        model->RequestFriendDataTime = now;
        SendProtocol(std::make_shared<tvrprotocol::PBRequestFriendDataREQ>());
        return;
    }
    // Nothing is kept while the first answer is on its way.
    if (model->pBRequestFriendDataACKCache) OnRequestFriendDataACK(model->pBRequestFriendDataACKCache, false, {});
}

void FriendMsgProxy::SendFriendOperate(const std::optional<std::vector<std::string>>& uids,
                                       tvrprotocol::PBFriendOperateType type) {
    HOTFIX_VOID(FriendMsgProxy, SendFriendOperate, 0, uids, type);
    // Only an absent list is an error. SendRecommend passes an empty one, which has to get
    // through.
    if (!uids) {
        Log::LogError("SendFriendOperate Failed, friend ids is null");
        return;
    }
    auto req = std::make_shared<tvrprotocol::PBFriendOperateREQ>();
    req->type = type;
    // The same value goes out with every operation type sent from here.
    req->system_type = 1;
    req->friends = *uids;
    SendProtocol(req);
}

// Reached from the network and, with the kept reply, straight from SendRequestFriendData. A null
// message or one of another type fails the cast and leaves the model as it is.
float FriendMsgProxy::OnRequestFriendDataACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param) {
    HOTFIX_STATIC_FN(FriendMsgProxy, OnRequestFriendDataACK, 0, obj, delayed, param);
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBRequestFriendDataACK>(obj))
        ModelManager::GetRequired<FriendModel>()->OnRefreshFriendAndRequestList(ack);
    return 0;
}

float FriendMsgProxy::OnFriendOperateACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                         const std::any& param) {
    HOTFIX_STATIC_FN(FriendMsgProxy, OnFriendOperateACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBFriendOperateACK>(obj);
    if (!ack) return 0;
    auto model = ModelManager::GetRequired<FriendModel>();
    using T = tvrprotocol::PBFriendOperateType;
    // The reply's own type picks the model method, so no record of the pending request is needed.
    // Error codes are not looked at here; the model's methods for REQUEST and ACCEPT do that.
    switch (ack->type) {
        case T::SEARCH: model->OnFriendSearchResultList(ack); break;
        case T::REQUEST: model->OnAddFriendSelfRequestList(ack); break;
        case T::DELETE: model->OnRemoveFriendList(ack); break;
        case T::ACCEPT: model->OnAcceptFriendRequestList(ack); break;
        case T::REFUSE: model->OnRefuseFriendRequestList(ack); break;
        case T::RECOMMEND: model->OnRefreshFriendRecommendList(ack); break;
        // Adds received applications to the list, whereas REQUEST above reports on an application
        // this player sent.
        case T::APPLY: model->OnAddFriendRequestList(ack); break;
        default: break;  // FORGE, REFRESH and ALLACCEPT are not the client's
    }
    return 0;
}

// Hands the flag on for the time before the model counts unread chat per friend.
float FriendMsgProxy::OnPBChatUnreadNONIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_STATIC_FN(FriendMsgProxy, OnPBChatUnreadNONIFY, 0, obj, delayed, param);
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBChatUnreadNONIFY>(obj))
        ModelManager::GetRequired<FriendModel>()->OnPBChatUnreadNONIFY(notify);
    return 0;
}

// Carries only the number of applications into the red dot flag; the applications themselves come
// with the friend data reply or an APPLY reply.
float FriendMsgProxy::OnPBFriendApplyListNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                const std::any& param) {
    HOTFIX_STATIC_FN(FriendMsgProxy, OnPBFriendApplyListNOTIFY, 0, obj, delayed, param);
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBFriendApplyListNOTIFY>(obj))
        ModelManager::GetRequired<FriendModel>()->OnPBApplyUnreadNONIFY(notify);
    return 0;
}

HOTFIX_EXPOSE(FriendMsgProxy, SendRequestFriendData, SendFriendOperate);

}  // namespace client
