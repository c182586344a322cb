#pragma once
// The first-purchase bonus's messages: the server's notice of its two flags and the reply to the
// collect request, both handed to FirstPurchaseModel.
#include "net/IMsgProxy.h"

namespace client {

class FirstPurchaseMsgProxy : public IMsgProxy {
public:
    FirstPurchaseMsgProxy();
    void Register() override;
    void SendGetFirstPurchaseRewardREQ();

private:
    float OnPBFirstPurchaseNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBGetFirstPurchaseRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
