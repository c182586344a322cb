#pragma once
// The card bag's request and reply: destroying cards, whose reply goes to CardBagModel.
#include <cstdint>
#include <vector>

#include "net/IMsgProxy.h"

namespace client {

class CardBagMsgProxy : public IMsgProxy {
public:
    CardBagMsgProxy();
    void Register() override;
    // PBItemDestroyREQ with a copy of the item ids, in order.
    void SendCardDestroy(const std::vector<uint32_t>& sids);

private:
    float OnCardDestroyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
