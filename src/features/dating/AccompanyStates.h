#pragma once
// The eight states of the outing's machine: from the event board through the countdown, the
// end story and the rewards back to the board, or out of the outing.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/SimpleState.h"
#include "core/global/DelegateUtils.h"
#include "features/dating/AccompanyTypes.h"

namespace tvrtemplate {
struct COMPANYEVENT;
}
namespace tvrprotocol {
struct PBChoice;
}

namespace client {

class AccompanyModule;
class Bundle;

// The event board; sets an outing out.
class AccompanyStateSelectEvent : public SimpleState {
public:
    AccompanyStateSelectEvent(int32_t stateId, int32_t nextId, AccompanyModule* module);
    void OnSelectEventCallBack(AccompanyViewCallBackType type, std::any param);
    void SendPBAccompanySetoutREQ(const tvrtemplate::COMPANYEVENT* row, uint32_t selectSid);
    void AccompanyModelRefresh(int32_t ty, std::any param);

    // The gift packs stand above this floor: the first shortage of spirit raises their trigger.
    using ShortOfSpiritHook = Hook<void()>;
    static inline ShortOfSpiritHook sShortOfSpiritHook{"AccompanyStateSelectEvent:CheckTrigger"};

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(AccompanyStateSelectEvent);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    AccompanyModule* accompanyModule;
    std::string mGUID;
};

// Dresses the heroine for a date event, then plays the pre-story with the scene her dress earns.
class AccompanyStateMakeUp : public SimpleState {
public:
    AccompanyStateMakeUp(int32_t stateId, int32_t nextId, AccompanyModule* module);
    void OnExSkinCallBack(std::any param);
    bool IsHolidayMakeUp();
    bool IsManMakeUp();
    void ShowPreStory(const tvrtemplate::COMPANYEVENT* row, const std::string& storyId, uint32_t eventType,
                      const std::string& insertStoryId, uint32_t bgId);
    void OnStoryFinish(std::shared_ptr<Bundle> bundle);
    void AccompanyModelRefresh(int32_t ty, std::any param);
    std::shared_ptr<AccompanyExSkinCallBackParam> GetExSkinCallBackParam();

    // The dress-up stands above this floor: opens it for an outing with the event's label ids;
    // the callback gets its AccompanyExSkinCallBackParam.
    using MakeUpEnterHook = Hook<void(std::vector<uint32_t> labels, DelegateUtils::ObjectDelegate callBack)>;
    static inline MakeUpEnterHook sMakeUpEnterHook{"AccompanyStateMakeUp:MakeUpEnter"};

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(AccompanyStateMakeUp);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    void PlayWithScene();

    AccompanyModule* accompanyModule;
    std::string mGUID;
    std::shared_ptr<AccompanyExSkinCallBackParam> accompanyExSkinCallBackParam;
};

// Plays the pre-story of a normal, role or resumed event.
class AccompanyStatePreStory : public SimpleState {
public:
    AccompanyStatePreStory(int32_t stateId, int32_t nextId, AccompanyModule* module);
    void ShowPreStory(uint32_t event_id, std::any story_choice);
    void OnStoryFinish(std::shared_ptr<Bundle> bundle);
    void AccompanyModelRefresh(int32_t ty, std::any param);

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(AccompanyStatePreStory);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    AccompanyModule* accompanyModule;
    std::string mGUID;
};

// Shows the in-progress view while the countdown runs.
class AccompanyStateInProgress : public SimpleState {
public:
    AccompanyStateInProgress(int32_t stateId, int32_t nextId, AccompanyModule* module);
    AccompanyModule* GetModule();
    void OnInProgressCallBack(AccompanyViewCallBackType type, std::any param);
    void AccompanyModelRefresh(int32_t ty, std::any param);

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(AccompanyStateInProgress);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    AccompanyModule* accompanyModule;
    std::string mGUID;
};

// Plays the ending that the pre-story's first answer chose, then reports the story done.
class AccompanyStateEndStory : public SimpleState {
public:
    AccompanyStateEndStory(int32_t stateId, int32_t nextId, AccompanyModule* module);
    AccompanyModule* GetModule();
    void ShowPreStory(uint32_t event_id, std::any story_choice);
    void OnStoryFinish(std::shared_ptr<Bundle> bundle);
    void AccompanyModelRefresh(int32_t ty, std::any param);

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(AccompanyStateEndStory);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    AccompanyModule* accompanyModule;
    std::string mGUID;
};

// Shows the rewards of the end-story reply one screen after the other, over the board.
class AccompanyStateReward : public SimpleState {
public:
    AccompanyStateReward(int32_t stateId, int32_t nextId, AccompanyModule* module);
    AccompanyModule* GetModule();
    void OnSelectEventCallBack(AccompanyViewCallBackType type, std::any param);
    void OnPlayCharmMultiple();
    void GetFaverRewardCallBack();
    void GetPropertyRewardCallBack();
    void GetRewardCallBack();

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(AccompanyStateReward);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    AccompanyModule* accompanyModule;
    // Entries in a row with no end-story reply: a server that keeps reporting status 6 would
    // otherwise loop reward, re-enter, reward for ever.
    int32_t mEntriesWithoutReply = 0;
};

// Asks for the outing info again, so the board offers the next events.
class AccompanyStateReEnter : public SimpleState {
public:
    AccompanyStateReEnter(int32_t stateId, int32_t nextId, AccompanyModule* module);
    AccompanyModule* GetModule();

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    void BaseProxy_DoOnUpdate() { SimpleState::DoOnUpdate(); }
    HOTFIX_EXPOSED(AccompanyStateReEnter);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoOnUpdate() override;
    void DoDispose() override;

private:
    AccompanyModule* accompanyModule;
    std::string mGUID;
};

// Closes the outing's screens; closing the root view ends the machine.
class AccompanyStateEnd : public SimpleState {
public:
    AccompanyStateEnd(int32_t stateId, int32_t nextId);

    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    void BaseProxy_DoOnUpdate() { SimpleState::DoOnUpdate(); }
    HOTFIX_EXPOSED(AccompanyStateEnd);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoOnUpdate() override;
    void DoDispose() override;
};

}  // namespace client
