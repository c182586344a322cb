/*
 * Drives the outing's screens as states: choosing, dress-up, pre-story, waiting, ending, rewards,
 * then a new round or the close. A state opens a view or story on entry, turns its answer into a
 * request through AccompanyMsgProxy and, up to the ending, moves forward on a refresh from
 * AccompanyModule, not on the click. States share data through the module's stored replies;
 * answers added to the outing info during the pre-story later pick the ending. Delegates
 * registered on entry must be removed on exit and disposal, and view callbacks find their state
 * again by id.
 */
#include "features/charactermodel/AccompanyEventType.h"
#include "features/dating/AccompanyStates.h"

#include <cmath>
#include <limits>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/DatingTables.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/SimpleStateMachine.h"
#include "engine/base/Guid.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyMsgProxy.h"
#include "features/dating/AccompanyText.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// The localized text for a missing cost; the name of the lacking resource or item is formatted
// into it.
constexpr uint32_t kAccompanyStateLackText = 37;
// Used in two places that must agree: as the role resource compared with the event's
// `cost_vigour`, and, together with the resource type below, as the item id whose name fills the
// tip.
constexpr uint32_t kAccompanyStateSpiritId = 2;
constexpr uint32_t kAccompanyStateResourceType = 6;
constexpr int32_t kAccompanyStorySource = 3;

// The handle from GetRequired ends with this function, so the raw pointer is good just as long as
// something else owns the proxy. Use it for one send and don't keep it.
AccompanyMsgProxy* AccompanyStateProxy() { return MsgProxyManager::GetRequired<AccompanyMsgProxy>().get(); }

// Both an empty string and "0" stand for no story in the event rows.
bool AccompanyStoryValid(const std::string& id) { return !id.empty() && id != "0"; }

// A callback that reaches the state only while the outing's machine is current in it: a view or
// story may answer after the machine was torn down, and nothing of the state is captured.
template <class S, class... A>
Delegate<void(A...)> AccompanyStateCall(int32_t stateId, void (S::*fn)(A...)) {
    return Delegate<void(A...)>([stateId, fn](A... args) {
        auto machine = ModelManager::GetRequired<AccompanyModule>()->GetStateMachine();
        // The match is by state id, not by object. When the machine was torn down and built again,
        // a late answer goes to the new machine's state if that has the same id, and is dropped
        // otherwise.
        if (!machine || machine->GetCurrentStateID() != stateId) return;
        // The id alone doesn't prove the type, so the cast guards the member call; with a wrong S
        // the callback does nothing.
        if (auto* state = dynamic_cast<S*>(machine->GetCurrentState().get())) (state->*fn)(args...);
    });
}

// The answers of a story go into the outing info stored when the story started.
Delegate<void(uint32_t, uint32_t)> AccompanyChoiceRecorder(std::shared_ptr<tvrprotocol::PBGetAccompanyInfoACK> info) {
    // Holding the shared_ptr keeps that record alive for the whole story, even if the module takes
    // a newer one meanwhile.
    return Delegate<void(uint32_t, uint32_t)>([info](uint32_t optionId, uint32_t index) {
        if (!info) return;
        auto choice = std::make_shared<tvrprotocol::PBChoice>();
        choice->id = optionId;
        choice->value = index;
        // Order matters: the ending is chosen from the first element, so answers go to the back.
        // If the info already held an answer when the story began, that earlier one still decides.
        info->story_choice.push_back(choice);
    });
}

// The story ids of a pre-story: the pre-story and its transition, or the one id.
void AccompanySetStoryIds(Bundle& bundle, const tvrtemplate::COMPANYEVENT& row, const std::string& storyId) {
    // The "storyId" value has two shapes: a vector of two ids with a transition, a plain string
    // without one. With a transition the `storyId` argument is not used, which fits the callers
    // here because they pass the row's own pre-story id.
    if (AccompanyStoryValid(row.transition_id))
        bundle.SetValue("storyId", std::vector<std::string>{row.pre_story_id, row.transition_id});
    else
        bundle.SetValue("storyId", storyId);
}

// True as soon as one style reaches its required count; the pairs are alternatives. With ids {3,
// 5}, counts {2, 4} and a result holding one of style 3 and four of style 5, the first pair fails
// and the second matches.
bool AccompanyStyleMatch(const std::shared_ptr<AccompanyExSkinCallBackParam>& result, const std::vector<uint32_t>& ids,
                         const std::vector<uint32_t>& nums) {
    if (!result) return false;
    // A single 0 means the event has no such style set. An empty list also gives false, as the
    // loop then has nothing to test.
    if (ids.size() == 1 && ids[0] == 0) return false;
    // Stops at the shorter list, so an id without a count is left out of the test.
    for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
        auto it = result->DictStyleData.find(ids[i]);
        if (it != result->DictStyleData.end() && it->second >= nums[i]) return true;
    }
    return false;
}

}  // namespace

// ---- choosing

AccompanyStateSelectEvent::AccompanyStateSelectEvent(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(AccompanyStateSelectEvent, 0, stateId, nextId, module);
}

// Opens the event list from the stored outing info. The delegate is registered before the view is
// shown, so a refresh raised while it opens already reaches the state. Without outing info the
// view still opens, with the parameter's default schedule and events.
void AccompanyStateSelectEvent::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateSelectEvent, DoOnEnter, 0);
    if (!accompanyModule) return;
    accompanyModule->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &AccompanyStateSelectEvent::AccompanyModelRefresh));
    auto param = std::make_shared<AccompanyViewParam>();
    if (auto info = accompanyModule->GetPBGetAccompanyInfoACK()) {
        param->schedule = info->schedule;
        param->initEventList = info->event_list;
    }
    // Goes through the id lookup and not `this`, because the view may answer after the state is
    // gone.
    param->accompanyViewCallBackEvent = AccompanyStateCall(GetID(), &AccompanyStateSelectEvent::OnSelectEventCallBack);
    UIManager::GetInstance()->Show(UIPaths::UICompany_Main, std::any(param));
}

