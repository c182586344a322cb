/*
 * Links the task messages of the server with AchievementModel. Register ties each message name to
 * a static handler, which casts the record to its expected type and passes the contents to the
 * model; a null record is ignored and one of another type is logged and dropped. The three send
 * methods build a request and return without waiting, so results show up only through the
 * handlers. The proxy keeps no state of its own.
 */
#include "features/activity/AchievementMsgProxy.h"

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/activity/AchievementModel.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialTriggerCondition.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// The record as its registered type; an assertion line when it is another.
template <class T>
std::shared_ptr<T> AchievementRecordAs(const std::shared_ptr<tvrprotocol::Message>& obj) {
    // The cast gives null both for a record of another type and for a null pointer. The handlers
    // test for null beforehand, so the log line below means a wrong type.
    auto record = std::dynamic_pointer_cast<T>(obj);
    if (!record) Log::LogError("@@@AchievementMsgProxy err: the record is not " + std::string(T::kWireName));
    return record;
}

// Fetched anew for each message instead of being stored, so the static handlers need no proxy
// instance.
std::shared_ptr<AchievementModel> AchievementProxyModel() { return ModelManager::GetRequired<AchievementModel>(); }

}  // namespace

AchievementMsgProxy::AchievementMsgProxy() { HOTFIX_CTOR(AchievementMsgProxy, 0); }

// Each name must match the type its handler casts to; a mismatch compiles, but the handler would
// then log and drop each such message.
void AchievementMsgProxy::Register() {
    HOTFIX_VOID(AchievementMsgProxy, Register, 0);
    AddMsgCallBack("PBTaskListNotify", &AchievementMsgProxy::OnPBTaskListNotify);
    AddMsgCallBack("PBTaskListACK", &AchievementMsgProxy::OnPBTaskListACK);
    AddMsgCallBack("PBTaskAddNOTIFY", &AchievementMsgProxy::OnPBTaskAddNOTIFY);
    AddMsgCallBack("PBTaskModifyNOTIFY", &AchievementMsgProxy::OnPBTaskModifyNOTIFY);
    AddMsgCallBack("PBTaskRemoveNOTIFY", &AchievementMsgProxy::OnPBTaskRemoveNOTIFY);
    AddMsgCallBack("PBTaskRewardACK", &AchievementMsgProxy::OnPBTaskRewardACK);
    AddMsgCallBack("PBTaskPointsRewardACK", &AchievementMsgProxy::OnPBTaskPointsRewardREQ);
}

// The request has no fields. When a view name is waiting in the model, the list that comes back
// opens that view.
void AchievementMsgProxy::SendPBTaskListREQ() {
    HOTFIX_VOID(AchievementMsgProxy, SendPBTaskListREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBTaskListREQ>());
}

// Here id is a task's id; the reply brings it back, and OnPBTaskRewardACK passes it on to the
// tutorial.
void AchievementMsgProxy::SendPBTaskRewardREQ(uint32_t id) {
    HOTFIX_VOID(AchievementMsgProxy, SendPBTaskRewardREQ, 0, id);
    auto req = std::make_shared<tvrprotocol::PBTaskRewardREQ>();
    req->id = id;
    SendProtocol(req);
}

// Claims a level of the daily score, not a task. The reply carries the full set of claimed levels,
// which the model matches against the ids of the score table.
void AchievementMsgProxy::SendPBTaskPointsRewardREQ(uint32_t level) {
    HOTFIX_VOID(AchievementMsgProxy, SendPBTaskPointsRewardREQ, 0, level);
    auto req = std::make_shared<tvrprotocol::PBTaskPointsRewardREQ>();
    req->level = level;
    SendProtocol(req);
}

float AchievementMsgProxy::OnPBTaskListNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskListNotify, 0, obj, delayed, param);
    if (!obj) return 0;
    auto notify = AchievementRecordAs<tvrprotocol::PBTaskListNotify>(obj);
    if (!notify) return 0;
    auto model = AchievementProxyModel();
    // The claimed levels go in before the list, because the list call may open the waiting view,
    // and that view can then read both in their new state.
    model->RefreshTaskRewardedList(notify->rewarded_levels);
    model->OnAchievementListACK(notify->list);
    return 0;
}

float AchievementMsgProxy::OnPBTaskListACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskListACK, 0, obj, delayed, param);
    if (!obj) return 0;
    // Passes the whole record, as the model's overload takes both the list and the claimed levels
    // from it.
    if (auto ack = AchievementRecordAs<tvrprotocol::PBTaskListACK>(obj)) AchievementProxyModel()->OnAchievementListACK(ack);
    return 0;
}

float AchievementMsgProxy::OnPBTaskAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskAddNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = AchievementRecordAs<tvrprotocol::PBTaskAddNOTIFY>(obj)) AchievementProxyModel()->OnAchievementAddNotify(notify->list);
    return 0;
}

float AchievementMsgProxy::OnPBTaskModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskModifyNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // The model matches these records by id, so a change to a task it does not hold has no effect
    // beyond the listeners' redraw.
    if (auto notify = AchievementRecordAs<tvrprotocol::PBTaskModifyNOTIFY>(obj))
        AchievementProxyModel()->OnAchievementModifyNotify(notify->list);
    return 0;
}

float AchievementMsgProxy::OnPBTaskRemoveNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskRemoveNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = AchievementRecordAs<tvrprotocol::PBTaskRemoveNOTIFY>(obj))
        AchievementProxyModel()->OnAchievementRemoveNotify(notify->ids);
    return 0;
}

// Tells the tutorial first and shows the reward after that. The task's record is not touched here.
float AchievementMsgProxy::OnPBTaskRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskRewardACK, 0, obj, delayed, param);
    if (!obj) return 0;
    auto ack = AchievementRecordAs<tvrprotocol::PBTaskRewardACK>(obj);
    if (!ack) return 0;
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // A new player's running tutorial only learns that the reply has come. For other players the
    // id of the claimed task goes along, so that a tutorial tied to that task can be triggered.
    if (tutorial->IsNewPlayer())
        tutorial->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(TutorialAckBackType::AchievementACK), std::any());
    else
        tutorial->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::TaskAwardDone, std::any(ack->id)));
    if (!ack->award) Log::LogError("@@@AchievementMsgProxy err: PBTaskRewardACK without award");
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> list;
    // A reply without an award still goes on with an empty list, so the model's listeners hear of
    // the claim in either case.
    if (ack->award) list.push_back(ack->award);
    AchievementProxyModel()->OnAchievementRewardACK(list);
    return 0;
}

float AchievementMsgProxy::OnPBTaskPointsRewardREQ(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(AchievementMsgProxy, OnPBTaskPointsRewardREQ, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto ack = AchievementRecordAs<tvrprotocol::PBTaskPointsRewardACK>(obj)) AchievementProxyModel()->OnTaskPointsRewardACK(ack);
    return 0;
}

HOTFIX_EXPOSE(AchievementMsgProxy, SendPBTaskListREQ, SendPBTaskRewardREQ, SendPBTaskPointsRewardREQ);

}  // namespace client
