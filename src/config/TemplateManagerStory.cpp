// TemplateManager, story family: story lines, options, interactions.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/StoryTables.h"

void TemplateManager::OnLoadedStoryMainArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::STORY_ARRAY>(mDicSTORY, obj, Repeat::Replace, "OnLoadedStoryMainArray", pathName);
}

void TemplateManager::OnLoadedStoryDateArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::STORYDATE_ARRAY>(mDicSTORYDATE, obj, Repeat::Replace, "OnLoadedStoryDateArray", pathName);
}

void TemplateManager::OnLoadedStoryCompanyArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::STORYCOMPANY_ARRAY>(mDicSTORYCOMPANY, obj, Repeat::Replace, "OnLoadedStoryCompanyArray",
                                               pathName);
}

void TemplateManager::OnLoadedStoryNPCArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::STORYNPC_ARRAY>(mDicSTORYNPC, obj, Repeat::Replace, "OnLoadedStoryNPCArray", pathName);
}

void TemplateManager::OnLoadedOptionArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::OPTION_ARRAY>(mDicOPTION, obj, Repeat::Replace, "OnLoadedOptionArray", pathName);
}

void TemplateManager::OnLoadedInteractionArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::INTERACTION_ARRAY>(mDicINTERACTION, obj, Repeat::Replace, "OnLoadedInteractionArray",
                                              pathName);
}
