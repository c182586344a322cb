/*
 * Joins a stage's BATTLE row with the server's play record and answers what the player may do with
 * it. The constructor fetches the rows once, while SetTollgate swaps the record in later, so
 * completion, stars and play counts change without rebuilding the object. The Check methods return
 * a plain yes or no and, when isShowTips is set, some of them also raise a box or a purchase view
 * on failure. Entry and quick finish both end in CheckSTAMINA, which compares the player's items
 * with the row's cost lists.
 */
#include "features/stage/SingleTollgateData.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Constant.h"
#include "features/player/UserDataModel.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// The resource item stamina: item type 6, id 1.
constexpr uint32_t kStageResourceType = 6;
// Both the type and the id must match before CheckSTAMINA counts a cost entry as stamina.
constexpr uint32_t kStageStaminaId = 1;
constexpr uint32_t kStageUnlimitedPlays = 2147483647;

TollgateDataRoot* StageTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

std::string StageText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

}  // namespace

// An unknown id is logged but still yields an object. Both row pointers then stay null, so the
// methods here test them first: GetStageId answers 0, the names are empty and GetOverplusTimes is
// 0.
SingleTollgateData::SingleTollgateData(uint32_t tollgateId) {
    tollgateTemplateData = TemplateManager::GetInstance()->GetBattleById(tollgateId);
    if (tollgateTemplateData)
        dropTempalte = TemplateManager::GetInstance()->GetDROPById(tollgateTemplateData->drop_id);
    else
        Log::LogError("-------Can not find this tollgateId " + std::to_string(tollgateId) + "-----------------------");
    HOTFIX_CTOR(SingleTollgateData, 0, tollgateId);
}

void SingleTollgateData::ShowCheckNameTips(const std::string& checkName) {
    HOTFIX_STATIC_VOID(SingleTollgateData, ShowCheckNameTips, 0, checkName);
    MsgBoxOkView::Show(checkName + StageText(0), {}, true, Constant::TEXT_MSGBOX_DEFAULT_OK);
}

tvrtemplate::BATTLE* SingleTollgateData::GetTemplate() {
    HOTFIX_FN(SingleTollgateData, GetTemplate, 0);
    return tollgateTemplateData;
}

tvrtemplate::DROP* SingleTollgateData::GetDROP() {
    HOTFIX_FN(SingleTollgateData, GetDROP, 0);
    return dropTempalte;
}

// Passing null clears the record, which turns the stage back to not completed with 0 stars and 0
// plays.
void SingleTollgateData::SetTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record) {
    HOTFIX_VOID(SingleTollgateData, SetTollgate, 0, record);
    tollgateServerData = std::move(record);
}

std::shared_ptr<tvrprotocol::PBTollgateRecordData> SingleTollgateData::GetTollgate() {
    HOTFIX_FN(SingleTollgateData, GetTollgate, 0);
    return tollgateServerData;
}

uint32_t SingleTollgateData::GetStageId() {
    HOTFIX_FN(SingleTollgateData, GetStageId, 0);
    return tollgateTemplateData ? tollgateTemplateData->id : 0;
}

std::string SingleTollgateData::GetName() {
    HOTFIX_FN(SingleTollgateData, GetName, 0);
    return tollgateTemplateData ? StageText(tollgateTemplateData->txt_language_list) : std::string();
}

std::string SingleTollgateData::GetStoryName() {
    HOTFIX_FN(SingleTollgateData, GetStoryName, 0);
    return tollgateTemplateData ? StageText(tollgateTemplateData->txt_story_name) : std::string();
}

bool SingleTollgateData::IsStory() {
    HOTFIX_FN(SingleTollgateData, IsStory, 0);
    return tollgateTemplateData && tollgateTemplateData->battle_type == 1;
}

bool SingleTollgateData::IsAlreadySuccessComplete() {
    HOTFIX_FN(SingleTollgateData, IsAlreadySuccessComplete, 0);
    return tollgateServerData != nullptr;
}

uint32_t SingleTollgateData::GetStarCount() {
    HOTFIX_FN(SingleTollgateData, GetStarCount, 0);
    return tollgateServerData ? tollgateServerData->star : 0;
}

uint32_t SingleTollgateData::GetCompleteTimes() {
    HOTFIX_FN(SingleTollgateData, GetCompleteTimes, 0);
    return tollgateServerData ? tollgateServerData->times : 0;
}

