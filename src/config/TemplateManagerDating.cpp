// TemplateManager, dating family: dating and companions.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/DatingTables.h"

void TemplateManager::OnLoadDate(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DATE_ARRAY>(mDicDATE, obj, Repeat::Replace, "OnLoadDate", pathName);
}

void TemplateManager::OnLoadDateInstance(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::INSTANCE_ARRAY>(mDicINSTANCE, obj, Repeat::Replace, "OnLoadDateInstance", pathName);
}

void TemplateManager::OnLoadDateSection(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SECTION_ARRAY>(mDicSECTION, obj, Repeat::Replace, "OnLoadDateSection", pathName);
}

void TemplateManager::OnGEventArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GEVENT_ARRAY>(mDicGEVENT, obj, Repeat::Replace, "OnGEventArray", pathName);
}

void TemplateManager::OnCompanyEventArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COMPANYEVENT_ARRAY>(mDicCOMPANYEVENT, obj, Repeat::Replace, "OnCompanyEventArray", pathName);
}

void TemplateManager::OnLoadCompanyItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COMPANYITEM_ARRAY>(mDicCOMPANYITEM, obj, Repeat::Replace, "OnLoadCompanyItem", pathName);
}

void TemplateManager::OnLoadCCPEOPLE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CCPEOPLE_ARRAY>(mDicCCPEOPLE, obj, Repeat::Replace, "OnLoadCCPEOPLE", pathName);
}

void TemplateManager::OnLoadCCPLACE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CCPLACE_ARRAY>(mDicCCPLACE, obj, Repeat::Replace, "OnLoadCCPLACE", pathName);
}

void TemplateManager::OnLoadCCGIFT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CCGIFT_ARRAY>(mDicCCGIFT, obj, Repeat::Replace, "OnLoadCCGIFT", pathName);
}
