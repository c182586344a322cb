// TemplateManager, presentation family: 2D model layout, colours, tags, feature unlocks, notifications, help, jukebox.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/PresentationTables.h"

void TemplateManager::OnLoadLive2D(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::LIVE2D_ARRAY>(mDicLIVE2D, obj, Repeat::Replace, "OnLoadLive2D", pathName);
}

void TemplateManager::OnLoadedColor(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COLOR_ARRAY>(mDicCOLOR, obj, Repeat::Replace, "OnLoadedColor", pathName);
}

void TemplateManager::OnLoadTag(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TAG_ARRAY>(mDicTAG, obj, Repeat::Unique, "OnLoadTag", pathName);
}

void TemplateManager::OnLoadFunctionOpen(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::FUNCTIONOPEN_ARRAY>(mDicFUNCTIONOPEN, obj, Repeat::Replace, "OnLoadFunctionOpen", pathName);
}

void TemplateManager::OnLoadPushMessage(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PUSHMESSAGE_ARRAY>(mDicPUSHMESSAGE, obj, Repeat::Replace, "OnLoadPushMessage", pathName);
}

void TemplateManager::OnLoadHelpArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::HELP_ARRAY>(mDicHELP, obj, Repeat::Replace, "OnLoadHelpArray", pathName);
}

void TemplateManager::OnLoadJUKEBOSArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::JUKEBOS_ARRAY>(mDicJUKEBOS, obj, Repeat::KeepFirst, "OnLoadJUKEBOSArray", pathName);
}
