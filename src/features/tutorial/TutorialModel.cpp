#include "features/tutorial/TutorialModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "ui/framework/UIManager.h"

namespace client {

TutorialModel::TutorialModel() { HOTFIX_CTOR(TutorialModel, 0); }

bool TutorialModel::IsForceTutorialFinish() {
    HOTFIX_FN(TutorialModel, IsForceTutorialFinish, 0);
    return mForceTutorialFinish;
}

void TutorialModel::ShowTutorialPrefab() {
    HOTFIX_VOID(TutorialModel, ShowTutorialPrefab, 0);
    UIManager::GetInstance()->Show("uitutorial", {});
}

bool TutorialModel::TriggerTutorial(TutorialTriggerCondition condition) {
    HOTFIX_FN(TutorialModel, TriggerTutorial, 0, condition);
    StandIn::Record("TutorialModel.TriggerTutorial(" + std::to_string(static_cast<int32_t>(condition.type)) + ")");
    return false;
}

bool TutorialModel::SendMsgToTutorial(TutorialMessageType type, std::any param, std::any param2) {
    HOTFIX_FN(TutorialModel, SendMsgToTutorial, 0, type, param, param2);
    const std::string* text = std::any_cast<std::string>(&param);
    StandIn::Record("TutorialModel.SendMsgToTutorial(" + std::to_string(static_cast<int32_t>(type)) +
                    (text ? ", " + *text : std::string()) + ")");
    return false;
}

void TutorialModel::StandInSetForceTutorialFinish(bool finished) {
    HOTFIX_VOID(TutorialModel, StandInSetForceTutorialFinish, 0, finished);
    mForceTutorialFinish = finished;
}

}  // namespace client