void AccompanyStateSelectEvent::DoOnExit() {
    HOTFIX_VOID(AccompanyStateSelectEvent, DoOnExit, 0);
    UIManager::GetInstance()->Close(UIPaths::UICompany_Main);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
}

// The delegate was made from the bare `this`, so it must be gone before the object is; removing it
// here too means disposal doesn't depend on an earlier exit. The module pointer is cleared last
// because the removal needs it.
void AccompanyStateSelectEvent::DoDispose() {
    HOTFIX_VOID(AccompanyStateSelectEvent, DoDispose, 0);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
    SimpleState::DoDispose();
    accompanyModule = nullptr;
}

// Handles the list's buttons. Refresh sends a request and stays in this state, Back goes straight
// to the end state, and Setout checks the costs locally before it asks the server. Nothing is
// deducted here.
void AccompanyStateSelectEvent::OnSelectEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(AccompanyStateSelectEvent, OnSelectEventCallBack, 0, type, param);
    if (!accompanyModule) return;
    switch (type) {
        case AccompanyViewCallBackType::ClickRefresh: AccompanyStateProxy()->SendPBRefreshEventREQ(); break;
        case AccompanyViewCallBackType::Back: accompanyModule->GotoState(AccompanyStatesId::EndAccompany); break;
        case AccompanyViewCallBackType::Setout: {
            uint32_t eventId = 0;
            uint32_t selectSid = 0;
            // Setout comes in two shapes: an event with the item chosen to multiply the reward, or
            // a bare uint32_t event id, which leaves `selectSid` at 0. The any_cast needs the
            // exact type, so a signed int would end in the error branch.
            if (const auto* chosen = std::any_cast<AccompanyNormalAndRoleEventParam>(&param)) {
                eventId = chosen->eventId;
                selectSid = chosen->selectDoubleItemSid;
            } else if (const auto* boxed = std::any_cast<uint32_t>(&param)) {
                eventId = *boxed;
            } else {
                Log::LogError("@@@AccompanyStateSelectEvent OnSelectEventCallBack err! Setout without an event");
                return;
            }
            const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(eventId);
            if (!row) {
                Log::LogError("MISS ID: [" + std::to_string(eventId) + "],COMPANYEVENT");
                return;
            }
            auto user = ModelManager::GetRequired<UserDataModel>();
            ItemDataManager* items = ItemDataManager::GetInstance();
            // Having exactly the cost is enough. With a cost of 20 and 15 held, the tip and the
            // hook run and the method returns, so item costs are not looked at and no request is
            // sent.
            if (user->GetRoleResourceValue(kAccompanyStateSpiritId) < row->cost_vigour) {
                BubbleTipsModel::ShowExtern(
                    accompanytext::Format(accompanytext::Localized(kAccompanyStateLackText),
                                          {items->GetItemName(kAccompanyStateResourceType, kAccompanyStateSpiritId)}),
                    EBTipsDuration::SHORT);
                Log::log("-------------添加购买精力窗------------------");
                sShortOfSpiritHook();
                return;
            }
            // A type of 0 in the first entry marks an event without item costs, whatever follows
            // it. An empty list isn't caught by this test, but the loop below then finds nothing
            // lacking and the setout goes ahead as well.
            const bool noItemCost = !row->cost_item_type.empty() && row->cost_item_type[0] == 0;
            if (!noItemCost) {
                bool lacking = false;
                for (size_t i = 0; i < row->cost_item_type.size(); ++i) {
                    const uint32_t itemType = row->cost_item_type[i];
                    // The three cost lists are read side by side by index. Where the id or count
                    // list is shorter, 0 stands in; a missing count therefore asks for nothing.
                    const uint32_t itemId = i < row->cost_item_id.size() ? row->cost_item_id[i] : 0;
                    const uint32_t need = i < row->cost_item_num.size() ? row->cost_item_num[i] : 0;
                    if (user->GetPBItemCount(itemType, itemId) >= need) continue;
                    // The loop goes on after a shortage so that the player gets a tip for each
                    // lacking item; the return comes after it. Two lacking items give two tips and
                    // no request.
                    lacking = true;
                    BubbleTipsModel::ShowExtern(accompanytext::Format(accompanytext::Localized(kAccompanyStateLackText),
                                                                      {items->GetItemName(itemType, itemId)}),
                                                EBTipsDuration::SHORT);
                }
                if (lacking) return;
            }
            SendPBAccompanySetoutREQ(row, selectSid);
            break;
        }
        default: break;
    }
}

// Turns the chosen row into the setout request. The pointer is read during the call and not kept.
void AccompanyStateSelectEvent::SendPBAccompanySetoutREQ(const tvrtemplate::COMPANYEVENT* row, uint32_t selectSid) {
    HOTFIX_VOID(AccompanyStateSelectEvent, SendPBAccompanySetoutREQ, 0, row, selectSid);
    if (!row) return;
    auto req = std::make_shared<tvrprotocol::PBAccompanySetoutREQ>();
    req->event_id = row->id;
    // The chosen item is sent for normal and role events alone. For another event type, or with a
    // `selectSid` of 0, `multiple_sid` stays at its default even if the view passed an item.
    const bool carriesItem = row->event_type == static_cast<uint32_t>(AccompanyEventType::NormalEvent) ||
                             row->event_type == static_cast<uint32_t>(AccompanyEventType::RoleEvent);
    if (selectSid != 0 && carriesItem) req->multiple_sid = selectSid;
    AccompanyStateProxy()->SendPBAccompanySetoutREQ(req);
}

