#pragma once
// The protagonist's message proxy: the attributes come with the role record and its property
// notices, so it registers and sends nothing.
#include <any>
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class ProtagonistMsgProxy : public IMsgProxy {
public:
    ProtagonistMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
