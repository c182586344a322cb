/*
 * Decides which store channel the build belongs to, which gift rows it offers and whether each can
 * be claimed now. Rows come from the CHANNEL_GIFT table, filtered by channel and kind and sorted
 * by threshold; claims come from the server record mPBData; the VIP level, deposit and entry flag
 * are set from outside. The checks compute their answer from these on each call. Listeners are
 * told by code: 0 for a new record, 2 to 4 for Oppo claims, 5 to 7 for Meizu claims, 8 for the
 * level and 9 for the deposit.
 */
#include "features/shop/ChannelGiftModel.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "features/shop/ShopText.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr int64_t kChannelGiftDaySeconds = 86400;

// A missing bag and a bag with timestamp 0 both mean unclaimed. No date is compared, so a bag
// counts as claimed for as long as the record holds its timestamp.
bool ChannelGiftBagClaimed(const std::shared_ptr<tvrprotocol::PBHardCore::GiftBag>& bag) { return bag && bag->timestamp != 0; }

// Without tables the result is 0, which the switch checks read as off since they ask for exactly
// 1.
uint32_t ChannelGiftValue(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetGlobalValueUint(id) : 0;
}

}  // namespace

HOTFIX_EXPOSE(ChannelGiftModel, mPBData, mVipLevel, mIsFromGameCenter, mDeposit);

ChannelGiftModel::ChannelGiftModel() { HOTFIX_CTOR(ChannelGiftModel, 0); }

std::string ChannelGiftModel::GetChannelName() {
    HOTFIX_FN(ChannelGiftModel, GetChannelName, 0);
    return Global::GetPackageChannelName();
}

bool ChannelGiftModel::IsOppo() {
    HOTFIX_FN(ChannelGiftModel, IsOppo, 0);
    // A missing channel text matches no build, not an unnamed one.
    const std::string name = shoptext::Text(kOppoNameText);
    return !name.empty() && GetChannelName() == name;
}

bool ChannelGiftModel::IsMeizu() {
    HOTFIX_FN(ChannelGiftModel, IsMeizu, 0);
    const std::string name = shoptext::Text(kMeizuNameText);
    // Oppo is ruled out first, so a build cannot count as both channels even if the two configured
    // names were equal.
    return !IsOppo() && !name.empty() && GetChannelName() == name;
}

bool ChannelGiftModel::IsToShowChannelGiftBtn() {
    HOTFIX_FN(ChannelGiftModel, IsToShowChannelGiftBtn, 0);
    if (IsOppo()) return ChannelGiftValue(kOppoSwitch) == 1;
    if (IsMeizu()) return ChannelGiftValue(kMeizuSwitch) == 1;
    return false;
}

// Does not look at the switches; the caller has to ask IsToShowChannelGiftBtn first. On a build of
// neither channel nothing opens.
void ChannelGiftModel::Enter() {
    HOTFIX_VOID(ChannelGiftModel, Enter, 0);
    if (IsOppo())
        UIManager::GetInstance()->Show(kOppoView, std::any());
    else if (IsMeizu())
        UIManager::GetInstance()->Show(kMeizuView, std::any());
}

void ChannelGiftModel::OnPBHardCoreGetACK(std::shared_ptr<tvrprotocol::PBHardCoreGetACK> ack) {
    HOTFIX_VOID(ChannelGiftModel, OnPBHardCoreGetACK, 0, ack);
    if (!ack) return;
    // The whole record is replaced, not merged, and before the event, since listeners read it back
    // through the checks. A reply with an empty record makes the gifts read as unclaimed.
    mPBData = ack->hardcore;
    InvokeDelegates(0);
}

// Only passes the event on, like the other claim replies below. mPBData is not changed here, so
// the claim must already be in the record when listeners redraw, or they still see the gift as
// open.
void ChannelGiftModel::OnPBOppoSevenDayBonusGetACK(int32_t day) {
    HOTFIX_VOID(ChannelGiftModel, OnPBOppoSevenDayBonusGetACK, 0, day);
    InvokeDelegates(2, day);
}

void ChannelGiftModel::OnPBOppoLaunchBonusGetACK() {
    HOTFIX_VOID(ChannelGiftModel, OnPBOppoLaunchBonusGetACK, 0);
    InvokeDelegates(3);
}

void ChannelGiftModel::OnPBOppoVIPBonusGetACK(int32_t vipLv) {
    HOTFIX_VOID(ChannelGiftModel, OnPBOppoVIPBonusGetACK, 0, vipLv);
    InvokeDelegates(4, vipLv);
}

