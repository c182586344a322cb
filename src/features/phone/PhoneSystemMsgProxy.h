#pragma once
// The phone's home screen's own message proxy: it registers no message and sends nothing.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class PhoneSystemMsgProxy : public IMsgProxy {
public:
    PhoneSystemMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(PhoneSystemMsgProxy);
};

}  // namespace client
