#pragma once
// The three foster requests (level up with experience items, star up with material cards,
// upgrade with one material card) and their replies, which become CardFosterModel's events.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/IMsgProxy.h"

namespace tvrprotocol {
struct PBSubItem;
}

namespace client {

class CardFosterMsgProxy : public IMsgProxy {
public:
    using SubItemList = std::vector<std::shared_ptr<tvrprotocol::PBSubItem>>;

    CardFosterMsgProxy();
    void Register() override;
    // Nothing is sent for an empty list.
    void SendCardUpLevel(uint32_t sid, const SubItemList& itemList);
    void SendCardUpStar(uint32_t sid, const SubItemList& itemList);
    void SendCardUpGrade(uint32_t sid, uint32_t consumeSid);

private:
    float OnCardUpLevelACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnCardUpStarACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnCardUpgradeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