// The module's refresh decides the way on after a setout. The dress-up is named explicitly, while
// the pre-story is reached through FinishState, so the next id given to the constructor has to be
// the state for events without a dress-up.
void AccompanyStateSelectEvent::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AccompanyStateSelectEvent, AccompanyModelRefresh, 0, ty, param);
    if (!accompanyModule) return;
    switch (static_cast<AccompanyModuleRefreshType>(ty)) {
        case AccompanyModuleRefreshType::EnterMakeUp: accompanyModule->GotoState(AccompanyStatesId::AccompanyMakeUp); break;
        case AccompanyModuleRefreshType::EnterPreStory: FinishState(); break;
        default: break;
    }
}

// ---- dress-up

AccompanyStateMakeUp::AccompanyStateMakeUp(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(AccompanyStateMakeUp, 0, stateId, nextId, module);
}

// Opens the dress-up with the labels of the current event. From here the path is: dress-up result,
// end-of-dress-up request, FinishMakeUp refresh, story, enter request, EnterAccompany refresh,
// next state.
void AccompanyStateMakeUp::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateMakeUp, DoOnEnter, 0);
    if (!accompanyModule) return;
    accompanyModule->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &AccompanyStateMakeUp::AccompanyModelRefresh));
    // The state object can be entered again, and PlayWithScene reads this field, so a result from
    // an earlier dress-up is cleared first.
    accompanyExSkinCallBackParam = nullptr;
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(accompanyModule->GetCurrentEventId());
    // A missing row gives an empty label list; the dress-up opens all the same.
    std::vector<uint32_t> labels = row ? row->makeup_lable : std::vector<uint32_t>{};
    sMakeUpEnterHook(labels, AccompanyStateCall(GetID(), &AccompanyStateMakeUp::OnExSkinCallBack));
}

void AccompanyStateMakeUp::DoOnExit() {
    HOTFIX_VOID(AccompanyStateMakeUp, DoOnExit, 0);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
    UIManager::GetInstance()->Close(UIPaths::UI_EXSKIN);
}

// Closes the dress-up view as well as dropping the delegate, so disposal leaves neither behind
// even without an exit before it. The pointer is cleared after its last use.
void AccompanyStateMakeUp::DoDispose() {
    HOTFIX_VOID(AccompanyStateMakeUp, DoDispose, 0);
    SimpleState::DoDispose();
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
    UIManager::GetInstance()->Close(UIPaths::UI_EXSKIN);
    accompanyModule = nullptr;
}

// Null until the dress-up has answered, and again after each new entry.
std::shared_ptr<AccompanyExSkinCallBackParam> AccompanyStateMakeUp::GetExSkinCallBackParam() {
    HOTFIX_FN(AccompanyStateMakeUp, GetExSkinCallBackParam, 0);
    return accompanyExSkinCallBackParam;
}

// Takes the dress-up's answer, either as a shared_ptr or as a plain value that is copied into one.
// Anything else leaves a null result, which counts as a finished dress-up with a score of 0 and no
// styles.
void AccompanyStateMakeUp::OnExSkinCallBack(std::any param) {
    HOTFIX_VOID(AccompanyStateMakeUp, OnExSkinCallBack, 0, param);
    if (!accompanyModule) return;
    std::shared_ptr<AccompanyExSkinCallBackParam> result;
    if (const auto* shared = std::any_cast<std::shared_ptr<AccompanyExSkinCallBackParam>>(&param)) result = *shared;
    else if (const auto* plain = std::any_cast<AccompanyExSkinCallBackParam>(&param))
        result = std::make_shared<AccompanyExSkinCallBackParam>(*plain);
    // Stored before the request goes out, because the scene is chosen from it later, when the
    // FinishMakeUp refresh arrives.
    accompanyExSkinCallBackParam = result;
    // `isExist` means the player left the dress-up: the outing's screens end and no
    // end-of-dress-up request is sent.
    if (result && result->isExist) {
        accompanyModule->GotoState(AccompanyStatesId::EndAccompany);
        return;
    }
    AccompanyStateProxy()->SendPBEndMakeupREQ();
}

// Compares the stored dress-up result with the holiday styles of the current event; false before
// there is a result or when the event's row is missing.
bool AccompanyStateMakeUp::IsHolidayMakeUp() {
    HOTFIX_FN(AccompanyStateMakeUp, IsHolidayMakeUp, 0);
    if (!accompanyModule) return false;
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(accompanyModule->GetCurrentEventId());
    return row && AccompanyStyleMatch(accompanyExSkinCallBackParam, row->holiday_makeup_id, row->holiday_makeup_num);
}

// The same test with the row's man styles. PlayWithScene asks for it after the holiday one, so a
// dress-up that meets both counts as holiday.
bool AccompanyStateMakeUp::IsManMakeUp() {
    HOTFIX_FN(AccompanyStateMakeUp, IsManMakeUp, 0);
    if (!accompanyModule) return false;
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(accompanyModule->GetCurrentEventId());
    return row && AccompanyStyleMatch(accompanyExSkinCallBackParam, row->man_makeup_id, row->man_makeup_num);
}

