#pragma once
// The video call's own message proxy: it registers no message and sends nothing.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class FaceTime_VideoCallRecordMsgProxy : public IMsgProxy {
public:
    FaceTime_VideoCallRecordMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(FaceTime_VideoCallRecordMsgProxy);
};

}  // namespace client
