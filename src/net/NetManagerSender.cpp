/*
 * Numbers outgoing messages and passes them to the game socket, holding each numbered one until
 * the server confirms it. _SendMsg wraps a message and may append it to the resend list;
 * Acknowledge trims that list from the front, and ReSendLineUpList sends what is left again. The
 * client counter numbers requests, while the server counter remembers the newest envelope
 * accepted, so a repeated one can be dropped.
 */
#include "net/NetManagerSender.h"

#include "core/Log.h"
#include "net/NetManagerSession.h"
#include "protocol/messages/SessionMessages.h"

namespace client {

NetManager::Sender::Sender(NetManager& net) : mNet(net) {}

void NetManager::Sender::Clear() {
    mListLineUpSendMsg.clear();
    mMsgClientIndex = 0;
    mMsgServerIndex = 0;
}

// A server index of 0 skips the duplicate check and leaves the counter alone, but its client index
// still trims the list.
bool NetManager::Sender::Acknowledge(uint32_t serverIndex, uint32_t clientIndex) {
    if (serverIndex != 0) {
        if (mMsgServerIndex >= serverIndex) return false;  // already handled
        mMsgServerIndex = serverIndex;
    }
    // Numbers rise along the list, so the last entry not above clientIndex ends the acknowledged
    // run. With 4, 5, 6 queued and clientIndex 5, last is 1 and only 6 stays; with clientIndex 3,
    // last stays at the size and nothing is erased.
    size_t last = mListLineUpSendMsg.size();
    for (size_t i = mListLineUpSendMsg.size(); i-- > 0;)
        if (mListLineUpSendMsg[i]->mMsgClientIndex <= clientIndex) {
            last = i;
            break;
        }
    if (last < mListLineUpSendMsg.size())
        mListLineUpSendMsg.erase(mListLineUpSendMsg.begin(), mListLineUpSendMsg.begin() + static_cast<std::ptrdiff_t>(last + 1));
    return true;
}

void NetManager::Sender::_SendMsg(std::shared_ptr<tvrprotocol::Message> protocol, bool isLineUp) {
    if (!protocol) {
        Log::LogError("=== NetManager:_SendMsg error, protocal is null!");
        return;
    }
    auto info = std::make_shared<CMsgInfo>();
    info->mProtocol = std::move(protocol);
    // A numbered request is listed before the state is looked at, so outside Connecting and Run it
    // waits for a resend, while an unnumbered one is dropped.
    if (isLineUp) {
        info->mMsgClientIndex = ++mMsgClientIndex;
        info->mMsgServerIndex = mMsgServerIndex;
        mListLineUpSendMsg.push_back(info);
    }
    if (mNet.mCurrentState == ENetState::Connecting || mNet.mCurrentState == ENetState::Run) mNet._SendToClientSocket(info);
}

void NetManager::Sender::_SendToClientSocket(std::shared_ptr<CMsgInfo> msgInfo) {
    ClientSocket* socket = mNet.mSession->Socket();
    if (!msgInfo || !socket) return;
    if (sShowMessage.load())
        Log::LogWarning("-><color=#FF4040> *Send*: " + std::string(msgInfo->mProtocol->WireName()) + ", client_idx: " +
                        std::to_string(msgInfo->mMsgClientIndex) + ", server_idx: " +
                        std::to_string(msgInfo->mMsgServerIndex) + "</color>");
    socket->Send(std::move(msgInfo));
}

void NetManager::Sender::ReSendLineUpList() {
    for (const auto& info : mListLineUpSendMsg) {
        if (sShowMessage.load())
            Log::LogWarning("-><color=#FFFF00> RE: " + std::string(info->mProtocol->WireName()) + ", client_idx: " +
                            std::to_string(info->mMsgClientIndex) + ", server_idx: " +
                            std::to_string(info->mMsgServerIndex) + "</color>");
        // The same object goes out again with its first numbers, so the list and the counters do
        // not change.
        mNet._SendToClientSocket(info);
    }
}

}  // namespace client
