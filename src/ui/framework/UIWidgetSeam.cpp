/*
 * Routes the view framework's canvas work through one replaceable object: Get() hands out the
 * installed seam, or a built-in default when none is installed, and callers reach the virtual
 * methods through that pointer. Each of those methods tests its object with IsAlive first, so one
 * that fails the test is left alone and the result, if there is one, is false or nullptr.
 */
#include "ui/framework/UIWidgetSeam.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace client {

namespace {

// A function-local static is built on first use, so Install and Get work even while other statics
// are still being set up.
std::shared_ptr<UIWidgetSeam>& Installed() {
    static std::shared_ptr<UIWidgetSeam> seam;
    return seam;
}

}  // namespace

UIWidgetSeam::UIWidgetSeam() { HOTFIX_CTOR(UIWidgetSeam, 0); }

UIWidgetSeam* UIWidgetSeam::Get() {
    HOTFIX_STATIC_FN(UIWidgetSeam, Get, 0);
    static UIWidgetSeam fallback;
    UIWidgetSeam* seam = Installed().get();
    return seam ? seam : &fallback;
}

// Lets go of the former seam, so a pointer kept from an earlier Get() may dangle; fetch it anew
// for each use.
void UIWidgetSeam::Install(std::shared_ptr<UIWidgetSeam> seam) {
    HOTFIX_STATIC_VOID(UIWidgetSeam, Install, 0, seam);
    Installed() = std::move(seam);
}

void UIWidgetSeam::PrepareViewCanvas(engine::GameObject* view) {
    HOTFIX_VOID(UIWidgetSeam, PrepareViewCanvas, 0, view);
    if (!engine::IsAlive(view)) return;
    Global::AddComponentIfNotExist<engine::Canvas>(view)->SetOverrideSorting(true);
    Global::AddComponentIfNotExist<engine::GraphicRaycaster>(view)->SetIgnoreReversedGraphics(false);
}

bool UIWidgetSeam::SetCanvasSortingOrder(engine::GameObject* go, int32_t order) {
    HOTFIX_FN(UIWidgetSeam, SetCanvasSortingOrder, 0, go, order);
    engine::Canvas* canvas = engine::IsAlive(go) ? go->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return false;
    canvas->SetSortingOrder(order);
    return true;
}

engine::Camera* UIWidgetSeam::CanvasCamera(engine::GameObject* canvasObject) {
    HOTFIX_FN(UIWidgetSeam, CanvasCamera, 0, canvasObject);
    if (!engine::IsAlive(canvasObject)) return nullptr;
    // The start-up scene's "UI" carries no canvas yet: its camera is the first one below it.
    if (engine::Canvas* canvas = canvasObject->GetComponent<engine::Canvas>()) return canvas->worldCamera();
    return canvasObject->GetComponentInChildren<engine::Camera>(true);
}

}  // namespace client
