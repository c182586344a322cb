#pragma once
// A game event offered to the tutorial triggers: a bool for ForceTutorialDone, a Bundle with "id"
// and "type" for HaveGoods, a number for TaskAwardDone, DialogueDone and BattleAfter, a view name for
// EnterPrefab.
#include <any>
#include <cstdint>

#include "features/tutorial/TutorialEnums.h"

namespace client {

class TutorialTriggerCondition {
public:
    TutorialTriggerCondition();
    TutorialTriggerCondition(TutorialTriggerType type, std::any param);

    TutorialTriggerType type = TutorialTriggerType::ForceTutorialDone;
    std::any param;
};

}  // namespace client
