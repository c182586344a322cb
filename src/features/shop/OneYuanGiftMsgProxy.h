#pragma once
// Hands the server's PBPayGiftNotify (the items a paid gift granted) to OneYuanGiftModel.
#include "net/IMsgProxy.h"

namespace client {

class OneYuanGiftMsgProxy : public IMsgProxy {
public:
    OneYuanGiftMsgProxy();
    void Register() override;

private:
    float OnPBPayGiftNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
