#pragma once
// A received message whose handler asked to be called again later.
#include <any>
#include <memory>
#include <string>

#include "core/ProtocolHandler.h"

namespace client {

class DelayedMessage {
public:
    DelayedMessage();
    // More than 20 seconds waited in all (exactly 20 is not exceeded).
    bool ExceedsMaxDelaySeconds() const;

    OnReceiveProtocol callBack;
    float leftSeconds = 0;
    std::shared_ptr<tvrprotocol::Message> obj;
    std::any param;
    std::string proto;
    float totalSeconds = 0;
};

}  // namespace client
