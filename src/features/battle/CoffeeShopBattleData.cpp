/*
 * Keeps the books of one serving battle. InitData resolves the config rows and resets the cursor
 * and the choices; the event getters then read two parallel lists, kinds and values, at the
 * cursor, which AddWarChessEventIndex moves forward. AddPlayerSelect stores a choice, rescores the
 * whole list and notifies listeners through Raise. Card planning is a separate path:
 * InitAiSelectCCardDataList ranks the player's cards per event into stepDic, MakeData settles
 * cards wanted by several events, and the front of each list becomes the suggestion. SetCCardData
 * feeds the player's own cards into the next planning run.
 */
#include "features/battle/CoffeeShopBattleData.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CardMessages.h"

namespace client {

// All four arguments have the same type, so a swapped pair still compiles; the order is old total,
// new total, choices recorded, serving events.
UpdateStarScoreData::UpdateStarScoreData(uint32_t oldValue, uint32_t newValue, uint32_t current, uint32_t all)
    : oldScore(oldValue), newScore(newValue), currentBattle(current), allBattle(all) {
    HOTFIX_CTOR(UpdateStarScoreData, 0, oldValue, newValue, current, all);
}

CoffeeShopBattleData::CoffeeShopBattleData() { HOTFIX_CTOR(CoffeeShopBattleData, 0); }

// Follows a chain of rows: the battle row names the event row, which names the customer row. A
// failed battle or event lookup returns before the cursor and the choices are reset, and HasEvents
// is false afterwards. A missing customer is not logged; the customer getters then fall back to 0
// or an empty string.
void CoffeeShopBattleData::InitData(uint32_t battleId) {
    HOTFIX_VOID(CoffeeShopBattleData, InitData, 0, battleId);
    TemplateManager* tables = TemplateManager::GetInstance();
    battleTemplate = tables->GetBattleById(battleId);
    if (!battleTemplate) {
        Log::LogError("-------Can not find this tollgateId " + std::to_string(battleId) + "-----------------------");
        return;
    }
    eventTemplate = tables->GetEventById(battleTemplate->event_id);
    if (!eventTemplate) {
        Log::LogError("-------Can not find this event Id " + std::to_string(battleTemplate->event_id) + "---tollgateId--------- " +
                      std::to_string(battleId));
        return;
    }
    CustomerTemplate = tables->GetPeople(eventTemplate->customer_id);
    // AddPlayerSelect uses the cursor as an index into selectList, so the two have to start over
    // together.
    currentEventIndex = 0;
    selectList.clear();
}

// Once the delegate is cleared, later changes reach no earlier handler. The rows, the cursor and
// the choices stay, so their getters still answer after this call.
void CoffeeShopBattleData::Destroy() {
    HOTFIX_VOID(CoffeeShopBattleData, Destroy, 0);
    pBBattleServingACK.reset();
    OnCoffeeShopBattleDataChanged.Clear();
}

void CoffeeShopBattleData::AddOnCoffeeShopBattleDataChanged(CoffeeShopBattleDataChanged handler) {
    HOTFIX_VOID(CoffeeShopBattleData, AddOnCoffeeShopBattleDataChanged, 0, handler);
    OnCoffeeShopBattleDataChanged += handler;
}

void CoffeeShopBattleData::RemoveOnCoffeeShopBattleDataChanged(CoffeeShopBattleDataChanged handler) {
    HOTFIX_VOID(CoffeeShopBattleData, RemoveOnCoffeeShopBattleDataChanged, 0, handler);
    OnCoffeeShopBattleDataChanged -= handler;
}

// The customer row is not part of the test, so a battle without one still counts as having events.
bool CoffeeShopBattleData::HasEvents() {
    HOTFIX_FN(CoffeeShopBattleData, HasEvents, 0);
    return battleTemplate && eventTemplate;
}

// Calls the handlers one after another in the order the delegate holds them, passing over those
// that are not callable.
void CoffeeShopBattleData::Raise(CoffeeShopBattleDataUpdateType type, const std::any& param) {
    HOTFIX_VOID(CoffeeShopBattleData, Raise, 0, type, param);
    // A copy: a handler may unsubscribe (or the battle end) while it runs.
    const CoffeeShopBattleDataChanged handlers = OnCoffeeShopBattleDataChanged;
    for (const auto& c : handlers.callables())
        if (c.IsCallable()) c.fn(type, param);
}

// Measures the kind list, not the value list; code that reads event_value has to check that list's
// own size.
size_t CoffeeShopBattleData::EventCount() {
    HOTFIX_FN(CoffeeShopBattleData, EventCount, 0);
    return eventTemplate ? eventTemplate->event_type.size() : 0;
}

// ---- the event cursor

int32_t CoffeeShopBattleData::GetCurrentEventIndex() {
    HOTFIX_FN(CoffeeShopBattleData, GetCurrentEventIndex, 0);
    return currentEventIndex;
}

// Has no upper bound, because running past the end is how the battle finishes: with three events
// the third call brings the cursor to 3, and GetCurrentEventType then reports BATTLEOVER.
void CoffeeShopBattleData::AddWarChessEventIndex() {
    HOTFIX_VOID(CoffeeShopBattleData, AddWarChessEventIndex, 0);
    ++currentEventIndex;
}

uint32_t CoffeeShopBattleData::GetCurrentEventType() {
    HOTFIX_FN(CoffeeShopBattleData, GetCurrentEventType, 0);
    // The sign is tested first, since a negative cursor cast to size_t would become a huge number.
    // Without an event row EventCount is 0, so this branch is taken for any cursor.
    if (currentEventIndex < 0 || static_cast<size_t>(currentEventIndex) >= EventCount())
        return CoffeeShopBattleConfig::EventEnumType::BATTLEOVER;
    return eventTemplate->event_type[currentEventIndex];
}

uint32_t CoffeeShopBattleData::GetCurrentBattleEventValue() {
    HOTFIX_FN(CoffeeShopBattleData, GetCurrentBattleEventValue, 0);
    if (currentEventIndex < 0 || static_cast<size_t>(currentEventIndex) >= EventCount()) return 0;
    // The value list may be shorter than the kind list in a broken row.
    if (static_cast<size_t>(currentEventIndex) >= eventTemplate->event_value.size()) return 0;
    return eventTemplate->event_value[currentEventIndex];
}

// Takes the final value whatever the kind of its event, so for a list that ends in a story it is
// the story's value.
uint32_t CoffeeShopBattleData::GetLastBattleEventValue() {
    HOTFIX_FN(CoffeeShopBattleData, GetLastBattleEventValue, 0);
    if (!eventTemplate || eventTemplate->event_value.empty()) return 0;
    return eventTemplate->event_value.back();
}

// Filters the values by the kind at the same index and stops at the end of the shorter list. Kinds
// {4, 111, 111} with values {7, 20, 21} give {20, 21}.
std::vector<uint32_t> CoffeeShopBattleData::GetBattleEventValue() {
    HOTFIX_FN(CoffeeShopBattleData, GetBattleEventValue, 0);
    std::vector<uint32_t> values;
    if (!eventTemplate) return values;
    for (size_t i = 0; i < eventTemplate->event_type.size() && i < eventTemplate->event_value.size(); ++i)
        if (eventTemplate->event_type[i] == CoffeeShopBattleConfig::EventEnumType::BATTLE)
            values.push_back(eventTemplate->event_value[i]);
    return values;
}

std::vector<uint32_t> CoffeeShopBattleData::GetAllBattleEventType() {
    HOTFIX_FN(CoffeeShopBattleData, GetAllBattleEventType, 0);
    return eventTemplate ? eventTemplate->event_type : std::vector<uint32_t>{};
}

// One serving event is enough for false; a missing event row or an empty kind list counts as a
// story.
bool CoffeeShopBattleData::IsStoryBattle() {
    HOTFIX_FN(CoffeeShopBattleData, IsStoryBattle, 0);
    if (!eventTemplate) return true;
    for (uint32_t kind : eventTemplate->event_type)
        if (kind == CoffeeShopBattleConfig::EventEnumType::BATTLE) return false;
    return true;
}

// Searches backwards for the last serving event and compares its index with the one before the
// cursor. For kinds {4, 111, 111, 4} that index is 2, so the answer is true only while the cursor
// is 3. During the serving event itself the result is still false; the cursor has to advance
// first.
bool CoffeeShopBattleData::IsPrevioueLastBattle() {
    HOTFIX_FN(CoffeeShopBattleData, IsPrevioueLastBattle, 0);
    const int32_t previous = currentEventIndex - 1;
    if (previous < 0 || EventCount() == 0) return false;
    for (int32_t i = static_cast<int32_t>(EventCount()) - 1; i >= 0; --i)
        if (eventTemplate->event_type[i] == CoffeeShopBattleConfig::EventEnumType::BATTLE) return i == previous;
    return false;
}

// Looks the current value up as a battle unit id without checking the event kind, so the lookup
// alone decides between a result and null. The attributes are copied, so a caller may change the
// vector without touching the config row.
std::shared_ptr<std::vector<uint32_t>> CoffeeShopBattleData::GetNowReq_attributes() {
    HOTFIX_FN(CoffeeShopBattleData, GetNowReq_attributes, 0);
    if (currentEventIndex < 0 || !eventTemplate || static_cast<size_t>(currentEventIndex) >= eventTemplate->event_value.size())
        return nullptr;
    const tvrtemplate::BATTLEUNIT* unit = TemplateManager::GetInstance()->GetBattleUnitById(eventTemplate->event_value[currentEventIndex]);
    if (!unit) return nullptr;
    return std::make_shared<std::vector<uint32_t>>(unit->req_attributes);
}

// ---- the battle row

uint32_t CoffeeShopBattleData::GetBattleId() {
    HOTFIX_FN(CoffeeShopBattleData, GetBattleId, 0);
    // As in the other row getters, 0 stands for a missing row and cannot be told apart from a
    // stored 0; a true HasEvents rules out the missing battle row.
    return battleTemplate ? battleTemplate->id : 0;
}

uint32_t CoffeeShopBattleData::GetBattleType() {
    HOTFIX_FN(CoffeeShopBattleData, GetBattleType, 0);
    return battleTemplate ? battleTemplate->battle_type : 0;
}

uint32_t CoffeeShopBattleData::GetSound() {
    HOTFIX_FN(CoffeeShopBattleData, GetSound, 0);
    return battleTemplate ? battleTemplate->music_battle : 0;
}

uint32_t CoffeeShopBattleData::GetLv1StarScore() {
    HOTFIX_FN(CoffeeShopBattleData, GetLv1StarScore, 0);
    return battleTemplate ? battleTemplate->lv1_star_score : 0;
}

uint32_t CoffeeShopBattleData::GetLv2StarScore() {
    HOTFIX_FN(CoffeeShopBattleData, GetLv2StarScore, 0);
    return battleTemplate ? battleTemplate->lv2_star_score : 0;
}

uint32_t CoffeeShopBattleData::GetLv3StarScore() {
    HOTFIX_FN(CoffeeShopBattleData, GetLv3StarScore, 0);
    return battleTemplate ? battleTemplate->lv3_star_score : 0;
}

// ---- the customer

uint32_t CoffeeShopBattleData::GetCustomerName() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerName, 0);
    return CustomerTemplate ? CustomerTemplate->txt_name : 0;
}

