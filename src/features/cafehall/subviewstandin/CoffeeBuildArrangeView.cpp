/*
 * Placeholder arrangement view: each call is recorded through StandIn, while showing, hiding and
 * teardown still run the shared base view behaviour.
 */
#include "features/cafehall/subviewstandin/CoffeeBuildArrangeView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildArrangeView::CoffeeBuildArrangeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    // The id tells apart the records of several views; an id of 2 gives
    // "CoffeeBuildArrangeView(2)".
    StandIn::Record("CoffeeBuildArrangeView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildArrangeView, 0, parentObject, root, id);
}

void CoffeeBuildArrangeView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildArrangeView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildArrangeView.SetActive(") + (isActive ? "true" : "false") + ")");
    // The base call does the actual switching; without it the change would only be recorded.
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildArrangeView::Destory() {
    HOTFIX_VOID(CoffeeBuildArrangeView, Destory, 0);
    StandIn::Record("CoffeeBuildArrangeView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildArrangeView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
