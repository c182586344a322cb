#pragma once
// The stamina and spirit purchases and the use of stamina items: the three requests go out from
// here; of the replies only the new purchase count is kept (in the role record, through the
// quick-buy model). Nothing is checked before sending: the dialogs do, the server decides.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class QuickBuyMsgProxy : public IMsgProxy {
public:
    QuickBuyMsgProxy();
    void Register() override;
    void SendBuyStamina();
    void SendUseItemStamina(int32_t num);
    void SendBuySpirit();

    // The one handler of the three replies; other records and none are ignored. Always 0.
    float OnReceiveAck(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
