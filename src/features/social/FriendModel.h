#pragma once
// The player's friends: the friend list with its NPC row first for the friend page, the
// applications received, the recommendations, the requests sent from the recommendation page,
// the unread chat per friend, the friend limit of the player's level and the friend red dot.
// The server owns all of it; the lists change only when a reply or a push arrives.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IModel.h"

namespace engine {
class GameObject;
}

namespace tvrprotocol {
struct PBFriend;
struct PBRequestFriendDataACK;
struct PBFriendOperateACK;
struct PBFriendApplyListNOTIFY;
struct PBChatMsgNOTIFY;
struct PBChatMsgReadACK;
struct PBChatUnreadNONIFY;
struct PBVisitRecAddNOTIFY;
}  // namespace tvrprotocol

namespace client {

enum class FriendModelType : int32_t {
    RefreshAll = 0,
    RefreshFriend = 1,
    RefreshRequest = 2,
    RefreshRecommend = 3,
    RefreshMaxNum = 4,
    SearchResult = 5,
    RequestSended = 6,
    RequestRejected_ListFull = 7,
    ApplyReceived = 8,
    NewMsgReceived = 9,
    ReadAckReceived = 10,
};

class FriendModel : public IModel {
public:
    using FriendList_t = std::vector<std::shared_ptr<tvrprotocol::PBFriend>>;

    // The uid of the fixed NPC row at the top of the friend page.
    static constexpr const char* DuVaRovi_UID = "DUVAROVI";
    // The ACCEPT error has a code of its own for a full friend list.
    static constexpr uint32_t kErrorListFull = 323;

    FriendModel();

    // ---- the live containers (never replaced, so a view that took one sees later changes)
    FriendList_t& FriendList();
    FriendList_t& FriendListShow();
    FriendList_t& FriendRequestList();
    FriendList_t& FriendRecommendList();
    std::map<std::string, uint32_t>& DictUnreadMsgCount();
    // Refilled on every read: most visits first.
    const FriendList_t& FriendListCafe();
    // Refilled on every read: friends with a pray card first, each part in the friend order.
    const FriendList_t& FriendListPray();

    // The friends_max of the PLAYERLV row of the player's level; also kept in MaxFriendsNum.
    uint32_t GetMaxFriendsNum();
    bool isFullFriendList();
    // -1 for a uid without an entry.
    int32_t GetUnreadMsgCount(const std::string& uid);
    void ClearUnreadMsgCount(const std::string& uid);
    bool GetHasUnreadMsg();
    bool GetRedDot();
    bool ifSelfRequested(const std::optional<std::string>& uid);
    // Remembers at most mSelfRequestedListMaxNum uids; the oldest goes first.
    void AddSelfRequested(const std::optional<std::string>& uid);
    void SortFriendList();
    void SortFriendList(FriendList_t& list);

    static bool ContainsFriendNode(const FriendList_t& list, const std::string& uid);
    static std::shared_ptr<tvrprotocol::PBFriend> GetFriendUserByUid(const std::string& uid, const FriendList_t& list);
    // Online, or how long ago the friend logged out (minutes, hours or days).
    static void SetOnlineText(engine::GameObject* text, uint32_t logoutTime, bool isOnline);
    bool ContainsFriendNode(const FriendList_t& list, const std::shared_ptr<tvrprotocol::PBFriend>& friendNode);
    void RemoveFriendNode(FriendList_t& list, const std::shared_ptr<tvrprotocol::PBFriend>& friendNode);
    void RemoveFriendNode(FriendList_t& list, const std::string& uid);

    // ---- replies and pushes
    void OnRefreshFriendAndRequestList(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack);
    void OnRefreshFriendList(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack);
    void OnRefreshFriendRequestList(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack);
    void OnRefreshMaxFriendNum();
    void RefreshFriendListShow();
    void OnRefreshFriendRecommendList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnAddFriendRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnRemoveFriendList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnAddFriendSelfRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnFriendSearchResultList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnAcceptFriendRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnRefuseFriendRequestList(std::shared_ptr<tvrprotocol::PBFriendOperateACK> ack);
    void OnPBChatMsgNOTIFY(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify);
    void OnPBChatMsgReadACK(std::shared_ptr<tvrprotocol::PBChatMsgReadACK> ack);
    void OnPBChatUnreadNONIFY(std::shared_ptr<tvrprotocol::PBChatUnreadNONIFY> notify);
    void OnPBApplyUnreadNONIFY(std::shared_ptr<tvrprotocol::PBFriendApplyListNOTIFY> notify);
    void OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> notify);

    // ---- friend operations, through the friend proxy
    void SendRecommend();
    void SendSearch(const std::string& uid);
    void SendSelfRequest(const std::string& uid);
    void SendDelete(const std::string& uid);
    void SendRequestAccept(const std::string& uid);
    void SendRequestRefuse(const std::string& uid);

    // Set by the friend list view when it handles RefreshAll; from then on unread chat is
    // counted per friend.
    bool isInit = false;
    bool HasNewApply = false;
    // Server time of the last friend data request sent, and the last reply handled.
    int64_t RequestFriendDataTime = 0;
    std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> pBRequestFriendDataACKCache;
    uint32_t MaxFriendsNum = 0;
    bool HasUnreadMsg = false;
    bool IsShowLobbyRedDot = false;

    HOTFIX_EXPOSED(FriendModel);

private:
    // Negative: a first; the friend page's order.
    int32_t CompareFriend(const std::shared_ptr<tvrprotocol::PBFriend>& a, const std::shared_ptr<tvrprotocol::PBFriend>& b);

    FriendList_t mFriendList;
    FriendList_t mFriendListShow;
    FriendList_t mFriendListCafe;
    FriendList_t mFriendListPray;
    FriendList_t mFriendRequestList;
    FriendList_t mFriendRecommendList;
    std::vector<std::string> mSelfRequestedList;
    int32_t mSelfRequestedListMaxNum = 100;
    std::map<std::string, uint32_t> mDictUnreadMsgCount;
};

}  // namespace client