// star has no influence on the result: the same model id is returned for each rating.
uint32_t CoffeeShopBattleData::GetCustomerModelId(uint32_t star) {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerModelId, 0, star);
    return CustomerTemplate ? CustomerTemplate->live2d_id : 0;
}

uint32_t CoffeeShopBattleData::GetCustomerLowExpression() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerLowExpression, 0);
    return CustomerTemplate ? CustomerTemplate->feels_bad : 0;
}

uint32_t CoffeeShopBattleData::GetCustomerMidExpression() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerMidExpression, 0);
    return CustomerTemplate ? CustomerTemplate->feels_good : 0;
}

uint32_t CoffeeShopBattleData::GetCustomerHighExpression() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerHighExpression, 0);
    return CustomerTemplate ? CustomerTemplate->feels_great : 0;
}

uint32_t CoffeeShopBattleData::GetCustomerStarExpression(uint32_t star) {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerStarExpression, 0, star);
    switch (star) {
        case 0:
        case 1: return GetCustomerLowExpression();
        case 2: return GetCustomerMidExpression();
        case 3: return GetCustomerHighExpression();
        default: return 0;
    }
}

// The row is checked once up front because the cases read its fields directly. A rating above 3
// gives an empty string, just like a missing customer.
std::string CoffeeShopBattleData::GetCustomerStarModelExpression(uint32_t star) {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerStarModelExpression, 0, star);
    if (!CustomerTemplate) return {};
    switch (star) {
        case 0:
        case 1: return CustomerTemplate->l2d_bad_expr;
        case 2: return CustomerTemplate->l2d_good_expr;
        case 3: return CustomerTemplate->l2d_great_expr;
        default: return {};
    }
}

