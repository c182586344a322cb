#pragma once
// The message proxy of the stage result views: it registers and sends nothing.
#include "net/IMsgProxy.h"

namespace client {

class StageResultMsgProxy : public IMsgProxy {
public:
    StageResultMsgProxy();
    void Register() override;
    // Always 0: no re-delivery.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
