/*
 * Builds the shop's tabs from the goods tables and answers the views' questions about them. Rows
 * pass a filter per table, are grouped by label and become ShopItemData lists ordered with the
 * help of the buy records. A purchase goes out through the record's own Buy; the server's answer
 * and its record pushes come back here and are passed on to the views as ShopRefreshType
 * delegates. Red dots compare each item's start time with the time ShopLocalPrefs holds for the
 * tab. Filters and order are evaluated during a rebuild, so a later change of time, VIP level or
 * records shows in the lists after the next one.
 */
#include "features/shop/ShopModel.h"

#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/TemplateConst.h"
#include "features/player/VIPModel.h"
#include "features/shop/FundModel.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopLocalPrefs.h"
#include "features/shop/ShopText.h"
#include "features/shop/ShopView.h"
#include "net/NetManager.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr uint32_t kTextBuySuccess = 251, kTextOrnamentTip = 491, kTextRecycleConfirm = 599;

// Inside a timer window whose set bounds hold now (both inclusive).
bool InWindow(uint32_t timer, int64_t now) {
    // A bound of 0 or less counts as unset and does not restrict. With start 0 and end 100, a now
    // of 100 is inside and 101 is outside.
    const int64_t start = TimeUtil::GetTimerStartTimestamp(timer);
    const int64_t end = TimeUtil::GetTimerEndTimestamp(timer);
    if (start > 0 && now < start) return false;
    if (end > 0 && end < now) return false;
    return true;
}

// Rows grouped by label in load order, each group one tab.
template <class Row, class Keep>
void AddLabelled(ShopModel& model, ShopModel::SubCategoryMap& tabs, uint32_t templateType,
                 const client::OrderedMap<uint32_t, std::shared_ptr<Row>>& rows, Keep keep) {
    // A std::map, so the tabs come out in ascending label order whatever the row order.
    std::map<uint32_t, std::vector<const Row*>> groups;
    for (const auto& [id, row] : rows)
        if (row && keep(*row)) groups[row->label_order].push_back(row.get());
    for (const auto& [label, group] : groups) {
        // Two tables can feed one category, as CASH and MARKET do for Cash. The table added first
        // keeps a shared label, and the later table's whole group is left out, not merged.
        if (tabs.count(label)) {
            Log::LogError("ShopModel.RebuildAllShopItemData: two tables share the label " + std::to_string(label));
            continue;
        }
        auto tab = std::make_shared<ShopModel::SubCategoryShopItemList>();
        tab->SubCategory = label;
        std::vector<std::shared_ptr<ShopItemData>> items;
        for (const Row* row : group) {
            // The tab is named by the first row of the group that has a name key.
            if (tab->SubCategoryName == 0) tab->SubCategoryName = ShopModel::GetLabelNameKey(row);
            // A row for which Create gives nothing is dropped; the tab is still made, even if its
            // list ends up empty.
            if (auto item = ShopItemData::Create(row)) items.push_back(std::move(item));
        }
        // The order depends on the buy records held at this moment, looked up under this table's
        // templateType.
        tab->ItemList = model.SortShopItemDataList(templateType, items);
        tabs[label] = std::move(tab);
    }
}

}  // namespace

HOTFIX_EXPOSE(ShopModel, BaseProxy_Init);

ShopModel::ShopModel() { HOTFIX_CTOR(ShopModel, 0); }

void ShopModel::Init() {
    HOTFIX_VOID(ShopModel, Init, 0);
    IModel::Init();
    // Cleared before the rebuild, so the first lists are sorted with no goods counted as sold out.
    _buyRecords.clear();
    _subCategoryShopItemListDic.clear();
    RebuildAllShopItemData();
}

