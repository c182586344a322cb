/*
 * Runs tutorials as triggers, orders and steps: a trigger covers a run of orders, and an order is
 * a queue of table rows played one by one. CheckTutorial rebuilds the waiting, started and doing
 * sets from saved states; TriggerTutorial then starts a waiting trigger when an event meets its
 * conditions, and BeginTutorial picks what to run. SetState drives each step, announcing view work
 * through Refresh, while SendMsgToTutorial completes steps from outside. mIsForceTutorialEnd
 * splits the flow: until it is true the force trigger runs, afterwards the ordinary ones do.
 * ReportOrder and ReportTrigger send progress to the server.
 */
#include "features/tutorial/TutorialModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/TutorialTables.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "engine/scene/GameObject.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/AnalysisUtility.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Showing, closing and the readiness test in TriggerTutorial must agree on this name, or an open
// view would be taken for one that is not ready.
constexpr const char* kTutorialViewName = "uitutorial";
// Text id of the bubble that EndTutorial shows after an abnormal end.
constexpr uint32_t kTutorialErrorText = 404;

// A decimal number of a parameter list; 0 for text that is none.
double TutorialParamNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Takes its text by value and lowers it in place. The lambda's parameter is unsigned char because
// std::tolower has undefined behaviour for most negative values, which a plain char above 127 can
// become.
std::string TutorialLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A signed or unsigned integer carried by an event.
std::optional<int64_t> TutorialEventInteger(const std::any& param) {
    // std::any_cast matches the exact stored type, so each width is tried in turn. An event
    // holding a bool, a text or a short gives nullopt, which callers treat as no match unless they
    // also accept text.
    if (const auto* v = std::any_cast<uint32_t>(&param)) return *v;
    if (const auto* v = std::any_cast<int32_t>(&param)) return *v;
    if (const auto* v = std::any_cast<uint64_t>(&param)) return static_cast<int64_t>(*v);
    if (const auto* v = std::any_cast<int64_t>(&param)) return *v;
    return std::nullopt;
}

// Names for the log line in CheckSkip. The switch has no default, so a compiler that checks enum
// switches can point out a new enumerator without a name; a value outside the enum gives "?".
const char* TutorialCheckTypeName(TutorialCheckType type) {
    switch (type) {
    case TutorialCheckType::None: return "None";
    case TutorialCheckType::BagContainsCardID: return "BagContainsCardID";
    case TutorialCheckType::BagNotContainsCardID: return "BagNotContainsCardID";
    case TutorialCheckType::BagCardLevelLargerThanOne: return "BagCardLevelLargerThanOne";
    case TutorialCheckType::UINotShow: return "UINotShow";
    case TutorialCheckType::TollgateAlreadyDone: return "TollgateAlreadyDone";
    case TutorialCheckType::AchievementFinish: return "AchievementFinish";
    case TutorialCheckType::PhoneContainsID: return "PhoneContainsID";
    case TutorialCheckType::PhoneNotContainsID: return "PhoneNotContainsID";
    case TutorialCheckType::BlogSentID: return "BlogSentID";
    case TutorialCheckType::BlogNoSentID: return "BlogNoSentID";
    case TutorialCheckType::BlogContainsID: return "BlogContainsID";
    case TutorialCheckType::BlogNotContainsID: return "BlogNotContainsID";
    case TutorialCheckType::TollgateContainsID: return "TollgateContainsID";
    case TutorialCheckType::TollgateNotContainsID: return "TollgateNotContainsID";
    case TutorialCheckType::FGroupContainsID: return "FGroupContainsID";
    case TutorialCheckType::FGroupNotContainsID: return "FGroupNotContainsID";
    case TutorialCheckType::CoffeeEquipmentUnLock: return "CoffeeEquipmentUnLock";
    case TutorialCheckType::DrawCardNotFree: return "DrawCardNotFree";
    case TutorialCheckType::CoffeeMenuHasID: return "CoffeeMenuHasID";
    case TutorialCheckType::DrawCardNotFreeEveryDay: return "DrawCardNotFreeEveryDay";
    }
    return "?";
}

// Guards the reads of element 0 in CheckCondition. An empty first text counts as no parameter too,
// since strtod would silently turn it into 0.
bool TutorialFirstParam(const std::vector<std::string>& list) { return !list.empty() && !list[0].empty(); }

}  // namespace

TutorialModel::TutorialModel() { HOTFIX_CTOR(TutorialModel, 0); }

// Takes the model back to a state without any saved progress. Clearing mIsForceTutorialEnd puts
// BeginTutorial on the force path until CheckTutorial finds a finished force trigger, and clearing
// mIsStartCMD makes trigger conditions count again.
void TutorialModel::Reset() {
    HOTFIX_VOID(TutorialModel, Reset, 0);
    IModel::Reset();
    ClearSteps();
    mTutorialID = 0;
    mIsAlreadyPlus = false;
    mIsReBegin = false;
    mIsNormalEnd = true;
    triggerTemplDic.clear();
    mTriggerNoneDic.clear();
    mTriggerStartDic.clear();
    mTriggerDoingDic.clear();
    mCurTriggerItem.reset();
    mIsForceTutorialEnd = false;
    mCurDoingTutorialState = TutorialDoingState::None;
    listCurTempConditionParam.clear();
    mIsStartCMD = false;
}

bool TutorialModel::IsForceTutorialFinish() {
    HOTFIX_FN(TutorialModel, IsForceTutorialFinish, 0);
    return mIsForceTutorialEnd;
}

// True while any tutorial work exists: a doing or started trigger, a nonzero order or a running
// state. SendMsgToTutorial uses it as its gate, so messages are dropped when all four are idle.
bool TutorialModel::IsNewPlayer() {
    HOTFIX_FN(TutorialModel, IsNewPlayer, 0);
    return !mTriggerDoingDic.empty() || !mTriggerStartDic.empty() || mTutorialID != 0 ||
           mCurDoingTutorialState != TutorialDoingState::None;
}

void TutorialModel::ShowTutorialPrefab() {
    HOTFIX_VOID(TutorialModel, ShowTutorialPrefab, 0);
    UIManager::GetInstance()->Show(kTutorialViewName, {});
}

void TutorialModel::CloseTutorialPrefab() {
    HOTFIX_VOID(TutorialModel, CloseTutorialPrefab, 0);
    UIManager::GetInstance()->Close(kTutorialViewName);
}

uint32_t TutorialModel::GetTutorialID() {
    HOTFIX_FN(TutorialModel, GetTutorialID, 0);
    return mTutorialID;
}

TutorialDoingState TutorialModel::GetCurDoingTutorialState() {
    HOTFIX_FN(TutorialModel, GetCurDoingTutorialState, 0);
    return mCurDoingTutorialState;
}

TutorialState TutorialModel::GetTutorialState() {
    HOTFIX_FN(TutorialModel, GetTutorialState, 0);
    return mTutorialState;
}

std::shared_ptr<TutorialTriggerItem> TutorialModel::GetCurTriggerItem() {
    HOTFIX_FN(TutorialModel, GetCurTriggerItem, 0);
    return mCurTriggerItem;
}

// A trigger that TriggerTutorial has started stays in the waiting set until RemoveTriggerFromDic
// takes it out, so an id can appear both here and in GetStartedTriggerIDs.
std::vector<uint32_t> TutorialModel::GetWaitingTriggerIDs() {
    HOTFIX_FN(TutorialModel, GetWaitingTriggerIDs, 0);
    return IdsOf(mTriggerNoneDic);
}

std::vector<uint32_t> TutorialModel::GetStartedTriggerIDs() {
    HOTFIX_FN(TutorialModel, GetStartedTriggerIDs, 0);
    return IdsOf(mTriggerStartDic);
}

std::vector<uint32_t> TutorialModel::GetRunningTriggerIDs() {
    HOTFIX_FN(TutorialModel, GetRunningTriggerIDs, 0);
    return IdsOf(mTriggerDoingDic);
}