void ChannelGiftModel::OnPBMeiZuDayBonusGetACK(int32_t vipLv) {
    HOTFIX_VOID(ChannelGiftModel, OnPBMeiZuDayBonusGetACK, 0, vipLv);
    InvokeDelegates(5, vipLv);
}

void ChannelGiftModel::OnPBMeiZuWeekBonusGetACK(int32_t vipLv) {
    HOTFIX_VOID(ChannelGiftModel, OnPBMeiZuWeekBonusGetACK, 0, vipLv);
    InvokeDelegates(6, vipLv);
}

void ChannelGiftModel::OnPBMeiZuDepositBonusGetACK(int32_t amount) {
    HOTFIX_VOID(ChannelGiftModel, OnPBMeiZuDepositBonusGetACK, 0, amount);
    InvokeDelegates(7, amount);
}

// Hands out the shared record itself, not a copy: a change made through it shows in the checks
// here, but raises no event.
std::shared_ptr<tvrprotocol::PBHardCore> ChannelGiftModel::GetPBHardCore() {
    HOTFIX_FN(ChannelGiftModel, GetPBHardCore, 0);
    return mPBData;
}

// channelValue is the id of the global value that holds the channel, not the channel itself. The
// result is a new list on each call, empty when there are no tables or no match.
ChannelGiftModel::Rows ChannelGiftModel::RowsOf(uint32_t channelValue, uint32_t kind) {
    HOTFIX_FN(ChannelGiftModel, RowsOf, 0, channelValue, kind);
    Rows out;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return out;
    const uint32_t channel = ChannelGiftValue(channelValue);
    for (const Row& row : tables->GetChannelGiftList())
        if (row && row->channel == channel && row->giftcode_type == kind) out.push_back(row);
    // Callers take front() as the lowest tier and back() as the highest, so the ascending order is
    // required. The stable sort keeps rows with equal thresholds in table order.
    std::stable_sort(out.begin(), out.end(), [](const Row& a, const Row& b) { return a->type_param < b->type_param; });
    return out;
}

// ---- Oppo

ChannelGiftModel::Rows ChannelGiftModel::GetOppoSevenDaysTemplate() {
    HOTFIX_FN(ChannelGiftModel, GetOppoSevenDaysTemplate, 0);
    return RowsOf(kOppoChannelValue, kKindSevenDay);
}

// Days are claimed in order, so the number of bags tells the state. With 3 claimed, days 1 to 3
// are received, day 4 can be claimed unless the last claim was made today, and day 5 is not open.
ChannelGiftState ChannelGiftModel::GetOppoSevenDaysStateByTag(uint32_t day) {
    HOTFIX_FN(ChannelGiftModel, GetOppoSevenDaysStateByTag, 0, day);
    const uint32_t claimed = mPBData && mPBData->oppo ? static_cast<uint32_t>(mPBData->oppo->sevenDay.size()) : 0;
    if (day <= claimed) return ChannelGiftState::Receieved;
    if (day == claimed + 1) return IsOppoSevenDaysReceievedToday() ? ChannelGiftState::NotOpen : ChannelGiftState::CanReceive;
    return ChannelGiftState::NotOpen;
}

bool ChannelGiftModel::IsOppoSevenDaysReceievedToday() {
    HOTFIX_FN(ChannelGiftModel, IsOppoSevenDaysReceievedToday, 0);
    // Only the last bag is looked at, which relies on the server listing the claims in order.
    if (!mPBData || !mPBData->oppo || mPBData->oppo->sevenDay.empty() || !mPBData->oppo->sevenDay.back()) return false;
    // The whole UTC date: a claim on the same day of an earlier month is not today's.
    const int64_t claimDay = static_cast<int64_t>(mPBData->oppo->sevenDay.back()->timestamp) / kChannelGiftDaySeconds;
    // Division drops the time of day: 86399 gives day 0 and 86400 gives day 1, so the change comes
    // at midnight UTC, not 24 hours after the claim.
    return claimDay == TimeUtil::GetUtcNowTimestamp() / kChannelGiftDaySeconds;
}

// The next day to claim, counted from the bags: 1 without a record, 4 after three claims. It does
// not tell whether that day is already open.
int32_t ChannelGiftModel::GetOppoSevenDaysReceieveDay() {
    HOTFIX_FN(ChannelGiftModel, GetOppoSevenDaysReceieveDay, 0);
    if (!mPBData || !mPBData->oppo) return 1;
    return static_cast<int32_t>(mPBData->oppo->sevenDay.size()) + 1;
}

bool ChannelGiftModel::IsCanReceiveOppoSevenDays() {
    HOTFIX_FN(ChannelGiftModel, IsCanReceiveOppoSevenDays, 0);
    return !IsOppoSevenDaysReceievedToday();
}

