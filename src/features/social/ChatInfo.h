#pragma once
// One line of a friend conversation (a message or a time title), shared by reference between the
// chat model, the chat view and its bubble list; the view writes the measured text size into it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace client {

enum class ChatFromType : int32_t { player = 0, otherPlayer = 1, timeTitle = 2 };

struct ChatInfo {
    // The message text, or the formatted time of a time title.
    std::string content;
    // 0: not measured yet.
    float textHeight = 0;
    float textWidth = 0;
    // Seconds since 1970-01-01 UTC.
    uint32_t timestamp = 0;
    // Empty for a time title.
    std::string speakerUid;
    ChatFromType chatFromType = ChatFromType::player;
    // The server's read flag, kept and not shown.
    bool isRead = false;
};

// A conversation's record; nothing fills it yet.
struct FriendChatInfoRecord {
    std::string friendUid;
    uint32_t lastTimestamp = 0;
    std::vector<std::shared_ptr<ChatInfo>> chatInfos;
};

}  // namespace client
