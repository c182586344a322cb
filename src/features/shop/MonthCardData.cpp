/*
 * Joins a month card's table rows and its remaining days into one object. The rows are either
 * handed in or looked up by card id, and they are held as raw pointers, so the tables must outlive
 * the object. The day count is a snapshot that does not move with the clock; CalculateDaysLeft
 * takes a new one. The getters answer 0 or an empty string when their row is missing.
 */
#include "features/shop/MonthCardData.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "features/shop/ShopText.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

namespace {
constexpr uint32_t kMonthCardDaySeconds = 86400;
}

HOTFIX_EXPOSE(MonthCardData, DaysLeft);

MonthCardData::MonthCardData(uint32_t days, const tvrtemplate::MCARD* templ, const tvrtemplate::SHOP_YUANBAO* yuanbaoTemplate)
    : Template(templ), YuanBaoTemplate(yuanbaoTemplate), DaysLeft(days) {
    BuildPrivileges();
    HOTFIX_CTOR(MonthCardData, 0, days, templ, yuanbaoTemplate);
}

MonthCardData::MonthCardData(const tvrprotocol::PBMonthCard& card) {
    TemplateManager* tables = TemplateManager::GetInstance();
    Template = tables ? tables->GetMonthCard(card.id) : nullptr;
    YuanBaoTemplate = GetShopTemplate(card.id);
    DaysLeft = DaysUntil(card.end_time);
    // Rounding up can exceed the card's term: if the client's clock runs 5 s behind at the
    // purchase of a 30-day card, DaysUntil gives 31, and the cap makes it 30.
    if (Template) DaysLeft = std::min(DaysLeft, Template->days);
    // Must follow the Template lookup, since the privilege ids come from that row.
    BuildPrivileges();
    HOTFIX_CTOR(MonthCardData, 1, card);
}

uint32_t MonthCardData::DaysUntil(uint32_t endTimeStamp) {
    HOTFIX_STATIC_FN(MonthCardData, DaysUntil, 0, endTimeStamp);
    const uint32_t now = static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp());
    // Tested before the subtraction because both values are unsigned; an end already past would
    // wrap to a huge span.
    if (endTimeStamp <= now) return 0;
    const uint32_t left = endTimeStamp - now;
    // Rounds up by the remainder: 1 s left gives 1, 86400 s gives 1 and 86401 s gives 2.
    return left / kMonthCardDaySeconds + (left % kMonthCardDaySeconds != 0 ? 1 : 0);
}

const tvrtemplate::SHOP_YUANBAO* MonthCardData::GetShopTemplate(uint32_t mcardId) {
    HOTFIX_STATIC_FN(MonthCardData, GetShopTemplate, 0, mcardId);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return nullptr;
    // The empty test has to come before front(), which is undefined on an empty container.
    for (const auto& [id, row] : tables->GetShopYuanbaoDic())
        if (row && !row->product_id.empty() && row->product_id.front() == mcardId) return row.get();
    return nullptr;
}

void MonthCardData::BuildPrivileges() {
    HOTFIX_VOID(MonthCardData, BuildPrivileges, 0);
    // Clearing first lets a repeated call rebuild the list instead of doubling it.
    Privileges.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!Template || !tables) return;
    // Ids without a privilege row are skipped, so Privileges can be shorter than privilege_id and
    // their indexes need not agree.
    for (uint32_t id : Template->privilege_id)
        if (tvrtemplate::PRIVILEGE* row = tables->GetVIPPrivilegeByID(id)) Privileges.push_back(row);
}

void MonthCardData::CalculateDaysLeft(uint32_t endTimeStamp) {
    HOTFIX_VOID(MonthCardData, CalculateDaysLeft, 0, endTimeStamp);
    DaysLeft = DaysUntil(endTimeStamp);
}

uint32_t MonthCardData::CardId() {
    HOTFIX_FN(MonthCardData, get_CardId, 0);
    return Template ? Template->id : 0;
}

std::string MonthCardData::Name() {
    HOTFIX_FN(MonthCardData, get_Name, 0);
    return Template ? shoptext::Text(Template->txt_fund_name) : "";
}

uint32_t MonthCardData::Price() {
    HOTFIX_FN(MonthCardData, get_Price, 0);
    return YuanBaoTemplate ? YuanBaoTemplate->price : 0;
}

uint32_t MonthCardData::OldPriceKey() {
    HOTFIX_FN(MonthCardData, get_OldPriceKey, 0);
    return Template ? Template->txt_gift_pdesc : 0;
}

bool MonthCardData::HasBought() {
    HOTFIX_FN(MonthCardData, get_HasBought, 0);
    // Means a card still running by the last stored count; the clock is not read here, so the
    // answer changes only when DaysLeft does.
    return DaysLeft != 0;
}

}  // namespace client
