#pragma once
// The companion album's messages: the server's two progress pushes and the reward claim.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class Company_Album_CharactorListMsgProxy : public IMsgProxy {
public:
    Company_Album_CharactorListMsgProxy();
    void Register() override;
    // type: a Company_Album_RewardREQType; typeParam: the tier number, or the place.
    void SendPBCcRewardREQ(uint32_t people, uint32_t type, uint32_t typeParam);

private:
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
