// TemplateManager, character family: characters, level curves, pieces, people, pictures, experience items, destroy, user names.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CharacterTables.h"

namespace {

// Every row of the table under the key that keyOf gives; a later row replaces the one stored
// under its key, in that one's place.
template <class Array, class Index, class KeyOf>
void StoreEach(Index& index, const Array& table, KeyOf keyOf) {
    // Reserves for the present entries plus the whole table; null rows and repeated keys merely
    // leave some of that room unused.
    index.reserve(index.size() + table.items.size());
    for (const auto& row : table.items)
        if (row) index.Set(keyOf(*row), row);
}

}  // namespace

void TemplateManager::OnLoadedPeopleArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PEOPLE_ARRAY>(mDictPeople, obj, Repeat::Replace, "OnLoadedPeopleArray", pathName);
}

void TemplateManager::OnLoadCharacter(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHARACTER_ARRAY>(mDicCharacter, obj, Repeat::Replace, "OnLoadCharacter", pathName);
}

void TemplateManager::OnLoadCharacterLVCurve(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHARALVCURVE_ARRAY>(mDicCharacterLVCurve, obj, Repeat::Replace, "OnLoadCharacterLVCurve",
                                               pathName);
}

// Files each piece twice, by its own id and by the character it belongs to. The path name is
// unused because StoreEach takes neither a handler name nor a path.
void TemplateManager::OnLoadCharacterPiece(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::CHARACTER_PIECE_ARRAY>(obj);
    if (!table) return;
    // The two indexes are filled independently: a repeated id keeps only its later row by id,
    // while both rows stay reachable by their cards.
    StoreEach(mDicCharacterPiece, *table, [](const tvrtemplate::CHARACTER_PIECE& row) { return row.id; });
    // The key is character_id, so a character has at most one piece here. If pieces 5 and 6 both
    // name character 9, the later one, 6, is what GetCahracterPieceByCharacterId returns for 9,
    // while both can still be found by id. The two indexes share the row objects rather than
    // copying them.
    StoreEach(mDicCharacterKeyPieceValue, *table,
              [](const tvrtemplate::CHARACTER_PIECE& row) { return row.character_id; });
}

void TemplateManager::OnLoadExperienceItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::EXPERIENCEITEM_ARRAY>(mDicExperienceItem, obj, Repeat::Replace, "OnLoadExperienceItem",
                                                 pathName);
}

void TemplateManager::OnLoadDestroy(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::DESTROY_ARRAY>(mDicDestroy, obj, Repeat::Replace, "OnLoadDestroy", pathName);
}

void TemplateManager::OnLoadPicture(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PICTURE_ARRAY>(mDicPicture, obj, Repeat::Replace, "OnLoadPicture", pathName);
}

// Collects name parts for later use as a list. Loading another table, or the same one again,
// appends to what is already there, so repeated parts stay in the list.
void TemplateManager::OnLoadUserName(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::USERNAME_ARRAY>(obj);
    if (!table) return;
    // A list, not an index: every part stays, whatever its id.
    mListRandomName.reserve(mListRandomName.size() + table->items.size());
    // Null rows are dropped here, so this handler adds none to mListRandomName.
    for (const auto& row : table->items)
        if (row) mListRandomName.push_back(row);
}

tvrtemplate::PEOPLE* TemplateManager::GetPeople(uint32_t id) { return Get(mDictPeople, id); }

tvrtemplate::CHARACTER* TemplateManager::GetCharacterByID(uint32_t id) { return Get(mDicCharacter, id); }

tvrtemplate::CHARALVCURVE* TemplateManager::GetCharacterLVCurveByID(uint32_t id) {
    return Get(mDicCharacterLVCurve, id);
}

// Takes the piece's own id. For a character id use the lookup below, which reads the other index.
tvrtemplate::CHARACTER_PIECE* TemplateManager::GetCharacterPieceByID(uint32_t id) {
    return Get(mDicCharacterPiece, id);
}

// Reads the index that OnLoadCharacterPiece fills second, keyed by character.
tvrtemplate::CHARACTER_PIECE* TemplateManager::GetCahracterPieceByCharacterId(uint32_t characterId) {
    return Find(mDicCharacterKeyPieceValue, characterId);
}

tvrtemplate::EXPERIENCEITEM* TemplateManager::GetExperienceItemByID(uint32_t id) {
    return Get(mDicExperienceItem, id);
}

tvrtemplate::DESTROY* TemplateManager::GetDestroyByID(uint32_t id) { return Get(mDicDestroy, id); }

tvrtemplate::PICTURE* TemplateManager::GetPictureByID(uint32_t id) { return Get(mDicPicture, id); }

// Returns a new list in index order. The pointers are shared, so the rows stay alive as long as
// the caller keeps the list, and a change made to a row through it is seen by the index as well.
// Adding or removing list elements does not affect the index, and an empty index gives an empty
// list.
std::vector<std::shared_ptr<tvrtemplate::EXPERIENCEITEM>> TemplateManager::GetExperienceList() const {
    std::vector<std::shared_ptr<tvrtemplate::EXPERIENCEITEM>> list;
    list.reserve(mDicExperienceItem.size());
    for (const auto& [id, row] : mDicExperienceItem) list.push_back(row);
    return list;
}
