// TemplateManager, cafelevel family: cafe levels, business and equipment.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CafeLevelTables.h"

namespace {

// The first row, in index order, whose level column equals the level; none otherwise. Levels
// match exactly: a level between two rows finds nothing.
template <class Index, class Level>
typename Index::mapped_type::element_type* ByLevel(const Index& index, uint32_t level, Level levelOf) {
    // A linear scan, because the indexes are keyed by id and not by level. Each entry is
    // dereferenced without a null test, so an index passed here must hold no null rows. With rows
    // of level 1, 3 and 3, asking for 3 gives the earlier of the two and asking for 2 gives null.
    for (const auto& entry : index)
        if (levelOf(*entry.second) == level) return entry.second.get();
    return nullptr;
}

}  // namespace

void TemplateManager::OnLoadEquipmentArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::EQUIPMENT_ARRAY>(mDicEquipment, obj, Repeat::Unique, "OnLoadEquipmentArray", pathName);
}

// Fills two containers from one table: the index for lookup by id and mListEquipmentGroup for the
// rows in load order. A row enters the list only when Store accepts it, so a row refused by the
// index is missing from the list too.
void TemplateManager::OnLoadEquipmentGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::EGROUP_ARRAY>(obj);
    if (!table) return;
    mDicEquipmentGroup.reserve(mDicEquipmentGroup.size() + table->items.size());
    for (const auto& row : table->items)
        if (Store(mDicEquipmentGroup, row ? row->id : 0, row, Repeat::Unique, "OnLoadEquipmentGroupArray", pathName))
            mListEquipmentGroup.push_back(row);
}

// Feeds three members in one pass: the index by id, the list of accepted rows, and the lowest cafe
// level for each sellequip_amount. All three grow across calls, since nothing is cleared here.
void TemplateManager::OnLoadCafeLvArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::CAFELV_ARRAY>(obj);
    if (!table) return;
    // Room for the rows already held plus those of this table, so that the loop need not grow the
    // index step by step.
    mDicCafelv.reserve(mDicCafelv.size() + table->items.size());
    for (const auto& row : table->items) {
        // A null row is offered under key 0. The lines below dereference the row, so they rely on
        // Store returning false for a null one.
        if (!Store(mDicCafelv, row ? row->id : 0, row, Repeat::Replace, "OnLoadCafeLvArray", pathName)) continue;
        // The list is appended to without looking for an earlier row of the same id, so it can
        // hold more rows than the index.
        mCafelvList.push_back(row);
        // Every row counts for the lowest level of its amount, a replaced one included.
        uint32_t* level = mOrderUnlockLvDic.Find(row->sellequip_amount);
        // Keeps a running minimum. If rows with amount 4 arrive with cafe levels 5, 8 and 2, the
        // first adds 5, the second changes nothing as 5 is not above 8, and the third lowers the
        // entry to 2. The result does not depend on row order.
        if (!level)
            mOrderUnlockLvDic.TryAdd(row->sellequip_amount, row->cafe_level);
        else if (*level > row->cafe_level)
            *level = row->cafe_level;
    }
}

// The list takes each row that Store accepts and the index is keyed by id, so after a repeated id
// the two may differ in size. The deluxe and popularity handlers below work the same way.
void TemplateManager::OnLoadDeliciousArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::DELICIOUS_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items)
        if (Store(mDicDelicious, row ? row->id : 0, row, Repeat::Replace, "OnLoadDeliciousArray", pathName))
            mDeliciousList.push_back(row);
}

void TemplateManager::OnLoadDeluxeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::DELUXE_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items)
        if (Store(mDicDeluxe, row ? row->id : 0, row, Repeat::Replace, "OnLoadDeluxeArray", pathName))
            mDeluxeList.push_back(row);
}

void TemplateManager::OnLoadPopularityArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::POPULARITY_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items)
        if (Store(mDicPopularity, row ? row->id : 0, row, Repeat::Replace, "OnLoadPopularityArray", pathName))
            mPopularityList.push_back(row);
}

