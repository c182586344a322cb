#pragma once
// Item records by type and id: the type says which configuration table holds the id, and the
// row's texts, picture, quality and obtain link fill the record (the lookups live with the
// tables, behind sItemRowHook). Every call makes a new record, owned by the caller.
#include <cstdint>
#include <memory>
#include <string>

#include "core/DBItemDataBase.h"
#include "core/Hook.h"
#include "core/Singleton.h"

namespace client {

struct ShopItemData;

class ItemDataManager : public Singleton<ItemDataManager> {
public:
    ItemDataManager();
    void Init() override;
    void Final() override;

    // Never none: an unknown type is logged, an unknown id silent; both give a record of type,
    // id and count only.
    std::shared_ptr<DBItemDataBase> GetItem(uint32_t type, uint32_t id, uint32_t count);
    // A shop entry without a picture of its own shows its first item; otherwise the entry itself
    // (defined with the shop, src/features/shop).
    std::shared_ptr<DBItemDataBase> GetItem(const std::shared_ptr<ShopItemData>& shopItemData);
    // The localized name ("" when no record comes back).
    std::string GetItemName(uint32_t type, uint32_t id);
    uint32_t GetItemIcon(uint32_t type, uint32_t id);

    // How the tables fill a record whose type and id are set (config); false for a type the
    // lookup does not know.
    using ItemRowHook = Hook<bool(DBItemDataBase& item)>;
    static inline ItemRowHook sItemRowHook{"ItemDataManager:GetItem"};
    // A localized text with "{player}" replaced (config).
    using TextHook = Hook<std::string(uint32_t key)>;
    static inline TextHook sTextHook{"ItemDataManager:GetItemName"};
};

}  // namespace client
