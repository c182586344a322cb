#pragma once
// The stage feature's message proxy: the seven stage requests, and the nine replies and pushes
// routed to the stage model; after each the dating model recomputes what completed stages unlock.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class TollgateMsgProxy : public IMsgProxy {
public:
    TollgateMsgProxy();
    void Register() override;
    void SendPBTollgateRecord();
    void SendPBChapterRecordREQ();
    void SendPBTollgateRequest(uint32_t tollgateId);
    void SendPBTollgateReset(uint32_t tollgateId);
    void SendPBQuickBattleREQ(uint32_t tollgateId, uint32_t num);
    void SendPBChapterRewardREQ(uint32_t id, uint32_t index);
    void SendPBBattleStoryREQ(uint32_t tollgateId);
    // Always 0: no re-delivery.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
