#pragma once
// The tutorial's vocabulary. The numbers are stored in the tables and on the wire, so the gaps stay.
#include <cstdint>

namespace client {

// The operation of one step.
enum class TutorialType : int32_t {
    None = 0,
    ForceEnterDialogue = 1,
    ForceEnterTollgate = 2,
    ForceEnterPrefab = 3,
    ChangeNodeImage = 4,
    ShowUIByName = 5,
    ShowUIDialog = 6,
    ShowUILive2D = 7,
    ShowUIEffect = 8,
    ShowUICopy = 9,
    HideUIByName = 11,
    HideUIAll = 12,
    ClickNodeEnd = 13,
    ClickSimulateClick = 14,
    UnRegisterClickCallback = 15,
    ShowUIDialogByPos = 16,
    WarNewSection = 20,
    WarChooseCardUI = 21,
    WaitACK = 26,
    WaitPhoneFinish = 27,
    WaitTollgateFinish = 28,
    WaitEnterPrefab = 29,
    WaitFinishDialogue = 31,
    ShowDoTween = 34,
    CloseDialogByName = 35,
    CharacterVoice = 38,
    CopyEffectToNode = 40,
    DestroyNode = 41,
    ForceEnterMessageOrPhone = 42,
    ForceEnterCardPool = 43,
    LongPressSimulateLongPress = 44,
    ForceMakeUpListToEnd = 45,
    Copy3DNode = 46,
    ShowEffectBy3D = 47,
    UpdateTextOrSlider = 48,
    IMessagePlayerOperation = 49
};

// The codes the model hands to the overlay's listener.
enum class TutorialRefreshType : int32_t {
    PlayEffectSound = 0,
    PlayBGM = 1,
    DelayTimeBeforeDo = 2,
    CountDownStart = 3,
    CountDownStop = 4,
    EnterDialogue = 5,
    EnterPrefab = 6,
    ShowNodeByName = 7,
    ShowNodeDialog = 8,
    ShowNodeLive2D = 9,
    ShowNodeEffect = 10,
    ShowNodeCopy = 11,
    CopyEffectToNode = 12,
    DestroyNode = 13,
    HideNodeByName = 14,
    HideNodeAll = 15,
    HideNodeAllNotPlus = 16,
    ClickNodeEnd = 17,
    ClickSimulateClick = 18,
    UnRegisterClickCallback = 19,
    EnterTollgate = 20,
    EnterMessageOrPhone = 21,
    ChangeNodeImage = 22,
    ShowNodeDialogByPos = 23,
    ShowDoTween = 24,
    CloseDialogByName = 25,
    PlayCharacterVoice = 26,
    ForceEnterCardPool = 27,
    LongPressSimulateLongPress = 28,
    ForceMakeUpListToEnd = 29,
    Copy3DNode = 30,
    ShowEffectBy3D = 31,
    UpdateTextOrSlider = 32
};

// Events reported to the running step. EnterPrefab, with a view's name: that view has appeared.
// FinishDialogue: a story has ended. FinishPhone: a phone conversation has ended. ACKBack, with a
// TutorialAckBackType: a reply the tutorial may wait for has arrived. IMessagePlayerOperation: a text
// thread waits for the player's answer.
enum class TutorialMessageType : int32_t {
    EnterPrefab = 0,
    FinishDialogue = 1,
    FinishPhone = 2,
    FinishTollgate = 3,
    ACKBack = 4,
    ViewStepDone = 5,
    WarChooseCardUIOK = 6,
    WarNewSection = 7,
    EnterTollgate = 8,
    IMessagePlayerOperation = 9
};

// Which server reply an ACKBack report stands for.
enum class TutorialAckBackType : int32_t {
    DrawCardACK = 3,
    UpLevelACK = 4,
    AchievementACK = 5,
    BlogPlayerSendACK = 7,
    CafeUnLockItem = 8,
    GiftCheckInACK = 9,
    TollageStoryACK = 10,
    CoffeeMenuACK = 11
};

// The state of the current step.
enum class TutorialState : int32_t { None = 0, Begin = 1, Doing = 2, Done = 3 };

// The tests of a step's next and skip columns.
enum class TutorialCheckType : int32_t {
    None = 0,
    BagContainsCardID = 1,
    BagNotContainsCardID = 2,
    BagCardLevelLargerThanOne = 5,
    UINotShow = 6,
    TollgateAlreadyDone = 7,
    AchievementFinish = 9,
    PhoneContainsID = 10,
    PhoneNotContainsID = 11,
    BlogSentID = 12,
    BlogNoSentID = 13,
    BlogContainsID = 14,
    BlogNotContainsID = 15,
    TollgateContainsID = 16,
    TollgateNotContainsID = 17,
    FGroupContainsID = 18,
    FGroupNotContainsID = 19,
    CoffeeEquipmentUnLock = 20,
    DrawCardNotFree = 21,
    CoffeeMenuHasID = 22,
    DrawCardNotFreeEveryDay = 23
};

// The kind of a trigger's condition, and of an event offered to the triggers.
enum class TutorialTriggerType : int32_t {
    ForceTutorialDone = 1,
    HaveGoods = 2,
    TaskAwardDone = 3,
    DialogueDone = 4,
    BattleAfter = 6,
    EnterPrefab = 7,
    LevelEnough = 12
};

// Trigger: a condition tested against the offered event; Check: against the game as it stands.
enum class TutorialTriggerCheckType : int32_t { Trigger = 0, Check = 1 };

// A trigger's state as the server keeps it.
enum class TutorialTriggerState : int32_t { None = 0, Begin = 1, Doing = 2, Done = 3 };

// What the tutorial runs: nothing, a weak trigger or the force tutorial.
enum class TutorialDoingState : int32_t { None = 0, WeekNotForce = 1, Force = 2 };

}  // namespace client
