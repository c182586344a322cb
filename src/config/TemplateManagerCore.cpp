// TemplateManager, core family: global values, views, error codes, resource bars, sounds, timers.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CoreTables.h"

namespace {

// Reports at error level, where Get writes a plain log line. The four value getters call this on a
// miss, just before they hand back a zero or an empty list.
void LogGlobalMiss(uint32_t id) {
    client::Log::LogError("=== get global config value failed, id = " + std::to_string(id));
}

}  // namespace

// Fills two indexes in one pass, by view name and by id, adding to what earlier calls stored. With
// rows (A, 1), (A, 2), (B, 1) in that order and both indexes empty, the second is skipped whole,
// so id 2 finds nothing. The third is found under B, while id 1 stays with the row of A.
void TemplateManager::OnLoadedUIConfigArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::UICONFIG_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items) {
        // The name is read from the row before Store could check it, so null rows are dropped
        // here, without a log.
        if (!row) continue;
        // The first row of a view name wins, in both indexes. Two names under one id: the first
        // stays in the id index and the repeat is logged.
        if (!mDictUIConfig.TryAdd(row->ui_key, row)) continue;
        Store(mDictUIConfigById, row->id, row, Repeat::Unique, "OnLoadedUIConfigArray", pathName);
    }
}

// Rows join those of earlier calls, and a repeated id takes the newest row.
void TemplateManager::OnLoadGlobal(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GLOBAL_ARRAY>(mDicGlobalKeyID, obj, Repeat::Replace, "OnLoadGlobal", pathName);
}

// Renews the index, where OnLoadGlobal adds to its own: a code absent from the new table is gone
// afterwards. Within one table the last row of an error_id wins.
void TemplateManager::OnLoadErrorCode(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::ERROR_CODE_ARRAY>(obj);
    if (!table) return;
    // Emptied only after the type check, so a null record or one of another type leaves the codes
    // already held in place.
    mDicErrorCode = {};
    mDicErrorCode.reserve(table->items.size());
    for (const auto& row : table->items)
        Store(mDicErrorCode, row ? row->error_id : 0, row, Repeat::Replace, "OnLoadErrorCode", pathName);
}

// Renews its index as OnLoadErrorCode does. The two indexes are separate, so one number can name a
// different row in each.
void TemplateManager::OnLoadAuthErrorCode(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::AUTHERRORCODE_ARRAY>(obj);
    if (!table) return;
    mDicAuthErrorCode = {};
    mDicAuthErrorCode.reserve(table->items.size());
    for (const auto& row : table->items)
        Store(mDicAuthErrorCode, row ? row->error_id : 0, row, Repeat::Replace, "OnLoadAuthErrorCode", pathName);
}

void TemplateManager::OnLoadBar(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::BAR_ARRAY>(mDicBar, obj, Repeat::Replace, "OnLoadBar", pathName);
}

void TemplateManager::OnLoadSound(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SOUND_ARRAY>(mSoundDic, obj, Repeat::Replace, "OnLoadSound", pathName);
}

void TemplateManager::OnLoadedTimer(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TIMER_ARRAY>(mDicTimer, obj, Repeat::Replace, "OnLoadedTimer", pathName);
}

tvrtemplate::GLOBAL* TemplateManager::GetGlobal(uint32_t id) { return Get(mDicGlobalKeyID, id); }

// Looks up with Find, not Get, so that a miss is logged once, as an error. The 0 returned then can
// also be the value of a real row; GetGlobal tells the two apart by returning null.
uint32_t TemplateManager::GetGlobalValueUint(uint32_t id) {
    if (const tvrtemplate::GLOBAL* row = Find(mDicGlobalKeyID, id)) return row->value;
    LogGlobalMiss(id);
    return 0;
}

float TemplateManager::GetGlobalValueFloat(uint32_t id) {
    if (const tvrtemplate::GLOBAL* row = Find(mDicGlobalKeyID, id)) return row->floatvalue;
    LogGlobalMiss(id);
    return 0.0f;
}

// The reference points into the row and lasts no longer than the row does. Copy the list if it
// must outlive a load that replaces this id.
const std::vector<uint32_t>& TemplateManager::GetGlobalValueUintList(uint32_t id) {
    // Readers get the row's own list; the list of a miss is read-only, so one empty list serves.
    static const std::vector<uint32_t> empty;
    if (const tvrtemplate::GLOBAL* row = Find(mDicGlobalKeyID, id)) return row->repeatedvalue;
    LogGlobalMiss(id);
    return empty;
}

const std::vector<float>& TemplateManager::GetGlobalValueFloatList(uint32_t id) {
    static const std::vector<float> empty;
    if (const tvrtemplate::GLOBAL* row = Find(mDicGlobalKeyID, id)) return row->repeatedfloatvalue;
    LogGlobalMiss(id);
    return empty;
}

tvrtemplate::UICONFIG* TemplateManager::GetUIConfig(const std::string& uiKey) { return Get(mDictUIConfig, uiKey); }

tvrtemplate::UICONFIG* TemplateManager::GetUIConfigById(uint32_t id) { return Get(mDictUIConfigById, id); }

tvrtemplate::ERROR_CODE* TemplateManager::GetErrorCodeData(uint32_t error_id) { return Get(mDicErrorCode, error_id); }

tvrtemplate::AUTHERRORCODE* TemplateManager::GetAuthErrorCodeData(uint32_t id) { return Get(mDicAuthErrorCode, id); }

tvrtemplate::SOUND* TemplateManager::GetSoundById(uint32_t id) { return Get(mSoundDic, id); }

tvrtemplate::TIMER* TemplateManager::GetTimer(uint32_t id) { return Get(mDicTimer, id); }

tvrtemplate::BAR* TemplateManager::GetBarById(uint32_t id) { return Get(mDicBar, id); }

// The index is keyed by row id, so a pair of type and resource needs a scan. The first match in
// index order wins, and a miss returns null without the log line that the overload by id writes.
tvrtemplate::BAR* TemplateManager::GetBarById(uint32_t resource_type, uint32_t resource_id) {
    for (const auto& [id, row] : mDicBar)
        if (row->item_type == resource_type && row->item_id == resource_id) return row.get();
    return nullptr;
}
