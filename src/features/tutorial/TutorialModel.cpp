#include "features/tutorial/TutorialModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "ui/UIManager.h"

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

void TutorialModel::StandInSetForceTutorialFinish(bool finished) {
    HOTFIX_VOID(TutorialModel, StandInSetForceTutorialFinish, 0, finished);
    mForceTutorialFinish = finished;
}

}  // namespace client
