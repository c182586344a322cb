#pragma once
// The message proxy of this feature: the handlers of the 9 record types the server sends for it.
// Stand-in (docs/stand-ins.md): registered at login; the stage-entry reply goes to the model, the
// other handlers do nothing yet.
#include "net/IMsgProxy.h"

namespace client {

class TollgateMsgProxy : public IMsgProxy {
public:
    TollgateMsgProxy();
    void Register() override;
    // Asks for the stage records.
    void SendPBTollgateRecord();
    // Asks for the chapter records.
    void SendPBChapterRecordREQ();

private:
    float PBTollgateRequestACKFunc(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    // Every record of this proxy, until the feature's model takes them.
    float OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
