/*
 * Turns a screen point into a list of one canvas's graphics under it. Raycast first rejects the
 * whole canvas by camera, viewport and layer, then tests each registered graphic, sorts the hits
 * by draw depth and appends them to the caller's results. The two priority methods use the
 * canvas's own order for overlay canvases and the base class's answer otherwise.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Padding is left, bottom, right, top: 10 on the left and right cuts a width of 100 to 80,
// starting 10 further in. Negative padding widens the area.
bool Contains(const RectTransform* rect, Vector2 screenPoint, const Camera* cam, Vector4 padding) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    Rect r = rect->rect();
    Rect inner{r.x + padding.x, r.y + padding.y, r.width - padding.x - padding.z, r.height - padding.y - padding.w};
    return inner.Contains(local);
}
}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

// Ranks by the sorting canvas, which may be a different one from the canvas on this object.
int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) return CanvasUpdate::RankOf(c->sortingCanvas());
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Camera* cam = eventCamera();
    Vector2 pos = eventData.position;
    // Without a camera the viewport, texture and layer tests do not apply, and distances stay 0.
    if (cam) {
        if (cam->targetTexture()) return;
        if (!cam->pixelRect().Contains(pos)) return;
    }
    struct Hit {
        Graphic* graphic;
        CanvasUpdate::DrawInfo info;
        float distance;
        Vector3 world;
    };
    std::vector<Hit> hits;
    // A camera sees a canvas by its root canvas's layer, as it draws it (CanvasDrawing.h).
    const int layer = c->rootCanvas()->gameObject()->layer();
    if (cam && !cam->SeesLayer(layer)) return;
    for (Graphic* g : Graphic::allGraphics()) {
        if (!g->IsAlive() || !g->isActiveAndEnabled() || !g->raycastTarget() || g->canvasRenderer().cull) continue;
        // Graphics whose nearest enabled canvas is a nested one are left out here.
        if (g->canvas() != c) continue;
        CanvasUpdate::DrawInfo info;
        if (!CanvasUpdate::DrawInfoOf(g, info)) continue;
        RectTransform* rect = g->rectTransform();
        if (!rect || !Contains(rect, pos, cam, g->raycastPadding())) continue;
        if (!g->Raycast(pos, cam)) continue;
        Vector3 facing = g->transform()->rotation() * Vector3::forward();
        Vector3 view = cam ? cam->transform()->forward() : Vector3::forward();
        // Facing the same way as the view gives 1, edge-on 0 and turned round -1; the last two are
        // dropped.
        if (mIgnoreReversedGraphics && Vector3::Dot(view, facing) <= 0) continue;
        Vector3 world;
        float distance = 0;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, pos, cam, world) && cam) {
            // Measured along the view direction, not straight to the point: 3 across and 4 ahead
            // gives 4, not 5. A negative value lies behind the camera.
            distance = Vector3::Dot(world - cam->transform()->position(), view);
            if (distance < 0) continue;
        }
        hits.push_back({g, info, distance, world});
    }
    // Highest depth first; equal depths keep the order of the registered list.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.info.depth > b.info.depth; });
    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = Ref<BaseRaycaster>(this);
        r.distance = h.distance;
        // Continues from what the list already holds: after two earlier results, the first hit
        // here gets 2.
        r.index = static_cast<float>(results.size());
        r.depth = h.info.depth;
        r.sortingLayer = h.info.sortingCanvas->sortingLayerID();
        r.sortingOrder = h.info.sortingCanvas->sortingOrder();
        r.sortingCanvasRank = h.info.rank;
        r.screenPosition = pos;
        r.worldPosition = h.world;
        // Negated, so the normal of a graphic that faces along the view points back towards the
        // viewer.
        r.worldNormal = -(h.graphic->transform()->rotation() * Vector3::forward());
        results.push_back(r);
    }
}

}  // namespace engine