void ShopModel::RebuildAllShopItemData() {
    HOTFIX_VOID(ShopModel, RebuildAllShopItemData, 0);
    _subCategoryShopItemListDic.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    // One time for the whole rebuild, so all rows are judged at the same instant.
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // Both timers have to be open: a row that exists but is not on sale stays out.
    auto inTime = [now](const auto& row) { return InWindow(row.exist_timer, now) && InWindow(row.sale_timer, now); };
    AddLabelled(*this, _subCategoryShopItemListDic[ShopCategory::Token], TemplateConst::SHOP_TOKEN,
                tables->GetShopTokenDic(), inTime);
    const uint32_t vip = ModelManager::GetRequired<VIPModel>()->GetVIPlevel();
    AddLabelled(*this, _subCategoryShopItemListDic[ShopCategory::Yuanbao], TemplateConst::SHOP_YUANBAO,
                tables->GetShopYuanbaoDic(), [&](const tvrtemplate::SHOP_YUANBAO& row) {
                    // Goods above the player's VIP level are hidden: at level 3 a row asking for 4
                    // is left out and one asking for 3 is kept.
                    if (row.vip_level > vip) return false;
                    // The month cards get no place in the tabs, so GetShopItemData and Buy by row
                    // id do not find them here.
                    if (row.id == TemplateConst::MONTH_CARD_1_SHOP_ID || row.id == TemplateConst::MONTH_CARD_2_SHOP_ID)
                        return false;
                    return inTime(row);
                });
    auto& cash = _subCategoryShopItemListDic[ShopCategory::Cash];
    AddLabelled(*this, cash, TemplateConst::SHOP_CASH, tables->GetCashDic(),
                [](const tvrtemplate::CASH& row) { return row.buy_type == 1; });
    // Must follow the CASH rows: the order decides which table keeps a label both use. No timer or
    // other filter applies to these rows.
    AddLabelled(*this, cash, TemplateConst::MARKET, tables->GetDicMarket(), [](const tvrtemplate::MARKET&) { return true; });
    AddLabelled(*this, _subCategoryShopItemListDic[ShopCategory::Ornament], TemplateConst::SHOP_ORNAMENT,
                tables->GetShopOrnamentDic(), inTime);
    // Sent after all four categories are filled, so a view that reads the lists in its delegate
    // sees the finished set.
    InvokeDelegates(static_cast<int32_t>(ShopRefreshType::RebuildShopItems));
}

void ShopModel::Enter(ShopCategory category, uint32_t subCategory, std::function<void()> closeCallback) {
    HOTFIX_STATIC_VOID(ShopModel, Enter, 0, category, subCategory, closeCallback);
    // Travels inside the std::any as a shared_ptr, so the receiver has to cast to exactly that
    // type.
    auto param = std::make_shared<ShopView::OpenParam>();
    param->Category = category;
    param->SubCategory = subCategory;
    param->ShopCloseCallback = std::move(closeCallback);
    UIManager::GetInstance()->Show(VIEW_NAME, std::any(param));
}

uint32_t ShopModel::GetLabelNameKey(const tvrtemplate::TableRecord* row) {
    HOTFIX_STATIC_FN(ShopModel, GetLabelNameKey, 0, row);
    // The row's real type decides which field is read. A null row fails every cast and ends at 0.
    if (const auto* r = dynamic_cast<const tvrtemplate::SHOP_YUANBAO*>(row)) return r->txt_label_order_name;
    if (const auto* r = dynamic_cast<const tvrtemplate::SHOP_TOKEN*>(row)) return r->txt_label_order_name;
    if (const auto* r = dynamic_cast<const tvrtemplate::SHOP_ORNAMENT*>(row)) return r->txt_label_order_name;
    if (const auto* r = dynamic_cast<const tvrtemplate::CASH*>(row)) return r->txt_label_order_name;
    if (const auto* r = dynamic_cast<const tvrtemplate::MARKET*>(row)) return r->txt_label_order_name;
    if (const auto* r = dynamic_cast<const tvrtemplate::SHOPSUBSCRIPTION*>(row)) return r->txt_goods_label_name;
    return 0;
}

std::shared_ptr<ShopModel::SubCategoryShopItemList> ShopModel::FindList(ShopCategory category, uint32_t subCategory) {
    HOTFIX_FN(ShopModel, FindList, 0, category, subCategory);
    auto cat = _subCategoryShopItemListDic.find(category);
    if (cat == _subCategoryShopItemListDic.end()) return nullptr;
    // A null result covers both an unknown category and an unknown tab; the lookups below turn it
    // into 0, an empty text or a null item.
    auto tab = cat->second.find(subCategory);
    return tab == cat->second.end() ? nullptr : tab->second;
}

uint32_t ShopModel::GetSubCategoryCount(ShopCategory category) {
    HOTFIX_FN(ShopModel, GetSubCategoryCount, 0, category);
    auto cat = _subCategoryShopItemListDic.find(category);
    return cat == _subCategoryShopItemListDic.end() ? 0 : static_cast<uint32_t>(cat->second.size());
}

