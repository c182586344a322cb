#include "features/tutorial/TutorialModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

TutorialModel::TutorialModel() { HOTFIX_CTOR(TutorialModel, 0); }

bool TutorialModel::IsForceTutorialFinish() {
    HOTFIX_FN(TutorialModel, IsForceTutorialFinish, 0);
    return mForceTutorialFinish;
}

bool TutorialModel::IsNewPlayer() {
    HOTFIX_FN(TutorialModel, IsNewPlayer, 0);
    return mNewPlayer;
}

void TutorialModel::ShowTutorialPrefab() {
    HOTFIX_VOID(TutorialModel, ShowTutorialPrefab, 0);
    UIManager::GetInstance()->Show("uitutorial", {});
}

bool TutorialModel::TriggerTutorial(TutorialTriggerCondition condition) {
    HOTFIX_FN(TutorialModel, TriggerTutorial, 0, condition);
    StandIn::Record("TutorialModel.TriggerTutorial(" + std::to_string(static_cast<int32_t>(condition.type)) + ")");
    return static_cast<int32_t>(condition.type) == mStartingTrigger;
}

bool TutorialModel::SendMsgToTutorial(TutorialMessageType type, std::any param, std::any param2) {
    HOTFIX_FN(TutorialModel, SendMsgToTutorial, 0, type, param, param2);
    const std::string* text = std::any_cast<std::string>(&param);
    const TutorialAckBackType* ack = std::any_cast<TutorialAckBackType>(&param);
    StandIn::Record("TutorialModel.SendMsgToTutorial(" + std::to_string(static_cast<int32_t>(type)) +
                    (text ? ", " + *text : std::string()) +
                    (ack ? ", " + std::to_string(static_cast<int32_t>(*ack)) : std::string()) + ")");
    return mNewPlayer && static_cast<int32_t>(type) == mTakenMessage;
}

void TutorialModel::CheckTutorial(uint32_t curOrder,
                                  std::vector<std::shared_ptr<tvrprotocol::TutorialTriggerState>> triggerStates) {
    HOTFIX_VOID(TutorialModel, CheckTutorial, 0, curOrder, triggerStates);
    std::string states;
    for (const auto& state : triggerStates)
        if (state) states += " " + std::to_string(state->trigger_id) + ":" + std::to_string(state->trigger_state);
    StandIn::Record("TutorialModel.CheckTutorial(" + std::to_string(curOrder) + ";" + (states.empty() ? " none" : states) +
                    ")");
}

void TutorialModel::StandInSetNewPlayer(bool newPlayer) {
    HOTFIX_VOID(TutorialModel, StandInSetNewPlayer, 0, newPlayer);
    mNewPlayer = newPlayer;
}

void TutorialModel::StandInSetStartingTrigger(TutorialTriggerType type) {
    HOTFIX_VOID(TutorialModel, StandInSetStartingTrigger, 0, type);
    mStartingTrigger = static_cast<int32_t>(type);
}

void TutorialModel::StandInSetTakenMessage(TutorialMessageType type) {
    HOTFIX_VOID(TutorialModel, StandInSetTakenMessage, 0, type);
    mTakenMessage = static_cast<int32_t>(type);
}

void TutorialModel::StandInSetForceTutorialFinish(bool finished) {
    HOTFIX_VOID(TutorialModel, StandInSetForceTutorialFinish, 0, finished);
    mForceTutorialFinish = finished;
}

}  // namespace client
