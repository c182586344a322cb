#pragma once
// Opens the item tip of an item.
#include <memory>

#include "core/DBItemDataBase.h"
#include "core/Hook.h"

namespace client {

struct ItemTipParam {
    std::shared_ptr<DBItemDataBase> item;
    bool showGetButton = true;
};

class ItemTipManager {
public:
    // The tip with its obtain button.
    static void Show(std::shared_ptr<DBItemDataBase> item);
    static void ShowItem(std::shared_ptr<DBItemDataBase> item, bool flag);

    // The tip view (features/player) opens "uiitemtip" with the parameter when it carries an item.
    using ShowHook = Hook<void(std::shared_ptr<ItemTipParam> tipParam)>;
    static inline ShowHook sShowHook{"ItemTipManager:Show"};
};

}  // namespace client