uint32_t ShopModel::GetSubCategoryId(ShopCategory category, uint32_t index) {
    HOTFIX_FN(ShopModel, GetSubCategoryId, 0, category, index);
    auto cat = _subCategoryShopItemListDic.find(category);
    // The check keeps std::next inside the map. With tabs 1 and 2, index 1 gives 2 and index 2
    // gives 0.
    if (cat == _subCategoryShopItemListDic.end() || index >= cat->second.size()) return 0;
    return std::next(cat->second.begin(), index)->first;
}

std::string ShopModel::GetSubCategoryName(ShopCategory category, uint32_t subCategory) {
    HOTFIX_FN(ShopModel, GetSubCategoryName, 0, category, subCategory);
    auto tab = FindList(category, subCategory);
    return tab ? shoptext::Text(tab->SubCategoryName) : std::string();
}

uint32_t ShopModel::GetShopItemDataCount(ShopCategory category, uint32_t subCategory) {
    HOTFIX_FN(ShopModel, GetShopItemDataCount, 0, category, subCategory);
    auto tab = FindList(category, subCategory);
    return tab ? static_cast<uint32_t>(tab->ItemList.size()) : 0;
}

std::shared_ptr<ShopItemData> ShopModel::GetShopItemData(ShopCategory category, uint32_t subCategory, uint32_t index) {
    HOTFIX_FN(ShopModel, GetShopItemData, 0, category, subCategory, index);
    auto tab = FindList(category, subCategory);
    return tab && index < tab->ItemList.size() ? tab->ItemList[index] : nullptr;
}

std::shared_ptr<ShopItemData> ShopModel::GetShopItemData(uint32_t templateType, uint32_t id) {
    HOTFIX_FN(ShopModel, GetShopItemData, 1, templateType, id);
    // A linear search by category, then label, then display order. It sees just the goods that
    // passed the filters of the last rebuild, so null can also mean a row that is off sale.
    for (const auto& [category, tabs] : _subCategoryShopItemListDic)
        for (const auto& [label, tab] : tabs)
            for (const auto& item : tab->ItemList)
                if (item && item->templateType == templateType && item->id == id) return item;
    return nullptr;
}

uint32_t ShopModel::GetRecordBuyTimes(uint32_t templateType, uint32_t id) {
    HOTFIX_FN(ShopModel, GetRecordBuyTimes, 0, templateType, id);
    auto type = _buyRecords.find(templateType);
    if (type == _buyRecords.end()) return 0;
    auto record = type->second.find(id);
    // No record means nothing bought, so goods the server never mentioned count as 0.
    return record == type->second.end() || !record->second ? 0 : record->second->num;
}

uint32_t ShopModel::GetCanBuyTimes(const std::shared_ptr<ShopItemData>& item) {
    HOTFIX_FN(ShopModel, GetCanBuyTimes, 0, item);
    if (!item) return 0;
    const uint32_t total = item->IsLimitBuy() ? item->GetTotalLimitedCount() : ShopItemData::UNLIMITED;
    const uint32_t bought = GetRecordBuyTimes(item->templateType, item->id);
    // The comparison comes first because the subtraction is unsigned: a total of 5 with 7 bought
    // gives 0 instead of wrapping, and with 2 bought gives 3.
    return bought >= total ? 0 : total - bought;
}

