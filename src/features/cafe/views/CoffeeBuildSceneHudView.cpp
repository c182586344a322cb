/*
 * Owns the titles of one scene view and drives them. Each title is created here with a pointer
 * back to this view, through which it reaches the dialog that instantiates its copies and the
 * canvas and scaler it needs for placement. The late step passes from the scene view through here
 * to the titles, and Destory takes them all down together.
 */
#include "features/cafe/views/CoffeeBuildSceneHudView.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "features/cafe/views/CoffeeBuildSceneHudItem.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"

namespace client {

CoffeeBuildSceneHudView::CoffeeBuildSceneHudView(engine::GameObject* hudTitle_, CoffeeBuildSceneView* sceneView)
    : GameActor(hudTitle_), hudTitle(hudTitle_), coffeeBuildSceneView(sceneView) {
    // The root is looked up once, by name. If it is not found, both references stay empty and
    // titles that have an anchor hide themselves in their late step.
    if (engine::GameObject* ui = engine::GameObject::Find(kInterfaceRootName)) {
        thiscanvas = ui->GetComponent<engine::Canvas>();
        thisCanvasScaller = ui->GetComponent<engine::CanvasScaler>();
    }
    HOTFIX_CTOR(CoffeeBuildSceneHudView, 0, hudTitle_, sceneView);
}

CoffeeBuildSceneHudView::~CoffeeBuildSceneHudView() = default;

// The list and the caller share ownership of the title. Its pointer to this view is a plain one,
// so the view must outlive any use of the title.
std::shared_ptr<CoffeeBuildSceneHudItem> CoffeeBuildSceneHudView::CreateWarChessPieceHpProgressItem(CoffeeBuildScenePlaceItem* placeItem) {
    HOTFIX_FN(CoffeeBuildSceneHudView, CreateWarChessPieceHpProgressItem, 0, placeItem);
    auto item = std::make_shared<CoffeeBuildSceneHudItem>(hudTitle.get(), this, placeItem);
    coffeeBuildSceneHudItemList.push_back(item);
    return item;
}

const std::vector<std::shared_ptr<CoffeeBuildSceneHudItem>>& CoffeeBuildSceneHudView::GetCoffeeBuildSceneHudItemList() {
    HOTFIX_FN(CoffeeBuildSceneHudView, GetCoffeeBuildSceneHudItemList, 0);
    return coffeeBuildSceneHudItemList;
}

CoffeeBuildSceneView* CoffeeBuildSceneHudView::GetCoffeeBuildSceneView() {
    HOTFIX_FN(CoffeeBuildSceneHudView, GetCoffeeBuildSceneView, 0);
    return coffeeBuildSceneView;
}

engine::Canvas* CoffeeBuildSceneHudView::GetThiscanvas() {
    HOTFIX_FN(CoffeeBuildSceneHudView, GetThiscanvas, 0);
    return thiscanvas.get();
}

engine::CanvasScaler* CoffeeBuildSceneHudView::GetThisCanvasScaller() {
    HOTFIX_FN(CoffeeBuildSceneHudView, GetThisCanvasScaller, 0);
    return thisCanvasScaller.get();
}

engine::Camera* CoffeeBuildSceneHudView::GetMainCamera() {
    HOTFIX_FN(CoffeeBuildSceneHudView, GetMainCamera, 0);
    return coffeeBuildSceneView ? coffeeBuildSceneView->GetMainCamera() : nullptr;
}

void CoffeeBuildSceneHudView::LateUpdate() {
    HOTFIX_VOID(CoffeeBuildSceneHudView, LateUpdate, 0);
    // A hidden parent of the layer stops the work as well, and the titles then keep their last
    // positions.
    if (!coffeeBuildSceneView || !hudTitle || !hudTitle->activeInHierarchy()) return;
    for (const auto& item : coffeeBuildSceneHudItemList)
        if (item) item->LateUpdate();
}

void CoffeeBuildSceneHudView::Destory() {
    HOTFIX_VOID(CoffeeBuildSceneHudView, Destory, 0);
    // The title layer stays: it is the dialog's, and a scene view set up again by the same
    // dialog puts its titles there. Each title takes its own copies away.
    for (const auto& item : coffeeBuildSceneHudItemList)
        if (item) item->Destory();
    // Clearing only drops this view's share; a caller that kept a title still holds the object,
    // but its copies are already destroyed.
    coffeeBuildSceneHudItemList.clear();
}

// A rectangle of 1200 by 600 units at scale factor 2 gives 2400 by 1200 pixels. Without a
// rectangle the result is zero, which PlaceCopy takes as the sign not to place anything.
engine::Vector2 CoffeeBuildSceneHudView::CanvasPixelSize(engine::Canvas* canvas) {
    HOTFIX_STATIC_FN(CoffeeBuildSceneHudView, CanvasPixelSize, 0, canvas);
    auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!rect) return {0, 0};
    const float scale = canvas->scaleFactor();
    return {rect->rect().width * scale, rect->rect().height * scale};
}

HOTFIX_EXPOSE(CoffeeBuildSceneHudView, BaseProxy_Destory);

}  // namespace client
