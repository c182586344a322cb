#include "features/player/ItemTipView.h"

#include "core/Hotfix.h"
#include "ui/framework/UIManager.h"

namespace client {

void ItemTipView::Show(std::shared_ptr<ItemTipParam> tipParam) {
    HOTFIX_STATIC_VOID(ItemTipView, Show, 0, tipParam);
    if (!tipParam || !tipParam->item) return;
    UIManager::GetInstance()->Show("uiitemtip", tipParam);
}

}  // namespace client
