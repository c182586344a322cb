// TemplateManager, tutorial family: steps, triggers, conditions.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/TutorialTables.h"

void TemplateManager::OnLoadTutorial(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TUTORIAL_ARRAY>(mDicTUTORIAL, obj, Repeat::Replace, "OnLoadTutorial", pathName);
}

void TemplateManager::OnLoadTutorialTrigger(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TRIGGER_ARRAY>(mDicTRIGGER, obj, Repeat::Replace, "OnLoadTutorialTrigger", pathName);
}

void TemplateManager::OnLoadTutorialConditions(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CONDITIONS_ARRAY>(mDicCONDITIONS, obj, Repeat::Replace, "OnLoadTutorialConditions",
                                             pathName);
}
