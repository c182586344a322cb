/*
 * Wraps one chapter row and the stages it lists. The constructor creates a stage object for each
 * id in battle_list, in that order; server records are attached later to the chapter or to the
 * matching stage, and the questions about stars, reward boxes and progress are answered from them.
 * Conditions that reach beyond this chapter go through the shared tree of TollgateModel. Without a
 * row no stages are created and the name getters return empty text.
 */
#include "features/stage/SingleScenarioData.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/player/UserDataModel.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"

namespace client {

namespace {

TollgateDataRoot* ChapterTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

// Replaces "{0}", "{1}" and so on by position: "{0}-{1}" with 3 and 12 gives "3-12". Marks are
// handled in ascending order over the whole text, including what earlier arguments inserted, so
// free text such as a stage name belongs last.
std::string ChapterText(uint32_t id, const std::vector<std::string>& args = {}) {
    TextManager* texts = TextManager::GetInstance();
    std::string format = texts ? texts->GetLocalizationString(id, true) : std::string();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size()))
            format.replace(at, mark.size(), args[i]);
    }
    return format;
}

}  // namespace

SingleScenarioData::SingleScenarioData(tvrtemplate::CHAPTER* row) : sceTemplate(row) {
    SetTollgateList();
    HOTFIX_CTOR(SingleScenarioData, 0, row);
}

void SingleScenarioData::SetTollgateList() {
    HOTFIX_VOID(SingleScenarioData, SetTollgateList, 0);
    // A rebuild creates new stage objects, so server records attached to the old ones are not
    // carried over.
    tollgateList.clear();
    if (!sceTemplate) return;
    for (uint32_t id : sceTemplate->battle_list) tollgateList.push_back(std::make_shared<SingleTollgateData>(id));
}

tvrtemplate::CHAPTER* SingleScenarioData::GetTemplate() {
    HOTFIX_FN(SingleScenarioData, GetTemplate, 0);
    return sceTemplate;
}

std::string SingleScenarioData::GetOrderName() {
    HOTFIX_FN(SingleScenarioData, GetOrderName, 0);
    return sceTemplate ? ChapterText(615, {std::to_string(sceTemplate->scenario_order)}) : std::string();
}

std::string SingleScenarioData::GetName() {
    HOTFIX_FN(SingleScenarioData, GetName, 0);
    return sceTemplate ? ChapterText(sceTemplate->txt_scenario_title) : std::string();
}

std::string SingleScenarioData::GetTitleName() {
    HOTFIX_FN(SingleScenarioData, GetTitleName, 0);
    return sceTemplate ? ChapterText(sceTemplate->txt_scenario_title_name) : std::string();
}

// Returns the list itself, not a copy: changes by the caller change the chapter.
std::vector<std::shared_ptr<SingleTollgateData>>& SingleScenarioData::GetSingleTollgateDataList() {
    HOTFIX_FN(SingleScenarioData, GetSingleTollgateDataList, 0);
    return tollgateList;
}

// Extends only the object list. battle_list stays as it is, so IsLastStageId does not take the
// added stage into account.
void SingleScenarioData::AddSingleTollgateData(std::shared_ptr<SingleTollgateData> stage) {
    HOTFIX_VOID(SingleScenarioData, AddSingleTollgateData, 0, stage);
    tollgateList.push_back(std::move(stage));
}

void SingleScenarioData::SetPBChapterRecordData(std::shared_ptr<tvrprotocol::PBChapterRecordData> record) {
    HOTFIX_VOID(SingleScenarioData, SetPBChapterRecordData, 0, record);
    // Replaces the former record as a whole; passing null clears it, and both reward box checks
    // then answer false.
    mPBChapterRecordData = std::move(record);
}

std::shared_ptr<tvrprotocol::PBChapterRecordData> SingleScenarioData::GetPBChapterRecordData() {
    HOTFIX_FN(SingleScenarioData, GetPBChapterRecordData, 0);
    return mPBChapterRecordData;
}

bool SingleScenarioData::IsAlreadyReveiceRewardBox(uint32_t index) {
    HOTFIX_FN(SingleScenarioData, IsAlreadyReveiceRewardBox, 0, index);
    if (!mPBChapterRecordData) return false;
    const auto& claimed = mPBChapterRecordData->award_index;
    return std::find(claimed.begin(), claimed.end(), index) != claimed.end();
}

// Boxes are numbered from 1, while open_starnum counts from 0. With thresholds 10, 20, 30 and 20
// stars, box 2 reads element 1 and can be claimed unless award_index already holds 2; box 4 is out
// of range. Index 0 is refused first because index - 1 would wrap around.
bool SingleScenarioData::IsCanReveiceRewardBox(uint32_t index) {
    HOTFIX_FN(SingleScenarioData, IsCanReveiceRewardBox, 0, index);
    if (!mPBChapterRecordData || index == 0 || !sceTemplate) return false;
    if (index > sceTemplate->open_starnum.size() || IsAlreadyReveiceRewardBox(index)) return false;
    return mPBChapterRecordData->total_star >= sceTemplate->open_starnum[index - 1];
}

