#include "ui/ItemTipManager.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void ItemTipManager::Show(std::shared_ptr<DBItemDataBase> item) {
    HOTFIX_STATIC_VOID(ItemTipManager, Show, 0, item);
    if (!item) {
        StandIn::Record("ItemTipManager.Show(none)");
        return;
    }
    StandIn::Record("ItemTipManager.Show(" + std::to_string(item->itemType) + ", " + std::to_string(item->id) + ")");
}

}  // namespace client
