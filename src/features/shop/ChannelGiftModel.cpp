#include "features/shop/ChannelGiftModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

ChannelGiftModel::ChannelGiftModel() { HOTFIX_CTOR(ChannelGiftModel, 0); }

void ChannelGiftModel::SetEnterType(bool fromGameCenter) {
    HOTFIX_VOID(ChannelGiftModel, SetEnterType, 0, fromGameCenter);
    StandIn::Record(std::string("ChannelGiftModel.SetEnterType(") + (fromGameCenter ? "true" : "false") + ")");
}

void ChannelGiftModel::SetVipLevelDebug(uint32_t level) {
    HOTFIX_VOID(ChannelGiftModel, SetVipLevelDebug, 0, level);
    StandIn::Record("ChannelGiftModel.SetVipLevelDebug(" + std::to_string(level) + ")");
    InvokeDelegates(8);
}

void ChannelGiftModel::SetChannelDeposit(float amount) {
    HOTFIX_VOID(ChannelGiftModel, SetChannelDeposit, 0, amount);
    StandIn::Record("ChannelGiftModel.SetChannelDeposit(" + StandIn::Number(amount) + ")");
    InvokeDelegates(9);
}

}  // namespace client
