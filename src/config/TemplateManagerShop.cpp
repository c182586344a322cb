// TemplateManager, shop family: pages, markets, cash, subscriptions, channel data.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/ShopTables.h"

namespace {

// `goods_exist` of a subscription on offer.
constexpr uint32_t GOODS_EXIST = 1;

}  // namespace

// The shop loaders share one pattern and differ in array type, index and, for OnShopArray, repeat
// policy.
void TemplateManager::OnLoadCash(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CASH_ARRAY>(mDicCash, obj, Repeat::Replace, "OnLoadCash", pathName);
}

void TemplateManager::OnLoadMarket(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MARKET_ARRAY>(mDictMarket, obj, Repeat::Replace, "OnLoadMarket", pathName);
}

void TemplateManager::OnLoadShopSubscription(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOPSUBSCRIPTION_ARRAY>(mDicShopSubscription, obj, Repeat::Replace, "OnLoadShopSubscription",
                                                   pathName);
}

void TemplateManager::OnLoadChannelData(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHANNEL_DATA_ARRAY>(mDicChannelData, obj, Repeat::Replace, "OnLoadChannelData", pathName);
}

// Yuanbao, token and ornament goods each have their own index, so an id has meaning only together
// with the getter of its kind.
void TemplateManager::OnLoadedShopYuanbao(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_YUANBAO_ARRAY>(mDictShopYuanbao, obj, Repeat::Replace, "OnLoadedShopYuanbao", pathName);
}

void TemplateManager::OnLoadedShopToken(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_TOKEN_ARRAY>(mDictShopToken, obj, Repeat::Replace, "OnLoadedShopToken", pathName);
}

void TemplateManager::OnLoadedShopOrnament(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_ORNAMENT_ARRAY>(mDictShopOrnament, obj, Repeat::Replace, "OnLoadedShopOrnament",
                                                pathName);
}

// The only loader of this family that passes Repeat::Unique. The others pass Repeat::Replace, so a
// repeated id is not handled under the same policy here.
void TemplateManager::OnShopArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_ARRAY>(mDicSHOP, obj, Repeat::Unique, "OnShopArray", pathName);
}

// The const on this and the following getters covers the manager, not the row: the returned
// pointer is non-const, and a write through it changes the row for everyone who reads it.
tvrtemplate::SHOP* TemplateManager::GetShopById(uint32_t id) const { return Find(mDicSHOP, id); }

tvrtemplate::SHOP_TOKEN* TemplateManager::GetShopToken(uint32_t id) const { return Get(mDictShopToken, id); }

tvrtemplate::SHOP_YUANBAO* TemplateManager::GetShopYuanbao(uint32_t id) const { return Get(mDictShopYuanbao, id); }

tvrtemplate::SHOP_ORNAMENT* TemplateManager::GetShopOrnament(uint32_t id) const { return Get(mDictShopOrnament, id); }

tvrtemplate::MARKET* TemplateManager::GetMarket(uint32_t id) const { return Get(mDictMarket, id); }

tvrtemplate::SHOPSUBSCRIPTION* TemplateManager::GetShopSubscription(uint32_t id) const {
    return Get(mDicShopSubscription, id);
}

// Regroups the flat index into label, then id, then row, and builds the result anew on each call,
// so a frequent caller should keep it. Rows 1 (label 2, on offer), 2 (label 2, not on offer), 3
// (label 5, not on offer) and 4 (label 0, on offer) give label 2 with row 1 and label 5 empty,
// while row 4 is missing.
client::OrderedMap<uint32_t, TemplateManager::ShopSubscriptionsById>
TemplateManager::GetShopSubscriptionDicByGoodsLabelType() const {
    client::OrderedMap<uint32_t, ShopSubscriptionsById> byLabel;
    for (const auto& [id, row] : mDicShopSubscription) {
        // Label 0 counts as having no group, so such a row is left out even when it is on offer.
        if (row->goods_label == 0) continue;
        // The label gets its entry before the offer is looked at: a label with nothing on offer
        // still shows as an empty group.
        byLabel.TryAdd(row->goods_label, {});
        // The group is looked up again for each row. A pointer kept from an earlier pass could be
        // left dangling once adding another label makes the map move its entries.
        ShopSubscriptionsById* group = byLabel.Find(row->goods_label);
        if (group && row->goods_exist == GOODS_EXIST) group->TryAdd(id, row);
    }
    return byLabel;
}

tvrtemplate::CASH* TemplateManager::GetCash(uint32_t id) const { return Get(mDicCash, id); }

tvrtemplate::CHANNEL_DATA* TemplateManager::GetChannelData(uint32_t id) const { return Get(mDicChannelData, id); }
