// TemplateManager, shop family: pages, markets, cash, subscriptions, channel data.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/ShopTables.h"

void TemplateManager::OnLoadCash(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CASH_ARRAY>(mDicCash, obj, Repeat::Replace, "OnLoadCash", pathName);
}

void TemplateManager::OnLoadMarket(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MARKET_ARRAY>(mDicMARKET, obj, Repeat::Replace, "OnLoadMarket", pathName);
}

void TemplateManager::OnLoadShopSubscription(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOPSUBSCRIPTION_ARRAY>(mDicShopSubscription, obj, Repeat::Replace, "OnLoadShopSubscription",
                                                   pathName);
}

void TemplateManager::OnLoadChannelData(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHANNEL_DATA_ARRAY>(mDicChannelData, obj, Repeat::Replace, "OnLoadChannelData", pathName);
}

void TemplateManager::OnLoadedShopYuanbao(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_YUANBAO_ARRAY>(mDicSHOP_YUANBAO, obj, Repeat::Replace, "OnLoadedShopYuanbao", pathName);
}

void TemplateManager::OnLoadedShopToken(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_TOKEN_ARRAY>(mDicSHOP_TOKEN, obj, Repeat::Replace, "OnLoadedShopToken", pathName);
}

void TemplateManager::OnLoadedShopOrnament(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_ORNAMENT_ARRAY>(mDicSHOP_ORNAMENT, obj, Repeat::Replace, "OnLoadedShopOrnament",
                                                pathName);
}

void TemplateManager::OnShopArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SHOP_ARRAY>(mDicSHOP, obj, Repeat::Unique, "OnShopArray", pathName);
}

tvrtemplate::CASH* TemplateManager::GetCash(uint32_t id) { return Get(mDicCash, id); }

tvrtemplate::SHOPSUBSCRIPTION* TemplateManager::GetShopSubscription(uint32_t id) { return Get(mDicShopSubscription, id); }

tvrtemplate::CHANNEL_DATA* TemplateManager::GetChannelData(uint32_t id) { return Get(mDicChannelData, id); }