// Summed from the completed stages, whereas the reward boxes compare against total_star of the
// chapter record.
uint32_t SingleScenarioData::GetAllStar() {
    HOTFIX_FN(SingleScenarioData, GetAllStar, 0);
    uint32_t stars = 0;
    for (const auto& stage : tollgateList)
        if (stage->IsAlreadySuccessComplete()) stars += stage->GetStarCount();
    return stars;
}

std::shared_ptr<SingleTollgateData> SingleScenarioData::GetSingleTollgateData(uint32_t stageId) {
    HOTFIX_FN(SingleScenarioData, GetSingleTollgateData, 0, stageId);
    for (const auto& stage : tollgateList)
        if (stage->GetTemplate() && stage->GetStageId() == stageId) return stage;
    return nullptr;
}

// Asks the row, not the stage objects, so the answer does not depend on tollgateList.
bool SingleScenarioData::IsLastStageId(uint32_t stageId) {
    HOTFIX_FN(SingleScenarioData, IsLastStageId, 0, stageId);
    return sceTemplate && !sceTemplate->battle_list.empty() && sceTemplate->battle_list.back() == stageId;
}

// Searches from the back, and the first story stage met decides. For stages 11 (story), 12
// (story), 13 (not a story) only 12 gives true.
bool SingleScenarioData::IsLastStoryId(uint32_t stageId) {
    HOTFIX_FN(SingleScenarioData, IsLastStoryId, 0, stageId);
    for (auto it = tollgateList.rbegin(); it != tollgateList.rend(); ++it)
        if ((*it)->IsStory()) return (*it)->GetStageId() == stageId;
    return false;
}

uint32_t SingleScenarioData::GetStoryCount() {
    HOTFIX_FN(SingleScenarioData, GetStoryCount, 0);
    return static_cast<uint32_t>(std::count_if(tollgateList.begin(), tollgateList.end(), [](const auto& s) { return s->IsStory(); }));
}

// Position among the story stages alone, counted from 0. An id that is not a story stage here
// yields the story count: with three of them the result is 3, for which
// SetSingleTollgateDataByStoryIndex returns null.
uint32_t SingleScenarioData::GetStoryIndex(uint32_t stageId) {
    HOTFIX_FN(SingleScenarioData, GetStoryIndex, 0, stageId);
    uint32_t index = 0;
    for (const auto& stage : tollgateList) {
        if (!stage->IsStory()) continue;
        if (stage->GetStageId() == stageId) return index;
        ++index;
    }
    return index;
}

// Only reads, despite its name: it is the reverse of GetStoryIndex. A negative or too large index
// gives null.
std::shared_ptr<SingleTollgateData> SingleScenarioData::SetSingleTollgateDataByStoryIndex(int32_t index) {
    HOTFIX_FN(SingleScenarioData, SetSingleTollgateDataByStoryIndex, 0, index);
    int32_t at = 0;
    for (const auto& stage : tollgateList) {
        if (!stage->IsStory()) continue;
        if (at == index) return stage;
        ++at;
    }
    return nullptr;
}

// 0 means the first stage but also an unknown id; GetSingleTollgateData can tell the two apart.
uint32_t SingleScenarioData::GetStageIndex(uint32_t stageId) {
    HOTFIX_FN(SingleScenarioData, GetStageIndex, 0, stageId);
    for (size_t i = 0; i < tollgateList.size(); ++i)
        if (tollgateList[i]->GetStageId() == stageId) return static_cast<uint32_t>(i);
    return 0;
}

// Index of the first stage not yet completed: with two done and the third open it is 2. It is also
// 0 when all are done or the list is empty, so ask IsAllComplete where that matters.
uint32_t SingleScenarioData::GetNowCanPlayMaxStageIndex() {
    HOTFIX_FN(SingleScenarioData, GetNowCanPlayMaxStageIndex, 0);
    for (size_t i = 0; i < tollgateList.size(); ++i)
        if (!tollgateList[i]->IsAlreadySuccessComplete()) return static_cast<uint32_t>(i);
    return 0;
}

// The same search as GetNowCanPlayMaxStageIndex, but 0 here stands for no stage left to complete.
uint32_t SingleScenarioData::GetNowCanPlayMaxStageId() {
    HOTFIX_FN(SingleScenarioData, GetNowCanPlayMaxStageId, 0);
    for (const auto& stage : tollgateList)
        if (!stage->IsAlreadySuccessComplete()) return stage->GetStageId();
    return 0;
}