// ---- the sets

void TutorialModel::AddTo(TriggerList& set, const std::shared_ptr<TutorialTriggerItem>& item) {
    // The sets are vectors that hold an id at most once. Comparison is by id and not by pointer,
    // because GetTriggerItemByTempl makes a new item on each call. A null item or an id already
    // held leaves the set unchanged.
    HOTFIX_STATIC_VOID(TutorialModel, AddTo, 0, set, item);
    if (!item) return;
    for (const auto& held : set)
        if (held->GetTriggerID() == item->GetTriggerID()) return;
    set.push_back(item);
}

// Returns whether the id was held, which some callers use to log a set that is out of step with
// the run.
bool TutorialModel::RemoveFrom(TriggerList& set, uint32_t id) {
    HOTFIX_STATIC_FN(TutorialModel, RemoveFrom, 0, set, id);
    auto it = std::find_if(set.begin(), set.end(), [id](const auto& held) { return held->GetTriggerID() == id; });
    if (it == set.end()) return false;
    set.erase(it);
    return true;
}

std::vector<uint32_t> TutorialModel::IdsOf(const TriggerList& set) {
    HOTFIX_STATIC_FN(TutorialModel, IdsOf, 0, set);
    std::vector<uint32_t> ids;
    for (const auto& item : set) ids.push_back(item->GetTriggerID());
    return ids;
}

// Puts a trigger back where it last stood, so that its turn in TriggerTutorial's front-to-back
// scan is unchanged. With waiting ids 7, 8, 9, RemoveTriggerFromDic on 8 notes id 8 and index 1;
// adding 8 again inserts it at index 1, while adding 5 instead would append it.
void TutorialModel::AddTriggerToNoneDic(const std::shared_ptr<TutorialTriggerItem>& item) {
    HOTFIX_VOID(TutorialModel, AddTriggerToNoneDic, 0, item);
    if (!item) return;
    for (const auto& held : mTriggerNoneDic)
        if (held->GetTriggerID() == item->GetTriggerID()) return;
    // The index test keeps the insert position within the vector if the set has shrunk since the
    // removal. Id 0 means that no slot is remembered.
    if (mNoneRemovedID != 0 && mNoneRemovedID == item->GetTriggerID() && mNoneRemovedAt <= mTriggerNoneDic.size())
        mTriggerNoneDic.insert(mTriggerNoneDic.begin() + static_cast<std::ptrdiff_t>(mNoneRemovedAt), item);
    else
        mTriggerNoneDic.push_back(item);
    // The slot serves one insertion only, because any trigger added in between can shift the
    // position it refers to.
    mNoneRemovedID = 0;
}

void TutorialModel::AddTriggerToStartDic(const std::shared_ptr<TutorialTriggerItem>& item) {
    HOTFIX_VOID(TutorialModel, AddTriggerToStartDic, 0, item);
    AddTo(mTriggerStartDic, item);
}

void TutorialModel::AddTriggerToDoingDic(const std::shared_ptr<TutorialTriggerItem>& item) {
    HOTFIX_VOID(TutorialModel, AddTriggerToDoingDic, 0, item);
    AddTo(mTriggerDoingDic, item);
}

void TutorialModel::RemoveTriggerFromStartDic(const std::shared_ptr<TutorialTriggerItem>& item) {
    HOTFIX_VOID(TutorialModel, RemoveTriggerFromStartDic, 0, item);
    if (!item) return;
    if (!RemoveFrom(mTriggerStartDic, item->GetTriggerID()))
        Log::LogError("@@@@TriggerStartDic does not contain trigger witch id is " + std::to_string(item->GetTriggerID()));
}

// Takes a trigger out of all three sets by id and remembers its waiting slot for
// AddTriggerToNoneDic. Calling the two in a row returns a trigger to waiting, as BeginTutorial and
// EndTutorialNormal do. Finding it in the started set before the force tutorial is over is logged,
// but it is removed all the same.
void TutorialModel::RemoveTriggerFromDic(const std::shared_ptr<TutorialTriggerItem>& item) {
    HOTFIX_VOID(TutorialModel, RemoveTriggerFromDic, 0, item);
    if (!item) return;
    const uint32_t id = item->GetTriggerID();
    RemoveFrom(mTriggerDoingDic, id);
    auto it = std::find_if(mTriggerNoneDic.begin(), mTriggerNoneDic.end(),
                           [id](const auto& held) { return held->GetTriggerID() == id; });
    if (it != mTriggerNoneDic.end()) {
        mNoneRemovedID = id;
        mNoneRemovedAt = static_cast<size_t>(it - mTriggerNoneDic.begin());
        mTriggerNoneDic.erase(it);
    }
    if (RemoveFrom(mTriggerStartDic, id) && !mIsForceTutorialEnd)
        Log::LogError("@@@@Why?! mTriggerStartDic contains force trigger");
}

// A null row is logged and gives null, which the Add methods ignore, so a table entry without a
// row drops out of the sets.
std::shared_ptr<TutorialTriggerItem> TutorialModel::GetTriggerItemByTempl(const tvrtemplate::TRIGGER* templ) {
    HOTFIX_FN(TutorialModel, GetTriggerItemByTempl, 0, templ);
    if (!templ) {
        Log::LogError("@@@@GetTriggerItemByTempl err: Templ is null");
        return nullptr;
    }
    return std::make_shared<TutorialTriggerItem>(templ);
}

// Searches doing first, so a force trigger resumed by CheckTutorial is preferred to one still
// waiting. A null result makes BeginTutorial call EndTutorial.
std::shared_ptr<TutorialTriggerItem> TutorialModel::GetTutorialForceTrigger() {
    HOTFIX_FN(TutorialModel, GetTutorialForceTrigger, 0);
    for (const TriggerList* set : {&mTriggerDoingDic, &mTriggerNoneDic, &mTriggerStartDic})
        for (const auto& item : *set)
            if (item->IsTriggerForceTutorial()) return item;
    Log::LogError("@@@@TutorialModel err :GetTutorialForceTrigger() can not find force tutorial trigger!!!");
    return nullptr;
}

// ---- reports to the server

void TutorialModel::ReportOrder(int32_t order) {
    HOTFIX_VOID(TutorialModel, ReportOrder, 0, order);
    MsgProxyManager::GetRequired<TutorialMsgProxy>()->SendMsgSetTutorialOrder(order);
}

void TutorialModel::ReportTrigger(uint32_t id, TutorialTriggerState state) {
    HOTFIX_VOID(TutorialModel, ReportTrigger, 0, id, state);
    MsgProxyManager::GetRequired<TutorialMsgProxy>()->SendMsgSetTutorialTriggerState(id, state);
}

// ---- the saved progress

