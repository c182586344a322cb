/*
 * Indexes the activity rows and answers which are open, how the tabs order them and which show a
 * red dot. Two timers split the work: the standard timer decides what is open, the redeem timer
 * what the tabs list, so an activity can sit in a tab without being open. Tab queries read what
 * ResetData last built and find nothing before it has run, while open queries test the timers on
 * each call. The shop marks live in a list that Init loads from the preferences and that is
 * written back whole after a change.
 */
#include "features/activity/ActivitySystemModel.h"

#include <algorithm>
#include <charconv>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/activity/BonusSystemModel.h"
#include "features/player/UserPrefsModel.h"

namespace client {

namespace {

// Keeps empty pieces: "7-3-20;" cut at ';' gives "7-3-20" and "", and an empty text gives one
// empty piece.
std::vector<std::string> ActivitySplit(const std::string& text, char mark) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// True only when the whole text is one decimal uint32_t. Signs, spaces and values above 4294967295
// fail. "12x" fails as well but leaves 12 in value, so callers may use value only on true.
bool ActivityReadUInt(const std::string& text, uint32_t& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void ActivityRemoveAll(std::string& text, const std::string& what) {
    // The search resumes at the erased position because the rest of the text has moved up to it.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

ActivitySystemModel::ActivitySystemModel() { HOTFIX_CTOR(ActivitySystemModel, 0); }

void ActivitySystemModel::Init() {
    HOTFIX_VOID(ActivitySystemModel, Init, 0);
    IModel::Init();
    // Clearing first lets Init run again without doubling the marks.
    mBonusShopPrefsNodeList.clear();
    const std::string stored = ModelManager::GetRequired<UserPrefsModel>()->KeyPrefsKeyRedDot_ActivityBonusShop();
    for (const std::string& piece : ActivitySplit(stored, ';')) {
        const std::vector<std::string> parts = ActivitySplit(piece, '-');
        // Stored text ends in ';', so its last piece is empty, splits into one part and is skipped
        // here.
        if (parts.size() != 3) continue;
        uint32_t activity = 0, bonusMain = 0, value = 0;
        if (!ActivityReadUInt(parts[0], activity) || !ActivityReadUInt(parts[1], bonusMain) || !ActivityReadUInt(parts[2], value)) continue;
        // This tests the standard timer, so the mark of an activity that is only redeemable by now
        // is dropped too.
        if (!IsValidActivity(activity)) continue;
        mBonusShopPrefsNodeList.emplace_back(activity, bonusMain, value);
    }
    // Stale and malformed pieces leave the storage too.
    SetBonusShopPrefs();
}

void ActivitySystemModel::Reset() {
    HOTFIX_VOID(ActivitySystemModel, Reset, 0);
    IModel::Reset();
}

// Both containers are refilled from nothing. The row pointers kept in them belong to the
// TemplateManager's dictionary and are good only as long as it holds those rows.
void ActivitySystemModel::ResetData() {
    HOTFIX_VOID(ActivitySystemModel, ResetData, 0);
    mTemplateDic.clear();
    mTypeOrderList.clear();
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetACTIVITYDic()) {
        if (!row || !TimeUtil::IsTimerValid(row->timer_id_redeem)) continue;
        mTemplateDic[row->type_order].push_back(row.get());
        // type_order is the tab's id, its map key and its rank at once. Rows with type_order 10,
        // 30 and 10 make two tabs, listed as 30, 10.
        if (std::find(mTypeOrderList.begin(), mTypeOrderList.end(), row->type_order) == mTypeOrderList.end())
            mTypeOrderList.push_back(row->type_order);
    }
    // The highest act_order comes first and so becomes index 0 of its tab; rows with equal
    // act_order have no promised order.
    for (auto& [tab, rows] : mTemplateDic)
        std::sort(rows.begin(), rows.end(), [](const tvrtemplate::ACTIVITY* a, const tvrtemplate::ACTIVITY* b) { return a->act_order > b->act_order; });
    std::sort(mTypeOrderList.begin(), mTypeOrderList.end(), [](uint32_t a, uint32_t b) { return a > b; });
}

// Collects in the dictionary's order, so callers that need another order sort the result
// themselves. The pointers are borrowed from the table.
std::vector<tvrtemplate::ACTIVITY*> ActivitySystemModel::GetOpenActivity() {
    HOTFIX_FN(ActivitySystemModel, GetOpenActivity, 0);
    std::vector<tvrtemplate::ACTIVITY*> open;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetACTIVITYDic())
        if (row && TimeUtil::IsTimerValid(row->timer_id_standard)) open.push_back(row.get());
    return open;
}

bool ActivitySystemModel::IsValidActivity(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, IsValidActivity, 0, activityId);
    // Id 0 means no activity and is not looked up.
    const tvrtemplate::ACTIVITY* row = activityId == 0 ? nullptr : TemplateManager::GetInstance()->GetACTIVITY(activityId);
    return row && TimeUtil::IsTimerValid(row->timer_id_standard);
}

bool ActivitySystemModel::IsCanShowActivityButton() {
    HOTFIX_FN(ActivitySystemModel, IsCanShowActivityButton, 0);
    return !GetOpenActivity().empty();
}

std::vector<std::string> ActivitySystemModel::GetFlyTextDes() {
    HOTFIX_FN(ActivitySystemModel, GetFlyTextDes, 0);
    std::vector<tvrtemplate::ACTIVITY*> shown;
    for (tvrtemplate::ACTIVITY* row : GetOpenActivity())
        if (row->if_show_slogan == 1) shown.push_back(row);
    std::sort(shown.begin(), shown.end(), [](const tvrtemplate::ACTIVITY* a, const tvrtemplate::ACTIVITY* b) { return a->id > b->id; });
    std::vector<std::string> lines;
    for (const tvrtemplate::ACTIVITY* row : shown) {
        // A row without a slogan text adds no line, so the result can be shorter than the list of
        // shown rows.
        if (row->txt_activity_slogan == 0) continue;
        std::string text = TextManager::GetInstance()->GetLocalizationString(row->txt_activity_slogan, true);
        // The pair goes first; removing "\n" alone first would leave the "\r" behind. Nothing is
        // put in its place: "Win\r\nbig" becomes "Winbig".
        ActivityRemoveAll(text, "\r\n");
        ActivityRemoveAll(text, "\n");
        lines.push_back(std::move(text));
    }
    return lines;
}

uint32_t ActivitySystemModel::GetActivityBundleIdByActivityId(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, GetActivityBundleIdByActivityId, 0, activityId);
    const tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(activityId);
    return row ? row->ui_prefab : 0;
}