// Chooses the scene that fits the dress-up and plays it with the pre-story. Needs a live module:
// AccompanyModelRefresh checks that before the call, and another caller would have to do the same.
void AccompanyStateMakeUp::PlayWithScene() {
    HOTFIX_VOID(AccompanyStateMakeUp, PlayWithScene, 0);
    const uint32_t eventId = accompanyModule->GetCurrentEventId();
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(eventId);
    if (!row) {
        Log::LogError("MISS ID: [" + std::to_string(eventId) + "],COMPANYEVENT");
        return;
    }
    std::string scene;
    // A style match beats the score. Once one matches, the score stories are not tried, even if
    // the matching scene turns out to be empty or "0".
    if (IsHolidayMakeUp()) {
        scene = row->holiday_makeup;
    } else if (IsManMakeUp()) {
        scene = row->man_makeup;
    } else {
        // No stored result counts as a score of 0.
        const uint32_t score = accompanyExSkinCallBackParam ? accompanyExSkinCallBackParam->score : 0;
        const bool allDefault = accompanyExSkinCallBackParam && accompanyExSkinCallBackParam->isAllDefault;
        // An untouched default outfit comes first, if the row has a story for it; otherwise the
        // score decides. With a middle bound of 30 and a high bound of 60, a score of 29 is low,
        // 30 and 59 are middle, and 60 is high. A band whose story is missing doesn't fall back to
        // another band.
        if (allDefault && AccompanyStoryValid(row->makeup_none_story)) scene = row->makeup_none_story;
        else if (score < row->makeup_mid_num && AccompanyStoryValid(row->makeup_low_story)) scene = row->makeup_low_story;
        else if (score >= row->makeup_mid_num && score < row->makeup_high_num && AccompanyStoryValid(row->makeup_mid_story))
            scene = row->makeup_mid_story;
        else if (score >= row->makeup_high_num && AccompanyStoryValid(row->makeup_high_story)) scene = row->makeup_high_story;
    }
    // Without a valid scene the pre-story plays alone, so the outing still starts on the server.
    if (!AccompanyStoryValid(scene)) scene.clear();
    ShowPreStory(row, row->pre_story_id, row->event_type, scene, row->makeup_bg);
}

// Builds the story's bundle. `insertStoryId` is the dress-up scene and may be empty; it is put
// into the bundle just when there is one.
void AccompanyStateMakeUp::ShowPreStory(const tvrtemplate::COMPANYEVENT* row, const std::string& storyId, uint32_t eventType,
                                        const std::string& insertStoryId, uint32_t bgId) {
    HOTFIX_VOID(AccompanyStateMakeUp, ShowPreStory, 0, row, storyId, eventType, insertStoryId, bgId);
    if (!row || !accompanyModule) return;
    // With neither a pre-story nor a scene there is nothing to show, so the finish step is called
    // directly and the outing goes on. A scene alone is enough to open the player.
    if (!AccompanyStoryValid(storyId) && insertStoryId.empty()) {
        OnStoryFinish(nullptr);
        return;
    }
    // One record serves both uses below: its existing answers fill "selectList", and the recorder
    // appends new ones to it.
    auto info = accompanyModule->GetPBGetAccompanyInfoACK();
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("storySource", kAccompanyStorySource);
    bundle->SetValue("storySourceId", accompanyModule->GetCurrentEventId());
    AccompanySetStoryIds(*bundle, *row, storyId);
    bundle->SetValue("eventType", static_cast<AccompanyEventType>(eventType));
    if (!insertStoryId.empty()) bundle->SetValue("insertStoryId", insertStoryId);
    bundle->SetValue("bgId", bgId);
    // The finish goes through the id lookup, so a story that closes after the outing's screens
    // were torn down sends no request.
    bundle->SetValue("finishCallback", AccompanyStateCall(GetID(), &AccompanyStateMakeUp::OnStoryFinish));
    if (info) bundle->SetValue("selectList", info->story_choice);
    bundle->SetValue("OptionSelectedCallback", AccompanyChoiceRecorder(info));
    AccompanyModule::sShowStoryHook(bundle);
}

// Reached both from a finished story and from the skipped one, which passes null; the bundle is
// not read. The state stays current until the EnterAccompany refresh.
void AccompanyStateMakeUp::OnStoryFinish(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(AccompanyStateMakeUp, OnStoryFinish, 0, bundle);
    AccompanyStateProxy()->SendPBEnterAccompanyREQ();
}

// Two steps in order: FinishMakeUp starts the story, EnterAccompany leaves the state. Other
// refreshes are ignored.
void AccompanyStateMakeUp::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AccompanyStateMakeUp, AccompanyModelRefresh, 0, ty, param);
    if (!accompanyModule) return;
    switch (static_cast<AccompanyModuleRefreshType>(ty)) {
        case AccompanyModuleRefreshType::FinishMakeUp: PlayWithScene(); break;
        case AccompanyModuleRefreshType::EnterAccompany: FinishState(); break;
        default: break;
    }
}

// ---- pre-story

AccompanyStatePreStory::AccompanyStatePreStory(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(AccompanyStatePreStory, 0, stateId, nextId, module);
}

// Plays the story before the outing, or skips it when the player has seen it. The state can be
// reached after a fresh setout or when a started outing is resumed, and the event is taken from a
// different reply in each case.
void AccompanyStatePreStory::DoOnEnter() {
    HOTFIX_VOID(AccompanyStatePreStory, DoOnEnter, 0);
    if (!accompanyModule) return;
    accompanyModule->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &AccompanyStatePreStory::AccompanyModelRefresh));
    auto info = accompanyModule->GetPBGetAccompanyInfoACK();
    auto setout = accompanyModule->GetPBAccompanySetoutACK();
    uint32_t eventId = 0;
    bool inHistory = false;
    // The info's status is compared with the client's state ids, so the two numberings must stay
    // the same. If it says dress-up or pre-story, the info describes the running event and wins;
    // otherwise the setout reply supplies the event and its history flag.
    if (info && (info->status == static_cast<uint32_t>(AccompanyStatesId::AccompanyMakeUp) ||
                 info->status == static_cast<uint32_t>(AccompanyStatesId::AccompanyPreStory))) {
        eventId = info->event_id;
        inHistory = info->in_history;
    } else if (setout) {
        eventId = setout->event_id;
        inHistory = setout->in_history;
    }
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(eventId);
    if (!row) {
        Log::LogError("MISS ID: [" + std::to_string(eventId) + "],COMPANYEVENT");
        return;
    }
    // Answers already in the outing info are passed along, so a resumed story starts with them.
    std::vector<std::shared_ptr<tvrprotocol::PBChoice>> choices;
    if (info) choices = info->story_choice;
    // A data event plays its story each time. Other types play it when the event is not in the
    // history; for one that is, the finish step runs at once and the enter request is sent without
    // a story.
    if (row->event_type == static_cast<uint32_t>(AccompanyEventType::DataEvent) || !inHistory)
        ShowPreStory(eventId, std::any(choices));
    else
        OnStoryFinish(nullptr);
}

