#pragma once
// The incoming voice call's own message proxy: it registers no message and sends nothing.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class FaceTime_CommonCallMsgProxy : public IMsgProxy {
public:
    FaceTime_CommonCallMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(FaceTime_CommonCallMsgProxy);
};

}  // namespace client
