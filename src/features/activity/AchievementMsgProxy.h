#pragma once
// The message proxy of tasks and achievements: sends the list, the task reward and the score
// level requests, and hands the seven task records from the server to the achievement model; a
// reward reply also tells the tutorial.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "net/IMsgProxy.h"

namespace client {

class AchievementMsgProxy : public IMsgProxy {
public:
    AchievementMsgProxy();
    void Register() override;

    void SendPBTaskListREQ();
    void SendPBTaskRewardREQ(uint32_t id);
    void SendPBTaskPointsRewardREQ(uint32_t level);

    static float OnPBTaskListNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBTaskListACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBTaskAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBTaskModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBTaskRemoveNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBTaskRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    // The score level claim's reply (named after its request).
    static float OnPBTaskPointsRewardREQ(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    HOTFIX_EXPOSED(AchievementMsgProxy);
};

}  // namespace client