void AccompanyStatePreStory::DoOnExit() {
    HOTFIX_VOID(AccompanyStatePreStory, DoOnExit, 0);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
}

void AccompanyStatePreStory::DoDispose() {
    HOTFIX_VOID(AccompanyStatePreStory, DoDispose, 0);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
    SimpleState::DoDispose();
    accompanyModule = nullptr;
}

// Shows the row's pre-story through the story hook. A missing row or a story id of "" or "0" goes
// to the finish step, so the enter request is still sent.
void AccompanyStatePreStory::ShowPreStory(uint32_t event_id, std::any story_choice) {
    HOTFIX_VOID(AccompanyStatePreStory, ShowPreStory, 0, event_id, story_choice);
    if (!accompanyModule) return;
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(event_id);
    if (!row || !AccompanyStoryValid(row->pre_story_id)) {
        OnStoryFinish(nullptr);
        return;
    }
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("storySource", kAccompanyStorySource);
    bundle->SetValue("storySourceId", accompanyModule->GetCurrentEventId());
    AccompanySetStoryIds(*bundle, *row, row->pre_story_id);
    bundle->SetValue("finishCallback", AccompanyStateCall(GetID(), &AccompanyStatePreStory::OnStoryFinish));
    // The cast needs exactly this vector type; given something else, the story opens without
    // "selectList".
    if (const auto* choices = std::any_cast<std::vector<std::shared_ptr<tvrprotocol::PBChoice>>>(&story_choice))
        bundle->SetValue("selectList", *choices);
    bundle->SetValue("eventType", static_cast<AccompanyEventType>(row->event_type));
    // New answers go into the module's current outing info, where the ending story looks for them.
    bundle->SetValue("OptionSelectedCallback", AccompanyChoiceRecorder(accompanyModule->GetPBGetAccompanyInfoACK()));
    AccompanyModule::sShowStoryHook(bundle);
}

// The common end of the played and the skipped story. It sends the request and leaves the state
// alone; the refresh below moves it.
void AccompanyStatePreStory::OnStoryFinish(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(AccompanyStatePreStory, OnStoryFinish, 0, bundle);
    AccompanyStateProxy()->SendPBEnterAccompanyREQ();
}

// Waits for EnterAccompany alone, so the story's end doesn't show the next screen before the
// module has reported the start.
void AccompanyStatePreStory::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AccompanyStatePreStory, AccompanyModelRefresh, 0, ty, param);
    if (static_cast<AccompanyModuleRefreshType>(ty) == AccompanyModuleRefreshType::EnterAccompany) FinishState();
}

// ---- in progress

AccompanyStateInProgress::AccompanyStateInProgress(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(AccompanyStateInProgress, 0, stateId, nextId, module);
}

AccompanyModule* AccompanyStateInProgress::GetModule() {
    HOTFIX_FN(AccompanyStateInProgress, GetModule, 0);
    return accompanyModule;
}

// Shows the waiting screen. Its parameter carries just the callback; event and time are not
// passed.
void AccompanyStateInProgress::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateInProgress, DoOnEnter, 0);
    if (!accompanyModule) return;
    accompanyModule->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &AccompanyStateInProgress::AccompanyModelRefresh));
    auto param = std::make_shared<AccompanyViewParam>();
    param->accompanyViewCallBackEvent = AccompanyStateCall(GetID(), &AccompanyStateInProgress::OnInProgressCallBack);
    UIManager::GetInstance()->Show(UIPaths::UIAccompany_InProgress, std::any(param));
}

void AccompanyStateInProgress::DoOnExit() {
    HOTFIX_VOID(AccompanyStateInProgress, DoOnExit, 0);
    UIManager::GetInstance()->Close(UIPaths::UIAccompany_InProgress);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
}

// Also closes the waiting screen, so it doesn't stay open when the state is disposed of without an
// exit. Both that and the delegate's removal come before the pointer is cleared.
void AccompanyStateInProgress::DoDispose() {
    HOTFIX_VOID(AccompanyStateInProgress, DoDispose, 0);
    SimpleState::DoDispose();
    UIManager::GetInstance()->Close(UIPaths::UIAccompany_InProgress);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
    accompanyModule = nullptr;
}

// Finish and GiveUp send the same request with a different way of ending, 1 and 3, and leave the
// screen open until the refresh arrives.
void AccompanyStateInProgress::OnInProgressCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(AccompanyStateInProgress, OnInProgressCallBack, 0, type, param);
    switch (type) {
        case AccompanyViewCallBackType::Finish:
            Log::log("-----------扣钱二次确认---------------");
            AccompanyStateProxy()->SendPBEndAccompanyREQ(1);
            break;
        case AccompanyViewCallBackType::GiveUp: AccompanyStateProxy()->SendPBEndAccompanyREQ(3); break;
        // Closes the screen and nothing more: no request is sent, the machine stays in this state
        // and the outing goes on.
        case AccompanyViewCallBackType::Back: UIManager::GetInstance()->Close(UIPaths::UIAccompany_InProgress); break;
        default: break;
    }
}

