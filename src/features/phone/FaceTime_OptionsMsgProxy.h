#pragma once
// The call option view's own message proxy: it registers no message and sends nothing; the
// chosen answer is recorded by the conversation player through FaceTimeMsgProxy.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class FaceTime_OptionsMsgProxy : public IMsgProxy {
public:
    FaceTime_OptionsMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(FaceTime_OptionsMsgProxy);
};

}  // namespace client