std::string SingleScenarioData::GetStageNameFormChaper_TypeAndSceOrderAndBattleOrderAndNameByStageId(uint32_t stageId) {
    HOTFIX_FN(SingleScenarioData, GetStageNameFormChaper_TypeAndSceOrderAndBattleOrderAndNameByStageId, 0, stageId);
    auto stage = GetSingleTollgateData(stageId);
    if (!stage || !sceTemplate || !stage->GetTemplate()) return ChapterText(0);
    // Argument order matters to the text: {0} is the chapter order, {1} the battle order, {2} the
    // stage name.
    return ChapterText(275, {std::to_string(sceTemplate->scenario_order), std::to_string(stage->GetTemplate()->battle_order),
                             stage->GetName()});
}

// False tells ScenarioDataList to offer the record to its next chapter.
bool SingleScenarioData::SetSingleTollgateDataByServerTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record) {
    HOTFIX_FN(SingleScenarioData, SetSingleTollgateDataByServerTollgate, 0, record);
    if (!record) return false;
    for (const auto& stage : tollgateList) {
        if (stage->GetTemplate() && stage->GetStageId() == record->id) {
            stage->SetTollgate(record);
            return true;
        }
    }
    return false;
}

bool SingleScenarioData::IsAllComplete() {
    HOTFIX_FN(SingleScenarioData, IsAllComplete, 0);
    // all_of is true for an empty list, so a chapter without stages counts as complete.
    return std::all_of(tollgateList.begin(), tollgateList.end(), [](const auto& s) { return s->IsAlreadySuccessComplete(); });
}

// The next chapter has the same type and exactly the following order number. After order 3 only 4
// counts; if the type continues with 5, the answer is false.
bool SingleScenarioData::isExistNext() {
    HOTFIX_FN(SingleScenarioData, isExistNext, 0);
    if (!sceTemplate) return false;
    return ChapterTree()->GetSingleScenarioDataByOrder(sceTemplate->scenario_order + 1,
                                                       static_cast<TollgateType>(sceTemplate->chapter_type)) != nullptr;
}

// A chapter is open once the stage required by its first stage is completed, and at once if that
// requirement is 0. The tree is asked because the required stage may belong to another chapter.
// Time and player level play no part here; CheckEnterTollgateCondition covers them.
bool SingleScenarioData::IsOpen() {
    HOTFIX_FN(SingleScenarioData, IsOpen, 0);
    if (!sceTemplate || sceTemplate->battle_list.empty()) return false;
    TollgateDataRoot* tree = ChapterTree();
    auto first = tree->GetSingleTollgateData(sceTemplate->battle_list.front());
    if (!first || !first->GetTemplate()) return false;
    const uint32_t pre = first->GetTemplate()->pre_battle_id;
    return pre == 0 || tree->IsAlreadySuccessComplete(pre);
}

bool SingleScenarioData::CheckEnterTollgateCondition(bool isShowTips) {
    HOTFIX_FN(SingleScenarioData, CheckEnterTollgateCondition, 0, isShowTips);
    // Evaluation stops at the first failed check, so later checks neither run nor show a tip.
    return CheckTime(isShowTips) && CheckPlayerLevel(isShowTips) && CheckPreBattle(isShowTips);
}

bool SingleScenarioData::CheckTime(bool isShowTips) {
    HOTFIX_FN(SingleScenarioData, CheckTime, 0, isShowTips);
    if (!sceTemplate) return false;
    if (TimeUtil::IsTimerValid(sceTemplate->timer_id)) return true;
    if (isShowTips) SingleTollgateData::ShowCheckNameTips("CheckTime");
    return false;
}

bool SingleScenarioData::CheckPlayerLevel(bool isShowTips) {
    HOTFIX_FN(SingleScenarioData, CheckPlayerLevel, 0, isShowTips);
    if (!sceTemplate) {
        if (isShowTips) SingleTollgateData::ShowCheckNameTips("CheckPlayerLevel");
        return false;
    }
    // Reaching open_level exactly is enough: for 20, level 20 passes and 19 does not.
    return ModelManager::GetRequired<UserDataModel>()->GetRoleLevel() >= sceTemplate->open_level;
}

bool SingleScenarioData::CheckPreBattle(bool isShowTips) {
    HOTFIX_FN(SingleScenarioData, CheckPreBattle, 0, isShowTips);
    if (!sceTemplate || sceTemplate->battle_list.empty()) return false;
    TollgateDataRoot* tree = ChapterTree();
    auto first = tree->GetSingleTollgateData(sceTemplate->battle_list.front());
    if (!first || !first->GetTemplate()) return false;
    const uint32_t pre = first->GetTemplate()->pre_battle_id;
    if (pre == 0) return true;
    auto before = tree->GetSingleTollgateData(pre);
    // The required stage must be found in the tree and have a row as well as be completed; an
    // unknown id therefore blocks entry.
    return before && before->GetTemplate() && before->IsAlreadySuccessComplete();
}

}  // namespace client
