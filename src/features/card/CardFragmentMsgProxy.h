#pragma once
// Combining card fragments into their card: the request and its reply, which goes to
// CardFragmentModel.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class CardFragmentMsgProxy : public IMsgProxy {
public:
    CardFragmentMsgProxy();
    void Register() override;
    // PBCardChipCompoundREQ for the fragment item record.
    void SendCardCompound(uint32_t sid);

private:
    float OnCardCompoundACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
