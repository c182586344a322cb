/*
 * Applies the server's friend replies and pushes to the lists, unread counters and red dot flags
 * kept in memory, then tells listeners through InvokeDelegates which part changed. Most handlers
 * change mFriendList or mFriendRequestList first, sort next, rebuild the show list last and only
 * then send the event, so that a listener reads finished lists. The Send methods go out through
 * FriendMsgProxy and touch no list themselves; the reply that comes back does. Unread state has
 * two forms: one flag until isInit is set, and after that a count per uid from which the flag is
 * derived again.
 */
#include "features/social/FriendModel.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

using pb_friend = std::shared_ptr<tvrprotocol::PBFriend>;

// A null record and a record without a uid both give an empty string, so two such records compare
// as the same friend in the sort functions.
std::string FriendUidOf(const pb_friend& f) { return f && f->uid ? *f->uid : std::string(); }

// Fills every {0} of the format, so "{0} / {0}" with "5" becomes "5 / 5".
std::string WithFriendArgument(std::string format, const std::string& arg) {
    // The search goes on behind the inserted text, so an argument that itself contains {0} is not
    // expanded again and the loop ends.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

}  // namespace

FriendModel::FriendModel() { HOTFIX_CTOR(FriendModel, 0); }

// The handlers here skip null records when they fill this list. The reference is writable, so a
// caller that adds to it has to keep that rule: OnRefreshFriendList reads the entries without a
// test.
FriendModel::FriendList_t& FriendModel::FriendList() {
    HOTFIX_FN(FriendModel, FriendList, 0);
    return mFriendList;
}

// Empty until RefreshFriendListShow has run once; afterwards it has the NPC row in front and the
// same shared records as mFriendList behind it.
FriendModel::FriendList_t& FriendModel::FriendListShow() {
    HOTFIX_FN(FriendModel, FriendListShow, 0);
    return mFriendListShow;
}

FriendModel::FriendList_t& FriendModel::FriendRequestList() {
    HOTFIX_FN(FriendModel, FriendRequestList, 0);
    return mFriendRequestList;
}

FriendModel::FriendList_t& FriendModel::FriendRecommendList() {
    HOTFIX_FN(FriendModel, FriendRecommendList, 0);
    return mFriendRecommendList;
}

std::map<std::string, uint32_t>& FriendModel::DictUnreadMsgCount() {
    HOTFIX_FN(FriendModel, DictUnreadMsgCount, 0);
    return mDictUnreadMsgCount;
}

// The result is one member vector that is refilled in place, so iterators and element references
// from an earlier call do not survive the next one.
const FriendModel::FriendList_t& FriendModel::FriendListCafe() {
    HOTFIX_FN(FriendModel, FriendListCafe, 0);
    mFriendListCafe.clear();
    for (const auto& f : mFriendList)
        if (f) mFriendListCafe.push_back(f);
    // The comparator reads interviewTimes without a null test and relies on the filter above.
    // Stability keeps friends with equal visits in the order of mFriendList: visits of 3, 7, 3
    // become 7, 3, 3 with the two threes in their old order.
    std::stable_sort(mFriendListCafe.begin(), mFriendListCafe.end(), [](const pb_friend& a, const pb_friend& b) {
        return FriendUidOf(a) != FriendUidOf(b) && a->interviewTimes > b->interviewTimes;
    });
    return mFriendListCafe;
}

// CompareFriend knows nothing of pray cards, so the friends are split by card first and each part
// is sorted on its own. A friend without a card therefore stays behind all those with one, even
// when online or with unread chat.
const FriendModel::FriendList_t& FriendModel::FriendListPray() {
    HOTFIX_FN(FriendModel, FriendListPray, 0);
    mFriendListPray.clear();
    FriendList_t withCard, without;
    for (const auto& f : mFriendList) {
        if (!f) continue;
        (f->prayCard ? withCard : without).push_back(f);
    }
    SortFriendList(withCard);
    SortFriendList(without);
    mFriendListPray.insert(mFriendListPray.end(), withCard.begin(), withCard.end());
    mFriendListPray.insert(mFriendListPray.end(), without.begin(), without.end());
    return mFriendListPray;
}