ChannelGiftModel::Row ChannelGiftModel::GetOppoGameCenterTemplate() {
    HOTFIX_FN(ChannelGiftModel, GetOppoGameCenterTemplate, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return nullptr;
    const uint32_t channel = ChannelGiftValue(kOppoChannelValue);
    // Takes the first match in table order; unlike the tiered gifts, this one has no threshold to
    // sort by.
    for (const Row& row : tables->GetChannelGiftList())
        if (row && row->channel == channel && row->giftcode_type == kKindGameCenter) return row;
    return nullptr;
}

bool ChannelGiftModel::IsOppoGameCenterReceivedToday() {
    HOTFIX_FN(ChannelGiftModel, IsOppoGameCenterReceivedToday, 0);
    return mPBData && mPBData->oppo && ChannelGiftBagClaimed(mPBData->oppo->launch);
}

bool ChannelGiftModel::IsEnterFromGameCenter() {
    HOTFIX_FN(ChannelGiftModel, IsEnterFromGameCenter, 0);
    return mIsFromGameCenter;
}

bool ChannelGiftModel::IsCanReceiveOppoGameCenter() {
    HOTFIX_FN(ChannelGiftModel, IsCanReceiveOppoGameCenter, 0);
    // The entry flag comes from SetEnterType and is false unless the game was reported as started
    // from the game center.
    return !IsOppoGameCenterReceivedToday() && IsEnterFromGameCenter();
}

ChannelGiftModel::Rows ChannelGiftModel::GetOppoVipTemplateList() {
    HOTFIX_FN(ChannelGiftModel, GetOppoVipTemplateList, 0);
    return RowsOf(kOppoChannelValue, kKindVip);
}

ChannelGiftModel::Row ChannelGiftModel::GetOppoVipShowTemplate(uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, GetOppoVipShowTemplate, 0, level);
    return GetVipShowTemplate(GetOppoVipTemplateList(), level);
}

// Compares with the lowest tier only, because a level at or above it has some tier to claim;
// GetVipShowTemplate then picks which.
bool ChannelGiftModel::IsOppoVipLevelEnough(uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, IsOppoVipLevelEnough, 0, level);
    Rows rows = GetOppoVipTemplateList();
    return !rows.empty() && level >= rows.front()->type_param;
}

bool ChannelGiftModel::IsOppoVipReceivedToday() {
    HOTFIX_FN(ChannelGiftModel, IsOppoVipReceivedToday, 0);
    return mPBData && mPBData->oppo && ChannelGiftBagClaimed(mPBData->oppo->vip);
}

bool ChannelGiftModel::IsCanReceiveOppoVip() {
    HOTFIX_FN(ChannelGiftModel, IsCanReceiveOppoVip, 0);
    const uint32_t level = GetChannelVipLevel();
    // The level check cannot be dropped in favour of the row check: with tiers 3 and 5, level 2
    // still gets the row of tier 3 as a preview, but must not be able to claim it.
    return IsOppoVipLevelEnough(level) && !IsOppoVipReceivedToday() && GetOppoVipShowTemplate(level) != nullptr;
}

// ---- Meizu

ChannelGiftModel::Rows ChannelGiftModel::GetMeizuVipDailyTemplateList() {
    HOTFIX_FN(ChannelGiftModel, GetMeizuVipDailyTemplateList, 0);
    // The daily gift uses the same kind as Oppo's VIP gift; only the channel keeps the two apart.
    return RowsOf(kMeizuChannelValue, kKindVip);
}

ChannelGiftModel::Row ChannelGiftModel::GetMeizuVipDailyShowTemplate(uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, GetMeizuVipDailyShowTemplate, 0, level);
    return GetVipShowTemplate(GetMeizuVipDailyTemplateList(), level);
}

bool ChannelGiftModel::IsMeizuVipDailyLevelEnough(uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, IsMeizuVipDailyLevelEnough, 0, level);
    Rows rows = GetMeizuVipDailyTemplateList();
    return !rows.empty() && level >= rows.front()->type_param;
}

bool ChannelGiftModel::IsMeizuVipDailyReceivedToday() {
    HOTFIX_FN(ChannelGiftModel, IsMeizuVipDailyReceivedToday, 0);
    return mPBData && mPBData->meizu && ChannelGiftBagClaimed(mPBData->meizu->day);
}

