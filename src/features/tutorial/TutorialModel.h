#pragma once
// The model that runs the tutorial: the triggers in their sets (waiting, started, running), the
// saved progress taken over at login, the events that start triggers and the beginning and end of
// a trigger, and the step driver that plays a running trigger's orders step by step, telling the
// overlay "uitutorial" what to show through its listener (TutorialRefreshType codes).
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/tutorial/TutorialEnums.h"
#include "features/tutorial/TutorialItem.h"
#include "features/tutorial/TutorialTriggerCondition.h"
#include "features/tutorial/TutorialTriggerItem.h"

namespace tvrprotocol {
struct TutorialTriggerState;
}
namespace tvrtemplate {
struct CONDITIONS;
struct TUTORIAL;
}

namespace client {

class TutorialModel : public IModel {
public:
    // Whether the phone (categories 52, 55) or the blog (61) holds the record of that id.
    using GoodsHeldHook = Hook<bool(uint32_t category, uint32_t id)>;
    static inline GoodsHeldHook sGoodsHeldHook{"TutorialModel:GoodsHeld"};
    // Whether the task of that id is finished; none when there is no such task.
    using TaskFinishedHook = Hook<std::optional<bool>(uint32_t id)>;
    static inline TaskFinishedHook sTaskFinishedHook{"TutorialModel:TaskFinished"};
    // The fact behind a step's next or skip check of that type, about the id: for the card checks
    // whether the bag holds the card (for BagCardLevelLargerThanOne whether its level is 2 or more,
    // none when not in the bag), TollgateAlreadyDone whether the stage is completed, the
    // Tollgate(Not)ContainsID pair whether its open condition is met (none without stage data),
    // the blog pairs whether the post is held (BlogSentID, BlogNoSentID: held and sent), the FGroup
    // pair whether a food of the group is owned, CoffeeMenuHasID whether one is on the menu,
    // CoffeeEquipmentUnLock whether the group's equipment is unlocked (none without its data), the
    // draw checks whether the draw of that id is free now.
    using StepFactHook = Hook<std::optional<bool>(TutorialCheckType type, uint32_t id)>;
    static inline StepFactHook sStepFactHook{"TutorialModel:StepFact"};

    TutorialModel();
    void Reset() override;
    bool IsForceTutorialFinish();
    // While a tutorial trigger is pending or runs.
    bool IsNewPlayer();
    void ShowTutorialPrefab();
    void CloseTutorialPrefab();
    // Offers an event; whether a tutorial is pending or running and took over.
    bool TriggerTutorial(TutorialTriggerCondition condition);
    // Handled only while the player is in the tutorial; whether it was.
    bool SendMsgToTutorial(TutorialMessageType type, std::any param, std::any param2);
    // The server's tutorial progress from the role record: the current order and the triggers' states.
    void CheckTutorial(uint32_t curOrder, std::vector<std::shared_ptr<tvrprotocol::TutorialTriggerState>> triggerStates);
    bool BeginTutorial();
    void EndTutorial();
    void EndTutorialErr();

    void CMDSetAllTutorialDone();
    void CMDSetAllTutorialNone();
    void CMDStartTutorialFromOrder(uint32_t order);
    void CMDStartTutorialTriggerByOrder(uint32_t order);
    void CMDStartTutorialTrigger();
    void CMDTutorialTest();

    uint32_t GetTutorialID();
    TutorialDoingState GetCurDoingTutorialState();
    TutorialState GetTutorialState();
    std::shared_ptr<TutorialTriggerItem> GetCurTriggerItem();
    std::vector<uint32_t> GetWaitingTriggerIDs();
    std::vector<uint32_t> GetStartedTriggerIDs();
    std::vector<uint32_t> GetRunningTriggerIDs();

    // The step driver, for the overlay.
    std::shared_ptr<TutorialItem> GetTutorialItem();
    void DoCurStepTutorial();
    void ReBeginTutorial();
    void BITutorialClick(uint32_t order, uint32_t step);

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(TutorialModel);

private:
    using TriggerList = std::vector<std::shared_ptr<TutorialTriggerItem>>;
    static void AddTo(TriggerList& set, const std::shared_ptr<TutorialTriggerItem>& item);
    static bool RemoveFrom(TriggerList& set, uint32_t id);
    static std::vector<uint32_t> IdsOf(const TriggerList& set);
    void AddTriggerToNoneDic(const std::shared_ptr<TutorialTriggerItem>& item);
    void AddTriggerToStartDic(const std::shared_ptr<TutorialTriggerItem>& item);
    void AddTriggerToDoingDic(const std::shared_ptr<TutorialTriggerItem>& item);
    void RemoveTriggerFromStartDic(const std::shared_ptr<TutorialTriggerItem>& item);
    void RemoveTriggerFromDic(const std::shared_ptr<TutorialTriggerItem>& item);
    std::shared_ptr<TutorialTriggerItem> GetTriggerItemByTempl(const tvrtemplate::TRIGGER* templ);
    std::shared_ptr<TutorialTriggerItem> GetTutorialForceTrigger();
    bool CheckTriggerConditions(const std::shared_ptr<TutorialTriggerItem>& item, const TutorialTriggerCondition* event);
    bool CheckCondition(const TutorialTriggerItemParam& condition, const TutorialTriggerCondition* event);
    bool CheckHaveGoodsEntry(uint32_t category, uint32_t id, uint32_t count);
    bool CheckAndSetOrder();
    void EndTutorialNormal();
    void EndTutorialForce();
    void ClearSteps();
    void SetState(TutorialState state);
    bool SetNowTutorial();
    bool SetCurStepTutorial();
    bool TutorialPlus();
    void ReBegin();
    bool SetDoneThisStep();
    bool CheckSkip(TutorialCheckType type, const std::vector<std::string>& params);
    bool MsgEnterPrefab(const std::any& param);
    bool MsgAckBack(const std::any& param, const std::any& param2);
    bool MsgEnterTollgate(const std::any& param);
    bool IsCurStep(TutorialType type);
    void Refresh(TutorialRefreshType code);
    void RebuildFromTable(bool forceOnly, bool weakOnlyWaiting);
    bool IsTutorialViewReady(const std::string& name);
    void ReportOrder(int32_t order);
    void ReportTrigger(uint32_t id, TutorialTriggerState state);

    uint32_t mTutorialID = 0;
    std::vector<std::pair<uint32_t, const tvrtemplate::TRIGGER*>> triggerTemplDic;
    TriggerList mTriggerNoneDic;
    TriggerList mTriggerStartDic;
    TriggerList mTriggerDoingDic;
    std::shared_ptr<TutorialTriggerItem> mCurTriggerItem;
    bool mIsForceTutorialEnd = false;
    TutorialDoingState mCurDoingTutorialState = TutorialDoingState::None;
    std::vector<TutorialTriggerCondition> listCurTempConditionParam;
    bool mIsStartCMD = false;
    bool mIsNormalEnd = true;
    bool mIsAlreadyPlus = false;
    bool mIsReBegin = false;
    TutorialState mTutorialState = TutorialState::None;
    // Where a trigger stood in the waiting set when it left it, so that a looping one keeps its place.
    uint32_t mNoneRemovedID = 0;
    size_t mNoneRemovedAt = 0;
    std::deque<std::shared_ptr<tvrtemplate::TUTORIAL>> mNowTutorialQueue;
    std::shared_ptr<TutorialItem> mCurStepTutorialItem;
};

}  // namespace client
