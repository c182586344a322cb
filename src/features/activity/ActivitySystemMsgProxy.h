#pragma once
// The activity system's message proxy: the activities exchange no messages with the server.
#include <any>
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class ActivitySystemMsgProxy : public IMsgProxy {
public:
    ActivitySystemMsgProxy();
    // Adds no handler.
    void Register() override;
    // Sends nothing.
    void Send();
    static float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