// Reads the level anew on each call, so a level gained since the last refresh already counts. Both
// ways out also write MaxFriendsNum, which keeps the field equal to the last value returned.
uint32_t FriendModel::GetMaxFriendsNum() {
    HOTFIX_FN(FriendModel, GetMaxFriendsNum, 0);
    const uint32_t level = ModelManager::GetRequired<UserDataModel>()->GetRoleLevel();
    const tvrtemplate::PLAYERLV* row = TemplateManager::GetInstance()->GetPLAYERLVById(level);
    if (!row) {
        // A level without a row leaves no room for friends rather than unlimited room.
        Log::LogWarning("FriendModel:GetMaxFriendsNum no PLAYERLV row of level " + std::to_string(level));
        MaxFriendsNum = 0;
        return 0;
    }
    MaxFriendsNum = row->friends_max;
    return MaxFriendsNum;
}

bool FriendModel::isFullFriendList() {
    HOTFIX_FN(FriendModel, isFullFriendList, 0);
    // Reaching the limit counts as full: 50 friends with a limit of 50 give true, and a limit of 0
    // makes even an empty list full. The NPC row is not counted, since it is only in
    // mFriendListShow.
    return mFriendList.size() >= GetMaxFriendsNum();
}

// The -1 differs from 0 on purpose of the sort: CompareFriend applies its unread rule only when
// one side has messages and the other has an entry of exactly 0.
int32_t FriendModel::GetUnreadMsgCount(const std::string& uid) {
    HOTFIX_FN(FriendModel, GetUnreadMsgCount, 0, uid);
    auto it = mDictUnreadMsgCount.find(uid);
    return it == mDictUnreadMsgCount.end() ? -1 : static_cast<int32_t>(it->second);
}

// Looks the uid up with find because operator[] would create an entry and turn the -1 of an
// unknown uid into 0. HasUnreadMsg is not updated here; GetHasUnreadMsg works it out again once
// isInit is set.
void FriendModel::ClearUnreadMsgCount(const std::string& uid) {
    HOTFIX_VOID(FriendModel, ClearUnreadMsgCount, 0, uid);
    auto it = mDictUnreadMsgCount.find(uid);
    if (it != mDictUnreadMsgCount.end()) it->second = 0;
}

bool FriendModel::GetHasUnreadMsg() {
    HOTFIX_FN(FriendModel, GetHasUnreadMsg, 0);
    // Before isInit a chat push sets only the flag and counts nothing per friend, so the flag is
    // the answer. Deriving it from the map at that point could lose an unread message.
    if (!isInit) return HasUnreadMsg;
    HasUnreadMsg = std::any_of(mDictUnreadMsgCount.begin(), mDictUnreadMsgCount.end(),
                               [](const auto& entry) { return entry.second != 0; });
    return HasUnreadMsg;
}

// A new application lights the dot by itself, while unread chat also needs IsShowLobbyRedDot.
// While that is false, GetHasUnreadMsg is not called and HasUnreadMsg keeps its last value.
bool FriendModel::GetRedDot() {
    HOTFIX_FN(FriendModel, GetRedDot, 0);
    return (IsShowLobbyRedDot && GetHasUnreadMsg()) || HasNewApply;
}

bool FriendModel::ifSelfRequested(const std::optional<std::string>& uid) {
    HOTFIX_FN(FriendModel, ifSelfRequested, 0, uid);
    if (!uid) return false;
    return std::find(mSelfRequestedList.begin(), mSelfRequestedList.end(), *uid) != mSelfRequestedList.end();
}

