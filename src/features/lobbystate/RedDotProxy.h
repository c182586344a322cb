#pragma once
// The message proxy of the red dots: hands the server's red-dot pushes to RedDotModel.
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class RedDotModel;

class RedDotProxy : public IMsgProxy {
public:
    RedDotProxy();
    void Register() override;
    // A record of another type reaches the model as missing; handled now, no delay.
    float ONServerEventNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

private:
    std::shared_ptr<RedDotModel> m_Model;
};

}  // namespace client
