#include "features/story/DialogBoxItem.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

DialogBoxItem::DialogBoxItem() { HOTFIX_CTOR(DialogBoxItem, 0); }

void DialogBoxItem::RegisterComponent() {
    HOTFIX_STATIC_VOID(DialogBoxItem, RegisterComponent, 0);
    engine::ComponentFactory::Register<DialogBoxItem>("DialogBoxItem");
}

}  // namespace client
