/*
 * Notes construction, activation and teardown of this cafe sub-view as text lines through
 * StandIn::Record, and passes the last two on to CoffeeBuildBaseView.
 */
#include "features/cafehall/subviewstandin/CoffeeBuildFloorPlanView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

// The base takes only the parent object and the id; root goes no further than the HOTFIX_CTOR
// line.
CoffeeBuildFloorPlanView::CoffeeBuildFloorPlanView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildFloorPlanView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildFloorPlanView, 0, parentObject, root, id);
}

void CoffeeBuildFloorPlanView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildFloorPlanView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildFloorPlanView::Destory() {
    HOTFIX_VOID(CoffeeBuildFloorPlanView, Destory, 0);
    // Recorded ahead of the base teardown.
    StandIn::Record("CoffeeBuildFloorPlanView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildFloorPlanView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
