#pragma once
// The message proxy of the contacts list: registers no message and sends nothing; the view's requests go
// through FaceTimeMsgProxy.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class Contacts_MainListMsgProxy : public IMsgProxy {
public:
    Contacts_MainListMsgProxy();
    void Register() override;
    void Send();
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(Contacts_MainListMsgProxy);
};

}  // namespace client
