#pragma once
// One message queued on the game socket, with the two numbers that let the server match a
// request resent after a relogin.
#include <cstdint>
#include <memory>

namespace tvrprotocol {
class Message;
}

namespace client {

class CMsgInfo {
public:
    CMsgInfo();

    uint32_t mMsgClientIndex = 0;  // 0: not resent after a relogin
    uint32_t mMsgServerIndex = 0;  // the server index known when queued; 0 when not resent
    std::shared_ptr<tvrprotocol::Message> mProtocol;
    bool mIsLineUp = true;
};

}  // namespace client
