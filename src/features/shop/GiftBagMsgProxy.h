#pragma once
// The time-limited gift groups: the server's push of the groups and the claim's reply go to
// GiftBagModel; the claim of a group's current gift goes out from here.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class GiftBagMsgProxy : public IMsgProxy {
public:
    GiftBagMsgProxy();
    void Register() override;
    void SendPBGiftBagGetREQ(uint32_t groupid);

    // A record of another type is ignored; both return 0.
    float OnPBGiftBagNOTIFY(const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any& param);
    float OnPBGiftBagGetACK(const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any& param);
};

}  // namespace client
