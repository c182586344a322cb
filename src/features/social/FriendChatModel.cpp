/*
 * Keeps friend conversations in memory and turns incoming chat messages into rows for the view.
 * Whole histories, pushed messages and send answers take the same path: MakeRow copies the
 * message, SetNormalChatInfoForFriend sets its kind and may append a time title, then the row
 * itself is appended. That order matters, because the title decision compares the new row with the
 * rows already in the list. Listeners are told through InvokeDelegates once the list is up to
 * date. CurrentChatUID steers much of the rest: where a sent line is filed, whether the sound is
 * skipped and whether a read request goes out.
 */
#include "features/social/FriendChatModel.h"

#include <cstdio>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/SoundUtil.h"
#include "core/TimeUtil.h"
#include "features/audio/AudioManager.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendChatMsgProxy.h"
#include "features/social/FriendModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// "{0}" and "{1}" of the text become the arguments in one pass, so a placeholder inside an
// argument (the server's ban reason) stays as it is.
std::string FriendChatModelFormat(const std::string& text, const std::string& arg0, const std::string& arg1) {
    // Since i stays below the size, compare is never called out of range, and near the end it just
    // compares the shorter remainder. With "{0} ({1})", a reason of "see {1}" and a time of 60,
    // the result is "see {1} (60)", because text already copied to out is not scanned again.
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += arg0;
            i += 3;
        } else if (text.compare(i, 3, "{1}") == 0) {
            out += arg1;
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

FriendChatModel::FriendChatModel() { HOTFIX_CTOR(FriendChatModel, 0); }

std::map<std::string, FriendChatModel::ChatList>& FriendChatModel::FriendChat() {
    HOTFIX_FN(FriendChatModel, FriendChat, 0);
    return mFriendChat;
}

std::shared_ptr<ChatInfo> FriendChatModel::ChatInfoSendBuffer() {
    HOTFIX_FN(FriendChatModel, ChatInfoSendBuffer, 0);
    return mChatInfoSendBuffer;
}

std::shared_ptr<ChatInfo> FriendChatModel::MakeRow(const tvrprotocol::PBChatMsg& msg) {
    HOTFIX_FN(FriendChatModel, MakeRow, 0, msg);
    // The kind keeps its default, player, until SetNormalChatInfoForFriend decides it, so a row
    // must go through that method before it is shown. Absent content or uid becomes an empty
    // string.
    auto row = std::make_shared<ChatInfo>();
    row->content = msg.content.value_or("");
    row->speakerUid = msg.uid.value_or("");
    row->timestamp = msg.timestamp;
    row->isRead = msg.isRead;
    row->textHeight = 0;
    return row;
}

void FriendChatModel::OnPBChatGetRecordACK(std::shared_ptr<tvrprotocol::PBChatGetRecordACK> ack) {
    HOTFIX_VOID(FriendChatModel, OnPBChatGetRecordACK, 0, ack);
    if (!ack) return;
    // The rows are built in a separate list first, so titles are worked out from this history
    // alone and not from the lines cached before.
    ChatList rows = SetChatInfo(ack);
    ChatList& list = mFriendChat[ack->friendUid.value_or("")];
    // The list is emptied and refilled in place. Listeners receive its address, and a std::map
    // keeps that address stable while other conversations are added. A history without records
    // leaves an empty list and is still announced.
    list.clear();
    list.insert(list.end(), rows.begin(), rows.end());
    InvokeDelegates(static_cast<int32_t>(ChatNetMsgType::ReceiveFriendChats), &list);
}

FriendChatModel::ChatList FriendChatModel::SetChatInfo(std::shared_ptr<tvrprotocol::PBChatGetRecordACK> ack) {
    HOTFIX_FN(FriendChatModel, SetChatInfo, 0, ack);
    ChatList rows;
    if (!ack) return rows;
    for (const auto& msg : ack->records) {
        if (!msg) continue;
        auto row = MakeRow(*msg);
        // Must come before the push_back: it may append a title, which has to stand above the row,
        // and a row already in the list would be measured against itself, giving a silence of 0
        // seconds.
        SetNormalChatInfoForFriend(rows, row);
        rows.push_back(row);
    }
    return rows;
}

void FriendChatModel::OnPBChatMsgNOTIFY(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify) {
    HOTFIX_VOID(FriendChatModel, OnPBChatMsgNOTIFY, 0, notify);
    if (!notify || !notify->msg) return;
    // Runs before the cache check below, so a message for a conversation that is not cached can
    // still be heard.
    PlaySoundOnPBChatMsgNOTIFY(notify);
    const std::string sender = notify->msg->uid.value_or("");
    // A conversation never opened is fetched whole when the player opens it.
    if (mFriendChat.find(sender) == mFriendChat.end()) return;
    auto row = SetChatInfo(notify);
    // A friend's line arriving in the open conversation is reported as read at once, since the
    // player has it on screen.
    if (row && row->chatFromType == ChatFromType::otherPlayer && sender == CurrentChatUID) SendPBChatGetRecordREQ();
}

void FriendChatModel::PlaySoundOnPBChatMsgNOTIFY(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify) {
    HOTFIX_VOID(FriendChatModel, PlaySoundOnPBChatMsgNOTIFY, 0, notify);
    if (!notify || !notify->msg) return;
    // The open conversation stays silent. For other senders the top view's asset id is checked
    // against the configured list, and one match is enough to suppress the sound.
    if (notify->msg->uid.value_or("") == CurrentChatUID) return;
    if (UILogicView* top = UIManager::GetInstance()->GetTopUILogicView()) {
        const int32_t asset = top->dlgAssetId();
        for (uint32_t silent : TemplateManager::GetInstance()->GetGlobalValueUintList(kSilentViewsGlobalId))
            if (static_cast<int64_t>(silent) == asset) return;
    }
    const tvrtemplate::SOUND* sound = TemplateManager::GetInstance()->GetSoundById(kNewMessageSoundId);
    if (!sound) return;
    if (AudioManager* audio = AudioManager::GetInstance())
        audio->Play(SoundGroupType::Effect, static_cast<int32_t>(sound->assetid), 0, 0, nullptr, {}, {});
}

// Files a pushed message under its sender and returns the row, or null when there is no message.
// The indexing below would create a missing conversation, so OnPBChatMsgNOTIFY checks first that
// one exists; otherwise a single line would pass for the whole history.
std::shared_ptr<ChatInfo> FriendChatModel::SetChatInfo(std::shared_ptr<tvrprotocol::PBChatMsgNOTIFY> notify) {
    HOTFIX_FN(FriendChatModel, SetChatInfo, 1, notify);
    if (!notify || !notify->msg) return nullptr;
    auto row = MakeRow(*notify->msg);
    SetLastChatTime(row->speakerUid, row->timestamp);
    ChatList& list = mFriendChat[row->speakerUid];
    SetNormalChatInfoForFriend(list, row);
    list.push_back(row);
    InvokeDelegates(static_cast<int32_t>(ChatNetMsgType::ReceiveChat));
    return row;
}

void FriendChatModel::OnPBChatSendACK(std::shared_ptr<tvrprotocol::PBChatSendACK> ack) {
    HOTFIX_VOID(FriendChatModel, OnPBChatSendACK, 0, ack);
    if (!ack) return;
    if (ack->code == kSendBanned) {
        // Without ban details or the error text row, the player sees no tip. The text's {0} takes
        // the reason and {1} the time.
        if (!ack->banInfo) return;
        const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(kSendBanned);
        if (!row) return;
        const std::string text = TextManager::GetInstance()->GetLocalizationString(row->txt_language_id, true);
        BubbleTipsModel::Show(FriendChatModelFormat(text, ack->banInfo->reason.value_or(""), std::to_string(ack->banInfo->time)), {});
    } else if (ack->code == kSendOk) {
        // The answer names no receiver: it belongs to the open conversation, and with none open
        // there is nowhere to file it (the history brings it when the conversation opens).
        if (!ack->msg || CurrentChatUID.empty()) return;
        // The row is made from the message in the answer, not from what the player typed, so a
        // sent line enters the list only once the server has accepted it.
        auto row = MakeRow(*ack->msg);
        SetLastChatTime(CurrentChatUID, row->timestamp);
        ChatList& list = mFriendChat[CurrentChatUID];
        SetNormalChatInfoForFriend(list, row);
        list.push_back(row);
        InvokeDelegates(static_cast<int32_t>(ChatNetMsgType::SendChatSucceed));
    } else if (ack->code == kSendFailed) {
        InvokeDelegates(static_cast<int32_t>(ChatNetMsgType::SendChatError));
    }
}

bool FriendChatModel::isSelf(const std::string& uid) {
    HOTFIX_FN(FriendChatModel, isSelf, 0, uid);
    const std::string own = ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
    // While the own uid is still empty nothing counts as self, so a message without a uid is not
    // taken for the player's own.
    return !own.empty() && uid == own;
}

void FriendChatModel::SetLastChatTime(const std::string& friendUid, uint32_t time) {
    HOTFIX_VOID(FriendChatModel, SetLastChatTime, 0, friendUid, time);
    // Only updates entries that already exist; an unknown friend is not added. The time is
    // overwritten even when the new one is older.
    for (const auto& entry : mFriendChatTimes)
        if (entry && entry->uid == friendUid) entry->timestamp = time;
}

void FriendChatModel::SetNormalChatInfoForFriend(ChatList& chatInfos, const std::shared_ptr<ChatInfo>& chatInfo) {
    HOTFIX_VOID(FriendChatModel, SetNormalChatInfoForFriend, 0, chatInfos, chatInfo);
    if (!chatInfo) return;
    chatInfo->chatFromType = isSelf(chatInfo->speakerUid) ? ChatFromType::player : ChatFromType::otherPlayer;
    // An empty list always gets a title, so a conversation opens with one. Otherwise either limit
    // is enough, and both are strict: a silence of exactly 600 seconds adds none. With a title at
    // 1000 and lines at 1000 and 1500, a line at 1950 follows only 450 seconds of silence but is
    // 950 past the title, so it gets a new one.
    bool due = chatInfos.empty();
    if (!due) {
        // Unsigned on purpose: a line older than the last one gets a title too.
        const uint32_t sinceLine = chatInfo->timestamp - GetLastTime(chatInfos);
        // For a last line at 1000 and a new one at 990, the difference wraps to 4294967286, far
        // above both limits. The cast of the limits below keeps the comparison unsigned as well.
        const uint32_t sinceTitle = chatInfo->timestamp - GetLastTitleTime(chatInfos);
        due = sinceLine > static_cast<uint32_t>(mTimestamp) || sinceTitle > static_cast<uint32_t>(mTimeTitlestamp);
    }
    if (!due) return;
    const DateTime local = TimeUtil::UnixTimestampToDateTimeLocal(chatInfo->timestamp);
    const DateTime today = TimeUtil::GetUtcNow();
    // The longer form, such as "2024-01-02 03:04", takes 16 characters and the terminator, so 32
    // bytes leave room to spare.
    char text[32];
    if (local.Year() == today.Year() && local.Month() == today.Month() && local.Day() == today.Day())
        std::snprintf(text, sizeof text, "%02d:%02d", local.Hour(), local.Minute());
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.Year(), local.Month(), local.Day(), local.Hour(),
                      local.Minute());
    // The title takes the time of the line it introduces, so GetLastTitleTime measures the next 15
    // minutes from that line.
    auto title = std::make_shared<ChatInfo>();
    title->content = text;
    title->timestamp = chatInfo->timestamp;
    title->chatFromType = ChatFromType::timeTitle;
    chatInfos.push_back(title);
}