// Splits the ratings exactly as GetCustomerStarModelExpression does, so the motion and the
// expression for one rating belong together; keep the two switches in step.
std::string CoffeeShopBattleData::GetCustomerStarModelMotion(uint32_t star) {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerStarModelMotion, 0, star);
    if (!CustomerTemplate) return {};
    switch (star) {
        case 0:
        case 1: return CustomerTemplate->l2d_bad_motion;
        case 2: return CustomerTemplate->l2d_good_motion;
        case 3: return CustomerTemplate->l2d_great_motion;
        default: return {};
    }
}

uint32_t CoffeeShopBattleData::GetCustomerLowComment() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerLowComment, 0);
    return CustomerTemplate ? CustomerTemplate->txt_bad_comments : 0;
}

uint32_t CoffeeShopBattleData::GetCustomerMidComment() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerMidComment, 0);
    return CustomerTemplate ? CustomerTemplate->txt_good_comments : 0;
}

uint32_t CoffeeShopBattleData::GetCustomerHighComment() {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerHighComment, 0);
    return CustomerTemplate ? CustomerTemplate->txt_great_gomments : 0;
}

// The split differs from the expression switches: rating 1 gets the mid comment here but the low
// expression there.
uint32_t CoffeeShopBattleData::GetCustomerStarComment(uint32_t star) {
    HOTFIX_FN(CoffeeShopBattleData, GetCustomerStarComment, 0, star);
    switch (star) {
        case 0: return GetCustomerLowComment();
        case 1:
        case 2: return GetCustomerMidComment();
        case 3: return GetCustomerHighComment();
        default: return 0;
    }
}

