#include "engine/ui/CanvasUpdate.h"

#include <unordered_map>

#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/UIHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

struct DrawOrder {
    bool valid = false;
    std::unordered_map<const Graphic*, CanvasUpdate::DrawInfo> graphics;
    std::unordered_map<const Canvas*, int> ranks;
};

DrawOrder& O() {
    static DrawOrder o;
    return o;
}

// Pre-order over the active scene: each sorting canvas (a root, or an override) gets the next
// rank; each enabled graphic the next depth of the sorting canvas it is drawn with.
void Walk(GameObject* go, const Canvas* sorting, std::unordered_map<const Canvas*, int>& depths, int& rank) {
    if (!go->activeInHierarchy()) return;
    for (Canvas* c : go->GetComponents<Canvas>()) {
        if (!c->enabled()) continue;
        if (!sorting || c->overrideSorting()) {
            sorting = c;
            O().ranks[c] = rank++;
            depths[c] = 0;
        }
        break;
    }
    if (sorting)
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->enabled()) O().graphics[g] = {sorting, O().ranks[sorting], depths[sorting]++};
    for (Transform* child : go->transform()->children()) Walk(child->gameObject(), sorting, depths, rank);
}

void Compute() {
    DrawOrder& o = O();
    if (o.valid) return;
    o.graphics.clear();
    o.ranks.clear();
    std::unordered_map<const Canvas*, int> depths;
    int rank = 0;
    for (Transform* root : EngineCore::Roots())
        if (root->gameObject()->IsAlive()) Walk(root->gameObject(), nullptr, depths, rank);
    o.valid = true;
}

bool StretchesOnSomeAxis(const RectTransform* r) {
    return r->anchorMin().x != r->anchorMax().x || r->anchorMin().y != r->anchorMax().y;
}

// A change of size reaches the layout of the rectangle and of the children it stretches.
void SizeChanged(RectTransform* r, int depth) {
    LayoutRebuilder::MarkLayoutForRebuild(r);
    if (depth > 32) return;
    for (Transform* child : r->children())
        if (RectTransform* cr = child->asRect(); cr && StretchesOnSomeAxis(cr)) SizeChanged(cr, depth + 1);
}

}  // namespace

void CanvasUpdate::Invalidate() { O().valid = false; }

bool CanvasUpdate::DrawInfoOf(const Graphic* graphic, DrawInfo& out) {
    Compute();
    auto it = O().graphics.find(graphic);
    if (it == O().graphics.end()) return false;
    out = it->second;
    return true;
}

int CanvasUpdate::RankOf(const Canvas* sortingCanvas) {
    Compute();
    auto it = O().ranks.find(sortingCanvas);
    return it == O().ranks.end() ? -1 : it->second;
}

void CanvasUpdate::Perform() {
    // Root canvases take their scale and place first, so that layouts work in their final size.
    std::vector<Ref<Canvas>> canvases;
    for (Canvas* c : Canvas::allCanvases()) canvases.emplace_back(c);
    for (const Ref<Canvas>& c : canvases) {
        if (!c || !c->isRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
        c->UpdateRootPlacement();
    }
    LayoutRebuilder::RebuildQueued();
    std::vector<Ref<Graphic>> graphics;
    for (Graphic* g : Graphic::allGraphics()) graphics.emplace_back(g);
    for (const Ref<Graphic>& g : graphics)
        if (g && g->isActiveAndEnabled()) g->RebuildIfNeeded();
    // What was drawn before is old now; the next read of the screen draws it again.
    ScreenDrawing::Invalidate();
}

void CanvasUpdate::Reset() {
    O().valid = false;
    O().graphics.clear();
    O().ranks.clear();
    LayoutRebuilder::Reset();
}

namespace ui_hooks {

void HierarchyChanged(Transform* transform, Transform* oldParent) {
    CanvasUpdate::Invalidate();
    if (!transform) return;
    if (RectTransform* r = transform->asRect()) SizeChanged(r, 0);
    if (Transform* p = transform->parent())
        if (RectTransform* pr = p->asRect()) LayoutRebuilder::MarkLayoutForRebuild(pr);
    if (oldParent && oldParent != transform->parent())
        if (RectTransform* pr = oldParent->asRect()) LayoutRebuilder::MarkLayoutForRebuild(pr);
}

void RectChanged(RectTransform* rect) { SizeChanged(rect, 0); }

}  // namespace ui_hooks

}  // namespace engine