// A uid already remembered keeps its place and does not become the newest. That test comes before
// the eviction, since a repeated uid would otherwise push out another one for nothing.
void FriendModel::AddSelfRequested(const std::optional<std::string>& uid) {
    HOTFIX_VOID(FriendModel, AddSelfRequested, 0, uid);
    if (!uid || ifSelfRequested(uid)) return;
    // With the default of 100, the 101st uid removes entry 0 and the size stays at 100. A maximum
    // of 0 or less switches the limit off.
    if (mSelfRequestedListMaxNum > 0 && mSelfRequestedList.size() >= static_cast<size_t>(mSelfRequestedListMaxNum))
        mSelfRequestedList.erase(mSelfRequestedList.begin());
    mSelfRequestedList.push_back(*uid);
}

// The rules run from strongest to weakest: the NPC, unread chat, online, then the later logout.
// The first rule that tells the two apart decides.
int32_t FriendModel::CompareFriend(const pb_friend& a, const pb_friend& b) {
    HOTFIX_FN(FriendModel, CompareFriend, 0, a, b);
    const std::string ua = FriendUidOf(a), ub = FriendUidOf(b);
    // Has to come before the NPC test, so that the NPC row compared with itself gives 0 and not
    // -1.
    if (ua == ub) return 0;
    if (ua == DuVaRovi_UID) return -1;
    if (ub == DuVaRovi_UID) return 1;
    // Only unread against read matters, not the number: 3 against 0 puts a first, but 3 against 5
    // falls through to the online rule. So does 3 against -1, the value for a friend without an
    // entry.
    const int32_t ca = GetUnreadMsgCount(ua), cb = GetUnreadMsgCount(ub);
    if (ca >= 1 && cb == 0) return -1;
    if (ca == 0 && cb > 0) return 1;
    const bool oa = a && a->online, ob = b && b->online;
    if (oa && !ob) return -1;
    if (ob && !oa) return 1;
    // The larger stamp is the more recent logout and goes first, so 2000 comes before 1000. A null
    // record counts as 0 and goes behind any friend with a stamp.
    const uint32_t la = a ? a->last_logout_time : 0, lb = b ? b->last_logout_time : 0;
    if (la > lb) return -1;
    if (la < lb) return 1;
    return 0;
}

// Sorting the show list as a whole keeps the NPC row on top, because CompareFriend puts its uid
// before every other.
void FriendModel::SortFriendList() {
    HOTFIX_VOID(FriendModel, SortFriendList, 0);
    SortFriendList(mFriendList);
    SortFriendList(mFriendListShow);
}

void FriendModel::SortFriendList(FriendList_t& list) {
    HOTFIX_VOID(FriendModel, SortFriendList, 1, list);
    // The order is not a strict weak order once a friend has no unread entry (the unread rule
    // skips it), so an introsort could run past the ends; a merge sort stays inside them.
    std::stable_sort(list.begin(), list.end(), [this](const pb_friend& a, const pb_friend& b) { return CompareFriend(a, b) < 0; });
}

// Entries that are null or have no uid never match, not even when the uid searched for is empty.
bool FriendModel::ContainsFriendNode(const FriendList_t& list, const std::string& uid) {
    HOTFIX_STATIC_FN(FriendModel, ContainsFriendNode, 0, list, uid);
    return std::any_of(list.begin(), list.end(), [&](const pb_friend& f) { return f && f->uid && *f->uid == uid; });
}

// Gives back the shared record itself, not a copy, so a change made through it shows in every list
// that holds the same record. OnPBVisitLikeAddNOTIFY depends on this.
std::shared_ptr<tvrprotocol::PBFriend> FriendModel::GetFriendUserByUid(const std::string& uid, const FriendList_t& list) {
    HOTFIX_STATIC_FN(FriendModel, GetFriendUserByUid, 0, uid, list);
    for (const auto& f : list)
        if (f && f->uid && *f->uid == uid) return f;
    return nullptr;
}