// The state reacts to the refresh and not to its own requests, so an outing that ends in another
// way, such as by the module's countdown, takes the same path to the ending.
void AccompanyStateInProgress::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AccompanyStateInProgress, AccompanyModelRefresh, 0, ty, param);
    if (static_cast<AccompanyModuleRefreshType>(ty) == AccompanyModuleRefreshType::EndAccompany) FinishState();
}

// ---- end story

AccompanyStateEndStory::AccompanyStateEndStory(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(AccompanyStateEndStory, 0, stateId, nextId, module);
}

AccompanyModule* AccompanyStateEndStory::GetModule() {
    HOTFIX_FN(AccompanyStateEndStory, GetModule, 0);
    return accompanyModule;
}

// Starts the ending with the answers gathered so far. They are read from the module's current
// outing info, the record the pre-story's recorder was given.
void AccompanyStateEndStory::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateEndStory, DoOnEnter, 0);
    if (!accompanyModule) return;
    accompanyModule->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &AccompanyStateEndStory::AccompanyModelRefresh));
    std::vector<std::shared_ptr<tvrprotocol::PBChoice>> choices;
    if (auto info = accompanyModule->GetPBGetAccompanyInfoACK()) choices = info->story_choice;
    ShowPreStory(accompanyModule->GetCurrentEventId(), std::any(choices));
}

void AccompanyStateEndStory::DoOnExit() {
    HOTFIX_VOID(AccompanyStateEndStory, DoOnExit, 0);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
}

void AccompanyStateEndStory::DoDispose() {
    HOTFIX_VOID(AccompanyStateEndStory, DoDispose, 0);
    SimpleState::DoDispose();
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
    accompanyModule = nullptr;
}

// Despite its name, plays the ending. The cases without one, a missing row, no valid id or an
// answer outside the list, go to the finish step, so the request that leads to the rewards is
// still sent.
void AccompanyStateEndStory::ShowPreStory(uint32_t event_id, std::any story_choice) {
    HOTFIX_VOID(AccompanyStateEndStory, ShowPreStory, 0, event_id, story_choice);
    if (!accompanyModule) return;
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(event_id);
    if (!row) {
        Log::LogError("Cannot find this companyEvent, eventID: " + std::to_string(event_id));
        OnStoryFinish(nullptr);
        return;
    }
    std::vector<std::shared_ptr<tvrprotocol::PBChoice>> choices;
    if (const auto* given = std::any_cast<std::vector<std::shared_ptr<tvrprotocol::PBChoice>>>(&story_choice)) choices = *given;
    // The first answer of the pre-story picks the ending; without one the first ending plays.
    std::string storyId;
    if (!choices.empty()) {
        // Answers count from 1 and the list from 0: a value of 2 picks the second ending. A value
        // of 0 gives -1 and picks none. The subtraction is done in int64_t because in uint32_t it
        // would wrap around to a huge index.
        const int64_t index = choices.front() ? static_cast<int64_t>(choices.front()->value) - 1 : -1;
        if (index >= 0 && static_cast<size_t>(index) < row->end_story_id.size()) storyId = row->end_story_id[static_cast<size_t>(index)];
    } else if (!row->end_story_id.empty()) {
        storyId = row->end_story_id.front();
    }
    if (!AccompanyStoryValid(storyId)) {
        OnStoryFinish(nullptr);
        return;
    }
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("storySource", kAccompanyStorySource);
    bundle->SetValue("storySourceId", accompanyModule->GetCurrentEventId());
    bundle->SetValue("storyId", storyId);
    bundle->SetValue("finishCallback", AccompanyStateCall(GetID(), &AccompanyStateEndStory::OnStoryFinish));
    // No "OptionSelectedCallback" is set here, so unlike the pre-story, the ending adds nothing to
    // the outing info.
    bundle->SetValue("selectList", choices);
    bundle->SetValue("eventType", static_cast<AccompanyEventType>(row->event_type));
    AccompanyModule::sShowStoryHook(bundle);
}

// Sends the request whose reply carries the rewards; the state waits for the refresh below before
// it hands over.
void AccompanyStateEndStory::OnStoryFinish(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(AccompanyStateEndStory, OnStoryFinish, 0, bundle);
    AccompanyStateProxy()->SendPBEndStoryFinishREQ();
}

// The reward state reads the end-story reply on entry, so the move waits for EndStoryFinish and
// not for the story to close.
void AccompanyStateEndStory::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AccompanyStateEndStory, AccompanyModelRefresh, 0, ty, param);
    if (static_cast<AccompanyModuleRefreshType>(ty) == AccompanyModuleRefreshType::EndStoryFinish) FinishState();
}

// ---- rewards

namespace {

// The multipliers are floats, so zero is tested with a tolerance of float epsilon, about
// 0.00000012; a bonus of 0.1 is clearly not zero.
bool AccompanyRewardZero(float value) { return std::fabs(value) <= std::numeric_limits<float>::epsilon(); }

// A step of the reward chain that runs only while the machine is still in the reward state.
DelegateUtils::VoidDelegate AccompanyRewardStep(int32_t stateId, void (AccompanyStateReward::*fn)()) {
    return DelegateUtils::VoidDelegate([stateId, fn]() {
        // Same lookup as AccompanyStateCall, for callbacks without arguments: a popup that closes
        // after the state was left doesn't continue the chain.
        auto machine = ModelManager::GetRequired<AccompanyModule>()->GetStateMachine();
        if (!machine || machine->GetCurrentStateID() != stateId) return;
        if (auto* state = dynamic_cast<AccompanyStateReward*>(machine->GetCurrentState().get())) (state->*fn)();
    });
}

}  // namespace

