#pragma once
// The model that runs the tutorial. Stand-in (docs/stand-ins.md): the forced tutorial counts as
// unfinished until a test says otherwise; no trigger exists.
#include "core/IModel.h"
#include "features/tutorial/TutorialTriggerCondition.h"

namespace client {

class TutorialModel : public IModel {
public:
    TutorialModel();
    bool IsForceTutorialFinish();
    // Opens the view "uitutorial".
    void ShowTutorialPrefab();
    // Starts the waiting triggers the condition satisfies; whether one started.
    bool TriggerTutorial(TutorialTriggerCondition condition);

    void StandInSetForceTutorialFinish(bool finished);

private:
    bool mForceTutorialFinish = false;
};

}  // namespace client
