// TemplateManager, gift family: purchases, gifts and funds.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/GiftTables.h"

namespace {

// What a miss of a whole sign-in group names as the type sought.
constexpr const char* BONUS_GROUP_CONTENTS_TYPE = "map of tvrtemplate.BONUS_CONTENT";

}  // namespace

// Adds to the index and lets the newest row of an id win, so a later table can override single
// gifts and leave the others as they are.
void TemplateManager::OnLoadRGift(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RGIFT_ARRAY>(mDicRGift, obj, Repeat::Replace, "OnLoadRGift", pathName);
}

void TemplateManager::OnLoadChannelGift(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHANNEL_GIFT_ARRAY>(mDicChannelGift, obj, Repeat::Replace, "OnLoadChannelGift", pathName);
}

// Checks the table itself because StoreById returns without a word on a record it cannot use. The
// error is logged for a null record and equally for one of another type.
void TemplateManager::OnLoadBonusGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::BONUS_GROUP_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoadBonusGroupList Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::BONUS_GROUP_ARRAY>(mDictBonusGroup, obj, Repeat::Replace, "OnLoadBonusGroupArray", pathName);
}

// Builds an index of indexes, first by group and then by content id. Rows (group 1, id 5), (group
// 2, id 5), (group 1, id 5) end as two groups of one row each, the third row having replaced the
// first.
void TemplateManager::OnLoadBonusContentArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::BONUS_CONTENT_ARRAY>(obj);
    if (!table) {
        client::Log::LogError("$$$ TemplateManager:OnLoadBonusContentList Data error, obj is null!");
        return;
    }
    for (const auto& row : table->items) {
        // The group is taken from the row before Store is reached, so the null check inside Store
        // would come too late.
        if (!row) {
            client::Log::LogError("value is NULL!!!");
            continue;
        }
        // Content ids are unique within a group only: the same id in two groups is two rows.
        mDictBonusContent.TryAdd(row->bonus_group, {});
        // TryAdd made an empty group if there was none and left an existing one untouched, so this
        // lookup yields the stored group itself, and Store fills that one, not a copy.
        if (BonusContentsById* group = mDictBonusContent.Find(row->bonus_group))
            Store(*group, row->id, row, Repeat::Replace, "OnLoadBonusContentArray", pathName);
    }
}

void TemplateManager::OnLoadGiftArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::GIFT_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoadGift Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::GIFT_ARRAY>(mDictGift, obj, Repeat::Replace, "OnLoadGiftArray", pathName);
}

void TemplateManager::OnLoadGiftGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    if (!AsTable<tvrtemplate::GIFTGROUP_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoadGiftGroup Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::GIFTGROUP_ARRAY>(mDictGiftGroup, obj, Repeat::Replace, "OnLoadGiftGroupArray", pathName);
}

void TemplateManager::OnLoadTicket(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TICKET_ARRAY>(mDicTicket, obj, Repeat::Replace, "OnLoadTicket", pathName);
}

// Unlike the gifts, a fund keeps its first row; a repeat is logged with the file's path and
// dropped.
void TemplateManager::OnLoadFunds(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FUNDS_ARRAY>(mFundsDic, obj, Repeat::Unique, "OnLoadFunds", pathName);
}

// Keeps the accepted rows in an index for lookup and in a list in load order. The two must hold
// the same rows: ids 1, 2, 1 give two entries in each.
void TemplateManager::OnLoadTriggerGifts(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::TGIFT_ARRAY>(obj);
    if (!table) return;
    mTriggerGiftDic.reserve(mTriggerGiftDic.size() + table->items.size());
    // The list grows only when Store accepts the row. Under Unique it returns false for a repeat
    // as well as for a null row, so loading the same table again adds nothing to the list. With
    // Replace the list would gain a second entry for the id.
    for (const auto& row : table->items)
        if (Store(mTriggerGiftDic, row ? row->id : 0, row, Repeat::Unique, "OnLoadTriggerGifts", pathName))
            mTriggerGifts.push_back(row);
}

