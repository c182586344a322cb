#pragma once
// The familiar guests' messages: the three requests, and the four pushes and three replies handed
// to FGuestModel.
#include <cstdint>
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class FGuestModel;

class FGuestMsgProxy : public IMsgProxy {
public:
    FGuestMsgProxy();
    void Register() override;

    std::shared_ptr<FGuestModel> model();
    void ReqFGuestMakeOrderREQ(uint32_t id);
    void ReqFGuestCompleteOrderREQ(uint32_t id);
    // storyIndex counts from 0; the server counts stories from 1.
    void ReqGuestCompleteStory(uint32_t id, uint32_t storyIndex);

    float OnPbfGuestInfoListAck(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnFGuestUnlockNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnFGuestNewOrderNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPbfGuestCompleteStoryAck(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBFVisitorMakeOrderACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBFVisitorCompleteOrderACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBFVisitorUpdateFamNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