AccompanyStateReward::AccompanyStateReward(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module) {
    HOTFIX_CTOR(AccompanyStateReward, 0, stateId, nextId, module);
}

AccompanyModule* AccompanyStateReward::GetModule() {
    HOTFIX_FN(AccompanyStateReward, GetModule, 0);
    return accompanyModule;
}

// Shows the event list again, now from the end-story reply, and waits for it to load. Then the
// reward popups follow one another: dress-up bonus, charm bonus, properties, items. An empty step
// is skipped, and the last one leaves the state.
void AccompanyStateReward::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateReward, DoOnEnter, 0);
    if (!accompanyModule) return;
    // Set anew on each entry, because an earlier entry may have pointed the state at the end.
    SetNextID(AccompanyStatesId::AccompanyReEnter);
    auto ack = accompanyModule->GetPBEndStoryFinishACK();
    if (!ack) {
        Log::LogError("---------------未发现可领奖消息--------------");
        // Counts entries in a row without a reply. The first makes the count 1 and leaves for the
        // re-enter state, which asks for the outing info again; the second makes it 2 and goes to
        // the end state, which breaks a loop between the two. An entry with a reply resets the
        // count.
        if (++mEntriesWithoutReply >= 2) {
            Log::LogError("AccompanyStateReward: still no end-story reply; leaving the outing");
            mEntriesWithoutReply = 0;
            SetNextID(AccompanyStatesId::EndAccompany);
        }
        FinishState();
        return;
    }
    mEntriesWithoutReply = 0;
    auto param = std::make_shared<AccompanyViewParam>();
    // The choosing state opens the same view and leaves this flag at its default; here it marks
    // the return from an outing.
    param->isFirstIn = false;
    param->schedule = ack->schedule;
    param->initEventList = ack->event_list;
    param->accompanyViewCallBackEvent = AccompanyStateCall(GetID(), &AccompanyStateReward::OnSelectEventCallBack);
    UIManager::GetInstance()->Show(UIPaths::UICompany_Main, std::any(param));
}

// The event list stays open on purpose of the next step: the re-enter state closes it when it is
// left.
void AccompanyStateReward::DoOnExit() { HOTFIX_VOID(AccompanyStateReward, DoOnExit, 0); }

void AccompanyStateReward::DoDispose() {
    HOTFIX_VOID(AccompanyStateReward, DoDispose, 0);
    SimpleState::DoDispose();
    accompanyModule = nullptr;
}

// The chain starts when the view reports that it has loaded, so the popups come up over a finished
// screen. The view's other answers are ignored in this state.
void AccompanyStateReward::OnSelectEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(AccompanyStateReward, OnSelectEventCallBack, 0, type, param);
    if (type != AccompanyViewCallBackType::LoadCallBack || !accompanyModule) return;
    auto ack = accompanyModule->GetPBEndStoryFinishACK();
    if (!ack) return;
    // Without favor there is nothing for the two bonus popups to show, so the chain jumps to the
    // properties.
    if (ack->favor == 0) {
        GetFaverRewardCallBack();
        return;
    }
    // No dress-up bonus: go straight to the charm step, which then works with the plain favor.
    if (AccompanyRewardZero(ack->makeup_multiple)) {
        OnPlayCharmMultiple();
        return;
    }
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("value", ack->favor);
    bundle->SetValue("peopleId", ack->role_id);
    // The reply holds the extra part of the factor: 0.5 is shown as 1.5. The charm factor is 0
    // here, as the charm bonus has a popup of its own afterwards.
    bundle->SetValue("makeup_multiple", ack->makeup_multiple + 1.0f);
    bundle->SetValue("charm_multiple", 0.0f);
    bundle->SetValue("isAutoFinish", true);
    // The next step hangs on the popup's finish callback, so the charm popup can't open before
    // this one is done.
    bundle->SetValue("finishCallback", AccompanyRewardStep(GetID(), &AccompanyStateReward::OnPlayCharmMultiple));
    UIManager::GetInstance()->Show(UIPaths::UIFaceTime_OptionLoveAdd, std::any(bundle));
}

// Shows the charm bonus, or passes on to the properties when there is no reply, no favor or no
// charm multiplier. Called directly when the dress-up popup was skipped, and by its callback
// otherwise.
void AccompanyStateReward::OnPlayCharmMultiple() {
    HOTFIX_VOID(AccompanyStateReward, OnPlayCharmMultiple, 0);
    auto ack = accompanyModule ? accompanyModule->GetPBEndStoryFinishACK() : nullptr;
    if (ack && ack->favor != 0 && !AccompanyRewardZero(ack->charm_multiple)) {
        // The charm popup starts from the favor after the dress-up bonus: a favor of 10 with a
        // multiplier of 0.5 gives 1.5 * 10 = 15. The product is formed in double, which holds a
        // full uint32_t exactly, and passes through IntoRange with the uint32_t limits, because
        // converting a double beyond them is undefined.
        const uint32_t value = AccompanyRewardZero(ack->makeup_multiple)
                                   ? ack->favor
                                   : static_cast<uint32_t>(records::IntoRange(
                                         (static_cast<double>(ack->makeup_multiple) + 1.0) * ack->favor, 0.0,
                                         4294967295.0, "PBEndStoryFinishACK", "favor"));
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("value", value);
        bundle->SetValue("peopleId", ack->role_id);
        bundle->SetValue("makeup_multiple", 0.0f);
        bundle->SetValue("charm_multiple", ack->charm_multiple + 1.0f);
        bundle->SetValue("isAutoFinish", true);
        // Continues with the properties, the same step the method takes at once when there is no
        // charm bonus.
        bundle->SetValue("finishCallback", AccompanyRewardStep(GetID(), &AccompanyStateReward::GetFaverRewardCallBack));
        UIManager::GetInstance()->Show(UIPaths::UIFaceTime_OptionLoveAdd, std::any(bundle));
        return;
    }
    GetFaverRewardCallBack();
}