void TemplateManager::OnLoadMonthCards(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MCARD_ARRAY>(mMonthCards, obj, Repeat::Unique, "OnLoadMonthCards", pathName);
}

// Pairs index and list as OnLoadTriggerGifts does, so the order of mPromotions is the order in
// which rows were first accepted.
void TemplateManager::OnLoadPromotion(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::PROMOTION_ARRAY>(obj);
    if (!table) return;
    mDicPromotion.reserve(mDicPromotion.size() + table->items.size());
    for (const auto& row : table->items)
        if (Store(mDicPromotion, row ? row->id : 0, row, Repeat::Unique, "OnLoadPromotion", pathName))
            mPromotions.push_back(row);
}

tvrtemplate::RGIFT* TemplateManager::GetRGift(uint32_t id) const { return Get(mDicRGift, id); }

tvrtemplate::CHANNEL_GIFT* TemplateManager::GetChannelGiftByID(uint32_t id) const { return Get(mDicChannelGift, id); }

// Builds a new vector on each call. The caller may reorder or trim it without touching the index,
// but the rows in it are shared with the index.
std::vector<std::shared_ptr<tvrtemplate::CHANNEL_GIFT>> TemplateManager::GetChannelGiftList() const {
    return templatemanager_detail::RowsOf(mDicChannelGift);
}

tvrtemplate::GIFT* TemplateManager::GetGiftByID(uint32_t id) const { return Get(mDictGift, id); }

tvrtemplate::GIFTGROUP* TemplateManager::GetGiftGroupByID(uint32_t id) const { return Get(mDictGiftGroup, id); }

tvrtemplate::BONUS_GROUP* TemplateManager::GetBonusGroupByID(uint32_t id) const { return Get(mDictBonusGroup, id); }

// Logs its own miss because Get takes the type name from a row class, and here the mapped value is
// a whole index. The pointer leads to the group inside mDictBonusContent and is not the caller's
// to keep or free.
const TemplateManager::BonusContentsById* TemplateManager::GetBonusContentsByGroupID(uint32_t GroupID) const {
    if (const BonusContentsById* group = mDictBonusContent.Find(GroupID)) return group;
    client::Log::log("MISS ID: [" + std::to_string(GroupID) + "], TYPE: [" + BONUS_GROUP_CONTENTS_TYPE + "]");
    return nullptr;
}

// Looks up in two steps, and a miss logs one line. An unknown group is reported by
// GetBonusContentsByGroupID and ends the search; in a known group, Get reports the missing content
// id.
tvrtemplate::BONUS_CONTENT* TemplateManager::GetBonusContentByGroupAndContentID(uint32_t GroupID,
                                                                              uint32_t ContentID) const {
    const BonusContentsById* group = GetBonusContentsByGroupID(GroupID);
    return group ? Get(*group, ContentID) : nullptr;
}

tvrtemplate::TGIFT* TemplateManager::GetTriggerGift(uint32_t id) const { return Get(mTriggerGiftDic, id); }

tvrtemplate::MCARD* TemplateManager::GetMonthCard(uint32_t id) const { return Get(mMonthCards, id); }

tvrtemplate::FUNDS* TemplateManager::GetFund(uint32_t id) const { return Get(mFundsDic, id); }

// Copies the row pointers into a new vector, so a fund loaded later does not show up in a list
// obtained before.
std::vector<std::shared_ptr<tvrtemplate::FUNDS>> TemplateManager::GetFunds() const { return templatemanager_detail::RowsOf(mFundsDic); }

tvrtemplate::PROMOTION* TemplateManager::GetPromotion(uint32_t id) const { return Get(mDicPromotion, id); }

tvrtemplate::TICKET* TemplateManager::GetTicket(uint32_t id) const { return Get(mDicTicket, id); }
