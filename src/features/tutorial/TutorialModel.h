#pragma once
// The model that runs the tutorial. Stand-in (docs/stand-ins.md): the forced tutorial counts as
// unfinished until a test says otherwise; no trigger exists and no tutorial runs, so messages are
// recorded and ignored.
#include <any>
#include <cstdint>

#include "core/IModel.h"
#include "features/tutorial/TutorialTriggerCondition.h"

namespace client {

// EnterPrefab, with a view's name: that view has appeared.
enum class TutorialMessageType : int32_t { EnterPrefab = 0 };

class TutorialModel : public IModel {
public:
    TutorialModel();
    bool IsForceTutorialFinish();
    // Opens the view "uitutorial".
    void ShowTutorialPrefab();
    // Starts the waiting triggers the condition satisfies; whether one started.
    bool TriggerTutorial(TutorialTriggerCondition condition);
    // Handled only while the player is in the tutorial; whether it was.
    bool SendMsgToTutorial(TutorialMessageType type, std::any param, std::any param2);

    void StandInSetForceTutorialFinish(bool finished);

private:
    bool mForceTutorialFinish = false;
};

}  // namespace client
