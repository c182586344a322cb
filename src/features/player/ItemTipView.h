#pragma once
// The item tip. Stand-in (docs/stand-ins.md): Show opens the view "uiitemtip" with the parameter;
// no view of that name is built yet.
#include <memory>

#include "ui/ItemTipManager.h"

namespace client {

class ItemTipView {
public:
    // Nothing without an item.
    static void Show(std::shared_ptr<ItemTipParam> tipParam);
};

}  // namespace client