std::vector<tvrtemplate::BONUS_MAIN*> ActivitySystemModel::GetOpenBONUS_MAINListByActivityId(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, GetOpenBONUS_MAINListByActivityId, 0, activityId);
    std::vector<tvrtemplate::BONUS_MAIN*> out;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::ACTIVITY* activity = tables->GetACTIVITY(activityId);
    if (!activity) return out;
    // Ids without a row are skipped, so positions in the result need not match those in
    // bonus_main_id.
    for (uint32_t id : activity->bonus_main_id)
        if (tvrtemplate::BONUS_MAIN* group = tables->GetBONUS_MAINById(id)) out.push_back(group);
    return out;
}

int32_t ActivitySystemModel::GetTabCount() {
    HOTFIX_FN(ActivitySystemModel, GetTabCount, 0);
    return static_cast<int32_t>(mTypeOrderList.size());
}

// Returns 0 for an index outside the list, and callers treat 0 as no tab.
uint32_t ActivitySystemModel::GetTabIdByTabIndex(int32_t index) {
    HOTFIX_FN(ActivitySystemModel, GetTabIdByTabIndex, 0, index);
    if (index < 0 || index >= static_cast<int32_t>(mTypeOrderList.size())) return 0;
    return mTypeOrderList[static_cast<size_t>(index)];
}

int32_t ActivitySystemModel::GetActivityCountByTabId(uint32_t tabId) {
    HOTFIX_FN(ActivitySystemModel, GetActivityCountByTabId, 0, tabId);
    auto it = mTemplateDic.find(tabId);
    return it == mTemplateDic.end() ? 0 : static_cast<int32_t>(it->second.size());
}

// An unknown tab or an index out of range gives 0, which callers take as no activity.
uint32_t ActivitySystemModel::GetActivityIdByTabIdAndIndex(uint32_t tabId, int32_t index) {
    HOTFIX_FN(ActivitySystemModel, GetActivityIdByTabIdAndIndex, 0, tabId, index);
    auto it = mTemplateDic.find(tabId);
    if (it == mTemplateDic.end() || index < 0 || index >= static_cast<int32_t>(it->second.size())) return 0;
    return it->second[static_cast<size_t>(index)]->id;
}

int32_t ActivitySystemModel::GetActivityIndexByTabIdAndActivityId(uint32_t tabId, uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, GetActivityIndexByTabIdAndActivityId, 0, tabId, activityId);
    auto it = mTemplateDic.find(tabId);
    if (it == mTemplateDic.end()) return 0;
    for (size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i]->id == activityId) return static_cast<int32_t>(i);
    // A missing activity gives the same 0 as the first row, so the result suits scrolling to a
    // position but cannot prove that the activity is there.
    return 0;
}

uint32_t ActivitySystemModel::GetTabLanguageIdByTabId(uint32_t tabId) {
    HOTFIX_FN(ActivitySystemModel, GetTabLanguageIdByTabId, 0, tabId);
    auto it = mTemplateDic.find(tabId);
    if (it == mTemplateDic.end() || it->second.empty()) return 0;
    // The tab's title comes from its first row, the one with the highest act_order.
    return it->second.front()->txt_type_name;
}

// Looks only at the tabs of the last rebuild, so it follows the redeem timer, unlike
// IsValidActivity, which tests the standard timer now.
bool ActivitySystemModel::IsExistActivity(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, IsExistActivity, 0, activityId);
    for (const auto& [tab, rows] : mTemplateDic)
        for (const tvrtemplate::ACTIVITY* row : rows)
            if (row->id == activityId) return true;
    return false;
}

