#pragma once
// The trigger gifts' messages: the offers' pushes and the buy reply go to TriggerGiftsModel; the
// trigger report and the buy request go out.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

enum class GiftTrigger2 : int32_t;

class TriggerGiftsMsgProxy : public IMsgProxy {
public:
    TriggerGiftsMsgProxy();
    void Register() override;
    void SendShortOfResource(GiftTrigger2 kind);
    void SendBuy(uint32_t templateId);
    // Every record of this proxy; no delay.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
