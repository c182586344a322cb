#pragma once
// The month cards' notice: each PBMonthCardNotify goes to MonthCardModel.
#include "net/IMsgProxy.h"

namespace client {

class MonthCardMsgProxy : public IMsgProxy {
public:
    MonthCardMsgProxy();
    void Register() override;

    // Another record or none is ignored; always 0.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
