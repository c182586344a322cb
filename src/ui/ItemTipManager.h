#pragma once
// The item tip. Stand-in (docs/stand-ins.md): Show is recorded with the item's type and id
// ("ItemTipManager.Show(3, 7)"); no view opens.
#include <memory>

#include "core/ItemNode.h"

namespace client {

class ItemTipManager {
public:
    static void Show(std::shared_ptr<DBItemDataBase> item);
};

}  // namespace client
