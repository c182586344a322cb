#pragma once
// The message proxy of the message thread view: registers no message and sends nothing; the view's requests go
// through FaceTimeMsgProxy.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class Message_ConversationMsgProxy : public IMsgProxy {
public:
    Message_ConversationMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(Message_ConversationMsgProxy);
};

}  // namespace client
