#pragma once
// The serving battle's message proxy: the one request carrying every choice of a battle, and the
// server's verdict, which a good reply hands to the battle module.
#include <cstdint>
#include <vector>

#include "net/IMsgProxy.h"

namespace client {

class CoffeeShopBattleNetMessageProxy : public IMsgProxy {
public:
    CoffeeShopBattleNetMessageProxy();
    void Register() override;
    void SendPBBattleServingREQ(const std::vector<uint32_t>& sidList, uint32_t tollgate_id);
    // An error reply is shown and logged; the verdict is not stored. Never re-delivered.
    float OnPBBattleServingACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    void DestroyData();
};

}  // namespace client
