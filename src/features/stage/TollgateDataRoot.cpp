/*
 * Builds the groups of chapters from the CHAPTER table, passes server records into them, and
 * answers lookup, next-stage, unlock and counting queries. Searches by id stop at the first match,
 * and rules about a single stage or chapter are left to the object found. Init replaces the whole
 * tree, so records have to be added after it. Unknown ids give null, zero or false, so callers
 * must treat those as ordinary results.
 */
#include "features/stage/TollgateDataRoot.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "core/global/Constant.h"
#include "protocol/messages/CardMessages.h"

namespace client {

TollgateDataRoot::TollgateDataRoot() {
    Init();
    HOTFIX_CTOR(TollgateDataRoot, 0);
}

void TollgateDataRoot::Init() {
    HOTFIX_VOID(TollgateDataRoot, Init, 0);
    // Without this a second Init would find the old groups again through GroupOf and append every
    // chapter twice.
    tollgateDataDic.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    for (const auto& [id, row] : tables->GetCHAPTER()) {
        if (!row) continue;
        const auto type = static_cast<TollgateType>(row->chapter_type);
        std::shared_ptr<ScenarioDataList> group = GroupOf(type);
        // One group exists per type, made when its first row turns up. Rows of types A, B, A give
        // two groups: A with two chapters and B with one.
        if (!group) {
            group = std::make_shared<ScenarioDataList>();
            tollgateDataDic.emplace_back(type, group);
        }
        // row.get() passes the pointer without ownership, so the chapter must not delete the row.
        group->AddSingleScenarioData(std::make_shared<SingleScenarioData>(row.get()));
    }
    // Both star limits are copied once here; the getters return these copies, so a changed config
    // value shows up after another Init.
    mQuickBattleMinStar = tables->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_star);
    mFreeQuickBattleMinStar = tables->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_no_cost_star);
}

// Null means no CHAPTER row has this type, which the counting methods turn into 0.
std::shared_ptr<ScenarioDataList> TollgateDataRoot::GroupOf(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GroupOf, 0, tollgateType);
    for (const auto& [type, group] : tollgateDataDic)
        if (type == tollgateType) return group;
    return nullptr;
}

uint32_t TollgateDataRoot::GetQuickBattleMinStar() {
    HOTFIX_FN(TollgateDataRoot, GetQuickBattleMinStar, 0);
    return mQuickBattleMinStar;
}

uint32_t TollgateDataRoot::GetFreeQuickBattleMinStar() {
    HOTFIX_FN(TollgateDataRoot, GetFreeQuickBattleMinStar, 0);
    return mFreeQuickBattleMinStar;
}

// Asks the battle config and not the tree, which is why it can be static. An id can pass here and
// still belong to no chapter in the tree, so callers check the lookup result as well.
bool TollgateDataRoot::CheckTollgateId(uint32_t stageId, bool isShowTips) {
    HOTFIX_STATIC_FN(TollgateDataRoot, CheckTollgateId, 0, stageId, isShowTips);
    if (TemplateManager::GetInstance()->GetBattleById(stageId)) return true;
    if (isShowTips) SingleTollgateData::ShowCheckNameTips("CheckTollgateId");
    return false;
}

// Returns the live container, not a copy. Init clears it, so iterators and element references must
// not be kept across that call.
TollgateDataRoot::TollgateDataDic& TollgateDataRoot::GetTollgateDataDic() {
    HOTFIX_FN(TollgateDataRoot, GetTollgateDataDic, 0);
    return tollgateDataDic;
}

std::shared_ptr<SingleScenarioData> TollgateDataRoot::GetSingleScenarioData(uint32_t sceId) {
    HOTFIX_FN(TollgateDataRoot, GetSingleScenarioData, 0, sceId);
    for (const auto& [type, group] : tollgateDataDic)
        if (auto chapter = group->GetSingleScenarioData(sceId)) return chapter;
    return nullptr;
}