void TutorialModel::CheckTutorial(uint32_t curOrder,
                                  std::vector<std::shared_ptr<tvrprotocol::TutorialTriggerState>> triggerStates) {
    // Sorts each trigger by its saved state. A running force trigger resumes in the doing set; a
    // started or running ordinary one is reported as None and waits again; a finished one is
    // dropped. Whatever is left in triggerTemplDic at the end becomes the waiting set, which also
    // covers table rows with no saved state.
    HOTFIX_VOID(TutorialModel, CheckTutorial, 0, curOrder, triggerStates);
    mTutorialID = curOrder;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetTutorialTriggerDic()) {
        // Rows already held are not added twice, so the method can run again on the same model
        // without duplicates.
        const bool known = std::any_of(triggerTemplDic.begin(), triggerTemplDic.end(),
                                       [id = id](const auto& entry) { return entry.first == id; });
        if (!known) triggerTemplDic.emplace_back(id, row.get());
    }
    mTriggerNoneDic.clear();
    mTriggerStartDic.clear();
    mTriggerDoingDic.clear();
    // Erasing a template here keeps its trigger out of the waiting set that is built after the
    // loop.
    auto forget = [this](uint32_t id) {
        triggerTemplDic.erase(std::remove_if(triggerTemplDic.begin(), triggerTemplDic.end(),
                                             [id](const auto& entry) { return entry.first == id; }),
                              triggerTemplDic.end());
    };
    for (const auto& state : triggerStates) {
        if (!state) continue;
        auto entry = std::find_if(triggerTemplDic.begin(), triggerTemplDic.end(),
                                  [&state](const auto& e) { return e.first == state->trigger_id; });
        // A saved id that the table does not hold is ignored.
        if (entry == triggerTemplDic.end()) continue;
        // The row pointer is copied out because forget erases the entry and leaves the iterator
        // invalid.
        const tvrtemplate::TRIGGER* row = entry->second;
        const bool force = row && row->before_lobby == 1;
        switch (static_cast<TutorialTriggerState>(state->trigger_state)) {
        case TutorialTriggerState::Begin:
            // The event that started the trigger is not part of the saved state, so an ordinary
            // trigger has to meet its conditions anew.
            if (!force) ReportTrigger(state->trigger_id, TutorialTriggerState::None);
            break;
        case TutorialTriggerState::Doing:
            if (force) {
                AddTriggerToDoingDic(GetTriggerItemByTempl(row));
                forget(state->trigger_id);
            } else {
                // An ordinary trigger is not resumed midway: order and state are reset both here
                // and at the server. Since forget is not called, it goes back to waiting.
                mTutorialID = 0;
                ReportOrder(0);
                ReportTrigger(state->trigger_id, TutorialTriggerState::None);
            }
            break;
        case TutorialTriggerState::Done:
            forget(state->trigger_id);
            if (force) mIsForceTutorialEnd = true;
            break;
        default:
            break;
        }
    }
    for (const auto& [id, row] : triggerTemplDic) AddTriggerToNoneDic(GetTriggerItemByTempl(row));
    // With no trigger to resume, a saved order belongs to nothing and is reset. Order 1 is kept
    // because the force path needs a nonzero order: CheckAndSetOrder ends the tutorial on 0.
    if (mTriggerDoingDic.empty() && mTutorialID != 1) {
        mTutorialID = 0;
        ReportOrder(0);
    }
}

// ---- events

bool TutorialModel::TriggerTutorial(TutorialTriggerCondition condition) {
    // Offers one event to the waiting triggers. The result tells whether any started or doing
    // trigger exists, not whether this event matched. Nothing is offered while a tutorial is
    // running.
    HOTFIX_FN(TutorialModel, TriggerTutorial, 0, condition);
    if (mCurDoingTutorialState != TutorialDoingState::None) return false;
    const TriggerList waiting = mTriggerNoneDic;
    for (const auto& item : waiting) {
        // A matched event is stored, which ends the scan, so at most one trigger starts per call.
        // While an earlier event is still stored no new trigger starts at all, and the call just
        // tries to begin what is already there.
        if (!listCurTempConditionParam.empty()) break;
        if (!CheckTriggerConditions(item, &condition)) continue;
        listCurTempConditionParam.push_back(condition);
        AddTriggerToStartDic(item);
        ReportTrigger(item->GetTriggerID(), TutorialTriggerState::Begin);
    }
    if (mTriggerStartDic.empty() && mTriggerDoingDic.empty()) return false;
    // With the view ready the tutorial begins at once. Otherwise the view is opened, but only
    // after the force tutorial is over; before that the method returns true without opening
    // anything.
    if (IsTutorialViewReady(kTutorialViewName))
        BeginTutorial();
    else if (mIsForceTutorialEnd)
        ShowTutorialPrefab();
    return true;
}

// Being queued is not enough: the view must also be found and have reached DIALOG_INITED.
// CheckCondition applies the same test to the view named by an EnterPrefab condition.
bool TutorialModel::IsTutorialViewReady(const std::string& name) {
    HOTFIX_FN(TutorialModel, IsTutorialViewReady, 0, name);
    UIManager* ui = UIManager::GetInstance();
    if (!ui || !ui->IsInQueue(name)) return false;
    UILogicView* view = ui->FindView(name);
    return view && view->CheckStatus(EViewStatus::DIALOG_INITED);
}

bool TutorialModel::CheckTriggerConditions(const std::shared_ptr<TutorialTriggerItem>& item,
                                           const TutorialTriggerCondition* event) {
    // All conditions of a trigger must hold, and a trigger without conditions fails. A console
    // start sets mIsStartCMD, which passes over these checks, the one for a null item included.
    HOTFIX_FN(TutorialModel, CheckTriggerConditions, 0, item, event);
    if (mIsStartCMD) return true;
    if (!item || item->GetTriggerConditions().empty()) return false;
    for (const auto& [id, condition] : item->GetTriggerConditions())
        if (!CheckCondition(condition, event)) return false;
    return true;
}

// For 52, 55 and 61 the hook answers whether the goods are held, so count has no effect there. An
// unlisted category is logged and counts as met, so it does not block the trigger.
bool TutorialModel::CheckHaveGoodsEntry(uint32_t category, uint32_t id, uint32_t count) {
    HOTFIX_FN(TutorialModel, CheckHaveGoodsEntry, 0, category, id, count);
    switch (category) {
    case 1: case 2: case 9: case 23: case 71: case 74: case 78: case 83: case 205: case 234: case 311:
        return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(category, id) >= count;
    case 52: case 55: case 61:
        return sGoodsHeldHook(category, id);
    default:
        Log::LogError("@@@@TutorialModel err: checkCondition not defined this type in haveGoods");
        return true;
    }
}

