#pragma once
// The shop's message proxy: the in-game purchase request, and the purchase reply and buy-record
// push handed to ShopModel.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class ShopMsgProxy : public IMsgProxy {
public:
    ShopMsgProxy();
    void Register() override;
    // price: 1 the first price, 2 the second.
    void SendShopBuy(uint32_t category, uint32_t id, uint32_t num, uint32_t price);
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
