#pragma once
// The message proxy of the chapter story list: it registers and sends nothing.
#include "net/IMsgProxy.h"

namespace client {

class UILevel_StoryNameMsgProxy : public IMsgProxy {
public:
    UILevel_StoryNameMsgProxy();
    void Register() override;
    // Always 0: no re-delivery.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
