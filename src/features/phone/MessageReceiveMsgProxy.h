#pragma once
// The incoming message banner's own message proxy: it registers no message and sends nothing.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class MessageReceiveMsgProxy : public IMsgProxy {
public:
    MessageReceiveMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(MessageReceiveMsgProxy);
};

}  // namespace client
