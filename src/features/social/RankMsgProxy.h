#pragma once
// The message proxy of this feature: the handlers of the 3 record types the server sends for it.
// Stand-in (docs/stand-ins.md): registered at login, the handlers do nothing yet; the ranking
// request goes out.
#include <cstdint>

#include "net/IMsgProxy.h"

namespace client {

class RankMsgProxy : public IMsgProxy {
public:
    RankMsgProxy();
    void Register() override;
    // Asks for one ranking; the reply goes to the ranking models.
    void SendPBRankInfoREQ(uint32_t rankId);

private:
    // Every record of this proxy, until the feature's model takes them.
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
