#pragma once
// The rebate messages: the paid-amount push and the claim reply go to the rebate model; the claim
// goes out from here.
#include "net/IMsgProxy.h"

namespace client {

class RebateMsgProxy : public IMsgProxy {
public:
    RebateMsgProxy();
    void Register() override;
    void SendPBGetRebateREQ();

    // Records of another type, and none, are ignored; both return 0.
    static float OnPBRebateDataNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                      const std::any& param);
    static float OnPBGetRebateACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                  const std::any& param);
};

}  // namespace client
