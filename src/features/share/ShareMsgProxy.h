#pragma once
// The share reward: the request after a successful share and its reply.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class ShareMsgProxy : public IMsgProxy {
public:
    ShareMsgProxy();
    void Register() override;
    // Asks for the reward of share content `id`. The server takes the request under the reply's
    // type name, with only `id` set.
    void SendShareAward(uint32_t id);

    // Another record type is ignored. A refused reward shows the result code's text as a tip.
    static float OnShareAwardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
