/*
 * Packs an item and its obtain-button flag into one parameter object and passes it to the show
 * hook; the short form forwards with the flag on.
 */
#include "ui/widgets/ItemTipManager.h"

#include "core/Hotfix.h"

namespace client {

void ItemTipManager::Show(std::shared_ptr<DBItemDataBase> item) {
    HOTFIX_STATIC_VOID(ItemTipManager, Show, 0, item);
    ShowItem(std::move(item), true);
}

void ItemTipManager::ShowItem(std::shared_ptr<DBItemDataBase> item, bool flag) {
    HOTFIX_STATIC_VOID(ItemTipManager, ShowItem, 0, item, flag);
    auto param = std::make_shared<ItemTipParam>();
    param->item = std::move(item);
    param->showGetButton = flag;
    sShowHook(param);
}

}  // namespace client