void FriendModel::SetOnlineText(engine::GameObject* text, uint32_t logoutTime, bool isOnline) {
    HOTFIX_STATIC_VOID(FriendModel, SetOnlineText, 0, text, logoutTime, isOnline);
    TextManager* texts = TextManager::GetInstance();
    // The logout time plays no part for a friend who is online.
    if (isOnline) {
        Global::SetItemText(text, texts->GetLocalizationString(608, false));
        return;
    }
    // A logout stamp ahead of the clock reads as just now, not as negative minutes.
    const TimeSpan span = TimeUtil::GetTimeSpanFromTo(logoutTime, TimeUtil::GetUtcNowTimestamp());
    const int64_t seconds = std::max<int64_t>(0, span.totalSeconds);
    // Each unit is rounded down: 7500 seconds are 125 minutes, which is under 1440 and so shows as
    // 2 hours with text 610. At 59 minutes 59 seconds it is still 59 minutes; at exactly 60
    // minutes it turns to 1 hour, and at 1440 minutes to 1 day.
    const int64_t minutes = seconds / 60;
    if (minutes < 60)
        Global::SetItemText(text, WithFriendArgument(texts->GetLocalizationString(609, false), std::to_string(minutes)));
    else if (minutes < 1440)
        Global::SetItemText(text, WithFriendArgument(texts->GetLocalizationString(610, false), std::to_string(minutes / 60)));
    else
        Global::SetItemText(text, WithFriendArgument(texts->GetLocalizationString(611, false), std::to_string(minutes / 1440)));
}

// Compares by uid and not by pointer, so a record from a new reply matches the older record of the
// same friend. A null record is in no list.
bool FriendModel::ContainsFriendNode(const FriendList_t& list, const std::shared_ptr<tvrprotocol::PBFriend>& friendNode) {
    HOTFIX_FN(FriendModel, ContainsFriendNode, 1, list, friendNode);
    if (!friendNode) return false;
    return ContainsFriendNode(list, FriendUidOf(friendNode));
}

// A null record is ignored, which lets the reply handlers pass on entries without testing them
// first.
void FriendModel::RemoveFriendNode(FriendList_t& list, const std::shared_ptr<tvrprotocol::PBFriend>& friendNode) {
    HOTFIX_VOID(FriendModel, RemoveFriendNode, 0, list, friendNode);
    if (!friendNode) return;
    RemoveFriendNode(list, FriendUidOf(friendNode));
}

// Removes the first match only and leaves the list alone when the uid is not in it. Other lists
// that hold the same record keep it.
void FriendModel::RemoveFriendNode(FriendList_t& list, const std::string& uid) {
    HOTFIX_VOID(FriendModel, RemoveFriendNode, 1, list, uid);
    auto it = std::find_if(list.begin(), list.end(), [&](const pb_friend& f) { return f && f->uid && *f->uid == uid; });
    if (it != list.end()) list.erase(it);
}

// Runs for a fresh reply and also when FriendMsgProxy hands the kept one in again. RefreshAll goes
// out last, after the RefreshFriend and RefreshRequest events of the two calls, when both lists
// and MaxFriendsNum are up to date.
void FriendModel::OnRefreshFriendAndRequestList(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack) {
    HOTFIX_VOID(FriendModel, OnRefreshFriendAndRequestList, 0, ack);
    pBRequestFriendDataACKCache = ack;
    OnRefreshFriendList(ack);
    OnRefreshFriendRequestList(ack);
    OnRefreshMaxFriendNum();
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshAll));
}