std::vector<std::shared_ptr<ShopItemData>> ShopModel::SortShopItemDataList(
    uint32_t templateType, const std::vector<std::shared_ptr<ShopItemData>>& list) {
    HOTFIX_FN(ShopModel, SortShopItemDataList, 0, templateType, list);
    // Two lists keep the incoming order within each part. From goods 1 (sold out), 2, 3
    // (ExtraGiveCash) and 4 the result is 2, 4, 1, 3.
    std::vector<std::shared_ptr<ShopItemData>> front, back;
    for (const auto& item : list) {
        if (!item) continue;
        // A limitParam of 0 sets no limit, so such goods never count as sold out. With a limit of
        // 3, the third recorded purchase moves the goods to the back.
        const bool soldOut = item->saleLimitType != SaleLimitType::None && item->limitParam != 0 &&
                             GetRecordBuyTimes(templateType, item->id) >= item->limitParam;
        (item->saleLimitType == SaleLimitType::ExtraGiveCash || soldOut ? back : front).push_back(item);
    }
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

void ShopModel::Buy(uint32_t templateType, uint32_t id, uint32_t num) {
    HOTFIX_VOID(ShopModel, Buy, 0, templateType, id, num);
    auto item = GetShopItemData(templateType, id);
    if (!item) {
        Log::LogError("ShopModel.Buy: cannot find shop item.");
        return;
    }
    // Buys at the first price, without the currency, limit and ornament questions that TryBuy
    // asks.
    item->Buy(num, false);
}

bool ShopModel::OnPreBuyCheckOrnament(const std::shared_ptr<ShopItemData>& item, uint32_t num,
                                      std::function<void()> handleBuy) {
    HOTFIX_FN(ShopModel, OnPreBuyCheckOrnament, 0, item, num, handleBuy);
    // False tells the caller to run the purchase itself; handleBuy is not called on that path.
    if (!item) return false;
    for (const ShopItemData::Item& product : item->itemList) {
        if (product.type != TemplateConst::ORNAMENT) continue;
        // The hook gets the total of the whole purchase: 2 purchases of 3 pieces each ask about 6.
        if (!sOrnamentWillRecycleHook(product.id, num * product.count)) continue;
        // The first ornament that would be recycled raises the question and ends the loop, so the
        // player is asked once at most. The callback now belongs to the message box and must own
        // whatever it uses; a no simply drops the purchase.
        MsgBoxView::Show(
            kTextRecycleConfirm,
            DelegateUtils::BoolDelegate([handleBuy = std::move(handleBuy)](bool yes) {
                if (yes && handleBuy) handleBuy();
            }),
            true, "", "");
        return true;
    }
    return false;
}

void ShopModel::CheckCashRecordChanged(uint32_t category, uint32_t id, uint32_t num) {
    HOTFIX_VOID(ShopModel, CheckCashRecordChanged, 0, category, id, num);
    // Just the two fund goods of the cash table concern FundModel; other records pass through
    // untouched.
    if (category == TemplateConst::SHOP_CASH &&
        (id == TemplateConst::SHOP_CASH_ID_FUND_LOGIN || id == TemplateConst::SHOP_CASH_ID_FUND_LEVEL))
        ModelManager::GetRequired<FundModel>()->OnShopBuyRecordChanged(id, num);
}

void ShopModel::OnShopBuyRecordNotify(const std::shared_ptr<tvrprotocol::PBShopBuyRecordNOTIFY>& notify) {
    HOTFIX_VOID(ShopModel, OnShopBuyRecordNotify, 0, notify);
    if (!notify) return;
    for (const auto& record : notify->list) {
        if (!record) continue;
        // Called before the record is stored, so during this call GetRecordBuyTimes still gives
        // the old count; the new one travels as num.
        CheckCashRecordChanged(record->category, record->id, record->num);
        // Replaces the earlier record instead of adding to it: a push of 2 followed by one of 3
        // leaves 3. The map shares the message's record object.
        _buyRecords[record->category][record->id] = record;
    }
    // One refresh for the whole batch, after all its records are stored.
    InvokeDelegates(static_cast<int32_t>(ShopRefreshType::BuyRecordNotify));
}

void ShopModel::OnShopBuyAck(const std::shared_ptr<tvrprotocol::PBShopBuyACK>& ack) {
    HOTFIX_VOID(ShopModel, OnShopBuyAck, 0, ack);
    if (!ack) return;
    // Goes out for failures too and before any message, because the purchase popup takes down its
    // waiting overlay on this refresh. The payload is a vector holding the result code.
    InvokeDelegates(static_cast<int32_t>(ShopRefreshType::ShopBuyAck), std::any(std::vector<uint32_t>{ack->ret}));
    std::string text;
    if (ack->ret != 0) {
        const auto* row = TemplateManager::GetInstance()->GetErrorCodeData(ack->ret);
        // A code without a row in the error table ends silently; the views have already been told.
        if (!row) return;
        text = shoptext::Text(row->txt_language_id);
        // A row whose text is empty shows the bare code instead, so the box is not blank.
        if (text.empty()) text = std::to_string(ack->ret);
    } else {
        // The ornament bubbles take the place of the general success box.
        if (OnPostBuyCheckOrnament(ack)) return;
        text = shoptext::Text(kTextBuySuccess);
    }
    MsgBoxOkView::Show(text, nullptr, true, NetManager::TEXT_OK_BUTTON);
}

bool ShopModel::OnPostBuyCheckOrnament(const std::shared_ptr<tvrprotocol::PBShopBuyACK>& ack) {
    HOTFIX_FN(ShopModel, OnPostBuyCheckOrnament, 0, ack);
    // Ornament bubbles are shown for token goods; for other categories the caller shows its
    // success text.
    if (!ack || ack->category != TemplateConst::SHOP_TOKEN) return false;
    TemplateManager* tables = TemplateManager::GetInstance();
    const auto* row = tables->GetShopToken(ack->id);
    if (!row) return false;
    bool shown = false;
    // The three columns are parallel, entry i of each describing one product, and the shortest one
    // bounds the loop.
    for (size_t i = 0; i < row->product_type.size() && i < row->product_id.size() && i < row->product_count.size(); ++i) {
        if (row->product_type[i] != TemplateConst::ORNAMENT) continue;
        const auto* ornament = tables->GetOrnamentByID(row->product_id[i]);
        const std::string name = shoptext::Text(ornament ? ornament->txt_name : 0);
        // Widened to 64 bits before multiplying, so a large product count times the number bought
        // does not wrap. A count of 2 bought 3 times shows 6.
        BubbleTipsModel::Show(shoptext::Format(kTextOrnamentTip, {name, std::to_string(static_cast<uint64_t>(row->product_count[i]) * ack->num),
                                                                  std::to_string(ack->deluxe)}),
                              nullptr);
        shown = true;
    }
    return shown;
}

bool ShopModel::IsShowRedPoint() {
    HOTFIX_FN(ShopModel, IsShowRedPoint, 0);
    // Stops at the first category with a dot, as the category overload stops at its first tab.
    for (const auto& [category, tabs] : _subCategoryShopItemListDic)
        if (IsShowRedPoint(category)) return true;
    return false;
}

bool ShopModel::IsShowRedPoint(ShopCategory category) {
    HOTFIX_FN(ShopModel, IsShowRedPoint, 1, category);
    auto cat = _subCategoryShopItemListDic.find(category);
    if (cat == _subCategoryShopItemListDic.end()) return false;
    for (const auto& [label, tab] : cat->second)
        if (IsShowRedPoint(category, label)) return true;
    return false;
}

bool ShopModel::IsShowRedPoint(ShopCategory category, uint32_t subCategory) {
    HOTFIX_FN(ShopModel, IsShowRedPoint, 2, category, subCategory);
    auto tab = FindList(category, subCategory);
    if (!tab) return false;
    // 0 for a tab never recorded, so any start time from 0 up passes the comparison and
    // IsInNewTimer alone decides.
    const int64_t seen = ShopLocalPrefs::GetInstance()->GetTimeStampRecord(category, subCategory);
    for (const auto& item : tab->ItemList)
        if (item && item->redPointStartTime >= seen && item->IsInNewTimer()) return true;
    return false;
}

void ShopModel::HideRedPoint(ShopCategory category, uint32_t subCategory) {
    HOTFIX_VOID(ShopModel, HideRedPoint, 0, category, subCategory);
    auto tab = FindList(category, subCategory);
    if (!tab) return;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // A window that began and has no end is new for good (as the dot counts it): seeing the tab
    // clears it too.
    for (const auto& item : tab->ItemList) {
        // A start at or after now would still pass the dot's start >= seen test once now is
        // recorded, so such an item is no reason to record.
        if (!item || item->redPointStartTime >= now) continue;
        // An end of 0 or less means no end, and then a start must be set. With start 100, no end
        // and now 150 the item is open; recording 150 makes 100 >= 150 false and the dot goes out.
        const bool open = item->redPointEndTime <= 0 ? item->redPointStartTime > 0 : now < item->redPointEndTime;
        if (open) {
            // One time covers the whole tab, so the first open item is enough. With none open
            // nothing is written, which spares a save.
            ShopLocalPrefs::GetInstance()->RecordTimeStamp(category, subCategory);
            return;
        }
    }
}

}  // namespace client