// ---- selections and score

void CoffeeShopBattleData::AddPlayerSelect(uint32_t eventType, int32_t select, const Delegate<void()>& callBack) {
    HOTFIX_VOID(CoffeeShopBattleData, AddPlayerSelect, 0, eventType, select, callBack);
    // Has to be read before the list changes, or the payload would carry the same score twice.
    const uint32_t oldScore = GetCurrentScore();
    SelectData data{eventType, select};
    // A cursor inside the list overwrites that slot, otherwise the choice is appended. With one
    // choice stored, cursor 0 replaces it and cursor 1 adds a second.
    if (currentEventIndex >= 0 && static_cast<size_t>(currentEventIndex) < selectList.size())
        selectList[currentEventIndex] = data;
    else
        selectList.push_back(data);
    const uint32_t newScore = GetCurrentScore();
    // The caller's callback runs before the listeners are told, so they see whatever state it left
    // behind; both scores are already fixed at this point.
    for (const auto& c : callBack.callables())
        if (c.IsCallable()) c.fn();
    // The any wraps a shared pointer, so the handlers all look at this one object. It also carries
    // the progress, for example 2 choices out of 3 serving events.
    auto payload = std::make_shared<UpdateStarScoreData>(oldScore, newScore, static_cast<uint32_t>(selectList.size()),
                                                         static_cast<uint32_t>(GetBattleEventValue().size()));
    if (OnCoffeeShopBattleDataChanged) Raise(CoffeeShopBattleDataUpdateType::UpdateScore, std::any(payload));
}

// Recomputes the total from all choices on each call instead of keeping a running sum, so
// replacing a choice needs no correction.
uint32_t CoffeeShopBattleData::GetCurrentScore() {
    HOTFIX_FN(CoffeeShopBattleData, GetCurrentScore, 0);
    return ModelManager::GetRequired<BattleServingModule>()->CalculateAllSelectScore(selectList, GetBattleEventValue());
}

// Foods and cards come mixed, in list order, and the ids alone do not tell which is which; the two
// getters below filter by kind.
std::vector<uint32_t> CoffeeShopBattleData::GetSelectId() {
    HOTFIX_FN(CoffeeShopBattleData, GetSelectId, 0);
    std::vector<uint32_t> ids;
    for (const SelectData& s : selectList) ids.push_back(static_cast<uint32_t>(s.select));
    return ids;
}

