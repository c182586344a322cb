#pragma once
// The item records' table lookups: which table an item type's id names, and which of the row's
// columns give the record's texts, picture, quality and obtain link; and the gift-bag record of
// a RGIFT row.
#include <memory>

#include "core/DBItemDataBase.h"

namespace tvrtemplate {
struct RGIFT;
}  // namespace tvrtemplate

namespace client {

class ItemLookup {
public:
    // Fills the record whose itemType and ID are set from its row; a missing row leaves it as it
    // is. False for an item type without a table.
    static bool FillItem(DBItemDataBase& item);
    // The row's id, picture, name and description, and its numbered items whose type, id and
    // amount are all set; none for no row.
    static std::shared_ptr<DBRGIFT> MakeRGift(const tvrtemplate::RGIFT* row);
};

}  // namespace client
