#pragma once
// The message proxy of the message record list: registers no message and sends nothing; the view's requests go
// through FaceTimeMsgProxy.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class IMessage_RecordListMsgProxy : public IMsgProxy {
public:
    IMessage_RecordListMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(IMessage_RecordListMsgProxy);
};

}  // namespace client
