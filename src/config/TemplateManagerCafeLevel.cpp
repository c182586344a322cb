// TemplateManager, cafelevel family: cafe levels, business and equipment.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CafeLevelTables.h"

void TemplateManager::OnLoadEquipmentArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::EQUIPMENT_ARRAY>(mDicEQUIPMENT, obj, Repeat::Unique, "OnLoadEquipmentArray", pathName);
}

void TemplateManager::OnLoadEquipmentGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::EGROUP_ARRAY>(mDicEGROUP, obj, Repeat::Unique, "OnLoadEquipmentGroupArray", pathName);
}

void TemplateManager::OnLoadCafeLvArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAFELV_ARRAY>(mDicCAFELV, obj, Repeat::Replace, "OnLoadCafeLvArray", pathName);
}

void TemplateManager::OnLoadDeliciousArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DELICIOUS_ARRAY>(mDicDELICIOUS, obj, Repeat::Replace, "OnLoadDeliciousArray", pathName);
}

void TemplateManager::OnLoadDeluxeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DELUXE_ARRAY>(mDicDELUXE, obj, Repeat::Replace, "OnLoadDeluxeArray", pathName);
}

void TemplateManager::OnLoadPopularityArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::POPULARITY_ARRAY>(mDicPOPULARITY, obj, Repeat::Replace, "OnLoadPopularityArray", pathName);
}

void TemplateManager::OnPopularArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::POPULAR_ARRAY>(mDicPOPULAR, obj, Repeat::Unique, "OnPopularArray", pathName);
}

void TemplateManager::OnLoadCABINET(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CABINET_ARRAY>(mDicCABINET, obj, Repeat::KeepFirst, "OnLoadCABINET", pathName);
}
