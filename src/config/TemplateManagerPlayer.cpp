// TemplateManager, player family: items, resources, player levels, attributes, VIP, privileges, profiles, frames.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/PlayerTables.h"

void TemplateManager::OnLoadResourceItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::RESOURCEITEM_ARRAY>(mDicRESOURCEITEM, obj, Repeat::Replace, "OnLoadResourceItem", pathName);
}

void TemplateManager::OnLoadCharm(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHARM_ARRAY>(mDicCHARM, obj, Repeat::Replace, "OnLoadCharm", pathName);
}

void TemplateManager::OnLoadOperate(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::OPERATE_ARRAY>(mDicOPERATE, obj, Repeat::Replace, "OnLoadOperate", pathName);
}

void TemplateManager::OnLoadAffinity(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::AFFINITY_ARRAY>(mDicAFFINITY, obj, Repeat::Replace, "OnLoadAffinity", pathName);
}

void TemplateManager::OnLoadCooking(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COOKING_ARRAY>(mDicCOOKING, obj, Repeat::Replace, "OnLoadCooking", pathName);
}

void TemplateManager::OnLoadEloquence(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ELOQUENCE_ARRAY>(mDicELOQUENCE, obj, Repeat::Replace, "OnLoadEloquence", pathName);
}

void TemplateManager::OnLoadITEM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ITEM_ARRAY>(mDicITEM, obj, Repeat::Replace, "OnLoadITEM", pathName);
}

void TemplateManager::OnLoadPLAYERLV(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PLAYERLV_ARRAY>(mDicPLAYERLV, obj, Repeat::Replace, "OnLoadPLAYERLV", pathName);
}

void TemplateManager::OnLoadProfileArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PROFILE_ARRAY>(mDicPROFILE, obj, Repeat::Replace, "OnLoadProfileArray", pathName);
}

void TemplateManager::OnLoadFrameArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FRAME_ARRAY>(mDicFRAME, obj, Repeat::Replace, "OnLoadFrameArray", pathName);
}

void TemplateManager::OnLoadVipArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::VIP_ARRAY>(mDicVIP, obj, Repeat::Replace, "OnLoadVipArray", pathName);
}

void TemplateManager::OnLoadPrivilegeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PRIVILEGE_ARRAY>(mDicPRIVILEGE, obj, Repeat::Replace, "OnLoadPrivilegeArray", pathName);
}
