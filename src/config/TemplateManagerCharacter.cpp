// TemplateManager, character family: characters, level curves, pieces, people, pictures, experience items, destroy, user names.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CharacterTables.h"

void TemplateManager::OnLoadedPeopleArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PEOPLE_ARRAY>(mDicPEOPLE, obj, Repeat::Replace, "OnLoadedPeopleArray", pathName);
}

void TemplateManager::OnLoadCharacter(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHARACTER_ARRAY>(mDicCHARACTER, obj, Repeat::Replace, "OnLoadCharacter", pathName);
}

void TemplateManager::OnLoadCharacterLVCurve(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHARALVCURVE_ARRAY>(mDicCHARALVCURVE, obj, Repeat::Replace, "OnLoadCharacterLVCurve",
                                               pathName);
}

void TemplateManager::OnLoadCharacterPiece(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHARACTER_PIECE_ARRAY>(mDicCHARACTER_PIECE, obj, Repeat::Replace, "OnLoadCharacterPiece",
                                                  pathName);
}

void TemplateManager::OnLoadExperienceItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::EXPERIENCEITEM_ARRAY>(mDicEXPERIENCEITEM, obj, Repeat::Replace, "OnLoadExperienceItem",
                                                 pathName);
}

void TemplateManager::OnLoadDestroy(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DESTROY_ARRAY>(mDicDESTROY, obj, Repeat::Replace, "OnLoadDestroy", pathName);
}

void TemplateManager::OnLoadPicture(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PICTURE_ARRAY>(mDicPICTURE, obj, Repeat::Replace, "OnLoadPicture", pathName);
}

void TemplateManager::OnLoadUserName(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::USERNAME_ARRAY>(mDicUSERNAME, obj, Repeat::Replace, "OnLoadUserName", pathName);
}