void FriendModel::OnRefreshFriendList(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack) {
    HOTFIX_VOID(FriendModel, OnRefreshFriendList, 0, ack);
    mFriendList.clear();
    if (ack) {
        for (const auto& f : ack->friendList)
            if (f) mFriendList.push_back(f);
        // The counts of the reply replace those counted locally. Clearing first also drops the
        // entries of people who are no longer friends.
        mDictUnreadMsgCount.clear();
        HasUnreadMsg = false;
        for (const auto& f : mFriendList) {
            mDictUnreadMsgCount[FriendUidOf(f)] = f->unreadChatMsgNum;
            if (f->unreadChatMsgNum != 0) HasUnreadMsg = true;
        }
        // Has to follow the loop above, because CompareFriend reads the unread counters. The show
        // list comes after the sort, since it copies the order of mFriendList.
        SortFriendList();
        RefreshFriendListShow();
    }
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshFriend));
}

// A null reply leaves the list empty and still sends the event. HasNewApply is not changed by a
// refresh.
void FriendModel::OnRefreshFriendRequestList(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack) {
    HOTFIX_VOID(FriendModel, OnRefreshFriendRequestList, 0, ack);
    mFriendRequestList.clear();
    if (ack)
        for (const auto& f : ack->applyList)
            if (f) mFriendRequestList.push_back(f);
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshRequest));
}

void FriendModel::OnRefreshMaxFriendNum() {
    HOTFIX_VOID(FriendModel, OnRefreshMaxFriendNum, 0);
    // Called for its side effect of storing MaxFriendsNum; the result is not needed.
    GetMaxFriendsNum();
}

// Copies the order of mFriendList as it stands, so callers sort before they call this. It sends no
// event; that is left to the caller.
void FriendModel::RefreshFriendListShow() {
    HOTFIX_VOID(FriendModel, RefreshFriendListShow, 0);
    mFriendListShow.clear();
    // A new record with only its uid set. It goes into the show list alone, which keeps the NPC
    // out of the friend limit and out of the cafe and pray lists.
    auto npc = std::make_shared<tvrprotocol::PBFriend>();
    npc->uid = DuVaRovi_UID;
    mFriendListShow.push_back(npc);
    mFriendListShow.insert(mFriendListShow.end(), mFriendList.begin(), mFriendList.end());
}

void FriendModel::OnRefreshFriendRecommendList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnRefreshFriendRecommendList, 0, ack);
    if (!ack || ack->type != tvrprotocol::PBFriendOperateType::RECOMMEND) return;
    // A reply without friends keeps the previous recommendations on the page, yet the event still
    // goes out so that a waiting view gets its answer.
    if (!ack->friends.empty()) {
        mFriendRecommendList.clear();
        for (const auto& f : ack->friends)
            if (f) mFriendRecommendList.push_back(f);
    }
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshRecommend));
}

// Adds to the applications already there, unlike OnRefreshFriendRequestList, which replaces them.
// ApplyReceived needs a reply, while RefreshRequest is sent in either case.
void FriendModel::OnAddFriendRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnAddFriendRequestList, 0, ack);
    if (ack) {
        for (const auto& f : ack->friends)
            if (f) mFriendRequestList.push_back(f);
        if (!ack->friends.empty()) HasNewApply = true;
        InvokeDelegates(static_cast<int32_t>(FriendModelType::ApplyReceived));
    }
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshRequest));
}

void FriendModel::OnRemoveFriendList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnRemoveFriendList, 0, ack);
    // Only the first record of the reply is removed, which fits SendDelete with its one uid per
    // request.
    if (ack && !ack->friends.empty()) {
        RemoveFriendNode(mFriendList, ack->friends.front());
        SortFriendList();
    }
    // The show list is a separate vector, so the removed friend stays visible there until it is
    // rebuilt.
    RefreshFriendListShow();
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshFriend));
}

// Only tells listeners how the request ended and changes no list. Code 0 and kErrorListFull have
// an event each; other codes send none.
void FriendModel::OnAddFriendSelfRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnAddFriendSelfRequestList, 0, ack);
    if (!ack) return;
    if (ack->error_code == 0)
        InvokeDelegates(static_cast<int32_t>(FriendModelType::RequestSended));
    else if (ack->error_code == kErrorListFull)
        InvokeDelegates(static_cast<int32_t>(FriendModelType::RequestRejected_ListFull));
}