// Plays left, clamped at 0 because the subtraction is unsigned. With 3 allowed, 1 recorded play
// leaves 2, and 4 recorded plays leave 0 rather than a huge wrapped number. A battle_times of 0
// means no limit, so it has to be tested before the record.
uint32_t SingleTollgateData::GetOverplusTimes() {
    HOTFIX_FN(SingleTollgateData, GetOverplusTimes, 0);
    if (!tollgateTemplateData) return 0;
    const uint32_t allowed = tollgateTemplateData->battle_times;
    if (allowed == 0) return kStageUnlimitedPlays;
    if (!tollgateServerData) return allowed;
    return tollgateServerData->times >= allowed ? 0 : allowed - tollgateServerData->times;
}

// A reset needs a record, no plays left, battle_reset equal to 1 and fewer bought resets than the
// global limit. With a limit of 2, buy_times 0 and 1 pass and 2 fails. A stage without a play
// limit never qualifies, since its plays left are never 0.
bool SingleTollgateData::IsCanResetTimes() {
    HOTFIX_FN(SingleTollgateData, IsCanResetTimes, 0);
    if (!tollgateTemplateData || !tollgateServerData) return false;
    if (GetOverplusTimes() != 0 || tollgateTemplateData->battle_reset != 1) return false;
    return tollgateServerData->buy_times < TemplateManager::GetInstance()->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_reset_times);
}

// Follows two ids through the tables, from the BATTLE row's event_id to the EVENT row and from its
// customer_id to the PEOPLE row. A missing BATTLE or EVENT row gives null, so callers must test
// the result.
tvrtemplate::PEOPLE* SingleTollgateData::GetPEOPLE() {
    HOTFIX_FN(SingleTollgateData, GetPEOPLE, 0);
    if (!tollgateTemplateData) return nullptr;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::EVENT* event = tables->GetEventById(tollgateTemplateData->event_id);
    return event ? tables->GetPeople(event->customer_id) : nullptr;
}

// The icon id is the PEOPLE row's feels_good field. The error is logged for a break anywhere in
// the GetPEOPLE chain, not just for a missing BATTLE row.
uint32_t SingleTollgateData::GetIcon() {
    HOTFIX_FN(SingleTollgateData, GetIcon, 0);
    if (const tvrtemplate::PEOPLE* people = GetPEOPLE()) return people->feels_good;
    Log::LogError("----------tollgateTemplateData icon == null-------------");
    return 0;
}

bool SingleTollgateData::CheckTime(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckTime, 0, isShowTips);
    if (!tollgateTemplateData) return false;
    if (TimeUtil::IsTimerValid(tollgateTemplateData->timer_id)) return true;
    if (isShowTips) ShowCheckNameTips("CheckTime");
    return false;
}

bool SingleTollgateData::CheckLock(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckLock, 0, isShowTips);
    // A stage without its row has no predecessor to wait for.
    const uint32_t pre = tollgateTemplateData ? tollgateTemplateData->pre_battle_id : 0;
    // Testing for 0 first skips the tree lookup when there is no predecessor. Otherwise completion
    // is asked of the tree, because this object knows only its own record.
    if (pre == 0 || StageTree()->IsAlreadySuccessComplete(pre)) return true;
    if (isShowTips) ShowCheckNameTips("CheckLock");
    return false;
}

bool SingleTollgateData::CheckPlayerLevel(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckPlayerLevel, 0, isShowTips);
    if (!tollgateTemplateData) {
        if (isShowTips) ShowCheckNameTips("CheckPlayerLevel");
        return false;
    }
    return ModelManager::GetRequired<UserDataModel>()->GetRoleLevel() >= tollgateTemplateData->open_level;
}

bool SingleTollgateData::CheckPlayerHorseLevel(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckPlayerHorseLevel, 0, isShowTips);
    return true;
}

// Asks whether the given number of plays still fits the limit. With 3 allowed and 1 done, 2 more
// pass and 3 more fail. A battle_times of 0 passes any number.
bool SingleTollgateData::CheckTimes(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckTimes, 0, times, isShowTips);
    if (!tollgateTemplateData || tollgateTemplateData->battle_times == 0) return true;
    const int64_t done = tollgateServerData ? tollgateServerData->times : 0;
    // Signed: more plays recorded than allowed leaves a negative number, never a wrapped one.
    if (static_cast<int64_t>(tollgateTemplateData->battle_times) - done >= static_cast<int64_t>(times)) return true;
    if (isShowTips) ShowCheckNameTips("CheckTimes");
    return false;
}

