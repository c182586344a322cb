// TemplateManager, cafescene family: cafe scene and decoration.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CafeSceneTables.h"

void TemplateManager::OnLoadCafeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAFE_ARRAY>(mDicCAFE, obj, Repeat::Replace, "OnLoadCafeArray", pathName);
}

void TemplateManager::OnLoadCamerasArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAMERALENS_ARRAY>(mDicCAMERALENS, obj, Repeat::Replace, "OnLoadCamerasArray", pathName);
}

void TemplateManager::OnLoadPlaceArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PLACE_ARRAY>(mDicPLACE, obj, Repeat::Replace, "OnLoadPlaceArray", pathName);
}

void TemplateManager::OnLoadOrnament(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ORNAMENT_ARRAY>(mDicORNAMENT, obj, Repeat::Replace, "OnLoadOrnament", pathName);
}

void TemplateManager::OnLoadOrnamentType(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ORNAMENTTYPE_ARRAY>(mDicORNAMENTTYPE, obj, Repeat::Replace, "OnLoadOrnamentType", pathName);
}

void TemplateManager::OnLoadOrnamentPath(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ORNAMENTPATH_ARRAY>(mDicORNAMENTPATH, obj, Repeat::Replace, "OnLoadOrnamentPath", pathName);
}

void TemplateManager::OnLoadSeat(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SEAT_ARRAY>(mDicSEAT, obj, Repeat::Unique, "OnLoadSeat", pathName);
}

void TemplateManager::OnLoadGSeat(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GSEAT_ARRAY>(mDicGSEAT, obj, Repeat::Unique, "OnLoadGSeat", pathName);
}