// Judges one condition in one of two ways. If the event has the condition's own type, triggerMode
// is true and the payload is examined; otherwise the current state of the game is used where it
// can be known. Without an event just LevelEnough can pass, because it needs nothing but the
// player's level.
bool TutorialModel::CheckCondition(const TutorialTriggerItemParam& condition, const TutorialTriggerCondition* event) {
    HOTFIX_FN(TutorialModel, CheckCondition, 0, condition, event);
    const tvrtemplate::CONDITIONS* row = condition.mTemplate;
    if (!row) return false;
    const TutorialTriggerType type = condition.mType;
    const bool needsEvent = type != TutorialTriggerType::LevelEnough;
    if (needsEvent && !event) return false;
    const bool triggerMode = event && event->type == type && type != TutorialTriggerType::LevelEnough;
    switch (type) {
    case TutorialTriggerType::ForceTutorialDone: {
        if (!TutorialFirstParam(row->param_1)) {
            Log::LogError("@@@@TutorialModel err : condition ForceTutorialDone has no param");
            return false;
        }
        // "1" asks for a finished force tutorial, "0" for an unfinished one. With "1" an own event
        // carrying true passes, and so does an event of another type once mIsForceTutorialEnd is
        // set; "0" passes just on its own event carrying false.
        const std::string& text = row->param_1[0];
        if (text != "0" && text != "1") {
            Log::LogError("@@@@TutorialModel err : condition ForceTutorialDone param err witch param is :" + text);
            return false;
        }
        const bool wanted = text == "1";
        if (!triggerMode) return wanted && mIsForceTutorialEnd;
        const bool* done = std::any_cast<bool>(&event->param);
        if (!done) return false;
        return wanted ? *done : !*done;
    }
    case TutorialTriggerType::HaveGoods: {
        // Three parallel lists describe the goods: entry i names a category in param_1, an id in
        // param_2 and a count in param_3. With "1", "5" and "10" the player must hold at least 10
        // of item 5 in category 1. Lists of unequal length are refused before any index is used.
        const size_t n = row->param_1.size();
        if (n == 0 || row->param_2.size() != n || row->param_3.size() != n) {
            Log::LogError("@@@@TutorialModel err: TutorialTriggerType.HaveGoods: 3 params have different count");
            return false;
        }
        auto entry = [&row](size_t i) {
            return std::make_tuple(static_cast<uint32_t>(TutorialParamNumber(row->param_1[i])),
                                   static_cast<uint32_t>(TutorialParamNumber(row->param_2[i])),
                                   static_cast<uint32_t>(TutorialParamNumber(row->param_3[i])));
        };
        auto checkAll = [&] {
            for (size_t i = 0; i < n; ++i) {
                auto [category, id, count] = entry(i);
                if (!CheckHaveGoodsEntry(category, id, count)) return false;
            }
            return true;
        };
        if (!triggerMode) return checkAll();
        // The payload may be a shared Bundle or a plain one; a plain one is copied so that the
        // code below has a single form to read. Any other payload fails the condition.
        std::shared_ptr<Bundle> bundle;
        if (const auto* shared = std::any_cast<std::shared_ptr<Bundle>>(&event->param)) bundle = *shared;
        else if (const auto* plain = std::any_cast<Bundle>(&event->param)) bundle = std::make_shared<Bundle>(*plain);
        if (!bundle) return false;
        const uint32_t eventId = bundle->GetValue<uint32_t>("id");
        const uint32_t eventType = bundle->GetValue<uint32_t>("type");
        for (size_t i = 0; i < n; ++i) {
            auto [category, id, count] = entry(i);
            if (category != 0 && id != 0 && category == eventType && id == eventId) {
                if (!CheckHaveGoodsEntry(category, id, count)) return false;
            } else if ((category != 0 && category != eventType) || (id != 0 && id == eventId)) {
                return checkAll();
            }
        }
        return true;
    }
    case TutorialTriggerType::TaskAwardDone: {
        // A missing parameter stands for id 0. Without the condition's own event the hook is
        // asked, and a task it has no answer for counts as finished; with its own event the
        // payload must equal the id.
        const uint32_t id = row->param_2.empty() ? 0 : static_cast<uint32_t>(std::trunc(TutorialParamNumber(row->param_2[0])));
        if (!triggerMode) {
            std::optional<bool> finished = sTaskFinishedHook(id);
            return !finished || *finished;
        }
        std::optional<int64_t> value = TutorialEventInteger(event->param);
        return value && *value == static_cast<int64_t>(id);
    }
    case TutorialTriggerType::DialogueDone:
    case TutorialTriggerType::BattleAfter: {
        if (!TutorialFirstParam(row->param_2)) {
            Log::LogError(type == TutorialTriggerType::DialogueDone
                              ? "@@@@TutorialModel err :  condition DialogueDone has no param"
                              : "@@@@TutorialModel err :  condition BattleAfter has no param");
            return false;
        }
        // Under an event of another type nothing is looked up: DialogueDone counts as met and
        // BattleAfter as not met, so a BattleAfter condition passes only on its own event.
        if (!triggerMode) return type == TutorialTriggerType::DialogueDone;
        std::optional<int64_t> value = TutorialEventInteger(event->param);
        // The story player offers its event id as text.
        if (const auto* text = std::any_cast<std::string>(&event->param);
            type == TutorialTriggerType::DialogueDone && text && !text->empty() && text->find_first_not_of("0123456789") == std::string::npos)
            value = std::strtoll(text->c_str(), nullptr, 10);
        // The parameter is cut to a whole number, so "1203" matches the integer 1203 and, for
        // DialogueDone, also the text "1203".
        return value && *value == static_cast<int64_t>(std::trunc(TutorialParamNumber(row->param_2[0])));
    }
    case TutorialTriggerType::EnterPrefab: {
        if (!TutorialFirstParam(row->param_2)) {
            Log::LogError("@@@@TutorialModel err :  condition EnterPrefab has no param");
            return false;
        }
        const std::string name = TutorialLower(row->param_2[0]);
        // The condition's own event passes on a name that matches without regard to case. If it
        // does not match, or the event is of another type, an open and initialised view of that
        // name passes as well.
        if (triggerMode) {
            if (const auto* text = std::any_cast<std::string>(&event->param); text && TutorialLower(*text) == name) return true;
        }
        return IsTutorialViewReady(name);
    }
    case TutorialTriggerType::LevelEnough: {
        if (!TutorialFirstParam(row->param_2)) {
            Log::LogError("@@@@TutorialModel err: condition TutorialTriggerType.LevelEnough has no param");
            return false;
        }
        // A parameter of "10" needs a role level of 10 or more. A negative minimum is met at once,
        // without reading the level.
        const int64_t minimum = static_cast<int64_t>(std::trunc(TutorialParamNumber(row->param_2[0])));
        return minimum < 0 || static_cast<int64_t>(ModelManager::GetRequired<UserDataModel>()->GetRoleLevel()) >= minimum;
    }
    }
    // Each case above returns, so control gets here just for a type that the switch does not list.
    Log::LogError("@@@@TutorialModel err :CheckCondition none defined condition!! " +
                  std::to_string(static_cast<int32_t>(type)));
    return false;
}

// ---- begin and end

bool TutorialModel::BeginTutorial() {
    // Chooses one trigger and starts it. True means that it was started, not that it is still
    // running, since SetState(Begin) can end it within the same call.
    HOTFIX_FN(TutorialModel, BeginTutorial, 0);
    if (!mIsForceTutorialEnd) {
        mCurTriggerItem = GetTutorialForceTrigger();
        if (!mCurTriggerItem) {
            Log::LogError("@@@@!!!!Tutorial BeginTutorial err!!!! No force tutorial trigger can be found in force tutorial state");
            EndTutorial();
            return false;
        }
        if (mCurDoingTutorialState != TutorialDoingState::None) return false;
        ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::Doing);
        // Removing by id before adding moves the trigger out of whichever set held it, so it is
        // not waiting and doing at once.
        RemoveTriggerFromDic(mCurTriggerItem);
        AddTriggerToDoingDic(mCurTriggerItem);
        // CheckAndSetOrder branches on this state, so it has to be set first. When that call
        // returns false on this path, it has already called EndTutorial.
        mCurDoingTutorialState = TutorialDoingState::Force;
        if (!CheckAndSetOrder()) return false;
        SetState(TutorialState::Begin);
        return true;
    }
    if (mCurDoingTutorialState == TutorialDoingState::WeekNotForce) return false;
    if (mCurDoingTutorialState == TutorialDoingState::Force) {
        Log::LogError("@@@@Force tutorial done but state is still in force");
        mCurDoingTutorialState = TutorialDoingState::None;
    }
    // Besides answering, the call sets mCurTriggerItem and mTutorialID for the lines below. False
    // means that there is nothing to run, so the view is closed again.
    if (!CheckAndSetOrder()) {
        CloseTutorialPrefab();
        return false;
    }
    if (!mCurTriggerItem) {
        Log::LogError("@@@@!!!!Tutorial BeginTutorial err!!!! No week tutorial trigger can be found in week tutorial state");
        EndTutorial();
        return false;
    }
    // The conditions are tested again with the event that started the trigger, because the game
    // may have changed while the view was opening. The event stays at the front of the list until
    // EndTutorial removes it.
    const TutorialTriggerCondition* pending = listCurTempConditionParam.empty() ? nullptr : &listCurTempConditionParam.front();
    if (CheckTriggerConditions(mCurTriggerItem, pending)) {
        // Reports and state come before SetState because that call can run through to EndTutorial,
        // which resets and reports them; setting them afterwards would overwrite that ending.
        ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::Doing);
        ReportOrder(static_cast<int32_t>(mTutorialID));
        mCurDoingTutorialState = TutorialDoingState::WeekNotForce;
        SetState(TutorialState::Begin);
        return true;
    }
    // The conditions no longer hold, so the trigger returns to its old waiting slot. The stored
    // event must go too, since TriggerTutorial starts no new trigger while one is held.
    listCurTempConditionParam.clear();
    RemoveTriggerFromDic(mCurTriggerItem);
    AddTriggerToNoneDic(mCurTriggerItem);
    ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::None);
    CloseTutorialPrefab();
    mTutorialID = 0;
    ReportOrder(0);
    mCurDoingTutorialState = TutorialDoingState::None;
    return false;
}