// Only stages with battle_type 0 cost stamina; the others pass at once. Costs in other items are
// skipped here, so a true result says nothing about whether the player can pay those.
bool SingleTollgateData::CheckSTAMINA(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckSTAMINA, 0, times, isShowTips);
    if (!tollgateTemplateData || tollgateTemplateData->battle_type != 0) return true;
    const auto& types = tollgateTemplateData->cost_item_type;
    const auto& ids = tollgateTemplateData->cost_item_id;
    const auto& nums = tollgateTemplateData->cost_item_num;
    if (types.empty() || ids.empty() || nums.empty()) return true;
    auto user = ModelManager::GetRequired<UserDataModel>();
    // Lists of unequal length: the entries past the shortest have no partner and cost nothing.
    const size_t n = std::min({types.size(), ids.size(), nums.size()});
    for (size_t i = 0; i < n; ++i) {
        if (types[i] != kStageResourceType || ids[i] != kStageStaminaId) continue;
        // The cost grows with the number of runs: at 6 stamina a run, 5 runs need 30, so a player
        // holding 29 fails and one holding 30 passes.
        if (user->GetPBItemCount(types[i], ids[i]) >= nums[i] * times) continue;
        if (isShowTips) {
            // The hook and the purchase view fire only when tips are wanted, so silent probes such
            // as GteMaxQuickCompleteTimes can test several run counts without opening anything.
            sShortOfStaminaHook();
            UIManager::GetInstance()->Show("uistamina_purchase", std::any());
        }
        return false;
    }
    return true;
}

bool SingleTollgateData::CheckSaodangquan(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckSaodangquan, 0, times, isShowTips);
    return CheckSTAMINA(times, isShowTips);
}

// The entry and quick finish checks both come through here, so a new kind of cost added at this
// point reaches the two of them.
bool SingleTollgateData::CheckConsumeResource(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckConsumeResource, 0, times, isShowTips);
    return CheckSTAMINA(times, isShowTips);
}

// Tests the cost alone. Time and lock are tested by CheckInnerLinkEnterTollgateCondition and the
// play limit by CheckTimes, so a caller that depends on those has to ask separately.
bool SingleTollgateData::CheckEnterTollgateCondition(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckEnterTollgateCondition, 0, times, isShowTips);
    return CheckConsumeResource(times, isShowTips);
}

bool SingleTollgateData::CheckInnerLinkEnterTollgateCondition(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckInnerLinkEnterTollgateCondition, 0, times, isShowTips);
    // The second check runs only if the first passes, so one call raises at most one tip box.
    return CheckTime(isShowTips) && CheckLock(isShowTips);
}

bool SingleTollgateData::CheckQuickCompleteCondition(uint32_t times, bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckQuickCompleteCondition, 0, times, isShowTips);
    // A stage not yet completed fails here without any tip; only a stamina shortage can open
    // something.
    return IsAlreadySuccessComplete() && CheckConsumeResource(times, isShowTips);
}

bool SingleTollgateData::CheckQuickCompleteByTollgateLeastFinishTimes(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckQuickCompleteByTollgateLeastFinishTimes, 0, isShowTips);
    return true;
}

// The permission sits in the DROP row, not the BATTLE row, so a stage whose DROP row was not found
// cannot be quick-finished by this check.
bool SingleTollgateData::CheckQuickCompleteByTollgateTempalteAttr(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckQuickCompleteByTollgateTempalteAttr, 0, isShowTips);
    if (dropTempalte && dropTempalte->is_quick == 1) return true;
    if (isShowTips) ShowCheckNameTips("CheckQuickCompleteByTollgateTempalteAttr");
    return false;
}

// A stage without a record counts as 0 stars. If the global value is 3, a 2-star stage fails.
bool SingleTollgateData::CheckQuickCompleteByTollgateLeastAchieveStar(bool isShowTips) {
    HOTFIX_FN(SingleTollgateData, CheckQuickCompleteByTollgateLeastAchieveStar, 0, isShowTips);
    if (GetStarCount() >= TemplateManager::GetInstance()->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_star)) return true;
    if (isShowTips) ShowCheckNameTips("CheckQuickCompleteByTollgateLeastAchieveStar");
    return false;
}

uint32_t SingleTollgateData::GteMaxQuickCompleteTimes() {
    HOTFIX_FN(SingleTollgateData, GteMaxQuickCompleteTimes, 0);
    // Tries the largest count first, so the first hit is the answer. With 3 plays left and stamina
    // for 10, 5 and 4 fail on plays and 3 is returned. With 1 play left the result is 0, because a
    // single run is not counted as a multiple one.
    for (uint32_t t = 5; t >= 2; --t)
        if (CheckQuickCompleteCondition(t, false) && GetOverplusTimes() >= t && CheckConsumeResource(t, false)) return t;
    return 0;
}

}  // namespace client
