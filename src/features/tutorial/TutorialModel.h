#pragma once
// The model that runs the tutorial. Stand-in (docs/stand-ins.md): the forced tutorial counts as
// unfinished until a test says otherwise; no trigger exists and no tutorial runs, so messages are
// recorded and ignored.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IModel.h"
#include "features/tutorial/TutorialTriggerCondition.h"

namespace tvrprotocol {
struct TutorialTriggerState;
}

namespace client {

// EnterPrefab, with a view's name: that view has appeared. FinishDialogue: a story has ended. ACKBack, with a TutorialAckBackType:
// a reply the tutorial may wait for has arrived.
// FinishPhone: a phone conversation has ended. IMessagePlayerOperation: a text thread waits for the player's answer.
enum class TutorialMessageType : int32_t {
    EnterPrefab = 0,
    FinishDialogue = 1,
    FinishPhone = 2,
    FinishTollgate = 3,
    ACKBack = 4,
    IMessagePlayerOperation = 9
};
enum class TutorialAckBackType : int32_t { DrawCardACK = 3, UpLevelACK = 4, CafeUnLockItem = 8, GiftCheckInACK = 9, TollageStoryACK = 10, CoffeeMenuACK = 11 };

class TutorialModel : public IModel {
public:
    TutorialModel();
    bool IsForceTutorialFinish();
    // While a tutorial trigger runs or waits for the player.
    bool IsNewPlayer();
    // Opens the view "uitutorial".
    void ShowTutorialPrefab();
    // Starts the waiting triggers the condition satisfies; whether one started.
    bool TriggerTutorial(TutorialTriggerCondition condition);
    // Handled only while the player is in the tutorial; whether it was.
    bool SendMsgToTutorial(TutorialMessageType type, std::any param, std::any param2);
    // The server's tutorial progress from the role record: the current step and the triggers' states.
    void CheckTutorial(uint32_t curOrder, std::vector<std::shared_ptr<tvrprotocol::TutorialTriggerState>> triggerStates);

    void StandInSetForceTutorialFinish(bool finished);
    void StandInSetNewPlayer(bool newPlayer);
    // While a new player, a message of this type is taken (answers true).
    void StandInSetTakenMessage(TutorialMessageType type);
    // TriggerTutorial answers true (a tutorial starts) for conditions of this type.
    void StandInSetStartingTrigger(TutorialTriggerType type);

private:
    bool mForceTutorialFinish = false;
    bool mNewPlayer = false;
    int32_t mTakenMessage = -1;
    int32_t mStartingTrigger = -1;
};

}  // namespace client
