#pragma once
// A game event offered to the tutorial triggers.
#include <any>
#include <cstdint>

namespace client {

enum class TutorialTriggerType : int32_t { ForceTutorialDone = 1, HaveGoods = 2, DialogueDone = 4, BattleAfter = 6, EnterPrefab = 7 };

class TutorialTriggerCondition {
public:
    TutorialTriggerCondition();
    TutorialTriggerCondition(TutorialTriggerType type, std::any param);

    TutorialTriggerType type = TutorialTriggerType::ForceTutorialDone;
    std::any param;
};

}  // namespace client
