#include "features/cafe/views/CoffeeBuildReplacementView.h"

#include <string>

#include "core/standin/StandIn.h"
#include "ui/widgets/RenderTexturePool.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"

namespace client {

CoffeeBuildReplacementView::CoffeeBuildReplacementView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id, CoffeeBuildBaseView* arrangeView)
    : CoffeeBuildBaseView(parentObject, id) {
    StandIn::Record("CoffeeBuildReplacementView(" + std::to_string(id) + ")");
    HOTFIX_CTOR(CoffeeBuildReplacementView, 0, parentObject, root, id, arrangeView);
}

void CoffeeBuildReplacementView::SetData(std::shared_ptr<CoffeeBuildPlaceData> place) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetData, 0, place);
    StandIn::Record("CoffeeBuildReplacementView.SetData(" + (place ? std::to_string(place->GetTId()) : std::string("none")) + ")");
}

void CoffeeBuildReplacementView::SetActive(bool isActive) {
    HOTFIX_VOID(CoffeeBuildReplacementView, SetActive, 0, isActive);
    StandIn::Record(std::string("CoffeeBuildReplacementView.SetActive(") + (isActive ? "true" : "false") + ")");
    CoffeeBuildBaseView::SetActive(isActive);
}

void CoffeeBuildReplacementView::Destory() {
    HOTFIX_VOID(CoffeeBuildReplacementView, Destory, 0);
    StandIn::Record("CoffeeBuildReplacementView.Destory");
    CoffeeBuildBaseView::Destory();
}

std::shared_ptr<engine::RenderTexture> CoffeeBuildReplacementView::Create(int width, int height) {
    HOTFIX_STATIC_FN(CoffeeBuildReplacementView, Create, 0, width, height);
    return RenderTexturePool::GetInstance()->GetRenderTexture(width, height);
}

HOTFIX_EXPOSE(CoffeeBuildReplacementView, BaseProxy_SetActive, BaseProxy_Destory);

}  // namespace client
