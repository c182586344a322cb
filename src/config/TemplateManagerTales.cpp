// TemplateManager, tales family: tales book.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/TalesTables.h"

void TemplateManager::OnLoadedTALES(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALES_ARRAY>(mDicTALES, obj, Repeat::KeepFirst, "OnLoadedTALES", pathName);
}

void TemplateManager::OnLoadedTALESBOOK(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESBOOK_ARRAY>(mDicTALESBOOK, obj, Repeat::KeepFirst, "OnLoadedTALESBOOK", pathName);
}

void TemplateManager::OnLoadedTALESGROUP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESGROUP_ARRAY>(mDicTALESGROUP, obj, Repeat::KeepFirst, "OnLoadedTALESGROUP", pathName);
}

void TemplateManager::OnLoadedTALESSTAMP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESSTAMP_ARRAY>(mDicTALESSTAMP, obj, Repeat::KeepFirst, "OnLoadedTALESSTAMP", pathName);
}

void TemplateManager::OnLoadedTALESREWARDSRANDOM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESREWARDSRANDOM_ARRAY>(mDicTALESREWARDSRANDOM, obj, Repeat::KeepFirst, "OnLoadedTALESREWARDSRANDOM",
                                                     pathName);
}

void TemplateManager::OnLoadedTALESREWARDS(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESREWARDS_ARRAY>(mDicTALESREWARDS, obj, Repeat::KeepFirst, "OnLoadedTALESREWARDS",
                                               pathName);
}