void FriendModel::OnFriendSearchResultList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnFriendSearchResultList, 0, ack);
    if (!ack) return;
    // The only event of this model that carries the reply along: search results are not stored
    // here, so a listener has to take them from the argument.
    InvokeDelegates(static_cast<int32_t>(FriendModelType::SearchResult), ack);
}

// On success each record moves from the applications to the friends. On an error code that has a
// row, the message is shown and the applications are refused.
void FriendModel::OnAcceptFriendRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnAcceptFriendRequestList, 0, ack);
    if (ack) {
        if (ack->error_code == 0) {
            for (const auto& f : ack->friends) {
                if (!f) continue;
                RemoveFriendNode(mFriendRequestList, f);
                mFriendList.push_back(f);
                // An entry of 0 makes the new friend known to the unread rule of CompareFriend;
                // without one the count would read as -1 and that rule would be skipped.
                mDictUnreadMsgCount[FriendUidOf(f)] = 0;
            }
        } else if (const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(ack->error_code)) {
            std::string text = TextManager::GetInstance()->GetLocalizationString(row->txt_language_id, false);
            // Without a localized text the box shows the bare error code.
            if (text.empty()) text = std::to_string(ack->error_code);
            MsgBoxOkView::Show(text, {}, true, 49);
            // The server refused the acceptance: the application turns into a refusal.
            for (const auto& f : ack->friends)
                if (f && ContainsFriendNode(mFriendRequestList, f)) SendRequestRefuse(FriendUidOf(f));
        }
        // The accepted friends were added at the end, so they need sorting before the show list
        // copies the order.
        SortFriendList();
    }
    RefreshFriendListShow();
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshFriend));
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshRequest));
}

// The application leaves the list here, when the reply arrives, and not in SendRequestRefuse. Null
// entries are skipped inside RemoveFriendNode.
void FriendModel::OnRefuseFriendRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack) {
    HOTFIX_VOID(FriendModel, OnRefuseFriendRequestList, 0, ack);
    if (ack)
        for (const auto& f : ack->friends) RemoveFriendNode(mFriendRequestList, f);
    InvokeDelegates(static_cast<int32_t>(FriendModelType::RefreshRequest));
}

void FriendModel::OnPBChatMsgNOTIFY(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify) {
    HOTFIX_VOID(FriendModel, OnPBChatMsgNOTIFY, 0, notify);
    if (!notify || !notify->msg || !notify->msg->uid) return;
    if (isInit) {
        const std::string& sender = *notify->msg->uid;
        // A message from someone who is not a friend gets no counter and leaves the flags alone,
        // but listeners still hear of it.
        if (!ContainsFriendNode(mFriendList, sender)) {
            InvokeDelegates(static_cast<int32_t>(FriendModelType::NewMsgReceived));
            return;
        }
        // A friend without an entry starts from 0, so the first message gives 1.
        ++mDictUnreadMsgCount[sender];
    }
    HasUnreadMsg = true;
    IsShowLobbyRedDot = true;
    InvokeDelegates(static_cast<int32_t>(FriendModelType::NewMsgReceived));
}

void FriendModel::OnPBChatMsgReadACK(std::shared_ptr<tvrprotocol::PBChatMsgReadACK> ack) {
    HOTFIX_VOID(FriendModel, OnPBChatMsgReadACK, 0, ack);
    // The friend test also protects the map, since the assignment below would create an entry for
    // a stranger.
    if (!ack || !ack->friendUid || !ContainsFriendNode(mFriendList, *ack->friendUid)) return;
    mDictUnreadMsgCount[*ack->friendUid] = 0;
    InvokeDelegates(static_cast<int32_t>(FriendModelType::ReadAckReceived));
}

