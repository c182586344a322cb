/*
 * Puts a StandIn record in front of the base view's activation and teardown, and one in the
 * constructor that carries the id.
 */
#include "features/cafehall/subviewstandin/CoffeeBuildOrderView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildOrderView::CoffeeBuildOrderView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    // The base constructor has finished by this point, so the record follows whatever it does; id
    // 3 gives "CoffeeBuildOrderView(3)".
    StandIn::Record("CoffeeBuildOrderView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildOrderView, 0, parentObject, root, id);
}

void CoffeeBuildOrderView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrderView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildOrderView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildOrderView::Destory() {
    HOTFIX_VOID(CoffeeBuildOrderView, Destory, 0);
    // Made before the base teardown starts.
    StandIn::Record("CoffeeBuildOrderView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildOrderView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
