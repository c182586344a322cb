#pragma once
// Every ranking request and reply. A reply goes to the model that owns its ranking group: general
// rankings to the ranking screen's model. Activity rankings are not taken yet (their bonus model
// is not built); their replies are dropped.
#include <cstdint>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class RankMsgProxy : public IMsgProxy {
public:
    RankMsgProxy();
    void Register() override;
    // Each request goes out at once; throttling is the caller's.
    void SendPBRankInfoREQ(uint32_t rankId);
    void SendPBFriendRankREQ(uint32_t rankId);
    void SendPBRankRewardREQ(uint32_t rankId);

    static float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(RankMsgProxy);
};

}  // namespace client
