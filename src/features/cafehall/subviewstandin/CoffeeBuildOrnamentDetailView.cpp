/*
 * Traces the life of this cafe sub-view through StandIn::Record while CoffeeBuildBaseView carries
 * its activation and teardown.
 */
#include "features/cafehall/subviewstandin/CoffeeBuildOrnamentDetailView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

// root is not handed to the base constructor, which gets the parent object and the id alone.
CoffeeBuildOrnamentDetailView::CoffeeBuildOrnamentDetailView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildOrnamentDetailView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildOrnamentDetailView, 0, parentObject, root, id);
}

void CoffeeBuildOrnamentDetailView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildOrnamentDetailView.SetActive(") + (isActive ? "true" : "false") + ")");
    // The base call is qualified because a plain SetActive(isActive) would call this same method
    // again without end.
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildOrnamentDetailView::Destory() {
    HOTFIX_VOID(CoffeeBuildOrnamentDetailView, Destory, 0);
    StandIn::Record("CoffeeBuildOrnamentDetailView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildOrnamentDetailView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
