// TemplateManager, guest family: guests, groups, orders, customers, actions, visitors, social.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/GuestTables.h"

void TemplateManager::OnLoadAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ACTION_ARRAY>(mDicACTION, obj, Repeat::Replace, "OnLoadAction", pathName);
}

void TemplateManager::OnLoadCustomer(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CUSTOMER_ARRAY>(mDicCUSTOMER, obj, Repeat::Replace, "OnLoadCustomer", pathName);
}

void TemplateManager::OnLoadGuestArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GUEST_ARRAY>(mDicGUEST, obj, Repeat::Replace, "OnLoadGuestArray", pathName);
}

void TemplateManager::OnLoadGuestGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CGROUP_ARRAY>(mDicCGROUP, obj, Repeat::Replace, "OnLoadGuestGroupArray", pathName);
}

void TemplateManager::OnLoadCafeOrder(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAFEORDER_ARRAY>(mDicCAFEORDER, obj, Repeat::Replace, "OnLoadCafeOrder", pathName);
}

void TemplateManager::OnLoadGGuest(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GGUEST_ARRAY>(mDicGGUEST, obj, Repeat::Replace, "OnLoadGGuest", pathName);
}

void TemplateManager::OnLoadNPCAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::NPCACTION_ARRAY>(mDicNPCACTION, obj, Repeat::Replace, "OnLoadNPCAction", pathName);
}

void TemplateManager::OnLoadNPCPathAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PATHACTION_ARRAY>(mDicPATHACTION, obj, Repeat::Replace, "OnLoadNPCPathAction", pathName);
}

void TemplateManager::OnLoadCafeGuest(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAFEGUEST_ARRAY>(mDicCAFEGUEST, obj, Repeat::Replace, "OnLoadCafeGuest", pathName);
}

void TemplateManager::OnLoadFVisitor(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FVISITOR_ARRAY>(mDicFVISITOR, obj, Repeat::Replace, "OnLoadFVisitor", pathName);
}

void TemplateManager::OnLoadVorder(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::VORDER_ARRAY>(mDicVORDER, obj, Repeat::Unique, "OnLoadVorder", pathName);
}

void TemplateManager::OnLoadSocialUpperband(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOCIAL_UPPERBAND_ARRAY>(mDicSOCIAL_UPPERBAND, obj, Repeat::Unique, "OnLoadSocialUpperband",
                                                   pathName);
}

void TemplateManager::OnLoadSocialPrize(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOCIAL_PRIZE_ARRAY>(mDicSOCIAL_PRIZE, obj, Repeat::Unique, "OnLoadSocialPrize", pathName);
}

void TemplateManager::OnLoadSocialLimitCard(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOCIAL_LIMITCARD_ARRAY>(mDicSOCIAL_LIMITCARD, obj, Repeat::Unique, "OnLoadSocialLimitCard",
                                                   pathName);
}
