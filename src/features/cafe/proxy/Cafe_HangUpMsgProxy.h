#pragma once
// The food cabinet's messages: the five records the server pushes go to the cabinet model's
// handlers; the player's operations and the cabinet upgrade go out.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class Cafe_HangUpMsgProxy : public IMsgProxy {
public:
    // `operateType` of a food operation.
    enum class REQEnum : uint32_t { MAKE = 1, QUICK = 2, RECEIVE = 3, UP = 4, DOWN = 5 };

    Cafe_HangUpMsgProxy();
    void Register() override;
    // A record of one of the five types to the model's handler of its name; others are ignored.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    void SendPBFoodOperateREQ(uint32_t operateType, uint32_t fGroupID, uint32_t num, uint32_t pos);
    void SendPBFoodShopUpgradeREQ();
};

}  // namespace client