std::shared_ptr<SingleTollgateData> TollgateDataRoot::GetSingleTollgateData(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, GetSingleTollgateData, 0, stageId);
    for (const auto& [type, group] : tollgateDataDic)
        for (const auto& chapter : group->scenarioDataList)
            if (auto stage = chapter->GetSingleTollgateData(stageId)) return stage;
    return nullptr;
}

std::shared_ptr<SingleTollgateData> TollgateDataRoot::GetSingleTollgateClass(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, GetSingleTollgateClass, 0, stageId);
    return GetSingleTollgateData(stageId);
}

// Walks the same path as GetSingleTollgateData but returns the chapter that holds the stage.
std::shared_ptr<SingleScenarioData> TollgateDataRoot::GetSingleScenarioDataByStageId(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, GetSingleScenarioDataByStageId, 0, stageId);
    for (const auto& [type, group] : tollgateDataDic)
        for (const auto& chapter : group->scenarioDataList)
            if (chapter->GetSingleTollgateData(stageId)) return chapter;
    return nullptr;
}

// The order number is compared within one type's group only, so the same number under another type
// is not found by mistake.
std::shared_ptr<SingleScenarioData> TollgateDataRoot::GetSingleScenarioDataByOrder(uint32_t order, TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetSingleScenarioDataByOrder, 0, order, tollgateType);
    auto group = GroupOf(tollgateType);
    if (!group) return nullptr;
    for (const auto& chapter : group->scenarioDataList)
        if (chapter->GetTemplate() && chapter->GetTemplate()->scenario_order == order) return chapter;
    return nullptr;
}

// The result is the table's scenario_order, not a position in the list. 0 stands for an unknown
// stage or a chapter without a template.
uint32_t TollgateDataRoot::GetScenarioindexByStageId(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, GetScenarioindexByStageId, 0, stageId);
    if (!CheckTollgateId(stageId, false)) return 0;
    auto chapter = GetSingleScenarioDataByStageId(stageId);
    return chapter && chapter->GetTemplate() ? chapter->GetTemplate()->scenario_order : 0;
}

// The last entry of the chapter's stage list decides, so the answer depends on that list's order.
bool TollgateDataRoot::IsEndStageIdByScenario(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, IsEndStageIdByScenario, 0, stageId);
    auto chapter = GetSingleScenarioDataByStageId(stageId);
    if (!chapter || chapter->GetSingleTollgateDataList().empty()) return false;
    return chapter->GetSingleTollgateDataList().back()->GetStageId() == stageId;
}

// Gives a chapter only when stageId ends its own chapter. The last stage of chapter order 3 leads
// to order 4 of the same type; if 4 does not exist the result is null, even when there is a 5.
std::shared_ptr<SingleScenarioData> TollgateDataRoot::GetNextSingleScenarioData(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, GetNextSingleScenarioData, 0, stageId);
    auto chapter = GetSingleScenarioDataByStageId(stageId);
    if (!chapter || !chapter->GetTemplate() || !IsEndStageIdByScenario(stageId)) return nullptr;
    const tvrtemplate::CHAPTER* row = chapter->GetTemplate();
    return GetSingleScenarioDataByOrder(row->scenario_order + 1, static_cast<TollgateType>(row->chapter_type));
}

std::shared_ptr<SingleTollgateData> TollgateDataRoot::GetNextSingleTollgateClass(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, GetNextSingleTollgateClass, 0, stageId);
    auto chapter = GetSingleScenarioDataByStageId(stageId);
    if (!chapter || !chapter->GetTemplate()) return nullptr;
    auto& stages = chapter->GetSingleTollgateDataList();
    size_t at = 0;
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i]->GetStageId() == stageId) at = i;
    // Within a chapter the next entry is returned without any lock or completion check. With three
    // stages, index 1 gives index 2; from index 2 the test 3 < 3 fails and the search moves on to
    // the next chapter.
    if (at + 1 < stages.size()) return stages[at + 1];
    const tvrtemplate::CHAPTER* row = chapter->GetTemplate();
    // Only Normal chapters run on into one another; for other types the last stage has no
    // successor.
    if (static_cast<TollgateType>(row->chapter_type) != TollgateType::Normal) return nullptr;
    auto next = GetSingleScenarioDataByOrder(row->scenario_order + 1, TollgateType::Normal);
    if (!next || next->GetSingleTollgateDataList().empty()) return nullptr;
    if (!TimeUtil::IsTimerValid(row->timer_id)) return nullptr;
    const tvrtemplate::BATTLE* first = stages.empty() ? nullptr : stages.front()->GetTemplate();
    if (!first) return nullptr;
    if (first->pre_battle_id != 0 && !IsAlreadySuccessComplete(first->pre_battle_id)) return nullptr;
    return next->GetSingleTollgateDataList().front();
}

