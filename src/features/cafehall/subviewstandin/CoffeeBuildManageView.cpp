/*
 * Leaves a text trace of when this cafe sub-view is built, switched and torn down, with the
 * switching and teardown themselves left to CoffeeBuildBaseView.
 */
#include "features/cafehall/subviewstandin/CoffeeBuildManageView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildManageView::CoffeeBuildManageView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildManageView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildManageView, 0, parentObject, root, id);
}

void CoffeeBuildManageView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildManageView, SetActive, 0, isActive);
    // The std::string wrapper is needed because two C string pointers cannot be joined with +; a
    // true argument records "CoffeeBuildManageView.SetActive(true)".
    StandIn::Record(std::string("CoffeeBuildManageView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildManageView::Destory() {
    HOTFIX_VOID(CoffeeBuildManageView, Destory, 0);
    StandIn::Record("CoffeeBuildManageView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildManageView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
