/*
 * Connects the friend chat models with the network. Outgoing calls fill a request and hand it to
 * SendProtocol without waiting; the answers arrive later at the static handlers that Register
 * binds by message name. The handlers keep no state: they cast the generic message to its concrete
 * type and pass it to FriendChatModel, FriendModel or both.
 */
#include "features/social/FriendChatMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/social/FriendChatModel.h"
#include "features/social/FriendModel.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

FriendChatMsgProxy::FriendChatMsgProxy() { HOTFIX_CTOR(FriendChatMsgProxy, 0); }

// Binds the message names to their handlers. The name must match the type its handler casts to,
// because a mismatch makes the cast yield null and the message is dropped without a sign.
void FriendChatMsgProxy::Register() {
    HOTFIX_VOID(FriendChatMsgProxy, Register, 0);
    AddMsgCallBack("PBChatGetRecordACK", &FriendChatMsgProxy::OnPBChatGetRecordACK);
    AddMsgCallBack("PBChatMsgNOTIFY", &FriendChatMsgProxy::OnPBChatMsgNOTIFY);
    AddMsgCallBack("PBChatSendACK", &FriendChatMsgProxy::OnPBChatSendACK);
    AddMsgCallBack("PBChatGetTimeACK", &FriendChatMsgProxy::OnPBChatGetTimeACK);
    AddMsgCallBack("PBChatMsgReadACK", &FriendChatMsgProxy::OnPBChatMsgReadACK);
}

// Asks for a friend's whole history. The answer replaces the cached conversation, and it also
// creates the entry without which FriendChatModel does not store pushed messages from that friend.
void FriendChatMsgProxy::SendPBChatGetRecordREQ(const std::string& friendUid) {
    HOTFIX_VOID(FriendChatMsgProxy, SendPBChatGetRecordREQ, 0, friendUid);
    auto req = std::make_shared<tvrprotocol::PBChatGetRecordREQ>();
    req->friendUid = friendUid;
    SendProtocol(req);
}

// Adds nothing to the conversation itself: the line appears when PBChatSendACK comes back with the
// success code and FriendChatModel files it.
void FriendChatMsgProxy::SendPBChatSendREQ(const std::string& content, const std::string& receiverId) {
    HOTFIX_VOID(FriendChatMsgProxy, SendPBChatSendREQ, 0, content, receiverId);
    auto req = std::make_shared<tvrprotocol::PBChatSendREQ>();
    req->content = content;
    req->receiverId = receiverId;
    SendProtocol(req);
}

// FriendChatModel::SendPBChatGetRecordREQ calls this after checking that a conversation is open
// and its uid is a friend's; no such check is made here.
void FriendChatMsgProxy::SendPBChatMsgReadREQ(const std::string& friendUID) {
    HOTFIX_VOID(FriendChatMsgProxy, SendPBChatMsgReadREQ, 0, friendUID);
    auto req = std::make_shared<tvrprotocol::PBChatMsgReadREQ>();
    req->friendUid = friendUID;
    SendProtocol(req);
}

void FriendChatMsgProxy::SendPBChatGetTimeREQ() {
    HOTFIX_VOID(FriendChatMsgProxy, SendPBChatGetTimeREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBChatGetTimeREQ>());
}

float FriendChatMsgProxy::OnPBChatGetRecordACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param) {
    HOTFIX_STATIC_FN(FriendChatMsgProxy, OnPBChatGetRecordACK, 0, obj, delayed, param);
    // The cast gives null for an empty pointer or another message type, and the model is then left
    // alone. The other casting handlers rely on the same test.
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBChatGetRecordACK>(obj))
        ModelManager::GetRequired<FriendChatModel>()->OnPBChatGetRecordACK(ack);
    return 0;
}

float FriendChatMsgProxy::OnPBChatMsgNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                            const std::any& param) {
    HOTFIX_STATIC_FN(FriendChatMsgProxy, OnPBChatMsgNOTIFY, 0, obj, delayed, param);
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBChatMsgNOTIFY>(obj)) {
        // Both models get the same message object. The chat model goes first, so the row is stored
        // and its listeners have run before the friend model handles the message.
        ModelManager::GetRequired<FriendChatModel>()->OnPBChatMsgNOTIFY(notify);
        ModelManager::GetRequired<FriendModel>()->OnPBChatMsgNOTIFY(notify);
    }
    return 0;
}

float FriendChatMsgProxy::OnPBChatSendACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param) {
    HOTFIX_STATIC_FN(FriendChatMsgProxy, OnPBChatSendACK, 0, obj, delayed, param);
    // The result code is not looked at here; success, ban and failure are told apart in the model.
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBChatSendACK>(obj))
        ModelManager::GetRequired<FriendChatModel>()->OnPBChatSendACK(ack);
    return 0;
}

float FriendChatMsgProxy::OnPBChatGetTimeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param) {
    HOTFIX_STATIC_FN(FriendChatMsgProxy, OnPBChatGetTimeACK, 0, obj, delayed, param);
    return 0;  // accepted and dropped: no operation reads the chat times
}

float FriendChatMsgProxy::OnPBChatMsgReadACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param) {
    HOTFIX_STATIC_FN(FriendChatMsgProxy, OnPBChatMsgReadACK, 0, obj, delayed, param);
    // Goes to FriendModel alone: the cached rows in FriendChatModel are not touched when the
    // server confirms a read.
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBChatMsgReadACK>(obj))
        ModelManager::GetRequired<FriendModel>()->OnPBChatMsgReadACK(ack);
    return 0;
}

HOTFIX_EXPOSE(FriendChatMsgProxy, SendPBChatGetRecordREQ, SendPBChatSendREQ, SendPBChatMsgReadREQ, SendPBChatGetTimeREQ);

}  // namespace client
