#pragma once
// The card draw's message proxy: the draw and chest requests, and the server's draw records,
// draw replies and chest replies handed to the draw model.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace tvrprotocol {
enum class PBE_DrawType : int32_t;
}

namespace client {

class DrawCardMsgProxy : public IMsgProxy {
public:
    DrawCardMsgProxy();
    void Register() override;
    void SendPBShopDrawREQ(uint32_t id, tvrprotocol::PBE_DrawType drawType);
    void SendPBShopDrawRewardREQ(uint32_t id, uint32_t cid);
    // Always 0: no re-delivery.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
