#pragma once
// The VIP messages: the data push and the reward reply go to the VIP model; the reward request
// goes out from here.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class VIPMsgProxy : public IMsgProxy {
public:
    VIPMsgProxy();
    void Register() override;
    void SendPBVipRewardREQ(uint32_t level);

    // Records of another type, and none, are ignored; both return 0.
    static float OnPBVipDataNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBVipRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
