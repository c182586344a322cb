/*
 * Passes the parent object on to GameActor and keeps the view id, which GetViewId hands back to
 * callers.
 */
#include "features/cafe/views/CoffeeBuildBaseView.h"

#include "core/Hotfix.h"

namespace client {

CoffeeBuildBaseView::CoffeeBuildBaseView(engine::GameObject* parentObject, int32_t id) : GameActor(parentObject), viewId(id) {
    HOTFIX_CTOR(CoffeeBuildBaseView, 0, parentObject, id);
}

int32_t CoffeeBuildBaseView::GetViewId() {
    HOTFIX_FN(CoffeeBuildBaseView, GetViewId, 0);
    return viewId;
}

}  // namespace client
