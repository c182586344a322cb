#pragma once
// The message proxy of the favor totals: the server's whole-list and one-gain pushes go to
// Contacts_IndividualInfoModel. The client never asks for favor.
#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class Contacts_IndividualInfoMsgProxy : public IMsgProxy {
public:
    Contacts_IndividualInfoMsgProxy();
    void Register() override;
    // Sends nothing: favor is only pushed.
    void Send();

private:
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
