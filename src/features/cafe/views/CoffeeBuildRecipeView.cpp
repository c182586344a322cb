#include "features/cafe/views/CoffeeBuildRecipeView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildRecipeView::CoffeeBuildRecipeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildRecipeView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildRecipeView, 0, parentObject, root, id);
}

void CoffeeBuildRecipeView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildRecipeView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildRecipeView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildRecipeView::Destory() {
    HOTFIX_VOID(CoffeeBuildRecipeView, Destory, 0);
    StandIn::Record("CoffeeBuildRecipeView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildRecipeView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
