#include "engine/ui/DrawAuditScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAuditScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine::audit {

CarouselSources& Carousels() {
    static CarouselSources s;
    return s;
}

Rect ObjectRect(const Camera* camera, const GameObject* go) {
    const RectTransform* r = go ? go->rectTransform() : nullptr;
    return r ? CanvasDrawing::ScreenRect(camera, r, r->rect()) : Rect{0, 0, 0, 0};
}

bool HasMask(const GameObject* go) {
    for (RectMask2D* m : go->GetComponents<RectMask2D>())
        if (m->isActiveAndEnabled()) return true;
    for (Mask* m : go->GetComponents<Mask>())
        if (m->MaskEnabled()) return true;
    return false;
}

std::vector<Scroller> ScrollersOf(const Graphic* g, const Camera* camera, const std::vector<DrawAudit::Carousel>& carousels) {
    std::vector<Scroller> out;
    for (const Transform* t = g->transform(); t; t = t->parent()) {
        for (const DrawAudit::Carousel& c : carousels) {
            if (std::find(c.pages.begin(), c.pages.end(), t->gameObject()) == c.pages.end()) continue;
            Scroller s;
            s.carousel = true;
            s.holder = t->gameObject();
            s.moved = t;
            s.along[c.axis == 1 ? 1 : 0] = true;
            s.pageRect = ObjectRect(camera, s.holder);
            for (const GameObject* other : c.pages)
                if (other != s.holder && other->activeInHierarchy()) {
                    s.shown = other;
                    s.shownRect = ObjectRect(camera, other);
                }
            // One step along the axis in the pages' parent's units, on the screen.
            const Transform* parent = t->parent();
            if (parent) {
                const Vector3 o = parent->TransformPoint(Vector3{0, 0, 0});
                const Vector3 e = parent->TransformPoint(c.axis == 1 ? Vector3{0, c.step, 0} : Vector3{c.step, 0, 0});
                const Vector2 a = CanvasDrawing::ToScreen(camera, o), b = CanvasDrawing::ToScreen(camera, e);
                s.step = std::hypot(b.x - a.x, b.y - a.y);
            }
            out.push_back(s);
            continue;
        }
        const Transform* parent = t->parent();
        if (!parent) break;
        // The content sits below its scroll view, under the viewport or right under it.
        for (const Transform* p = parent; p; p = p->parent())
            for (ScrollRect* sr : p->gameObject()->GetComponents<ScrollRect>()) {
                if (!sr->content() || static_cast<const Transform*>(sr->content()) != t) continue;
                Scroller s;
                s.holder = p->gameObject();
                s.moved = t;
                s.along[0] = sr->horizontal();
                s.along[1] = sr->vertical();
                const RectTransform* view = sr->viewRect();
                s.viewport = view ? CanvasDrawing::ScreenRect(camera, view, view->rect()) : Rect{0, 0, 0, 0};
                s.content = CanvasDrawing::ScreenRect(camera, sr->content(), sr->content()->rect());
                s.scrolls = sr->isActiveAndEnabled() && (s.along[0] || s.along[1]);
                if (!s.along[0] && !s.along[1])
                    for (int axis = 0; axis < 2; ++axis) s.along[axis] = Extent(s.content, axis) > Extent(s.viewport, axis) + 0.5f;
                for (const Transform* m = t->parent(); m; m = m->parent()) {
                    if (HasMask(m->gameObject())) s.masked = true;
                    if (m == p) break;
                }
                out.push_back(s);
            }
    }
    return out;
}

bool IsWindow(const GameObject* mask, const Scroller& s) {
    if (s.carousel || !s.masked) return IsUnder(s.holder->transform(), mask->transform()) && mask != s.holder;
    return IsUnder(mask->transform(), s.holder->transform());
}

Rect ListWindow(const Scroller& s, const Rect& screen, const Rect* mask) {
    return Intersect(s.masked ? s.viewport : mask ? *mask : screen, screen);
}

bool ReachableAlong(const Scroller& s, const Rect& r, const Rect& window, int axis) {
    // A list that does not scroll brings in nothing: what it shows is where it lies.
    const float a = s.scrolls ? Hi(s.viewport, axis) - Hi(s.content, axis) : 0, b = s.scrolls ? Lo(s.viewport, axis) - Lo(s.content, axis) : 0;
    const float dmin = std::min(a, b), dmax = std::max(a, b);
    return !(Hi(r, axis) + dmax <= Lo(window, axis) + 0.01f || Lo(r, axis) + dmin >= Hi(window, axis) - 0.01f);
}

bool Reachable(const Scroller& s, const Rect& r, const Rect& screen) {
    if (s.carousel) {
        // The waiting page beside a shown one, a step from it along the axis (whether the shown one
        // is in view is its own graphics' question: a carousel on a page that waits itself, say).
        if (!s.shown) return false;
        const int axis = s.along[1] ? 1 : 0, across = 1 - axis;
        const float offset = (Lo(s.pageRect, axis) + Hi(s.pageRect, axis) - Lo(s.shownRect, axis) - Hi(s.shownRect, axis)) / 2;
        const float acrossOffset = (Lo(s.pageRect, across) + Hi(s.pageRect, across) - Lo(s.shownRect, across) - Hi(s.shownRect, across)) / 2;
        // The next slot, not the one after: nearer than a step and a page's extent (the slots lie
        // a step apart, a page's extent or more, and a carousel may rest them farther apart than
        // its pages are wide).
        const float extent = Hi(s.pageRect, axis) - Lo(s.pageRect, axis);
        const float reach = std::max(s.step, extent) + extent;
        const float slack = 2 + 0.05f * extent;
        if (std::fabs(offset) >= reach || std::fabs(acrossOffset) > slack) return false;
        return Lo(r, axis) >= Lo(s.shownRect, axis) - reach && Hi(r, axis) <= Hi(s.shownRect, axis) + reach && !Apart(r, s.shownRect, across);
    }
    const Rect window = ListWindow(s, screen);
    if (Empty(window)) return false;
    for (int axis = 0; axis < 2; ++axis) {
        if (!s.along[axis]) {
            if (Apart(r, window, axis)) return false;
            continue;
        }
        if (!ReachableAlong(s, r, window, axis)) return false;
    }
    return true;
}

}  // namespace engine::audit
