// TemplateManager, phone family: calls, contents, choices, messages, texts, wallpapers.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/PhoneTables.h"

void TemplateManager::OnLoadTELEPHONE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TELEPHONE_ARRAY>(mDicTELEPHONE, obj, Repeat::Replace, "OnLoadTELEPHONE", pathName);
}

void TemplateManager::OnLoadCONTENT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CONTENT_ARRAY>(mDicCONTENT, obj, Repeat::Replace, "OnLoadCONTENT", pathName);
}

void TemplateManager::OnLoadCHOICE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHOICE_ARRAY>(mDicCHOICE, obj, Repeat::Replace, "OnLoadCHOICE", pathName);
}

void TemplateManager::OnLoadMESSAGE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MESSAGE_ARRAY>(mDicMESSAGE, obj, Repeat::Replace, "OnLoadMESSAGE", pathName);
}

void TemplateManager::OnLoadTEXT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TEXT_ARRAY>(mDicTEXT, obj, Repeat::Replace, "OnLoadTEXT", pathName);
}

void TemplateManager::OnLoadSELECT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SELECT_ARRAY>(mDicSELECT, obj, Repeat::Replace, "OnLoadSELECT", pathName);
}

void TemplateManager::OnLoadPhoneBackgroundArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PHONE_BACKGROUND_ARRAY>(mDicPHONE_BACKGROUND, obj, Repeat::KeepFirst, "OnLoadPhoneBackgroundArray",
                                                   pathName);
}
