#pragma once
// One-to-one chat with friends: the conversations opened since login, oldest line first, with a
// time title before the first line, after more than 10 minutes of silence and after more than 15
// minutes since the last title; the new-message sound; the read mark of the open conversation.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IModel.h"
#include "features/social/ChatInfo.h"

namespace tvrprotocol {
struct PBChatGetRecordACK;
struct PBChatMsgNOTIFY;
struct PBChatSendACK;
struct PBChatMsg;
struct PBChatTime;
}  // namespace tvrprotocol

namespace client {

enum class ChatNetMsgType : int32_t {
    SendChatError = 0,
    SendChatSucceed = 1,
    ReceiveChat = 2,
    ReceiveFriendChats = 3,
    FriendChatTimeACK = 4,
    RefreshChatFriend = 5,
    RefreshChatHiht = 6,
    GetStrangerData = 7,
};

class FriendChatModel : public IModel {
public:
    using ChatList = std::vector<std::shared_ptr<ChatInfo>>;

    // Send answers: stored, banned from chat, failed.
    static constexpr uint32_t kSendOk = 0;
    static constexpr uint32_t kSendBanned = 268;
    static constexpr uint32_t kSendFailed = 300;
    // GLOBAL row of the views that silence the new-message sound, and the SOUND row of it.
    static constexpr uint32_t kSilentViewsGlobalId = 103;
    static constexpr uint32_t kNewMessageSoundId = 22;

    FriendChatModel();

    // The cached conversations by friend uid; an entry's list is never replaced, only refilled.
    std::map<std::string, ChatList>& FriendChat();
    std::shared_ptr<ChatInfo> ChatInfoSendBuffer();

    void OnPBChatGetRecordACK(std::shared_ptr<tvrprotocol::PBChatGetRecordACK> ack);
    ChatList SetChatInfo(std::shared_ptr<tvrprotocol::PBChatGetRecordACK> ack);
    void OnPBChatMsgNOTIFY(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify);
    void PlaySoundOnPBChatMsgNOTIFY(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify);
    std::shared_ptr<ChatInfo> SetChatInfo(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify);
    void OnPBChatSendACK(std::shared_ptr<tvrprotocol::PBChatSendACK> ack);
    bool isSelf(const std::string& uid);
    void SetLastChatTime(const std::string& friendUid, uint32_t time);
    // Sets the row's kind and appends a time title to the list when one is due; the caller
    // appends the row itself.
    void SetNormalChatInfoForFriend(ChatList& chatInfos, const std::shared_ptr<ChatInfo>& chatInfo);
    uint32_t GetLastTime(const ChatList& chatInfos);
    uint32_t GetLastTitleTime(const ChatList& chatInfos);
    // Marks the open conversation read: sends PBChatMsgReadREQ for a friend's open conversation.
    void SendPBChatGetRecordREQ();
    std::string GetCurrentChatFriendId();

    // The friend whose conversation the chat view shows; empty when none.
    std::string CurrentChatUID;

    HOTFIX_EXPOSED(FriendChatModel);

private:
    // A message row of a record: kind and measured size still to come.
    std::shared_ptr<ChatInfo> MakeRow(const tvrprotocol::PBChatMsg& msg);

    std::map<std::string, ChatList> mFriendChat;
    std::shared_ptr<ChatInfo> mChatInfoSendBuffer = std::make_shared<ChatInfo>();
    int32_t mTimestamp = 600;
    int32_t mTimeTitlestamp = 900;
    std::vector<std::shared_ptr<tvrprotocol::PBChatTime>> mFriendChatTimes;
};

}  // namespace client
