// TemplateManager, gift family: purchases, gifts and funds.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/GiftTables.h"

void TemplateManager::OnLoadRGift(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RGIFT_ARRAY>(mDicRGIFT, obj, Repeat::Replace, "OnLoadRGift", pathName);
}

void TemplateManager::OnLoadChannelGift(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHANNEL_GIFT_ARRAY>(mDicCHANNEL_GIFT, obj, Repeat::Replace, "OnLoadChannelGift", pathName);
}

void TemplateManager::OnLoadBonusGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BONUS_GROUP_ARRAY>(mDicBONUS_GROUP, obj, Repeat::Replace, "OnLoadBonusGroupArray", pathName);
}

void TemplateManager::OnLoadBonusContentArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BONUS_CONTENT_ARRAY>(mDicBONUS_CONTENT, obj, Repeat::Replace, "OnLoadBonusContentArray",
                                                pathName);
}

void TemplateManager::OnLoadGiftArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GIFT_ARRAY>(mDicGIFT, obj, Repeat::Replace, "OnLoadGiftArray", pathName);
}

void TemplateManager::OnLoadGiftGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GIFTGROUP_ARRAY>(mDicGIFTGROUP, obj, Repeat::Replace, "OnLoadGiftGroupArray", pathName);
}

void TemplateManager::OnLoadTicket(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TICKET_ARRAY>(mDicTICKET, obj, Repeat::Replace, "OnLoadTicket", pathName);
}

void TemplateManager::OnLoadFunds(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FUNDS_ARRAY>(mDicFUNDS, obj, Repeat::Replace, "OnLoadFunds", pathName);
}

void TemplateManager::OnLoadTriggerGifts(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TGIFT_ARRAY>(mDicTGIFT, obj, Repeat::Unique, "OnLoadTriggerGifts", pathName);
}

void TemplateManager::OnLoadMonthCards(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MCARD_ARRAY>(mDicMCARD, obj, Repeat::Replace, "OnLoadMonthCards", pathName);
}

void TemplateManager::OnLoadPromotion(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PROMOTION_ARRAY>(mDicPROMOTION, obj, Repeat::Replace, "OnLoadPromotion", pathName);
}