// Shows the gained properties, then goes on to the items; with none, the item step is called
// directly.
void AccompanyStateReward::GetFaverRewardCallBack() {
    HOTFIX_VOID(AccompanyStateReward, GetFaverRewardCallBack, 0);
    auto ack = accompanyModule ? accompanyModule->GetPBEndStoryFinishACK() : nullptr;
    if (!ack || ack->property_award.empty()) {
        GetPropertyRewardCallBack();
        return;
    }
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("property_award", ack->property_award);
    bundle->SetValue("callback", AccompanyRewardStep(GetID(), &AccompanyStateReward::GetPropertyRewardCallBack));
    UIManager::GetInstance()->Show(UIPaths::UICompany_Rewards, std::any(bundle));
}

// Shows the gained items in the common collection dialog; with none, the chain goes to its last
// step.
void AccompanyStateReward::GetPropertyRewardCallBack() {
    HOTFIX_VOID(AccompanyStateReward, GetPropertyRewardCallBack, 0);
    auto ack = accompanyModule ? accompanyModule->GetPBEndStoryFinishACK() : nullptr;
    if (!ack || ack->items.empty()) {
        GetRewardCallBack();
        return;
    }
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", ack->items);
    bundle->SetValue("callback", AccompanyRewardStep(GetID(), &AccompanyStateReward::GetRewardCallBack));
    UICommonCollectionConfirm::Show(bundle, true);
}

// The end of the chain. The module's status is updated before the state is left, so what runs next
// already reads the new one.
void AccompanyStateReward::GetRewardCallBack() {
    HOTFIX_VOID(AccompanyStateReward, GetRewardCallBack, 0);
    if (accompanyModule) accompanyModule->SetCurrentStateForReward();
    FinishState();
}

// ---- re-enter and end

AccompanyStateReEnter::AccompanyStateReEnter(int32_t stateId, int32_t nextId, AccompanyModule* module)
    : SimpleState(stateId, nextId), accompanyModule(module), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(AccompanyStateReEnter, 0, stateId, nextId, module);
}

AccompanyModule* AccompanyStateReEnter::GetModule() {
    HOTFIX_FN(AccompanyStateReEnter, GetModule, 0);
    return accompanyModule;
}

// Starts a new round by asking for the outing info with a `reqfrom` of 0 and as something other
// than a click. This state doesn't call FinishState, so the move out of it has to come from
// outside.
void AccompanyStateReEnter::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateReEnter, DoOnEnter, 0);
    if (accompanyModule) accompanyModule->Enter(0, false);
}

// Closes the event list that the reward state left open behind it.
void AccompanyStateReEnter::DoOnExit() {
    HOTFIX_VOID(AccompanyStateReEnter, DoOnExit, 0);
    UIManager::GetInstance()->Close(UIPaths::UICompany_Main);
    if (accompanyModule) accompanyModule->RemoveDelegate(mGUID);
}

void AccompanyStateReEnter::DoOnUpdate() { HOTFIX_VOID(AccompanyStateReEnter, DoOnUpdate, 0); }

void AccompanyStateReEnter::DoDispose() {
    HOTFIX_VOID(AccompanyStateReEnter, DoDispose, 0);
    SimpleState::DoDispose();
    accompanyModule = nullptr;
}

// Takes no module pointer, unlike the other states, and looks the module up when it needs it.
AccompanyStateEnd::AccompanyStateEnd(int32_t stateId, int32_t nextId) : SimpleState(stateId, nextId) {
    HOTFIX_CTOR(AccompanyStateEnd, 0, stateId, nextId);
}

// Closes the outing's screens, the waiting screen first and the root view after it.
void AccompanyStateEnd::DoOnEnter() {
    HOTFIX_VOID(AccompanyStateEnd, DoOnEnter, 0);
    // Closing the root view tears the machine down; hold it until this entry is over.
    auto machine = ModelManager::GetRequired<AccompanyModule>()->GetStateMachine();
    UIManager::GetInstance()->Close(UIPaths::UIAccompany_InProgress);
    UIManager::GetInstance()->Close(UIPaths::UiAccompany);
    // Asks the module again instead of using the handle held above, which is set even after a
    // teardown. With the machine gone there is nothing to move; if it is still installed, the
    // state finishes in the usual way.
    if (ModelManager::GetRequired<AccompanyModule>()->GetStateMachine()) FinishState();
}

void AccompanyStateEnd::DoOnExit() { HOTFIX_VOID(AccompanyStateEnd, DoOnExit, 0); }

void AccompanyStateEnd::DoOnUpdate() { HOTFIX_VOID(AccompanyStateEnd, DoOnUpdate, 0); }

void AccompanyStateEnd::DoDispose() {
    HOTFIX_VOID(AccompanyStateEnd, DoDispose, 0);
    SimpleState::DoDispose();
}

// The lists follow the overrides: the re-enter and end states, the two that define DoOnUpdate
// here, also name BaseProxy_DoOnUpdate.
HOTFIX_EXPOSE(AccompanyStateSelectEvent, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(AccompanyStateMakeUp, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(AccompanyStatePreStory, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(AccompanyStateInProgress, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(AccompanyStateEndStory, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(AccompanyStateReward, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(AccompanyStateReEnter, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose, BaseProxy_DoOnUpdate);
HOTFIX_EXPOSE(AccompanyStateEnd, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose, BaseProxy_DoOnUpdate);

}  // namespace client
