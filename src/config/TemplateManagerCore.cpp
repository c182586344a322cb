// TemplateManager, core family: global values, views, error codes, resource bars, sounds, timers.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CoreTables.h"

void TemplateManager::OnLoadedUIConfigArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::UICONFIG_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items) {
        if (!row) continue;
        // The first row of a view name wins, in both indexes; a later row naming a stored id
        // replaces it in the id index only.
        if (!mDictUIConfig.TryAdd(row->ui_key, row)) continue;
        Store(mDictUIConfigById, row->id, row, Repeat::Replace, "OnLoadedUIConfigArray", pathName);
    }
}

void TemplateManager::OnLoadGlobal(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GLOBAL_ARRAY>(mDicGlobalKeyID, obj, Repeat::Replace, "OnLoadGlobal", pathName);
}

void TemplateManager::OnLoadErrorCode(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::ERROR_CODE_ARRAY>(obj);
    if (!table) return;
    mDicErrorCode = {};
    mDicErrorCode.reserve(table->items.size());
    for (const auto& row : table->items)
        Store(mDicErrorCode, row ? row->error_id : 0, row, Repeat::Replace, "OnLoadErrorCode", pathName);
}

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

tvrtemplate::ERROR_CODE* TemplateManager::GetErrorCodeData(uint32_t error_id) { return Get(mDicErrorCode, error_id); }

tvrtemplate::AUTHERRORCODE* TemplateManager::GetAuthErrorCodeData(uint32_t id) { return Get(mDicAuthErrorCode, id); }

tvrtemplate::SOUND* TemplateManager::GetSoundById(uint32_t id) { return Get(mSoundDic, id); }

tvrtemplate::TIMER* TemplateManager::GetTimer(uint32_t id) { return Get(mDicTimer, id); }
