// TemplateManager, makeup family: parts, items, styles, defaults, origins, talks, labels.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/MakeupTables.h"

void TemplateManager::OnLoadMakeUpPartArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAKEUPPART_ARRAY>(mDicMAKEUPPART, obj, Repeat::Replace, "OnLoadMakeUpPartArray", pathName);
}

void TemplateManager::OnLoadMakeUpArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAKEUP_ARRAY>(mDicMAKEUP, obj, Repeat::Replace, "OnLoadMakeUpArray", pathName);
}

void TemplateManager::OnLoadMakeUpStyleArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAKEUPSTYLE_ARRAY>(mDicMAKEUPSTYLE, obj, Repeat::Replace, "OnLoadMakeUpStyleArray",
                                              pathName);
}

void TemplateManager::OnLoadMakeUpDefaultArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAKEUPDEFAULT_ARRAY>(mDicMAKEUPDEFAULT, obj, Repeat::Replace, "OnLoadMakeUpDefaultArray",
                                                pathName);
}

void TemplateManager::OnLoadMakeUpOriginArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAKEUPORIGIN_ARRAY>(mDicMAKEUPORIGIN, obj, Repeat::Replace, "OnLoadMakeUpOriginArray",
                                               pathName);
}

void TemplateManager::OnLoadMakeUpTalkArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAKEUPTALK_ARRAY>(mDicMAKEUPTALK, obj, Repeat::Replace, "OnLoadMakeUpTalkArray", pathName);
}

void TemplateManager::OnLoadMakeUpLabelArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::LABEL_ARRAY>(mDicLABEL, obj, Repeat::Replace, "OnLoadMakeUpLabelArray", pathName);
}
