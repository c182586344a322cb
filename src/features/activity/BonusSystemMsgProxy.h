#pragma once
// The message proxy of the activities' exchanges: the exchange request, and the exchange counts,
// their changes and the exchange reply into the bonus model. Activity rankings come through the
// ranking proxy instead.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class BonusSystemMsgProxy : public IMsgProxy {
public:
    BonusSystemMsgProxy();
    void Register() override;

    void SendPBBonusMainREQ(uint32_t activity_id, uint32_t main_id, uint32_t bonus_id, uint32_t amount);

    static float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(BonusSystemMsgProxy);
};

}  // namespace client