std::vector<uint32_t> CoffeeShopBattleData::GetSelectFoodGroupId() {
    HOTFIX_FN(CoffeeShopBattleData, GetSelectFoodGroupId, 0);
    std::vector<uint32_t> ids;
    for (const SelectData& s : selectList)
        if (s.eventType == CoffeeShopBattleConfig::EventType::FOOD) ids.push_back(static_cast<uint32_t>(s.select));
    return ids;
}

// A card event served without a card still contributes its 0, so the result can contain zeros.
std::vector<uint32_t> CoffeeShopBattleData::GetSelectCardId() {
    HOTFIX_FN(CoffeeShopBattleData, GetSelectCardId, 0);
    std::vector<uint32_t> ids;
    for (const SelectData& s : selectList)
        if (s.eventType == CoffeeShopBattleConfig::EventType::CARD) ids.push_back(static_cast<uint32_t>(s.select));
    return ids;
}

// Hands out the live list: AddPlayerSelect changes it and InitData empties it, so copy it if a
// snapshot is needed.
const std::vector<CoffeeShopBattleData::SelectData>& CoffeeShopBattleData::GetSelectList() {
    HOTFIX_FN(CoffeeShopBattleData, GetSelectList, 0);
    return selectList;
}

// ---- the verdict

void CoffeeShopBattleData::SetPBBattleServingACK(std::shared_ptr<tvrprotocol::PBBattleServingACK> ack) {
    HOTFIX_VOID(CoffeeShopBattleData, SetPBBattleServingACK, 0, ack);
    // Stored before the event goes out, because the event carries an empty any and listeners have
    // to fetch the verdict through GetPBBattleServingACK.
    pBBattleServingACK = std::move(ack);
    if (OnCoffeeShopBattleDataChanged) Raise(CoffeeShopBattleDataUpdateType::UpdateBattleServingACK, std::any());
}

std::shared_ptr<tvrprotocol::PBBattleServingACK> CoffeeShopBattleData::GetPBBattleServingACK() {
    HOTFIX_FN(CoffeeShopBattleData, GetPBBattleServingACK, 0);
    return pBBattleServingACK;
}

// ---- card planning

namespace {

// Turns an event position into its battle unit; a missing event row or a position outside the
// value list gives null.
const tvrtemplate::BATTLEUNIT* PlanningUnitAt(const tvrtemplate::EVENT* event, int32_t position) {
    if (!event || position < 0 || static_cast<size_t>(position) >= event->event_value.size()) return nullptr;
    return TemplateManager::GetInstance()->GetBattleUnitById(event->event_value[position]);
}

uint32_t PlanningScore(const std::shared_ptr<CCardData>& card, const tvrtemplate::BATTLEUNIT* unit) {
    if (!unit) return 0;
    return ModelManager::GetRequired<BattleServingModule>()->CalculateBattleCardScore(card, unit->req_attributes);
}

// Lets MakeData compare cards by id without null checks; a null card counts as id 0.
uint32_t PlanningSid(const std::shared_ptr<CCardData>& card) { return card ? card->GetSID() : 0; }

}  // namespace

// Rebuilds the whole plan. A card set at the current event counts as played only once the cursor
// has moved past it, so refresh after advancing.
void CoffeeShopBattleData::RefreshAIList() {
    HOTFIX_VOID(CoffeeShopBattleData, RefreshAIList, 0);
    InitAiSelectCCardDataList();
}