bool TutorialModel::CheckAndSetOrder() {
    // Settles which trigger runs and at which order. On the force path it just verifies that the
    // order lies in the trigger. On the ordinary path a doing trigger comes before a started one,
    // so a run already under way is continued before a new one begins.
    HOTFIX_FN(TutorialModel, CheckAndSetOrder, 0);
    if (mCurDoingTutorialState == TutorialDoingState::Force) {
        if (mTutorialID == 0) {
            Log::LogError("@@@@Tutorial-forceState order is 0!!!");
            EndTutorial();
            return false;
        }
        if (mCurTriggerItem && mCurTriggerItem->IsOrderInThisTrigger(mTutorialID)) return true;
        Log::LogError("@@@@Tutorial-order is not in trigger");
        EndTutorial();
        return false;
    }
    if (mTriggerDoingDic.empty() && mTriggerStartDic.empty()) return false;
    if (mTriggerDoingDic.size() >= 2) {
        Log::LogError("@@@@TutorialModel err: CheckAndSetOrder(),doingDictionary count >=2");
        // Only one trigger may be doing, so all but the last are dropped and reported as Done:
        // with ids 3, 5 and 8 the surplus is 3 and 5. It is a copy because RemoveFrom erases from
        // mTriggerDoingDic during the loop.
        const TriggerList surplus(mTriggerDoingDic.begin(), mTriggerDoingDic.end() - 1);
        for (const auto& item : surplus) {
            if (!RemoveFrom(mTriggerDoingDic, item->GetTriggerID())) Log::LogError("@@@@?" "?!remove key not contained?!!!!");
            ReportTrigger(item->GetTriggerID(), TutorialTriggerState::Done);
        }
    }
    if (mTriggerDoingDic.size() == 1) {
        mCurTriggerItem = mTriggerDoingDic.front();
        // An order outside the trigger sends it back to its first order, since SetState would
        // otherwise load steps that do not belong to it.
        if (!mCurTriggerItem->IsOrderInThisTrigger(mTutorialID)) {
            Log::LogError("@@@@mCurTriggerItem not contains order :" + std::to_string(mTutorialID));
            mTutorialID = mCurTriggerItem->GetTriggerStartOrder();
        }
        return true;
    }
    if (!mTriggerStartDic.empty()) {
        // mCurTriggerItem takes its own share of the item, which keeps it alive between leaving
        // one set and entering the other.
        mCurTriggerItem = mTriggerStartDic.front();
        RemoveTriggerFromStartDic(mCurTriggerItem);
        AddTriggerToDoingDic(mCurTriggerItem);
        mTutorialID = mCurTriggerItem->GetTriggerStartOrder();
        return true;
    }
    mCurTriggerItem.reset();
    Log::LogError("@@@@TutorialModel err.");
    return false;
}

void TutorialModel::EndTutorial() {
    // Common exit of a finished or failed trigger. It drops the event that started this run, so
    // that TriggerTutorial can accept a new one, and then takes the ordinary or the force ending.
    HOTFIX_VOID(TutorialModel, EndTutorial, 0);
    if (!listCurTempConditionParam.empty()) listCurTempConditionParam.erase(listCurTempConditionParam.begin());
    if (!mIsNormalEnd) {
        // The step's own order is preferred because mTutorialID may already have moved on, or been
        // set to 0, when the error is reported.
        const uint32_t order = mCurStepTutorialItem ? mCurStepTutorialItem->GetmTemplateOrderID() : mTutorialID;
        const uint32_t step = mCurStepTutorialItem ? mCurStepTutorialItem->GetmTemplateStepID() : 0;
        Log::LogError("@@@@Tutoiral err!!Skip this trigger part.(" + std::to_string(order) + "," + std::to_string(step) + ")");
        // Without a text manager the bubble is still shown, with an empty text.
        TextManager* texts = TextManager::GetInstance();
        BubbleTipsModel::Show(texts ? texts->GetLocalizationString(kTutorialErrorText, true) : std::string(), {});
    }
    if (mIsForceTutorialEnd)
        EndTutorialNormal();
    else
        EndTutorialForce();
}

void TutorialModel::EndTutorialErr() {
    // Ends the trigger as failed. The flag makes EndTutorial show the error bubble and keeps
    // EndTutorialNormal from going straight on to another trigger; both endings set it back to
    // true.
    HOTFIX_VOID(TutorialModel, EndTutorialErr, 0);
    mIsNormalEnd = false;
    EndTutorial();
}

void TutorialModel::EndTutorialNormal() {
    HOTFIX_VOID(TutorialModel, EndTutorialNormal, 0);
    if (mCurTriggerItem) {
        // A looping trigger returns to its waiting slot and is reported as None, so it can start
        // again. Any other is reported as Done and leaves the sets.
        if (mCurTriggerItem->IsTiggerUseLoop()) {
            RemoveTriggerFromDic(mCurTriggerItem);
            AddTriggerToNoneDic(mCurTriggerItem);
            ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::None);
        } else {
            ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::Done);
            RemoveTriggerFromDic(mCurTriggerItem);
        }
    }
    mTutorialID = 0;
    ReportOrder(0);
    mCurDoingTutorialState = TutorialDoingState::None;
    // After a normal end with two or more triggers still started, the next one begins without
    // closing the view. With fewer, or after an error, the view closes and the step state is
    // cleared.
    if (mIsNormalEnd && mTriggerStartDic.size() >= 2) {
        // The ended order's steps not taken (a next check that skipped them) are not the next trigger's.
        mNowTutorialQueue.clear();
        mCurStepTutorialItem.reset();
        mIsAlreadyPlus = false;
        BeginTutorial();
        return;
    }
    CloseTutorialPrefab();
    mIsNormalEnd = true;
    ClearSteps();
    mCurTriggerItem.reset();
}

void TutorialModel::EndTutorialForce() {
    // Ends the force tutorial. mIsForceTutorialEnd is set just when the current trigger really is
    // the force one; otherwise it stays false and an error is logged, yet the view still closes
    // and the game still moves to the lobby.
    HOTFIX_VOID(TutorialModel, EndTutorialForce, 0);
    mTutorialID = 0;
    ReportOrder(0);
    if (mCurTriggerItem && mCurTriggerItem->IsTriggerForceTutorial()) {
        RemoveTriggerFromDic(mCurTriggerItem);
        ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::Done);
        mIsForceTutorialEnd = true;
    } else {
        Log::LogError("@@@@EndTutorialForce() err: can not find right trigger");
    }
    mCurTriggerItem.reset();
    mCurDoingTutorialState = TutorialDoingState::None;
    CloseTutorialPrefab();
    mIsNormalEnd = true;
    ClearSteps();
    // Comes last, so that anything the state change sets off finds the model idle, with trigger
    // and steps already cleared.
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOBBY);
}

void TutorialModel::ClearSteps() {
    // Leaves mTutorialID and the trigger alone. CMDStartTutorialFromOrder relies on this to keep
    // the order it has just set, and the endings reset both themselves.
    HOTFIX_VOID(TutorialModel, ClearSteps, 0);
    mNowTutorialQueue.clear();
    mCurStepTutorialItem.reset();
    mTutorialState = TutorialState::None;
    // A counter advanced by a step of an order cut short must not hold back the next trigger's.
    mIsAlreadyPlus = false;
    mIsReBegin = false;
}

// ---- the step driver

std::shared_ptr<TutorialItem> TutorialModel::GetTutorialItem() {
    HOTFIX_FN(TutorialModel, GetTutorialItem, 0);
    return mCurStepTutorialItem;
}

// The code travels as a plain integer through the model's delegates. A delegate can call back into
// the model, so the current step may have changed when this returns.
void TutorialModel::Refresh(TutorialRefreshType code) {
    HOTFIX_VOID(TutorialModel, Refresh, 0, code);
    InvokeDelegates(static_cast<int32_t>(code));
}

// True also guarantees that a step is current, which is why the message handlers read
// mCurStepTutorialItem without a null test of their own.
bool TutorialModel::IsCurStep(TutorialType type) {
    HOTFIX_FN(TutorialModel, IsCurStep, 0, type);
    return mCurStepTutorialItem && mCurStepTutorialItem->GetmTemplateCurStepOper() == type;
}

