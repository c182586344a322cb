#pragma once
// The message proxy of the call record list: registers no message and sends nothing; the view's requests go
// through FaceTimeMsgProxy.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class FaceTime_RecordListMsgProxy : public IMsgProxy {
public:
    FaceTime_RecordListMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(FaceTime_RecordListMsgProxy);
};

}  // namespace client