bool TollgateDataRoot::IsAlreadySuccessComplete(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, IsAlreadySuccessComplete, 0, stageId);
    if (!CheckTollgateId(stageId, false)) return false;
    auto stage = GetSingleTollgateData(stageId);
    return stage && stage->IsAlreadySuccessComplete();
}

// An unknown chapter counts as not complete.
bool TollgateDataRoot::IsCompleteAllStageBySceId(uint32_t sceId) {
    HOTFIX_FN(TollgateDataRoot, IsCompleteAllStageBySceId, 0, sceId);
    auto chapter = GetSingleScenarioData(sceId);
    return chapter && chapter->IsAllComplete();
}

// A true result from CheckLock is read as open, whatever its name suggests; GetLastOpenStageId
// reads it the same way.
bool TollgateDataRoot::CheckTollgateOpenCondition(uint32_t stageId) {
    HOTFIX_FN(TollgateDataRoot, CheckTollgateOpenCondition, 0, stageId);
    if (!CheckTollgateId(stageId, false)) return false;
    auto stage = GetSingleTollgateData(stageId);
    return stage && stage->CheckLock(false);
}

// isShowTips reaches only the stage's own check, so an id missing from the tree fails without a
// tip from here.
bool TollgateDataRoot::CheckEnterTollgateCondition(uint32_t stageId, uint32_t times, bool isShowTips) {
    HOTFIX_FN(TollgateDataRoot, CheckEnterTollgateCondition, 0, stageId, times, isShowTips);
    auto stage = GetSingleTollgateData(stageId);
    return stage && stage->CheckEnterTollgateCondition(times, isShowTips);
}

// The id check is made with tips off even if isShowTips is true; only the stage's own conditions
// receive the flag.
bool TollgateDataRoot::CheckQuickCompleteCondition(uint32_t stageId, uint32_t times, bool isShowTips) {
    HOTFIX_FN(TollgateDataRoot, CheckQuickCompleteCondition, 0, stageId, times, isShowTips);
    if (!CheckTollgateId(stageId, false)) return false;
    auto stage = GetSingleTollgateData(stageId);
    return stage && stage->CheckQuickCompleteCondition(times, isShowTips);
}

// Offers the record to each group in turn until one returns true. A record that no group accepts
// is dropped without notice.
void TollgateDataRoot::AddTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record) {
    HOTFIX_VOID(TollgateDataRoot, AddTollgate, 0, record);
    if (!record) return;
    for (const auto& [type, group] : tollgateDataDic)
        if (group->SetSingleTollgateDataByServerTollgate(record)) return;
}

// Works like AddTollgate, but for the record of a whole chapter.
void TollgateDataRoot::AddPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record) {
    HOTFIX_VOID(TollgateDataRoot, AddPBChapterRecordData, 0, record);
    if (!record) return;
    for (const auto& [type, group] : tollgateDataDic)
        if (group->SetPBChapterRecordData(record)) return;
}

uint32_t TollgateDataRoot::GetScenarioCount(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetScenarioCount, 0, tollgateType);
    auto group = GroupOf(tollgateType);
    return group ? static_cast<uint32_t>(group->scenarioDataList.size()) : 0;
}

// Counts by IsOpen, while GetOpenScenarioCount counts by the enter condition, so the two numbers
// need not agree.
uint32_t TollgateDataRoot::GetOpenCount(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetOpenCount, 0, tollgateType);
    auto group = GroupOf(tollgateType);
    if (!group) return 0;
    return static_cast<uint32_t>(
        std::count_if(group->scenarioDataList.begin(), group->scenarioDataList.end(), [](const auto& c) { return c->IsOpen(); }));
}