// Daily and weekly claims are independent: they read different bags and rows, but the same VIP
// level.
bool ChannelGiftModel::IsCanReceiveMeizuVipDaily() {
    HOTFIX_FN(ChannelGiftModel, IsCanReceiveMeizuVipDaily, 0);
    const uint32_t level = GetChannelVipLevel();
    return IsMeizuVipDailyLevelEnough(level) && !IsMeizuVipDailyReceivedToday() && GetMeizuVipDailyShowTemplate(level) != nullptr;
}

ChannelGiftModel::Rows ChannelGiftModel::GetMeizuVipWeeklyTemplateList() {
    HOTFIX_FN(ChannelGiftModel, GetMeizuVipWeeklyTemplateList, 0);
    // Weekly rows have their own kind, so their thresholds may differ from the daily ones.
    return RowsOf(kMeizuChannelValue, kKindWeekly);
}

ChannelGiftModel::Row ChannelGiftModel::GetMeizuVipWeeklyShowTemplate(uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, GetMeizuVipWeeklyShowTemplate, 0, level);
    return GetVipShowTemplate(GetMeizuVipWeeklyTemplateList(), level);
}

bool ChannelGiftModel::IsMeizuVipWeeklyLevelEnough(uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, IsMeizuVipWeeklyLevelEnough, 0, level);
    Rows rows = GetMeizuVipWeeklyTemplateList();
    return !rows.empty() && level >= rows.front()->type_param;
}

bool ChannelGiftModel::IsMeizuVipWeeklyReceivedToday() {
    HOTFIX_FN(ChannelGiftModel, IsMeizuVipWeeklyReceivedToday, 0);
    return mPBData && mPBData->meizu && ChannelGiftBagClaimed(mPBData->meizu->week);
}

bool ChannelGiftModel::IsCanReceiveMeizuVipWeekly() {
    HOTFIX_FN(ChannelGiftModel, IsCanReceiveMeizuVipWeekly, 0);
    const uint32_t level = GetChannelVipLevel();
    return IsMeizuVipWeeklyLevelEnough(level) && !IsMeizuVipWeeklyReceivedToday() && GetMeizuVipWeeklyShowTemplate(level) != nullptr;
}

ChannelGiftModel::Rows ChannelGiftModel::GetMeizuDepositTemplateList() {
    HOTFIX_FN(ChannelGiftModel, GetMeizuDepositTemplateList, 0);
    return RowsOf(kMeizuChannelValue, kKindDeposit);
}

// Each claimed tier adds a bag, so the number of bags is the index of the next tier, held at the
// last one. With 3 tiers, 0 bags give 0, 2 bags give 2 and 3 bags still give 2.
int32_t ChannelGiftModel::GetMeizuDepositCurrentShowIndex() {
    HOTFIX_FN(ChannelGiftModel, GetMeizuDepositCurrentShowIndex, 0);
    if (!mPBData || !mPBData->meizu || mPBData->meizu->deposit.empty()) return 0;
    const int32_t tiers = static_cast<int32_t>(GetMeizuDepositTemplateList().size());
    // Without rows tiers - 1 is -1, and the outer max brings the result back to 0.
    return std::max(0, std::min(static_cast<int32_t>(mPBData->meizu->deposit.size()), tiers - 1));
}

ChannelGiftModel::Row ChannelGiftModel::GetMeizuDepositShowTemplate() {
    HOTFIX_FN(ChannelGiftModel, GetMeizuDepositShowTemplate, 0);
    Rows rows = GetMeizuDepositTemplateList();
    if (rows.empty()) return nullptr;
    // Limits the index again for the list fetched here, so it is in range whatever the index
    // method returned; the empty list was handled above, as size() - 1 would wrap around.
    const size_t index = std::min(static_cast<size_t>(GetMeizuDepositCurrentShowIndex()), rows.size() - 1);
    return rows[index];
}

std::string ChannelGiftModel::GetMeizuDepositText() {
    HOTFIX_FN(ChannelGiftModel, GetMeizuDepositText, 0);
    Row row = GetMeizuDepositShowTemplate();
    return row ? shoptext::Format(kDepositText, {std::to_string(row->type_param)}) : std::string();
}

// Tests against the tier now on offer, so a large deposit opens the tiers one after another, each
// after the claim of the one before. Reaching the amount exactly is enough.
bool ChannelGiftModel::IsMeizuDepositMoneyEnough(float money) {
    HOTFIX_FN(ChannelGiftModel, IsMeizuDepositMoneyEnough, 0, money);
    Row row = GetMeizuDepositShowTemplate();
    return row && money >= static_cast<float>(row->type_param);
}

