/*
 * Logs building, activation and teardown of this cafe sub-view by name through StandIn::Record,
 * then lets CoffeeBuildBaseView do the last two.
 */
#include "features/cafehall/subviewstandin/CoffeeBuildOrnamentView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildOrnamentView::CoffeeBuildOrnamentView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildOrnamentView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildOrnamentView, 0, parentObject, root, id);
}

void CoffeeBuildOrnamentView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, SetActive, 0, isActive);
    // The flag is spelled out as a word, so false reads
    // "CoffeeBuildOrnamentView.SetActive(false)"; std::to_string on a bool would give 0.
    StandIn::Record(std::string("CoffeeBuildOrnamentView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildOrnamentView::Destory() {
    HOTFIX_VOID(CoffeeBuildOrnamentView, Destory, 0);
    StandIn::Record("CoffeeBuildOrnamentView.Destory");
    // Must stay qualified, or the method would call itself.
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildOrnamentView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
