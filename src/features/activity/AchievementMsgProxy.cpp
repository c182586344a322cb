#include "features/activity/AchievementMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

AchievementMsgProxy::AchievementMsgProxy() { HOTFIX_CTOR(AchievementMsgProxy, 0); }

void AchievementMsgProxy::Register() {
    HOTFIX_VOID(AchievementMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBTaskListNotify", handler);
    AddMsgCallBack("PBTaskListACK", handler);
    AddMsgCallBack("PBTaskAddNOTIFY", handler);
    AddMsgCallBack("PBTaskModifyNOTIFY", handler);
    AddMsgCallBack("PBTaskRemoveNOTIFY", handler);
    AddMsgCallBack("PBTaskRewardACK", handler);
    AddMsgCallBack("PBTaskPointsRewardACK", handler);
}

float AchievementMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AchievementMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
