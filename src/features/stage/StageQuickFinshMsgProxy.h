#pragma once
// The message proxy of the quick finish view: it registers and sends nothing.
#include "net/IMsgProxy.h"

namespace client {

class StageQuickFinshMsgProxy : public IMsgProxy {
public:
    StageQuickFinshMsgProxy();
    void Register() override;
    // Always 0: no re-delivery.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
