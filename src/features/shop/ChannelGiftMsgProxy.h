#pragma once
// The store-channel gifts' messages: the claim state and the six claim replies, handed to
// ChannelGiftModel, and one send per claim request.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class ChannelGiftMsgProxy : public IMsgProxy {
public:
    ChannelGiftMsgProxy();
    void Register() override;
    void SendPBHardCoreGetREQ();
    void SendPBOppoSevenDayBonusGetREQ(int32_t day);
    void SendPBOppoLaunchBonusGetREQ();
    void SendPBOppoVIPBonusGetREQ(int32_t vipLv);
    void SendPBMeiZuDayBonusGetREQ(int32_t vipLv);
    void SendPBMeiZuWeekBonusGetREQ(int32_t vipLv);
    void SendPBMeiZuDepositBonusGetREQ(int32_t amount);

private:
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
