/*
 * Builds item records by setting type, id and count and letting sItemRowHook fill in the rest. The
 * name and icon lookups go through GetItem with a count of 0 and read one field, so each of them
 * runs a full row fill.
 */
#include "core/ItemDataManager.h"

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

ItemDataManager::ItemDataManager() { HOTFIX_CTOR(ItemDataManager, 0); }

void ItemDataManager::Init() { HOTFIX_VOID(ItemDataManager, Init, 0); }

void ItemDataManager::Final() { HOTFIX_VOID(ItemDataManager, Final, 0); }

std::shared_ptr<DBItemDataBase> ItemDataManager::GetItem(uint32_t type, uint32_t id, uint32_t count) {
    HOTFIX_FN(ItemDataManager, GetItem, 0, type, id, count);
    auto item = std::make_shared<DBItemDataBase>();
    item->itemType = type;
    item->ID = id;
    item->count = count;
    // The hook works on a copy, so anything it wrote before returning false is dropped with the
    // copy.
    DBItemDataBase filled = *item;
    if (!sItemRowHook(filled)) {
        Log::LogError("@@@ DBItemDataBase GetItem err! Unknown type " + std::to_string(type));
        return item;
    }
    *item = std::move(filled);
    // The fill may overwrite count, so the requested one is put back: asking for 5 gives 5 even if
    // the hook set 1.
    item->count = count;
    return item;
}

std::string ItemDataManager::GetItemName(uint32_t type, uint32_t id) {
    HOTFIX_FN(ItemDataManager, GetItemName, 0, type, id);
    std::shared_ptr<DBItemDataBase> item = GetItem(type, id, 0);
    if (!item) {
        Log::LogError("@@@ DBItemDataBase GetItemName err! Invalid type or id ");
        return {};
    }
    // For a type the hook rejects, NameKey still has its default value, and that key is what gets
    // looked up.
    return sTextHook(item->NameKey);
}

uint32_t ItemDataManager::GetItemIcon(uint32_t type, uint32_t id) {
    HOTFIX_FN(ItemDataManager, GetItemIcon, 0, type, id);
    std::shared_ptr<DBItemDataBase> item = GetItem(type, id, 0);
    if (!item) {
        Log::LogError("@@@ DBItemDataBase GetItemIcon err! Invalid type or id ");
        return 0;
    }
    return item->icon;
}

}  // namespace client