uint32_t FriendChatModel::GetLastTime(const ChatList& chatInfos) {
    HOTFIX_FN(FriendChatModel, GetLastTime, 0, chatInfos);
    // Takes the largest time rather than the last element's, so a late line with an old time does
    // not lower the reference. Titles and null rows are skipped, and with no message the result is
    // 0.
    uint32_t last = 0;
    for (const auto& row : chatInfos)
        if (row && row->chatFromType != ChatFromType::timeTitle && row->timestamp > last) last = row->timestamp;
    return last;
}

uint32_t FriendChatModel::GetLastTitleTime(const ChatList& chatInfos) {
    HOTFIX_FN(FriendChatModel, GetLastTitleTime, 0, chatInfos);
    // With no title in the list this stays 0, which makes the distance to it the full timestamp,
    // so a present-day line then gets a title.
    uint32_t last = 0;
    for (const auto& row : chatInfos)
        if (row && row->chatFromType == ChatFromType::timeTitle && row->timestamp > last) last = row->timestamp;
    return last;
}

void FriendChatModel::SendPBChatGetRecordREQ() {
    HOTFIX_VOID(FriendChatModel, SendPBChatGetRecordREQ, 0);
    // Nothing is sent with no conversation open, or when the open one belongs to someone who is
    // not in the friend list.
    if (CurrentChatUID.empty()) return;
    if (!FriendModel::ContainsFriendNode(ModelManager::GetRequired<FriendModel>()->FriendList(), CurrentChatUID)) return;
    MsgProxyManager::GetRequired<FriendChatMsgProxy>()->SendPBChatMsgReadREQ(CurrentChatUID);
}

std::string FriendChatModel::GetCurrentChatFriendId() {
    HOTFIX_FN(FriendChatModel, GetCurrentChatFriendId, 0);
    return {};
}

HOTFIX_EXPOSE(FriendChatModel, CurrentChatUID, mFriendChat, mChatInfoSendBuffer, mTimestamp, mTimeTitlestamp,
              mFriendChatTimes);

}  // namespace client
