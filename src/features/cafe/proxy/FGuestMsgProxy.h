#pragma once
// The message proxy of this feature: the handlers of the 7 record types the server sends for it.
// Stand-in (docs/stand-ins.md): registered at login, the handlers do nothing yet.
#include "net/IMsgProxy.h"

namespace client {

class FGuestMsgProxy : public IMsgProxy {
public:
    FGuestMsgProxy();
    void Register() override;

private:
    // Every record of this proxy, until the feature's model takes them.
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
