#pragma once
// Item records by type and id. Stand-in (docs/stand-ins.md): the rows are what a test put in
// (StandInSetItem); an item without a row has only its type, id and count.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "core/ItemNode.h"

namespace client {

class ItemDataManager {
public:
    static ItemDataManager* GetInstance();

    // A new record, never none.
    std::shared_ptr<DBItemDataBase> GetItem(uint32_t type, uint32_t id, uint32_t count);
    // The icon asset of the item; 0 without a row.
    int32_t GetItemIcon(uint32_t type, uint32_t id);

    // ---- stand-in controls
    void StandInSetItem(const DBItemDataBase& row);
    void StandInClear();

private:
    std::map<std::pair<uint32_t, uint32_t>, DBItemDataBase> mRows;
};

}  // namespace client
