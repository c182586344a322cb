#pragma once
// NetManager's sending: numbered requests (kept until acknowledged, resent after a relogin) and
// unnumbered ones (the handshake, the heartbeat), handed to the game socket's queue.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/NetManager.h"

namespace client {

class NetManager::Sender {
public:
    explicit Sender(NetManager& net);
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // Both counters 0 and the resend list empty: a new authentication, or the machine cleared.
    void Clear();
    // The numbers in a received envelope's header: false when its server index was seen already
    // (the envelope is to be dropped); otherwise the requests it acknowledges leave the list.
    bool Acknowledge(uint32_t serverIndex, uint32_t clientIndex);

    // The bodies of NetManager's steps of the same names.
    void _SendMsg(std::shared_ptr<tvrprotocol::Message> protocol, bool isLineUp);
    void _SendToClientSocket(std::shared_ptr<CMsgInfo> msgInfo);
    void ReSendLineUpList();
    std::vector<std::shared_ptr<CMsgInfo>> GetLineUpList() { return mListLineUpSendMsg; }
    uint32_t GetMsgClientIndex() const { return mMsgClientIndex; }
    uint32_t GetMsgServerIndex() const { return mMsgServerIndex; }

private:
    NetManager& mNet;
    std::vector<std::shared_ptr<CMsgInfo>> mListLineUpSendMsg;
    uint32_t mMsgClientIndex = 0;
    uint32_t mMsgServerIndex = 0;
};

}  // namespace client
