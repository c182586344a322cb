// ItemDataManager: the record of a shop entry, which only the shop knows.
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "features/shop/ShopItemData.h"

namespace client {

// Gives a shop entry a displayable item record. An entry without its own icon but with products is
// shown as its first product; otherwise the record is built from the entry's own fields. A null
// entry is logged and gets an empty record, so callers receive an object on every path.
std::shared_ptr<DBItemDataBase> ItemDataManager::GetItem(const std::shared_ptr<ShopItemData>& shopItemData) {
    HOTFIX_FN(ItemDataManager, GetItem, 1, shopItemData);
    if (!shopItemData) {
        Log::LogError("=== ItemDataManager:GetItem error, shopItemData is null!");
        return std::make_shared<DBItemDataBase>();
    }
    if (shopItemData->icon == 0 && !shopItemData->itemList.empty()) {
        const ShopItemData::Item& first = shopItemData->itemList.front();
        return GetItem(first.type, first.id, 0);
    }
    auto item = std::make_shared<DBItemDataBase>();
    item->itemType = shopItemData->templateType;
    item->ID = shopItemData->id;
    item->icon = shopItemData->icon;
    item->NameKey = shopItemData->nameKey;
    return item;
}

}  // namespace client
