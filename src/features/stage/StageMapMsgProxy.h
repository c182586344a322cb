#pragma once
// The message proxy of the 2D chapter map: it registers and sends nothing (the chest claim goes
// through TollgateMsgProxy).
#include "net/IMsgProxy.h"

namespace client {

class StageMapMsgProxy : public IMsgProxy {
public:
    StageMapMsgProxy();
    void Register() override;
    // Always 0: no re-delivery.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
