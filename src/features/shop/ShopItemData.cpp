/*
 * Turns a row of any of six goods tables into one common record, then answers questions about it:
 * limits, sale windows, display lines, affordability and the purchase request. Create copies
 * prices, texts and timer bounds up front, so later calls mostly work on the record's own fields.
 * Purchase counts are asked from ShopModel on each call, and some display lines look their row up
 * again by id. CanBuy and Buy are separate steps: Buy sends its request without testing limits or
 * balance, so the caller has to ask CanBuy first.
 */
#include "features/shop/ShopItemData.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/TemplateConst.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopChargeModel.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopMsgProxy.h"
#include "features/shop/ShopText.h"
#include "net/MsgProxyManager.h"

namespace client {

namespace {

constexpr uint32_t kTextLifeLimit = 244, kTextDayLimit = 246, kTextWeekLimit = 247, kTextMonthLimit = 248;
constexpr uint32_t kTextCountDown = 250, kTextFirstDiscount = 268, kTextExtra = 269;

// The icon and name key of a price's currency.
void CostOf(uint32_t type, uint32_t id, uint32_t& icon, uint32_t& name) {
    auto item = ItemDataManager::GetInstance()->GetItem(type, id, 0);
    // An unknown item gives 0 for both, the same as a record with no currency.
    icon = item ? item->icon : 0;
    name = item ? item->NameKey : 0;
}

// Products read index by index while all three lists reach.
std::vector<ShopItemData::Item> Products(const std::vector<uint32_t>& types, const std::vector<uint32_t>& ids,
                                         const std::vector<uint32_t>& counts) {
    std::vector<ShopItemData::Item> out;
    // The shortest list decides: three types, three ids and two counts give two products. The
    // braces follow the field order of Item, count, id, type; all are uint32_t, so a swapped order
    // would still compile.
    for (size_t i = 0; i < types.size() && i < ids.size() && i < counts.size(); ++i)
        out.push_back({counts[i], ids[i], types[i]});
    return out;
}

// "{0}" in a MARKET or SHOP_YUANBAO description is the goods' name.
std::string NamedDescription(const std::string& text, const std::string& name) {
    return text.find("{0}") != std::string::npos ? shoptext::Format(text, {name}) : text;
}

// A description with "{0}" and "{1}" is one piece per product: the product's count in "{1}", its
// item's name in "{0}", each piece followed by a blank.
std::string PerProductDescription(const std::string& text, const std::vector<ShopItemData::Item>& products) {
    // Both placeholders are required, otherwise the text is used once as it stands. With "{1} {0}"
    // and counts 2 and 5 the result is two pieces, "2 A 5 B ", and with no products it is empty.
    if (text.find("{0}") == std::string::npos || text.find("{1}") == std::string::npos) return text;
    std::string out;
    for (const ShopItemData::Item& product : products) {
        auto item = ItemDataManager::GetInstance()->GetItem(product.type, product.id, 0);
        out += shoptext::Format(text, {shoptext::Text(item ? item->NameKey : 0), std::to_string(product.count)}) + " ";
    }
    return out;
}

void TimerWindow(uint32_t timer, int64_t& start, int64_t& end) {
    start = TimeUtil::GetTimerStartTimestamp(timer);
    end = TimeUtil::GetTimerEndTimestamp(timer);
}

// Fills what the yuanbao, token and ornament rows have in common. It is a template because it
// reads the columns by name from each row type. Prices and descriptions stay with the caller, as
// they differ per table.
template <class Row>
void Goods(ShopItemData& d, const Row& row) {
    d.id = row.id;
    d.templateType = row.type;
    d.nameKey = row.txt_goods_name;
    d.name = shoptext::Text(row.txt_goods_name);
    d.icon = row.icon;
    d.itemList = Products(row.product_type, row.product_id, row.product_count);
    TimerWindow(row.exist_timer, d.existStartTime, d.existEndTime);
    TimerWindow(row.sale_timer, d.saleStartTime, d.saleEndTime);
    TimerWindow(row.new_timer, d.redPointStartTime, d.redPointEndTime);
    // The column is cast unchecked, so its values must match SaleLimitType: 0 for life, 1 day, 2
    // week, 3 month.
    d.saleLimitType = static_cast<SaleLimitType>(row.limit_cycle);
    d.limitParam = row.limit_count;
}

}  // namespace

// Picks the table by the row's dynamic type. A null row fails every cast and so ends in the final
// branch, which returns null; callers must handle that.
std::shared_ptr<ShopItemData> ShopItemData::Create(const tvrtemplate::TableRecord* row) {
    HOTFIX_STATIC_FN(ShopItemData, Create, 0, row);
    auto d = std::make_shared<ShopItemData>();
    if (const auto* market = dynamic_cast<const tvrtemplate::MARKET*>(row)) {
        // templateClassType comes from the row's class, templateType from its type column.
        // GetTimeStr reads the first, CanBuy and Buy the second, so both have to be set.
        d->templateClassType = TemplateConst::MARKET;
        d->id = market->id;
        d->templateType = market->type;
        d->nameKey = market->txt_product_name;
        d->name = shoptext::Text(market->txt_product_name);
        // The name has to be resolved before this, since it is put into the description.
        d->description = NamedDescription(shoptext::Text(market->txt_product_desc), d->name);
        d->icon = market->icon;
        d->priceType = TemplateConst::RESOURCEITEM;
        d->priceId = TemplateConst::RESOURCE_YUANBAO_ID;
        d->priceCount = market->price;
        CostOf(d->priceType, d->priceId, d->costIcon, d->costName);
        // For this kind limitParam carries a bonus and not a count. ExtraGiveCash marks that, and
        // IsLimitBuy relies on it to keep the bonus from being taken as a purchase limit.
        d->saleLimitType = SaleLimitType::ExtraGiveCash;
        d->limitParam = market->discount_first;
    } else if (const auto* yuanbao = dynamic_cast<const tvrtemplate::SHOP_YUANBAO*>(row)) {
        d->templateClassType = TemplateConst::SHOP_YUANBAO;
        Goods(*d, *yuanbao);
        d->description = NamedDescription(shoptext::Text(yuanbao->txt_goods_desc), d->name);
        d->priceType = TemplateConst::RESOURCEITEM;
        d->priceId = TemplateConst::RESOURCE_YUANBAO_ID;
        d->priceCount = yuanbao->price;
        CostOf(d->priceType, d->priceId, d->costIcon, d->costName);
        d->saleHotStatusType = static_cast<SaleHotStatusType>(yuanbao->recommend_type);
    } else if (const auto* token = dynamic_cast<const tvrtemplate::SHOP_TOKEN*>(row)) {
        d->templateClassType = TemplateConst::SHOP_TOKEN;
        Goods(*d, *token);
        d->description = PerProductDescription(shoptext::Text(token->txt_goods_desc), d->itemList);
        d->priceType = token->price_type;
        d->priceId = token->price_id;
        d->priceCount = token->price_count;
        CostOf(d->priceType, d->priceId, d->costIcon, d->costName);
        d->bulk = token->bulk;
    } else if (const auto* ornament = dynamic_cast<const tvrtemplate::SHOP_ORNAMENT*>(row)) {
        d->templateClassType = TemplateConst::SHOP_ORNAMENT;
        Goods(*d, *ornament);
        d->description = PerProductDescription(shoptext::Text(ornament->txt_goods_desc), d->itemList);
        d->priceType = ornament->price_type;
        d->priceId = ornament->price_id;
        d->priceCount = ornament->price_count;
        CostOf(d->priceType, d->priceId, d->costIcon, d->costName);
        // Without a second price priceType2 keeps its 0, which is how IsMultiPrice tells the two
        // cases apart.
        if (ornament->is_price_2 != 0) {
            d->priceType2 = ornament->price_2_type;
            d->priceId2 = ornament->price_2_id;
            d->priceCount2 = ornament->price_2_count;
            CostOf(d->priceType2, d->priceId2, d->costIcon2, d->costName2);
        }
        d->bulk = ornament->bulk;
    } else if (const auto* cash = dynamic_cast<const tvrtemplate::CASH*>(row)) {
        d->templateClassType = TemplateConst::SHOP_CASH;
        d->changeType = ChangeType::IrrigationDitch;
        d->id = cash->id;
        d->templateType = cash->type;
        d->nameKey = cash->txt_ptoduct_name;
        d->name = shoptext::Text(cash->txt_ptoduct_name);
        d->icon = cash->icon;
        // Only the amount is set. The price type, id and currency icon stay 0, as cash is not an
        // owned item.
        d->priceCount = cash->price;
        d->saleLimitType = SaleLimitType::None;
        d->limitParam = cash->limit_count;
        const std::string text = shoptext::Text(cash->txt_ptoduct_desc);
        // A cash row has a single product count and no product list, so its description is
        // formatted once, with the same trailing blank as the per-product form.
        d->description = text.find("{0}") != std::string::npos && text.find("{1}") != std::string::npos
                             ? shoptext::Format(text, {d->name, std::to_string(cash->product_count)}) + " "
                             : text;
    } else if (const auto* sub = dynamic_cast<const tvrtemplate::SHOPSUBSCRIPTION*>(row)) {
        d->templateClassType = TemplateConst::SHOP_SUBSCRIPTION;
        d->changeType = ChangeType::IrrigationDitchSubscribe;
        d->id = sub->id;
        d->templateType = sub->type;
        d->nameKey = sub->txt_goods_name;
        d->name = shoptext::Text(sub->txt_goods_name);
        d->icon = sub->icon;
        d->priceCount = sub->price;
        d->itemList = Products(sub->product_type, sub->product_id, sub->product_count);
        d->description = PerProductDescription(shoptext::Text(sub->txt_goods_desc), d->itemList);
        // Subscriptions carry their sale window as dates in the row itself, where the goods tables
        // refer to a timer.
        d->saleStartTime = TimeUtil::ConfigToUnixTimestamp(&sub->start_time);
        d->saleEndTime = TimeUtil::ConfigToUnixTimestamp(&sub->end_time);
        d->saleLimitType = SaleLimitType::None;
        d->limitParam = 1;
    } else {
        return nullptr;
    }
    return d;
}

bool ShopItemData::IsLimitBuy() {
    HOTFIX_FN(ShopItemData, IsLimitBuy, 0);
    // A count alone is not enough: subscription records have limitParam 1 but type None, so no
    // purchase limit is applied to them here.
    return limitParam != 0 && saleLimitType != SaleLimitType::ExtraGiveCash && saleLimitType != SaleLimitType::None;
}

bool ShopItemData::IsRequireLimitCount() {
    HOTFIX_FN(ShopItemData, IsRequireLimitCount, 0);
    // Looser than IsLimitBuy, as it ignores the limit type. It decides whether a cell shows its
    // limit icon and label background.
    return limitParam != 0;
}

bool ShopItemData::IsMultiPrice() {
    HOTFIX_FN(ShopItemData, IsMultiPrice, 0);
    return priceType2 != 0;
}

// Ask IsLimitBuy first, as CanBuy and GetLimitText do: a record without a limit has limitParam 0
// and would get 0 here, the same answer as sold out. With a limit of 5 and 3 bought, 2 remain.
uint32_t ShopItemData::GetLimitBuyTimes() {
    HOTFIX_FN(ShopItemData, GetLimitBuyTimes, 0);
    const uint32_t bought = ModelManager::GetRequired<ShopModel>()->GetRecordBuyTimes(templateType, id);
    // More bought than the limit (a lowered limit) leaves none, not four billion.
    return bought >= limitParam ? 0 : limitParam - bought;
}

uint32_t ShopItemData::GetTotalLimitedCount() {
    HOTFIX_FN(ShopItemData, GetTotalLimitedCount, 0);
    // The type decides before the number, so a subscription counts as unlimited although its
    // limitParam is 1.
    return saleLimitType == SaleLimitType::None ? UNLIMITED : limitParam;
}

bool ShopItemData::IsInExistTime() {
    HOTFIX_FN(ShopItemData, IsInExistTime, 0);
    return true;
}

bool ShopItemData::IsInSaleTime() {
    HOTFIX_FN(ShopItemData, IsInSaleTime, 0);
    // No sale timer means the goods are on sale at any time.
    if (saleStartTime <= 0 && saleEndTime <= 0) return true;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // Both ends are exclusive: with a window of 100 to 200, 101 to 199 count as on sale.
    return saleStartTime < now && now < saleEndTime;
}

bool ShopItemData::IsInNewTimer() {
    HOTFIX_FN(ShopItemData, IsInNewTimer, 0);
    // The opposite default to IsInSaleTime: goods without a timer are not new.
    if (redPointStartTime <= 0 && redPointEndTime <= 0) return false;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    if (redPointStartTime > 0 && now < redPointStartTime) return false;
    // Either bound may be open and both are inclusive. A start of 100 with no end makes the goods
    // new from 100 on.
    return redPointEndTime <= 0 || now <= redPointEndTime;
}

std::string ShopItemData::GetLimitText() {
    HOTFIX_FN(ShopItemData, GetLimitText, 0);
    std::string text;
    if (IsLimitBuy()) {
        uint32_t key = 0;
        switch (saleLimitType) {
            case SaleLimitType::Life: key = kTextLifeLimit; break;
            case SaleLimitType::Day: key = kTextDayLimit; break;
            case SaleLimitType::Week: key = kTextWeekLimit; break;
            case SaleLimitType::Month: key = kTextMonthLimit; break;
            default: break;
        }
        // The key stays 0 for a limit type outside the four periods, which leaves the line empty.
        if (key != 0) text = shoptext::Format(key, {std::to_string(GetLimitBuyTimes())});
    }
    // Outside the sale window the countdown replaces the limit line, even for goods that have a
    // limit.
    return IsInSaleTime() ? text : GetTimeStr();
}

std::string ShopItemData::GetTimeStr() {
    HOTFIX_FN(ShopItemData, GetTimeStr, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    // The record keeps timer bounds but not the timer's id, so the id is read again from the row.
    // Only yuanbao and token rows are looked up; other kinds go on with timer 0.
    uint32_t saleTimer = 0;
    if (templateClassType == TemplateConst::SHOP_YUANBAO) {
        if (const auto* row = tables->GetShopYuanbao(id)) saleTimer = row->sale_timer;
    } else if (templateClassType == TemplateConst::SHOP_TOKEN) {
        if (const auto* row = tables->GetShopToken(id)) saleTimer = row->sale_timer;
    }
    const auto starts = TimeUtil::GetTimerStarts(saleTimer);
    if (!starts) return "";
    const int64_t start = TimeUtil::ConfigToUnixTimestamp(&*starts);
    // Once the start has passed there is nothing to count down, so goods whose sale has ended get
    // an empty line too.
    if (TimeUtil::GetUtcNowTimestamp() >= start) return "";
    return GetBeginSaleCountDown(start);
}

std::string ShopItemData::GetBeginSaleCountDown(int64_t startTime) {
    HOTFIX_STATIC_FN(ShopItemData, GetBeginSaleCountDown, 0, startTime);
    // Whole hours, rounded down and then held within 1 to 999: 7,199 seconds give 1, 7,200 give 2,
    // and 1,800 give 0, which is raised to 1.
    int64_t hours = (startTime - TimeUtil::GetUtcNowTimestamp()) / 3600;
    if (hours < 1) hours = 1;
    if (hours >= 1000) hours = 999;
    return shoptext::Format(kTextCountDown, {std::to_string(hours)});
}

std::string ShopItemData::GetFirstDiscountText() {
    HOTFIX_FN(ShopItemData, GetFirstDiscountText, 0);
    if (saleLimitType != SaleLimitType::ExtraGiveCash) return "";
    const auto* row = TemplateManager::GetInstance()->GetMarket(id);
    // A missing row and a zero bonus both yield an empty string, which the caller shows as a blank
    // line.
    if (!row || row->discount_first == 0) return "";
    return shoptext::Format(kTextFirstDiscount, {std::to_string(row->discount_first)});
}

std::string ShopItemData::GetExtraText() {
    HOTFIX_FN(ShopItemData, GetExtraText, 0);
    if (saleLimitType != SaleLimitType::ExtraGiveCash) return "";
    // The extra bonus is not copied into the record, so it comes from the MARKET row. An empty
    // result makes the market slot hide its badge.
    const auto* row = TemplateManager::GetInstance()->GetMarket(id);
    if (!row || row->extra_discount == 0) return "";
    return shoptext::Format(kTextExtra, {std::to_string(row->extra_discount)});
}

bool ShopItemData::CanBuy(uint32_t num, bool checkLimitTimes, bool secondPrice) {
    HOTFIX_FN(ShopItemData, CanBuy, 0, num, checkLimitTimes, secondPrice);
    switch (templateType) {
        case TemplateConst::SHOP_CASH:
        case TemplateConst::SHOP_SUBSCRIPTION:
        // Cash and subscription records have no price item set, so there is no owned amount to
        // compare.
        case TemplateConst::CHANNEL_DATA: return true;
        case TemplateConst::MARKET:
        case TemplateConst::SHOP_YUANBAO:
        case TemplateConst::SHOP_TOKEN:
        case TemplateConst::SHOP_ORNAMENT: {
            // The limit is tested only when the caller asks for it. With 2 purchases left, num 3
            // is refused and num 2 goes on to the balance check.
            if (checkLimitTimes && IsLimitBuy() && GetLimitBuyTimes() < num) return false;
            auto user = ModelManager::GetRequired<UserDataModel>();
            const uint32_t owned = secondPrice ? user->GetPBItemCount(priceType2, priceId2)
                                               : user->GetPBItemCount(priceType, priceId);
            // In 64 bits: a large quantity must not wrap round to an affordable cost.
            const uint64_t cost = static_cast<uint64_t>(num) * (secondPrice ? priceCount2 : priceCount);
            // For example, 70,000 pieces at 70,000 each cost 4,900,000,000; in 32 bits that would
            // wrap to 605,032,704. Equality passes, so spending the last unit is allowed.
            return owned >= cost;
        }
        default:
            Log::LogError("ShopItemData.CanBuy: Unknown templateType " + std::to_string(templateType));
            return true;
    }
}

void ShopItemData::Buy(uint32_t num, bool secondPrice) {
    HOTFIX_VOID(ShopItemData, Buy, 0, num, secondPrice);
    switch (templateType) {
        case TemplateConst::MARKET:
        case TemplateConst::SHOP_YUANBAO:
        case TemplateConst::SHOP_TOKEN:
        case TemplateConst::SHOP_ORNAMENT:
            // The last argument names the price to charge: 1 for the first, 2 for the second.
            MsgProxyManager::GetRequired<ShopMsgProxy>()->SendShopBuy(templateType, id, num, secondPrice ? 2 : 1);
            Log::log("ShopItemData.Buy: Request buy " + std::to_string(templateType));
            break;
        case TemplateConst::SHOP_CASH:
            // A cash purchase goes by id alone; num and secondPrice have no effect on it.
            ModelManager::GetRequired<ShopChargeModel>()->BuyCashItem(id);
            Log::log("ShopItemData.Buy: Request buy cash");
            break;
        default: break;
    }
}

}  // namespace client