void TutorialModel::SetState(TutorialState state) {
    // Begin loads the order if needed, takes the next row and decides whether to play it, pass it
    // over or give up. Done moves to the next row or the next order and calls Begin again. Other
    // states are just stored.
    HOTFIX_VOID(TutorialModel, SetState, 0, state);
    mTutorialState = state;
    if (state == TutorialState::Done) {
        // Rows left in the queue are played first. With none left, an order already advanced by
        // SetDoneThisStep begins as it is; otherwise TutorialPlus advances it. If TutorialPlus has
        // ended the trigger instead, nothing more may be started here.
        if (!mNowTutorialQueue.empty()) {
            SetState(TutorialState::Begin);
        } else if (mIsAlreadyPlus) {
            mIsAlreadyPlus = false;
            SetState(TutorialState::Begin);
        } else if (TutorialPlus()) {
            SetState(TutorialState::Begin);
        }
        return;
    }
    if (state != TutorialState::Begin) return;
    // mIsReBegin forces a reload even when rows are left, as happens when the rest of an order is
    // passed over. Order 0 marks the end of a trigger; SetDoneThisStep sets it after the last
    // order.
    if (mNowTutorialQueue.empty() || mIsReBegin) {
        mIsReBegin = false;
        if (mTutorialID == 0) {
            EndTutorial();
            return;
        }
        // SetNowTutorial sets mTutorialID to 0 when it fails, so the number is kept for the log.
        const uint32_t asked = mTutorialID;
        if (!SetNowTutorial()) {
            Log::LogError("@@@@TutorialModel set order is null which tutorialID is " + std::to_string(asked));
            EndTutorial();
            return;
        }
        // Sits inside the load branch, so it is sent once for each loaded order and not for each
        // step.
        AnalysisUtility::SendTutorialStep(static_cast<int32_t>(mTutorialID));
    }
    if (!SetCurStepTutorial()) {
        Log::LogError("@@@@TutorialModel set step is null which tutorialID is " + std::to_string(mTutorialID));
        return;
    }
    // This copy keeps the step alive, and with it the lists it hands out by reference, if the
    // member is reset during the checks.
    std::shared_ptr<TutorialItem> step = mCurStepTutorialItem;
    // CheckSkip returns true while there is still something to do. If the next check is true, the
    // skip check decides: true announces the step, false ends the trigger as failed. If the next
    // check is false, the goal is already reached: with BagContainsCardID and the card in the bag,
    // order 12 is left and 13 begins.
    if (CheckSkip(step->GetmTemplateNextType(), step->GetmTemplateNextParams())) {
        if (CheckSkip(step->GetmTemplateSkipType(), step->GetmTemplateSkipParams())) {
            Refresh(TutorialRefreshType::DelayTimeBeforeDo);
        } else {
            mIsNormalEnd = false;
            EndTutorial();
        }
        return;
    }
    if (TutorialPlus()) ReBegin();
}

bool TutorialModel::SetNowTutorial() {
    // Copies the shared row pointers of the current order into the queue, so popping them leaves
    // the table as it is. A missing or empty order is reset here and at the server, and SetState
    // then ends the tutorial.
    HOTFIX_FN(TutorialModel, SetNowTutorial, 0);
    mNowTutorialQueue.clear();
    const uint32_t asked = mTutorialID;
    const TemplateManager::TutorialSteps* steps = TemplateManager::GetInstance()->GetTutorial(asked);
    if (!steps || steps->empty()) {
        mTutorialID = 0;
        ReportOrder(0);
        Log::LogError("@@@@TutorialModel GetNowTutorial() get null which mTutorialID is " + std::to_string(asked));
        return false;
    }
    for (const auto& row : *steps) mNowTutorialQueue.push_back(row);
    return true;
}

bool TutorialModel::SetCurStepTutorial() {
    HOTFIX_FN(TutorialModel, SetCurStepTutorial, 0);
    if (mNowTutorialQueue.empty()) {
        Log::LogError("@@@@TutorialModel mNowTutorialQueue is null ");
        return false;
    }
    std::shared_ptr<tvrtemplate::TUTORIAL> row = mNowTutorialQueue.front();
    if (!row) {
        Log::LogError("@@@@TutorialModel mCurStepTutorial is null ");
        return false;
    }
    // From here on the queue holds just the rows after the current one, which is why an empty
    // queue tells SetState that the order is finished.
    mNowTutorialQueue.pop_front();
    mCurStepTutorialItem = std::make_shared<TutorialItem>(row);
    return true;
}

bool TutorialModel::TutorialPlus() {
    // Advances to the next order, or ends the trigger after its last one. A caller that gets false
    // must stop, because EndTutorial may already have begun the next trigger.
    HOTFIX_FN(TutorialModel, TutorialPlus, 0);
    if (mCurTriggerItem && mCurTriggerItem->IsOrderTheLast(mTutorialID)) {
        EndTutorial();
        return false;
    }
    ++mTutorialID;
    ReportOrder(static_cast<int32_t>(mTutorialID));
    return true;
}

void TutorialModel::ReBegin() {
    // Begins the current order from its first row. HideNodeAllNotPlus goes out before SetState, so
    // that it cannot hide what the first step is about to show.
    HOTFIX_VOID(TutorialModel, ReBegin, 0);
    mIsReBegin = true;
    Refresh(TutorialRefreshType::HideNodeAllNotPlus);
    SetState(TutorialState::Begin);
}

void TutorialModel::ReBeginTutorial() {
    // Restarts the current order without advancing it, so no report is sent for the restart
    // itself.
    HOTFIX_VOID(TutorialModel, ReBeginTutorial, 0);
    Refresh(TutorialRefreshType::HideNodeAllNotPlus);
    ReBegin();
}

void TutorialModel::BITutorialClick(uint32_t order, uint32_t step) {
    HOTFIX_VOID(TutorialModel, BITutorialClick, 0, order, step);
    AnalysisUtility::BITutorialClick(order, step);
}

