#pragma once
// The gift code's request and reply: the exchange reply goes to GiftCodeExchangeModel.
#include <string>

#include "net/IMsgProxy.h"

namespace client {

class GiftCodeMsgProxy : public IMsgProxy {
public:
    GiftCodeMsgProxy();
    void Register() override;
    void SendGiftCodeExchangeREQ(const std::string& code);
    // Hands the reply to GiftCodeExchangeModel; a record of another type is logged and dropped.
    float OnGiftCodeExchangeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