// Plans in four steps: filter the cards usable in battle, rank them for each card event, pin the
// events already played to the player's card, then let MakeData resolve conflicts before the
// fronts are copied to aiSelectCCardDataList.
void CoffeeShopBattleData::InitAiSelectCCardDataList() {
    HOTFIX_VOID(CoffeeShopBattleData, InitAiSelectCCardDataList, 0);
    CardList cards = ModelManager::GetRequired<UserDataModel>()->GetNoRepeatCardDataList();
    // Filters a local copy, so the list held by the user model keeps its cards. Null cards and
    // cards without a character row are dropped too, which lets the scoring below work on real
    // cards.
    std::erase_if(cards, [](const std::shared_ptr<CCardData>& card) {
        const tvrtemplate::CHARACTER* row = card ? card->GetTemplateCharacter() : nullptr;
        return !row || row->if_battle == 0;
    });
    stepDic.clear();
    size_t k = 0;
    const size_t positions = eventTemplate ? eventTemplate->event_value.size() : 0;
    for (size_t p = 0; p < positions; ++p) {
        const tvrtemplate::BATTLEUNIT* unit = PlanningUnitAt(eventTemplate, static_cast<int32_t>(p));
        // A skipped position gets no stepDic entry and does not raise k; it ends up as null in
        // aiSelectCCardDataList.
        if (!unit || unit->req_attributes.size() != 2) continue;
        std::shared_ptr<CardList> list = GetSelecBattleCardDataListByStep(eventTemplate->event_value[p], cards);
        // Each ranked list holds the same cards in a different order, so its size is the number of
        // usable cards. With 2 cards, the first two card events keep their lists and the third
        // gets an empty one.
        ++k;
        // The k-th card event has candidates only while the player owns k battle cards.
        if (!list || list->size() < k) list = std::make_shared<CardList>();
        stepDic[static_cast<int32_t>(p)] = *list;
    }
    // Reducing a played event to a single card lets MakeData strike that card from the other
    // events. The contains test keeps positions that are not card events out of the plan.
    for (const auto& [position, card] : playerSelectDic)
        if (stepDic.contains(position) && position < currentEventIndex) stepDic[position] = CardList{card};
    // Without card events there is nothing to plan, and aiSelectCCardDataList keeps its previous
    // contents.
    if (stepDic.empty()) return;
    // Has to run before the fronts are read below, since it takes claimed cards out of the other
    // lists and so changes which card is in front.
    MakeData(stepDic, 0);
    aiSelectCCardDataList.clear();
    for (size_t p = 0; p < positions; ++p) {
        auto it = stepDic.find(static_cast<int32_t>(p));
        // Pushes one element per event position, null where no candidate is left, so that the
        // cursor can index the list directly.
        aiSelectCCardDataList.push_back(it != stepDic.end() && !it->second.empty() ? it->second.front() : nullptr);
    }
}

// Ranks a copy, so the same pool can serve the next position; the card objects themselves are
// shared, not duplicated.
std::shared_ptr<CoffeeShopBattleData::CardList> CoffeeShopBattleData::GetSelecBattleCardDataListByStep(uint32_t battleunitId,
                                                                                                      const CardList& cards) {
    HOTFIX_FN(CoffeeShopBattleData, GetSelecBattleCardDataListByStep, 0, battleunitId, cards);
    const tvrtemplate::BATTLEUNIT* unit = TemplateManager::GetInstance()->GetBattleUnitById(battleunitId);
    if (!unit) return nullptr;
    auto list = std::make_shared<CardList>(cards);
    Sort_MaxScoreCardByAttributes(*list, unit->req_attributes);
    return list;
}

// Sorts in place and returns the same list. Scores are recalculated in each comparison, so they
// must not change while the sort runs.
CoffeeShopBattleData::CardList& CoffeeShopBattleData::Sort_MaxScoreCardByAttributes(CardList& list,
                                                                                   const std::vector<uint32_t>& attributes) {
    HOTFIX_FN(CoffeeShopBattleData, Sort_MaxScoreCardByAttributes, 0, list, attributes);
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    // Equal scores keep their incoming order.
    std::stable_sort(list.begin(), list.end(), [&](const std::shared_ptr<CCardData>& l, const std::shared_ptr<CCardData>& r) {
        return serving->CalculateBattleCardScore(l, attributes) > serving->CalculateBattleCardScore(r, attributes);
    });
    return list;
}