void TutorialModel::DoCurStepTutorial() {
    // Performs the current step, as a separate call after SetState has announced it with
    // DelayTimeBeforeDo. Most operations just become refresh codes, and the step stays in Doing
    // until SetDoneThisStep runs.
    HOTFIX_VOID(TutorialModel, DoCurStepTutorial, 0);
    mTutorialState = TutorialState::Doing;
    // Holding the item here keeps it, and the prefab text read by reference below, alive if a
    // refresh moves the model on to another step.
    std::shared_ptr<TutorialItem> step = mCurStepTutorialItem;
    if (!step) return;
    if (step->GetmTemplateEffectSoundID() != 0) Refresh(TutorialRefreshType::PlayEffectSound);
    using R = TutorialRefreshType;
    switch (step->GetmTemplateCurStepOper()) {
    case TutorialType::ForceEnterDialogue:
        // The countdown starts before the jump, so a message that stops it cannot arrive ahead of
        // the start.
        Refresh(R::CountDownStart);
        Refresh(R::PlayBGM);
        Refresh(R::EnterDialogue);
        break;
    case TutorialType::ForceEnterTollgate:
        Refresh(R::CountDownStart);
        Refresh(R::EnterTollgate);
        break;
    case TutorialType::ForceEnterPrefab:
        Refresh(R::CountDownStart);
        Refresh(R::EnterPrefab);
        break;
    case TutorialType::ChangeNodeImage: Refresh(R::ChangeNodeImage); break;
    case TutorialType::ShowUIByName: Refresh(R::ShowNodeByName); break;
    case TutorialType::ShowUIDialog: Refresh(R::ShowNodeDialog); break;
    case TutorialType::ShowUILive2D: Refresh(R::ShowNodeLive2D); break;
    case TutorialType::ShowUIEffect: Refresh(R::ShowNodeEffect); break;
    case TutorialType::ShowUICopy: Refresh(R::ShowNodeCopy); break;
    case TutorialType::HideUIByName: Refresh(R::HideNodeByName); break;
    case TutorialType::HideUIAll: Refresh(R::HideNodeAll); break;
    case TutorialType::ClickNodeEnd: Refresh(R::ClickNodeEnd); break;
    case TutorialType::ClickSimulateClick: Refresh(R::ClickSimulateClick); break;
    case TutorialType::UnRegisterClickCallback: Refresh(R::UnRegisterClickCallback); break;
    case TutorialType::ShowUIDialogByPos: Refresh(R::ShowNodeDialogByPos); break;
    case TutorialType::ShowDoTween: Refresh(R::ShowDoTween); break;
    case TutorialType::CloseDialogByName: Refresh(R::CloseDialogByName); break;
    case TutorialType::CharacterVoice: Refresh(R::PlayCharacterVoice); break;
    case TutorialType::CopyEffectToNode: Refresh(R::CopyEffectToNode); break;
    case TutorialType::DestroyNode: Refresh(R::DestroyNode); break;
    case TutorialType::ForceEnterMessageOrPhone: Refresh(R::EnterMessageOrPhone); break;
    case TutorialType::ForceEnterCardPool: Refresh(R::ForceEnterCardPool); break;
    case TutorialType::LongPressSimulateLongPress: Refresh(R::LongPressSimulateLongPress); break;
    case TutorialType::ForceMakeUpListToEnd: Refresh(R::ForceMakeUpListToEnd); break;
    case TutorialType::Copy3DNode: Refresh(R::Copy3DNode); break;
    case TutorialType::ShowEffectBy3D: Refresh(R::ShowEffectBy3D); break;
    case TutorialType::UpdateTextOrSlider: Refresh(R::UpdateTextOrSlider); break;
    case TutorialType::WaitEnterPrefab: {
        const std::string& path = step->GetmTemplatePrefab();
        if (path.empty()) {
            Log::LogError("@@@@TutorialModel WaitEnterPrefab prefab param is null");
            break;
        }
        // The prefab may be on screen already, so the step does not depend on an enter message
        // that could have come earlier. If the node is not active, MsgEnterPrefab completes the
        // step; it compares the name in param_single, while this test uses the path in
        // prefab_param.
        engine::GameObject* go = engine::GameObject::Find(path);
        if (go && go->activeInHierarchy()) {
            Refresh(R::CountDownStop);
            SetDoneThisStep();
        }
        break;
    }
    default:
        // The waits: the matching message completes the step.
        break;
    }
}

bool TutorialModel::SetDoneThisStep() {
    HOTFIX_FN(TutorialModel, SetDoneThisStep, 0);
    // A row marked with 1 saves progress early: the server gets the next order, or 0 after the
    // last one, before any remaining rows play. At order 12 the report is 13, and mIsAlreadyPlus
    // keeps SetState from going on to 14 when the queue runs out.
    if (mCurStepTutorialItem && mCurStepTutorialItem->GetmTemplateTutorialEnd() == 1) {
        mIsAlreadyPlus = true;
        if (mCurTriggerItem && mCurTriggerItem->IsOrderTheLast(mTutorialID))
            mTutorialID = 0;
        else
            ++mTutorialID;
        ReportOrder(static_cast<int32_t>(mTutorialID));
        // An ordinary trigger is reported as Done at the same point, so CheckTutorial will drop it
        // even if the remaining rows are never played.
        if (mIsForceTutorialEnd && mCurTriggerItem)
            ReportTrigger(mCurTriggerItem->GetTriggerID(), TutorialTriggerState::Done);
    }
    SetState(TutorialState::Done);
    return true;
}

bool TutorialModel::CheckSkip(TutorialCheckType type, const std::vector<std::string>& params) {
    // Answers whether something is still to be done: true means carry on, false that the condition
    // is already satisfied. An empty parameter list is logged and gives true, even for None.
    HOTFIX_FN(TutorialModel, CheckSkip, 0, type, params);
    if (params.empty()) {
        Log::LogError("@@@@TutorialModel check Next type is " + std::string(TutorialCheckTypeName(type)) + " but param is null");
        return true;
    }
    // Computed for each type, though UINotShow uses the raw text as a node path instead. Text that
    // is no number gives 0.
    const uint32_t id = static_cast<uint32_t>(std::trunc(TutorialParamNumber(params[0])));
    auto fact = [type, id] { return sStepFactHook(type, id); };
    using C = TutorialCheckType;
    switch (type) {
    case C::None: return true;
    // The hook's answer may be unknown. For this group an unknown fact counts as not reached, so
    // the result is true and the step goes on.
    case C::BagContainsCardID:
    case C::PhoneContainsID:
    case C::BlogSentID:
    case C::BlogContainsID:
    case C::FGroupContainsID:
    case C::CoffeeMenuHasID:
    case C::TollgateAlreadyDone: return !fact().value_or(false);
    // The reverse group returns the fact itself, so an unknown one gives false and the step is
    // passed over.
    case C::BagNotContainsCardID:
    case C::PhoneNotContainsID:
    case C::BlogNoSentID:
    case C::BlogNotContainsID:
    case C::FGroupNotContainsID: return fact().value_or(false);
    // Here an unknown answer means that the card is not in the bag; it is logged and the result is
    // true.
    case C::BagCardLevelLargerThanOne: {
        std::optional<bool> levelled = fact();
        if (!levelled) {
            Log::LogError("@@@@TutorialModel check Next type is BagCardLevelLargerThanOne but card is not in card bag. ");
            return true;
        }
        return !*levelled;
    }
    // True while the node exists and is active, so the condition is satisfied once the node is
    // hidden or gone.
    case C::UINotShow: {
        engine::GameObject* go = engine::GameObject::Find(params[0]);
        return go && go->activeInHierarchy();
    }
    // An achievement the hook has no answer for counts as finished, so it does not hold the player
    // at this step.
    case C::AchievementFinish: {
        std::optional<bool> finished = sTaskFinishedHook(id);
        return finished && !*finished;
    }
    // Both tollgate list checks take an unknown fact as true, unlike the groups above, so the
    // first then gives false and the second true.
    case C::TollgateContainsID: return !fact().value_or(true);
    case C::TollgateNotContainsID: return fact().value_or(true);
    case C::CoffeeEquipmentUnLock: return !fact().value_or(false);
    case C::DrawCardNotFree: return fact().value_or(false);
    case C::DrawCardNotFreeEveryDay: {
        // The parameter names a global list with one entry per weekday, counted from 1: on day 3
        // draws[2] is used. Day 0 or a list that is too short gives true before any index is used.
        const uint32_t weekday =
            TimeUtil::DayOfWeekToUint(TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp()).DayOfWeek());
        const std::vector<uint32_t>& draws = TemplateManager::GetInstance()->GetGlobalValueUintList(id);
        if (weekday == 0 || draws.size() < weekday) return true;
        return sStepFactHook(type, draws[weekday - 1]).value_or(false);
    }
    }
    Log::LogError("@@@@TutorialModel err : check next but enum not defined");
    return true;
}

// ---- messages to the running step