// The default is the first row of the first tab: highest type_order, then highest act_order. 0
// means there is no tab at all, which the activity screen uses as its sign to close.
uint32_t ActivitySystemModel::GetDefaultId() {
    HOTFIX_FN(ActivitySystemModel, GetDefaultId, 0);
    if (mTypeOrderList.empty()) return 0;
    return GetActivityIdByTabIdAndIndex(GetTabIdByTabIndex(0), 0);
}

// The entry lights up for an activity that started after the last visit, or for a dot inside the
// tab of an open activity. With no open activity it stays dark, whatever the stored visit.
bool ActivitySystemModel::IsShowRedPoint() {
    HOTFIX_FN(ActivitySystemModel, IsShowRedPoint, 0);
    const float lastVisit = ModelManager::GetRequired<UserPrefsModel>()->KeyRedDot_Activity();
    for (const tvrtemplate::ACTIVITY* row : GetOpenActivity()) {
        // A stored -1 counts as no visit yet, so one open activity is enough.
        if (lastVisit == -1.0f) return true;
        const std::optional<std::vector<uint32_t>> starts = TimeUtil::GetTimerStarts(row->timer_id_standard);
        const auto start = static_cast<float>(TimeUtil::ConfigToUnixTimestamp(starts ? &*starts : nullptr));
        // With a last visit at 1000, an activity that started at 2000 lights the dot and one that
        // started at 500 goes on to the tab check.
        if (lastVisit < start) return true;
        if (IsShowRedPointByTab(row->type_order)) return true;
    }
    return false;
}

bool ActivitySystemModel::IsShowRedPointByTab(uint32_t tabId) {
    HOTFIX_FN(ActivitySystemModel, IsShowRedPointByTab, 0, tabId);
    // Only open activities are asked, so a tab whose rows are all past their standard timer shows
    // no dot even though it is still listed.
    for (const tvrtemplate::ACTIVITY* row : GetOpenActivity())
        if (row->type_order == tabId && IsShowRedPointByActivityId(row->id)) return true;
    return false;
}

bool ActivitySystemModel::IsShowRedPointByActivityId(uint32_t activityId) {
    HOTFIX_FN(ActivitySystemModel, IsShowRedPointByActivityId, 0, activityId);
    return ModelManager::GetRequired<BonusSystemModel>()->IsShowRedPoint(activityId);
}

bool ActivitySystemModel::IsShowRedPointByBonusMainId(uint32_t activityId, uint32_t bonusMainId) {
    HOTFIX_FN(ActivitySystemModel, IsShowRedPointByBonusMainId, 0, activityId, bonusMainId);
    return ModelManager::GetRequired<BonusSystemModel>()->IsShowRedPoint(activityId, bonusMainId);
}

// 0 is returned for a pair without a mark, so it cannot be told apart from a stored mark of 0.
uint32_t ActivitySystemModel::GetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId) {
    HOTFIX_FN(ActivitySystemModel, GetBonusShopPrefs, 0, activityId, bonusMainId);
    for (const BonusShopPrefsNode& node : mBonusShopPrefsNodeList)
        if (node.activityId == activityId && node.bonusMainId == bonusMainId) return node.bonusUnLockValue;
    return 0;
}

// Replaces the mark of the activity and group pair or appends a new one, so this call keeps one
// node per pair, then stores the whole list at once.
void ActivitySystemModel::SetBonusShopPrefs(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusUnLockValue) {
    HOTFIX_VOID(ActivitySystemModel, SetBonusShopPrefs, 0, activityId, bonusMainId, bonusUnLockValue);
    bool found = false;
    for (BonusShopPrefsNode& node : mBonusShopPrefsNodeList)
        if (node.activityId == activityId && node.bonusMainId == bonusMainId) {
            node.bonusUnLockValue = bonusUnLockValue;
            found = true;
            break;
        }
    if (!found) mBonusShopPrefsNodeList.emplace_back(activityId, bonusMainId, bonusUnLockValue);
    SetBonusShopPrefs();
}

void ActivitySystemModel::SetBonusShopPrefs() {
    HOTFIX_VOID(ActivitySystemModel, SetBonusShopPrefs, 1);
    std::string text;
    // Nodes (7, 3, 20) and (8, 1, 5) become "7-3-20;8-1-5;". Init cuts at the same two signs, so
    // they have to change together.
    for (const BonusShopPrefsNode& node : mBonusShopPrefsNodeList)
        text += std::to_string(node.activityId) + "-" + std::to_string(node.bonusMainId) + "-" + std::to_string(node.bonusUnLockValue) + ";";
    ModelManager::GetRequired<UserPrefsModel>()->SetKeyPrefsKeyRedDot_ActivityBonusShop(text);
}

HOTFIX_EXPOSE(ActivitySystemModel, BaseProxy_Init, BaseProxy_Reset);

}  // namespace client