void TemplateManager::OnPopularArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::POPULAR_ARRAY>(mDicPopular, obj, Repeat::Unique, "OnPopularArray", pathName);
}

// Repeats are handled by Repeat::KeepFirst here, whereas the other tables of this family ask for
// Replace or Unique.
void TemplateManager::OnLoadCABINET(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CABINET_ARRAY>(mDictCABINET, obj, Repeat::KeepFirst, "OnLoadCABINET", pathName);
}

tvrtemplate::CAFELV* TemplateManager::GetCafeLvById(uint32_t id) const { return Find(mDicCafelv, id); }

tvrtemplate::CAFELV* TemplateManager::GetCafeLvByLevel(uint32_t level) const {
    return ByLevel(mDicCafelv, level, [](const tvrtemplate::CAFELV& row) { return row.cafe_level; });
}

// Searches the same rows as GetCafeLvByLevel but compares cabinet_lv. Several cafe levels may
// share one cabinet level, in which case the first in index order is returned.
tvrtemplate::CAFELV* TemplateManager::GetCafeLvByCapBoardLevel(uint32_t level) const {
    return ByLevel(mDicCafelv, level, [](const tvrtemplate::CAFELV& row) { return row.cabinet_lv; });
}

// The argument is matched against the sellequip_amount keys gathered by OnLoadCafeLvArray, exactly
// and without rounding. With amounts 2 and 4 loaded, asking for 3 gives 0. A result of 0 therefore
// means no entry, unless a row itself carries cafe level 0.
uint32_t TemplateManager::GetUnlockCafeLvByOrderIndex(uint32_t cafeOrderIndex) const {
    const uint32_t* level = mOrderUnlockLvDic.Find(cafeOrderIndex);
    return level ? *level : 0;
}

tvrtemplate::DELICIOUS* TemplateManager::GetDeliciousById(uint32_t id) const { return Find(mDicDelicious, id); }

tvrtemplate::DELUXE* TemplateManager::GetDeluxeById(uint32_t id) const { return Find(mDicDeluxe, id); }

tvrtemplate::POPULARITY* TemplateManager::GetPopularityById(uint32_t id) const { return Find(mDicPopularity, id); }

tvrtemplate::DELICIOUS* TemplateManager::GetDeliciousByLevel(uint32_t level) const {
    return ByLevel(mDicDelicious, level, [](const tvrtemplate::DELICIOUS& row) { return row.delicious_level; });
}

tvrtemplate::DELUXE* TemplateManager::GetDeluxeByLevel(uint32_t level) const {
    return ByLevel(mDicDeluxe, level, [](const tvrtemplate::DELUXE& row) { return row.deluxe_level; });
}

tvrtemplate::POPULARITY* TemplateManager::GetPopularitByLevel(uint32_t level) const {
    return ByLevel(mDicPopularity, level, [](const tvrtemplate::POPULARITY& row) { return row.popularity_level; });
}

tvrtemplate::POPULAR* TemplateManager::GetPopularById(uint32_t id) const { return Find(mDicPopular, id); }

tvrtemplate::CABINET* TemplateManager::GetCABINET(uint32_t id) const { return Get(mDictCABINET, id); }

// Matches the lv column, not the key, so it can return a different row from GetCABINET for the
// same number.
tvrtemplate::CABINET* TemplateManager::GetCABINETByLevel(uint32_t lv) const {
    return ByLevel(mDictCABINET, lv, [](const tvrtemplate::CABINET& row) { return row.lv; });
}

tvrtemplate::EQUIPMENT* TemplateManager::GetEquipmentById(uint32_t id) const { return Find(mDicEquipment, id); }

tvrtemplate::EGROUP* TemplateManager::GetEquipmentGroupById(uint32_t id) const { return Find(mDicEquipmentGroup, id); }
