#pragma once
// The lobby's messages: the item-lack notice (a message box), the dinner stamina flags and their
// claim, and a card level-up request that only scripts send.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class LobbyMsgProxy : public IMsgProxy {
public:
    LobbyMsgProxy();
    void Register() override;
    float OnPBItemLackNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBDinnerBonusInitNotifyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param);
    float OnPBDinnerBonusGetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    // The index is sent as given: the lobby sends only one the availability test returned.
    void SendAcquireStaminaREQ(int32_t index);
    void SendPBCardUpLevelREQ();
};

}  // namespace client
