#pragma once
// The gift pages of the phone makers' channels. Stand-in (docs/stand-ins.md): the SDK's answers are
// recorded and the listeners notified.
#include <cstdint>

#include "core/IModel.h"

namespace client {

class ChannelGiftModel : public IModel {
public:
    ChannelGiftModel();
    // Whether the game was entered from the channel's game centre.
    void SetEnterType(bool fromGameCenter);
    // Stores the channel VIP level and notifies the event 8.
    void SetVipLevelDebug(uint32_t level);
    // Stores the channel deposit and notifies the event 9.
    void SetChannelDeposit(float amount);
};

}  // namespace client
