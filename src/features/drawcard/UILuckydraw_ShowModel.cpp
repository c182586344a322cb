/*
 * Implements a model with no state of its own, so resetting it does only what IModel does.
 */
#include "features/drawcard/UILuckydraw_ShowModel.h"

#include "core/Hotfix.h"

namespace client {

UILuckydraw_ShowModel::UILuckydraw_ShowModel() { HOTFIX_CTOR(UILuckydraw_ShowModel, 0); }

void UILuckydraw_ShowModel::Reset() {
    HOTFIX_VOID(UILuckydraw_ShowModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(UILuckydraw_ShowModel, BaseProxy_Reset);

}  // namespace client