// Visits the events in order and gives each one's best card to a single event. The margin is what
// an event loses by taking its second choice. If event 0 scores A 90 and B 80, its margin is 10;
// if event 2 scores A 100 and B 60, its margin is 40. A then goes to event 2, and event 0 moves on
// to B.
void CoffeeShopBattleData::MakeData(std::map<int32_t, CardList>& dic, int32_t index) {
    HOTFIX_VOID(CoffeeShopBattleData, MakeData, 0, dic, index);
    // A loop over the map positions; an empty list ends the pass.
    for (; index >= 0 && static_cast<size_t>(index) < dic.size(); ++index) {
        // index counts map entries, not event positions: with keys {1, 3}, index 1 is event 3.
        auto entry = std::next(dic.begin(), index);
        const CardList& list = entry->second;
        if (list.empty()) return;
        const std::shared_ptr<CCardData> best = list.front();
        const uint32_t bestSid = PlanningSid(best);
        int32_t winner = entry->first;
        // With a single candidate there is no second choice to fall back on, so the event keeps
        // its card without a comparison. This also protects the events pinned to the player's
        // card.
        if (list.size() >= 2) {
            const tvrtemplate::BATTLEUNIT* unit = PlanningUnitAt(eventTemplate, entry->first);
            // The unsigned difference cannot wrap: the list was sorted by this same unit's score,
            // and erasing cards keeps the order.
            const uint32_t margin = PlanningScore(list[0], unit) - PlanningScore(list[1], unit);
            for (auto later = std::next(entry); later != dic.end(); ++later) {
                if (later->second.size() < 2 || PlanningSid(later->second.front()) != bestSid) continue;
                const tvrtemplate::BATTLEUNIT* laterUnit = PlanningUnitAt(eventTemplate, later->first);
                const uint32_t laterMargin = PlanningScore(later->second[0], laterUnit) - PlanningScore(later->second[1], laterUnit);
                // The strict comparison leaves the card with the current event on a tie.
                if (laterMargin > margin) winner = later->first;
            }
        }
        // The current event is not exempt: if a later one won, the card is erased here too and the
        // second choice moves to the front.
        for (auto& [key, cards] : dic) {
            if (key == winner) continue;
            auto it = std::find_if(cards.begin(), cards.end(), [bestSid](const std::shared_ptr<CCardData>& c) { return PlanningSid(c) == bestSid; });
            if (it != cards.end()) cards.erase(it);
        }
    }
}

// The reference points into stepDic, so edits change the plan itself, and the next planning run
// invalidates it. The shared empty list is cleared first so that cards added by an earlier caller
// do not show up.
CoffeeShopBattleData::CardList& CoffeeShopBattleData::GetCardDataList() {
    HOTFIX_FN(CoffeeShopBattleData, GetCardDataList, 0);
    auto it = stepDic.find(currentEventIndex);
    if (it != stepDic.end()) return it->second;
    emptyCardList.clear();
    return emptyCardList;
}

// Null covers three cases: no plan yet, a cursor outside the plan, and an event without a
// candidate.
std::shared_ptr<CCardData> CoffeeShopBattleData::GetNowSelectBestCCardData() {
    HOTFIX_FN(CoffeeShopBattleData, GetNowSelectBestCCardData, 0);
    if (currentEventIndex < 0 || static_cast<size_t>(currentEventIndex) >= aiSelectCCardDataList.size()) return nullptr;
    return aiSelectCCardDataList[currentEventIndex];
}

// Steps count all event positions, stories included, not just card events. Step 3 reads element 2
// and needs at least three planned positions; step 0 is rejected because step - 1 would wrap.
std::shared_ptr<CCardData> CoffeeShopBattleData::GetNowBestCCardDataByStep(uint32_t battleId, uint32_t step) {
    HOTFIX_FN(CoffeeShopBattleData, GetNowBestCCardDataByStep, 0, battleId, step);
    (void)battleId;
    if (step == 0 || aiSelectCCardDataList.size() < step) return nullptr;
    return aiSelectCCardDataList[step - 1];
}

// Only records the card under the cursor, replacing an earlier one; the plan stays as it is until
// the next InitAiSelectCCardDataList.
void CoffeeShopBattleData::SetCCardData(std::shared_ptr<CCardData> card) {
    HOTFIX_VOID(CoffeeShopBattleData, SetCCardData, 0, card);
    playerSelectDic[currentEventIndex] = std::move(card);
}

// Keys are event positions and only card events appear, so look positions up rather than counting
// entries.
const std::map<int32_t, CoffeeShopBattleData::CardList>& CoffeeShopBattleData::GetStepDic() {
    HOTFIX_FN(CoffeeShopBattleData, GetStepDic, 0);
    return stepDic;
}

const CoffeeShopBattleData::CardList& CoffeeShopBattleData::GetAiSelectCCardDataList() {
    HOTFIX_FN(CoffeeShopBattleData, GetAiSelectCCardDataList, 0);
    return aiSelectCCardDataList;
}

}  // namespace client
