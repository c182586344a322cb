#include "core/ItemDataManager.h"

#include "core/Hotfix.h"

namespace client {

ItemDataManager* ItemDataManager::GetInstance() {
    HOTFIX_STATIC_FN(ItemDataManager, GetInstance, 0);
    static ItemDataManager instance;
    return &instance;
}

std::shared_ptr<DBItemDataBase> ItemDataManager::GetItem(uint32_t type, uint32_t id, uint32_t count) {
    HOTFIX_FN(ItemDataManager, GetItem, 0, type, id, count);
    auto item = std::make_shared<DBItemDataBase>();
    auto it = mRows.find({type, id});
    if (it != mRows.end()) *item = it->second;
    item->itemType = type;
    item->id = id;
    item->count = count;
    return item;
}

int32_t ItemDataManager::GetItemIcon(uint32_t type, uint32_t id) {
    HOTFIX_FN(ItemDataManager, GetItemIcon, 0, type, id);
    return GetItem(type, id, 0)->icon;
}

void ItemDataManager::StandInSetItem(const DBItemDataBase& row) {
    HOTFIX_VOID(ItemDataManager, StandInSetItem, 0, row);
    mRows[{row.itemType, row.id}] = row;
}

void ItemDataManager::StandInClear() {
    HOTFIX_VOID(ItemDataManager, StandInClear, 0);
    mRows.clear();
}

}  // namespace client
