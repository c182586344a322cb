#pragma once
// What the network manager keeps per registered message handler.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tvrprotocol {
class Message;
}

namespace client {

// A received record's handler: (record, whether the call is a postponed one, parameter) ->
// seconds after which the record is to be handed over again, 0 for done.
using OnReceiveProtocol =
    std::function<float(const std::shared_ptr<tvrprotocol::Message>& msg, bool isDelayed, const std::any& param)>;

class ProtocolHandler {
public:
    ProtocolHandler();
    OnReceiveProtocol callBack;
    int32_t type = -1;  // key of the record type the handler expects
};

}  // namespace client
