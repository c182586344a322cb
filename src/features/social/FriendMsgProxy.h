#pragma once
// The message proxy of the friends: the handlers of the 4 record types the server sends for them.
// Stand-in (docs/stand-ins.md): the friend data request with its 12-second cache and its reply
// into the friend model; the other records are taken and dropped.
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace tvrprotocol {
struct PBRequestFriendDataACK;
}

namespace client {

class FriendMsgProxy : public IMsgProxy {
public:
    // Within this many seconds of the last request sent, the kept reply is used again.
    static constexpr float kFriendDataCacheSeconds = 12.0f;

    FriendMsgProxy();
    void Register() override;

    // Asks for the friend list, or hands the kept reply to the friend model again when the last
    // request went out less than 12 seconds ago.
    void SendRequestFriendData();

    HOTFIX_EXPOSED(FriendMsgProxy);

private:
    float OnPBRequestFriendDataACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    // The records of this proxy no model takes yet.
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> friendDataCache;
    // When the last request went out, on the real-time clock; below 0 before the first.
    float lastRequestTime = -1.0f;
};

}  // namespace client
