#pragma once
// The sign-in's messages: the records' push and the collect reply go to SignInModel; the collect
// request goes out.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class SignInMsgProxy : public IMsgProxy {
public:
    SignInMsgProxy();
    void Register() override;
    void SendCheckInGetBonusREQ(uint32_t checkActivityId);
    // A record of another type is ignored; no delay.
    float OnPBCheckInNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBCheckInGetBonusACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
