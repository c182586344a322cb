// TemplateManager, tales family: tales book. These tables keep the first row of an id.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/TalesTables.h"

// The container type, the dictionary and the repeat rule all meet in this one call: TALES_ARRAY
// rows go to mDictTALES, which GetTALES reads. With KeepFirst, a second row with id 7 leaves the
// stored one in place, so the order of rows in the table decides which is served.
void TemplateManager::OnLoadedTALES(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALES_ARRAY>(mDictTALES, obj, Repeat::KeepFirst, "OnLoadedTALES", pathName);
}

void TemplateManager::OnLoadedTALESBOOK(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    // The handler's name is passed as plain text, so it has to be changed by hand if the method is
    // renamed.
    StoreById<tvrtemplate::TALESBOOK_ARRAY>(mDictTALESBOOK, obj, Repeat::KeepFirst, "OnLoadedTALESBOOK", pathName);
}

void TemplateManager::OnLoadedTALESGROUP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESGROUP_ARRAY>(mDictTALESGROUP, obj, Repeat::KeepFirst, "OnLoadedTALESGROUP", pathName);
}

void TemplateManager::OnLoadedTALESSTAMP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESSTAMP_ARRAY>(mDictTALESSTAMP, obj, Repeat::KeepFirst, "OnLoadedTALESSTAMP", pathName);
}

// TALESREWARDSRANDOM and TALESREWARDS fill separate dictionaries, so the same id may exist in both
// without one hiding the other.
void TemplateManager::OnLoadedTALESREWARDSRANDOM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESREWARDSRANDOM_ARRAY>(mDictTALESREWARDSRANDOM, obj, Repeat::KeepFirst,
                                                     "OnLoadedTALESREWARDSRANDOM", pathName);
}

void TemplateManager::OnLoadedTALESREWARDS(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TALESREWARDS_ARRAY>(mDictTALESREWARDS, obj, Repeat::KeepFirst, "OnLoadedTALESREWARDS",
                                               pathName);
}

// Reads what OnLoadedTALES stored, so the answer depends on that table having been handled first.
// The result is a plain pointer and gives the caller no share in the row's lifetime.
tvrtemplate::TALES* TemplateManager::GetTALES(uint32_t id) { return Get(mDictTALES, id); }

tvrtemplate::TALESBOOK* TemplateManager::GetTALESBOOK(uint32_t id) { return Get(mDictTALESBOOK, id); }

tvrtemplate::TALESGROUP* TemplateManager::GetTALESGROUP(uint32_t id) { return Get(mDictTALESGROUP, id); }

tvrtemplate::TALESSTAMP* TemplateManager::GetTALESSTAMP(uint32_t id) { return Get(mDictTALESSTAMP, id); }

tvrtemplate::TALESREWARDSRANDOM* TemplateManager::GetTALESREWARDSRANDOM(uint32_t id) {
    return Get(mDictTALESREWARDSRANDOM, id);
}

tvrtemplate::TALESREWARDS* TemplateManager::GetTALESREWARDS(uint32_t id) { return Get(mDictTALESREWARDS, id); }
