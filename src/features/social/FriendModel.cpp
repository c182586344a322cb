#include "features/social/FriendModel.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

FriendModel::FriendModel() { HOTFIX_CTOR(FriendModel, 0); }

void FriendModel::Reset() {
    HOTFIX_VOID(FriendModel, Reset, 0);
    IModel::Reset();
    friendList.clear();
}

void FriendModel::OnPBRequestFriendDataACK(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack) {
    HOTFIX_VOID(FriendModel, OnPBRequestFriendDataACK, 0, ack);
    friendList.clear();
    if (ack)
        for (const auto& f : ack->friendList)
            if (f) friendList.push_back(f);
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshAll));
}

void FriendModel::OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> notify) {
    HOTFIX_VOID(FriendModel, OnPBVisitLikeAddNOTIFY, 0, notify);
    if (!notify) return;
    for (const auto& rec : notify->recs) {
        if (!rec) continue;
        for (const auto& f : friendList)
            if (f->uid == rec->uid) {
                ++f->interviewTimes;
                break;
            }
    }
}

const std::vector<std::shared_ptr<tvrprotocol::PBFriend>>& FriendModel::GetFriendList() {
    HOTFIX_FN(FriendModel, GetFriendList, 0);
    return friendList;
}

std::vector<std::shared_ptr<tvrprotocol::PBFriend>> FriendModel::FriendListCafe() {
    HOTFIX_FN(FriendModel, FriendListCafe, 0);
    auto list = friendList;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->interviewTimes > b->interviewTimes; });
    return list;
}

std::vector<std::shared_ptr<tvrprotocol::PBFriend>> FriendModel::FriendListPray() {
    HOTFIX_FN(FriendModel, FriendListPray, 0);
    auto list = friendList;
    std::stable_partition(list.begin(), list.end(), [](const auto& f) { return f->prayCard != nullptr; });
    return list;
}

HOTFIX_EXPOSE(FriendModel, BaseProxy_Reset, friendList);

}  // namespace client