uint32_t TollgateDataRoot::GetOpenScenarioCount(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetOpenScenarioCount, 0, tollgateType);
    auto group = GroupOf(tollgateType);
    if (!group) return 0;
    return static_cast<uint32_t>(std::count_if(group->scenarioDataList.begin(), group->scenarioDataList.end(),
                                               [](const auto& c) { return c->CheckEnterTollgateCondition(false); }));
}

// Keeps overwriting the result, so the last open chapter in list order wins, not the one with the
// highest scenario_order. Open chapters with ids 11, 13, 12 in that order give 12; none open gives
// 0.
uint32_t TollgateDataRoot::GetLastOpenSceId(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetLastOpenSceId, 0, tollgateType);
    auto group = GroupOf(tollgateType);
    uint32_t last = 0;
    if (!group) return last;
    for (const auto& chapter : group->scenarioDataList)
        if (chapter->IsOpen() && chapter->GetTemplate()) last = chapter->GetTemplate()->id;
    return last;
}

// Searches from the back of the last open chapter for the first stage that passes CheckLock. If
// none passes, the result is 0; earlier chapters are not tried.
uint32_t TollgateDataRoot::GetLastOpenStageId(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetLastOpenStageId, 0, tollgateType);
    auto chapter = GetSingleScenarioData(GetLastOpenSceId(tollgateType));
    if (!chapter) return 0;
    auto& stages = chapter->GetSingleTollgateDataList();
    for (auto it = stages.rbegin(); it != stages.rend(); ++it)
        if ((*it)->CheckLock(false)) return (*it)->GetStageId();
    return 0;
}

// Goes through every chapter of the type without asking whether it is open.
uint32_t TollgateDataRoot::GetAllCompleteStageCount(TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetAllCompleteStageCount, 0, tollgateType);
    auto group = GroupOf(tollgateType);
    uint32_t count = 0;
    if (!group) return count;
    for (const auto& chapter : group->scenarioDataList)
        for (const auto& stage : chapter->GetSingleTollgateDataList())
            if (stage->IsAlreadySuccessComplete()) ++count;
    return count;
}

// Turns a zero-based position into a scenario_order. The orders are collected and sorted first
// because the list follows the table: orders 3, 1, 2 with index 1 become 1, 2, 3 and give 2.
uint32_t TollgateDataRoot::SceOrderAt(int32_t index, TollgateType tollgateType, bool enterableOnly) {
    HOTFIX_FN(TollgateDataRoot, SceOrderAt, 0, index, tollgateType, enterableOnly);
    auto group = GroupOf(tollgateType);
    if (!group) return 0;
    std::vector<uint32_t> orders;
    for (const auto& chapter : group->scenarioDataList)
        if (chapter->GetTemplate() && (!enterableOnly || chapter->CheckEnterTollgateCondition(false)))
            orders.push_back(chapter->GetTemplate()->scenario_order);
    std::sort(orders.begin(), orders.end());
    // A negative or too large index gives 0, as does an unknown type.
    return index >= 0 && static_cast<size_t>(index) < orders.size() ? orders[static_cast<size_t>(index)] : 0;
}

// Positions count enterable chapters only, by the same condition as GetOpenScenarioCount. With
// orders 1, 2, 3 and chapter 2 not enterable, index 1 gives 3 here but 2 from GetSceOrderByIndex,
// so an index from one must not be passed to the other.
uint32_t TollgateDataRoot::GetSceOrderByOpenIndex(int32_t index, TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetSceOrderByOpenIndex, 0, index, tollgateType);
    return SceOrderAt(index, tollgateType, true);
}

uint32_t TollgateDataRoot::GetSceOrderByIndex(int32_t index, TollgateType tollgateType) {
    HOTFIX_FN(TollgateDataRoot, GetSceOrderByIndex, 0, index, tollgateType);
    return SceOrderAt(index, tollgateType, false);
}

}  // namespace client