// Gives the unread state before isInit is set; after that GetHasUnreadMsg replaces the flag with
// what the counters say. Setting IsShowLobbyRedDot does no harm when nothing is unread, because
// GetRedDot needs both.
void FriendModel::OnPBChatUnreadNONIFY(std::shared_ptr<tvrprotocol::PBChatUnreadNONIFY> notify) {
    HOTFIX_VOID(FriendModel, OnPBChatUnreadNONIFY, 0, notify);
    if (!notify) return;
    HasUnreadMsg = notify->hasUnreadChatMsg;
    IsShowLobbyRedDot = true;
}

void FriendModel::OnPBApplyUnreadNONIFY(std::shared_ptr<tvrprotocol::PBFriendApplyListNOTIFY> notify) {
    HOTFIX_VOID(FriendModel, OnPBApplyUnreadNONIFY, 0, notify);
    if (!notify) return;
    // A count of 0 puts the flag out again.
    HasNewApply = notify->num > 0;
}

void FriendModel::OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> notify) {
    HOTFIX_VOID(FriendModel, OnPBVisitLikeAddNOTIFY, 0, notify);
    if (!notify) return;
    for (const auto& rec : notify->recs) {
        if (!rec || !rec->uid) continue;
        // Each record adds one visit, so two records of the same uid add 2. FriendListCafe sorts
        // by the new number on its next read, as no event is sent here.
        if (auto f = GetFriendUserByUid(*rec->uid, mFriendList)) ++f->interviewTimes;
    }
}

void FriendModel::SendRecommend() {
    HOTFIX_VOID(FriendModel, SendRecommend, 0);
    // A recommendation has no target, so the uid list is empty. The proxy rejects only an absent
    // list and sends this one.
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::vector<std::string>{},
                                                                      tvrprotocol::PBFriendOperateType::RECOMMEND);
}

// The answer reaches OnFriendSearchResultList and goes on to listeners as SearchResult.
void FriendModel::SendSearch(const std::string& uid) {
    HOTFIX_VOID(FriendModel, SendSearch, 0, uid);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::vector<std::string>{uid},
                                                                      tvrprotocol::PBFriendOperateType::SEARCH);
}

void FriendModel::SendSelfRequest(const std::string& uid) {
    HOTFIX_VOID(FriendModel, SendSelfRequest, 0, uid);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::vector<std::string>{uid},
                                                                      tvrprotocol::PBFriendOperateType::REQUEST);
}

// The friend stays in the lists until the DELETE reply reaches OnRemoveFriendList.
void FriendModel::SendDelete(const std::string& uid) {
    HOTFIX_VOID(FriendModel, SendDelete, 0, uid);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::vector<std::string>{uid},
                                                                      tvrprotocol::PBFriendOperateType::DELETE);
}

// Success and refusal by the server both come back through OnAcceptFriendRequestList, which tells
// them apart by error_code.
void FriendModel::SendRequestAccept(const std::string& uid) {
    HOTFIX_VOID(FriendModel, SendRequestAccept, 0, uid);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::vector<std::string>{uid},
                                                                      tvrprotocol::PBFriendOperateType::ACCEPT);
}

// Also called from OnAcceptFriendRequestList, for applications that the server would not let the
// player accept.
void FriendModel::SendRequestRefuse(const std::string& uid) {
    HOTFIX_VOID(FriendModel, SendRequestRefuse, 0, uid);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::vector<std::string>{uid},
                                                                      tvrprotocol::PBFriendOperateType::REFUSE);
}

// Private fields are listed by name next to public ones, so renaming a field means changing it
// here too.
HOTFIX_EXPOSE(FriendModel, isInit, HasNewApply, RequestFriendDataTime, pBRequestFriendDataACKCache, MaxFriendsNum,
              HasUnreadMsg, IsShowLobbyRedDot, mFriendList, mFriendListShow, mFriendListCafe, mFriendListPray,
              mFriendRequestList, mFriendRecommendList, mSelfRequestedList, mSelfRequestedListMaxNum, mDictUnreadMsgCount);

}  // namespace client
