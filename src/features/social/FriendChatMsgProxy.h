#pragma once
// The message proxy of the friend chat: the chat requests, and the chat replies and pushes into
// the chat model; a chat message and a read confirmation go on to the friend model as well.
#include <any>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class FriendChatMsgProxy : public IMsgProxy {
public:
    FriendChatMsgProxy();
    void Register() override;

    // Asks for the history of a conversation.
    void SendPBChatGetRecordREQ(const std::string& friendUid);
    void SendPBChatSendREQ(const std::string& content, const std::string& receiverId);
    void SendPBChatMsgReadREQ(const std::string& friendUID);
    void SendPBChatGetTimeREQ();

    static float OnPBChatGetRecordACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBChatMsgNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBChatSendACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBChatGetTimeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBChatMsgReadACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(FriendChatMsgProxy);
};

}  // namespace client
