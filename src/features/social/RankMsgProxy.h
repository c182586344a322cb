#pragma once
// Every ranking request and reply. A reply goes to the model that owns its ranking group: general
// rankings to the ranking screen's model, activity rankings to the activities' bonus model.
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace tvrprotocol {
struct PBRankInfoACK;
struct PBRankRewardACK;
}  // namespace tvrprotocol

namespace client {

class RankMsgProxy : public IMsgProxy {
public:
    // The activities' bonus model stands beside the rankings; the installer above hands it in.
    using ActivityRankInfoHook = Hook<void(std::shared_ptr<tvrprotocol::PBRankInfoACK>)>;
    static inline ActivityRankInfoHook sActivityRankInfoHook{"RankMsgProxy:PBRankInfoACKFunc"};
    using ActivityRankRewardHook = Hook<void(std::shared_ptr<tvrprotocol::PBRankRewardACK>)>;
    static inline ActivityRankRewardHook sActivityRankRewardHook{"RankMsgProxy:PBRankRewardACKFunc"};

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
