#pragma once
// The new-message list's own message proxy: it registers no message and sends nothing.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class UIIMessage_NewListMsgProxy : public IMsgProxy {
public:
    UIIMessage_NewListMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(UIIMessage_NewListMsgProxy);
};

}  // namespace client
