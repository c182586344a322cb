#pragma once
// The message proxy of the phone conversations: the server's conversation pushes and replies go
// to FaceTimeModel; the five conversation requests go out as given, none waiting for its reply.
#include <cstdint>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class FaceTimeMsgProxy : public IMsgProxy {
public:
    FaceTimeMsgProxy();
    void Register() override;

    void SendPBFMViewREQ(uint32_t category, uint32_t id, uint32_t contentId);
    void SendPBFMChoiceREQ(uint32_t category, uint32_t id, uint32_t qid, uint32_t aid);
    void SendPBFMCompletedREQ(uint32_t category, uint32_t id);
    void SendPBFMResetREQ(uint32_t category, uint32_t id);
    void SendPBFMHungupREQ(uint32_t peopleId);

private:
    // Always 0: nothing is handed in again. A PBFMViewACK is taken and dropped.
    float OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
