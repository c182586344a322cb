#include "features/cafe/views/CoffeeBuildVisitMainView.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

CoffeeBuildVisitMainView::CoffeeBuildVisitMainView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildVisitMainView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildVisitMainView, 0, parentObject, root, id);
}

void CoffeeBuildVisitMainView::Init() {
    HOTFIX_VOID(CoffeeBuildVisitMainView, Init, 0);
    StandIn::Record("CoffeeBuildVisitMainView.Init");
}

void CoffeeBuildVisitMainView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildVisitMainView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildVisitMainView::Destory() {
    HOTFIX_VOID(CoffeeBuildVisitMainView, Destory, 0);
    StandIn::Record("CoffeeBuildVisitMainView.Destory");
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildVisitMainView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