bool TutorialModel::SendMsgToTutorial(TutorialMessageType type, std::any param, std::any param2) {
    // Entry point for events that may complete the running step. Most messages count just when the
    // current step waits for them, and false means that the message had no effect. ViewStepDone is
    // accepted whatever the kind of step.
    HOTFIX_FN(TutorialModel, SendMsgToTutorial, 0, type, param, param2);
    if (!IsNewPlayer()) return false;
    using M = TutorialMessageType;
    bool completes = false;
    std::optional<TutorialRefreshType> also;
    switch (type) {
    case M::EnterPrefab:
        completes = MsgEnterPrefab(param);
        also = TutorialRefreshType::CountDownStop;
        break;
    case M::FinishDialogue:
        completes = IsCurStep(TutorialType::WaitFinishDialogue);
        also = TutorialRefreshType::CountDownStop;
        break;
    case M::FinishPhone: completes = IsCurStep(TutorialType::WaitPhoneFinish); break;
    case M::FinishTollgate: completes = IsCurStep(TutorialType::WaitTollgateFinish); break;
    case M::ACKBack: completes = MsgAckBack(param, param2); break;
    case M::ViewStepDone: completes = true; break;
    case M::WarChooseCardUIOK: completes = IsCurStep(TutorialType::WarChooseCardUI); break;
    case M::WarNewSection: completes = IsCurStep(TutorialType::WarNewSection); break;
    case M::EnterTollgate:
        completes = MsgEnterTollgate(param);
        also = TutorialRefreshType::CountDownStop;
        break;
    case M::IMessagePlayerOperation: completes = IsCurStep(TutorialType::IMessagePlayerOperation); break;
    default:
        Log::LogError("@@@@TutorialModel SendMsgToTutorial type is not defined");
        return false;
    }
    if (!completes) return false;
    // The countdown has to be stopped before SetDoneThisStep, which can begin the next step; a
    // later stop could hit a countdown that belongs to that step.
    if (also) Refresh(*also);
    return SetDoneThisStep();
}

bool TutorialModel::MsgEnterPrefab(const std::any& param) {
    // The comparison is exact, case included, unlike the EnterPrefab condition in CheckCondition.
    // A step without a name in param_single is logged and the message refused.
    HOTFIX_FN(TutorialModel, MsgEnterPrefab, 0, param);
    const std::string* name = std::any_cast<std::string>(&param);
    if (!name || !IsCurStep(TutorialType::WaitEnterPrefab)) return false;
    const std::string& wanted = mCurStepTutorialItem->GetmTemplateSingleParam();
    if (wanted.empty()) {
        Log::LogError("@@@@TutorialModel prefabTemplate is null!!--MsgEnterPrefab()");
        return false;
    }
    return *name == wanted;
}

bool TutorialModel::MsgAckBack(const std::any& param, const std::any& param2) {
    // param_single holds the awaited acknowledgement as a number, which must equal the enum value
    // received. TollageStoryACK must also name the right stage: if param_many starts with 301,
    // param2 has to be the integer 301 or the text "301".
    HOTFIX_FN(TutorialModel, MsgAckBack, 0, param, param2);
    const TutorialAckBackType* ack = std::any_cast<TutorialAckBackType>(&param);
    if (!ack || !IsCurStep(TutorialType::WaitACK)) return false;
    const std::string& wanted = mCurStepTutorialItem->GetmTemplateSingleParam();
    if (wanted.empty() || static_cast<int64_t>(std::trunc(TutorialParamNumber(wanted))) != static_cast<int64_t>(*ack))
        return false;
    if (*ack != TutorialAckBackType::TollageStoryACK) return true;
    const std::vector<uint32_t>& many = mCurStepTutorialItem->GetmTemplateManyParam();
    if (many.empty()) return false;
    std::optional<int64_t> stage = TutorialEventInteger(param2);
    if (const auto* text = std::any_cast<std::string>(&param2); text && !text->empty() &&
                                                             text->find_first_not_of("-0123456789") == std::string::npos)
        stage = std::strtoll(text->c_str(), nullptr, 10);
    return stage && *stage >= 0 && *stage == static_cast<int64_t>(many[0]);
}

bool TutorialModel::MsgEnterTollgate(const std::any& param) {
    // Completes the ForceEnterTollgate step itself, which DoCurStepTutorial leaves in Doing after
    // the jump. An empty or non-numeric param_single reads as 0, which is logged and accepts any
    // stage.
    HOTFIX_FN(TutorialModel, MsgEnterTollgate, 0, param);
    if (!IsCurStep(TutorialType::ForceEnterTollgate)) return false;
    const uint32_t wanted = static_cast<uint32_t>(std::strtoul(mCurStepTutorialItem->GetmTemplateSingleParam().c_str(), nullptr, 10));
    if (wanted == 0) {
        Log::LogError("@@@@TutorialModel ForceEnterTollgate tollgate id is 0!!--MsgEnterTollgate()");
        return true;
    }
    std::optional<int64_t> entered = TutorialEventInteger(param);
    return entered && *entered == static_cast<int64_t>(wanted);
}

// ---- the console's operations

void TutorialModel::RebuildFromTable(bool forceOnly, bool weakOnlyWaiting) {
    // Refills the lists from the table alone, without saved states. forceOnly limits
    // triggerTemplDic to force rows, and weakOnlyWaiting keeps force rows out of the waiting set.
    // The order and mIsForceTutorialEnd are not touched, so callers set them to suit.
    HOTFIX_VOID(TutorialModel, RebuildFromTable, 0, forceOnly, weakOnlyWaiting);
    triggerTemplDic.clear();
    mTriggerNoneDic.clear();
    mTriggerStartDic.clear();
    mTriggerDoingDic.clear();
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetTutorialTriggerDic()) {
        if (!row) continue;
        const bool force = row->before_lobby == 1;
        if (!forceOnly || force) triggerTemplDic.emplace_back(id, row.get());
        if (!weakOnlyWaiting || !force) AddTriggerToNoneDic(GetTriggerItemByTempl(row.get()));
    }
}

void TutorialModel::CMDSetAllTutorialDone() {
    HOTFIX_VOID(TutorialModel, CMDSetAllTutorialDone, 0);
    mTriggerNoneDic.clear();
    mTriggerStartDic.clear();
    mTriggerDoingDic.clear();
    mTutorialID = 0;
    // Sent explicitly, because Reset at the end clears just the local values.
    ReportOrder(0);
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOBBY);
    mCurDoingTutorialState = TutorialDoingState::None;
    CloseTutorialPrefab();
    Reset();
}

void TutorialModel::CMDSetAllTutorialNone() {
    HOTFIX_VOID(TutorialModel, CMDSetAllTutorialNone, 0);
    // 1 is the one order that CheckTutorial keeps when no trigger is doing, so a reload before the
    // force trigger begins still finds it.
    CMDStartTutorialFromOrder(1);
}

void TutorialModel::CMDStartTutorialFromOrder(uint32_t order) {
    // Puts the triggers back to waiting and clears mIsForceTutorialEnd, so BeginTutorial will run
    // the force trigger from this order. The order must lie in that trigger, or CheckAndSetOrder
    // ends the tutorial.
    HOTFIX_VOID(TutorialModel, CMDStartTutorialFromOrder, 0, order);
    mTutorialID = order;
    ReportOrder(static_cast<int32_t>(order));
    mIsForceTutorialEnd = false;
    RebuildFromTable(false, false);
    ClearSteps();
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::TUTORIAL);
}

void TutorialModel::CMDStartTutorialTriggerByOrder(uint32_t order) {
    // mIsStartCMD lets triggers pass without their conditions until Reset clears it, and
    // mIsForceTutorialEnd puts BeginTutorial on the ordinary path. Force rows are kept out of
    // waiting to match.
    HOTFIX_VOID(TutorialModel, CMDStartTutorialTriggerByOrder, 0, order);
    mIsStartCMD = true;
    mTutorialID = order;
    ReportOrder(static_cast<int32_t>(order));
    mIsForceTutorialEnd = true;
    RebuildFromTable(false, true);
    ShowTutorialPrefab();
}

void TutorialModel::CMDStartTutorialTrigger() {
    // Goes back to having no order. mIsForceTutorialEnd keeps its value, so a following
    // BeginTutorial takes the same path as it would have before.
    HOTFIX_VOID(TutorialModel, CMDStartTutorialTrigger, 0);
    mTutorialID = 0;
    ReportOrder(0);
    RebuildFromTable(true, false);
    ClearSteps();
}

void TutorialModel::CMDTutorialTest() {
    HOTFIX_VOID(TutorialModel, CMDTutorialTest, 0);
    ShowTutorialPrefab();
}

HOTFIX_EXPOSE(TutorialModel, BaseProxy_Reset);

}  // namespace client
