#pragma once
// The tutorial's progress requests. The server keeps the order and the triggers' states; its replies
// carry nothing the client uses, so their handlers take them and do nothing.
#include <cstdint>

#include "features/tutorial/TutorialEnums.h"
#include "net/IMsgProxy.h"

namespace client {

class TutorialMsgProxy : public IMsgProxy {
public:
    TutorialMsgProxy();
    void Register() override;
    void SendMsgSetTutorialOrder(int32_t order);
    void SendMsgSetTutorialTriggerState(uint32_t triggerId, TutorialTriggerState state);

private:
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