bool ChannelGiftModel::IsMeizuDepositReceivedToday() {
    HOTFIX_FN(ChannelGiftModel, IsMeizuDepositReceivedToday, 0);
    const size_t bags = mPBData && mPBData->meizu ? mPBData->meizu->deposit.size() : 0;
    // True only once all tiers are claimed, as the index then stops at the last tier: with 3
    // tiers, 2 bags compare 2 < 2 and the third is still open, while 3 bags compare 2 < 3. Without
    // bags it is false.
    return static_cast<size_t>(GetMeizuDepositCurrentShowIndex()) < bags;
}

bool ChannelGiftModel::IsCanReceiveMeizuDeposit() {
    HOTFIX_FN(ChannelGiftModel, IsCanReceiveMeizuDeposit, 0);
    return IsMeizuDepositMoneyEnough(GetChannelDeposit()) && !IsMeizuDepositReceivedToday() && GetMeizuDepositShowTemplate() != nullptr;
}

// Picks the highest tier the level reaches, or the first tier as a preview for a lower level. With
// tiers 3, 5 and 8, level 1 gives 3, level 6 gives 5 and level 9 gives 8. The rows must be sorted
// ascending and hold no null entry.
ChannelGiftModel::Row ChannelGiftModel::GetVipShowTemplate(const Rows& rows, uint32_t level) {
    HOTFIX_FN(ChannelGiftModel, GetVipShowTemplate, 0, rows, level);
    if (rows.empty()) return nullptr;
    if (level <= rows.front()->type_param) return rows.front();
    if (level >= rows.back()->type_param) return rows.back();
    // An exact match is looked for first, since the search between neighbours below uses strict
    // comparisons and would miss it.
    for (const Row& row : rows)
        if (row->type_param == level) return row;
    // The bound i + 1 < size() keeps the look at the next row inside the list.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->type_param < level && level < rows[i + 1]->type_param) return rows[i];
    return nullptr;
}

// Counts gifts that can be claimed now, at most 3. A kind counts once however many tiers it has.
int32_t ChannelGiftModel::GetChannelGiftCount() {
    HOTFIX_FN(ChannelGiftModel, GetChannelGiftCount, 0);
    if (IsOppo()) return int32_t{IsCanReceiveOppoSevenDays()} + int32_t{IsCanReceiveOppoGameCenter()} + int32_t{IsCanReceiveOppoVip()};
    if (IsMeizu())
        return int32_t{IsCanReceiveMeizuVipDaily()} + int32_t{IsCanReceiveMeizuVipWeekly()} + int32_t{IsCanReceiveMeizuDeposit()};
    return 0;
}

// Only starts the query. Nothing is stored here, so the checks keep using the old mVipLevel until
// it is set.
void ChannelGiftModel::AskForChannelVipLevel() {
    HOTFIX_VOID(ChannelGiftModel, AskForChannelVipLevel, 0);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->GetVipLevel();
}

// As with the level, mDeposit stays as it is until SetChannelDeposit is called.
void ChannelGiftModel::AskForChannelDeposit() {
    HOTFIX_VOID(ChannelGiftModel, AskForChannelDeposit, 0);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->GetChannelDeposit();
}

// Raises no event, unlike the level and deposit setters, so a page already open does not redraw
// for it.
void ChannelGiftModel::SetEnterType(bool fromGameCenter) {
    HOTFIX_VOID(ChannelGiftModel, SetEnterType, 0, fromGameCenter);
    mIsFromGameCenter = fromGameCenter;
}

// Despite its name, this is the setter in this class that stores the level the VIP checks use. The
// value is stored before event 8, so listeners read the new one.
void ChannelGiftModel::SetVipLevelDebug(uint32_t level) {
    HOTFIX_VOID(ChannelGiftModel, SetVipLevelDebug, 0, level);
    mVipLevel = level;
    InvokeDelegates(8);
}

void ChannelGiftModel::SetChannelDeposit(float amount) {
    HOTFIX_VOID(ChannelGiftModel, SetChannelDeposit, 0, amount);
    mDeposit = amount;
    // Sent even when the amount is unchanged; listeners fetch the value through GetChannelDeposit,
    // as the event carries none.
    InvokeDelegates(9);
}

uint32_t ChannelGiftModel::GetChannelVipLevel() {
    HOTFIX_FN(ChannelGiftModel, GetChannelVipLevel, 0);
    return mVipLevel;
}

float ChannelGiftModel::GetChannelDeposit() {
    HOTFIX_FN(ChannelGiftModel, GetChannelDeposit, 0);
    return mDeposit;
}

void ChannelGiftModel::SendBI(const std::string& point) {
    HOTFIX_VOID(ChannelGiftModel, SendBI, 0, point);
    AnalysisUtility::SendPoint(point);
}

}  // namespace client
