// Where a part shows: drawn at all, at an alpha above 0, within its masks, the camera's viewport
// and the screen, within its scrollers' reach, and upright on the screen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/EventInterfaces.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/DrawAuditCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::audit {

const GameObject* ZeroGroup(const Transform* t, bool* takesPresses) {
    const GameObject* zero = nullptr;
    bool presses = true;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (group->alpha() <= 0 && !zero) zero = t->gameObject();
            if (!group->blocksRaycasts()) presses = false;
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    if (takesPresses) *takesPresses = presses;
    return zero;
}

const GameObject* FoldedBy(const Transform* t) {
    for (const Transform* s = t; s; s = s->parent()) {
        const Vector3 k = s->localScale();
        if (std::fabs(k.x) < 1e-6f || std::fabs(k.y) < 1e-6f) return s->gameObject();
    }
    bool presses = true;
    if (const GameObject* group = ZeroGroup(t, &presses); group && !presses) return group;
    return nullptr;
}

namespace {

// A toggle's check graphic hidden while the toggle is off: that is the toggle's off state, which
// the toggle's own rule judges.
bool OffToggleGraphic(const Graphic* g) {
    for (const Transform* t = g->transform(); t; t = t->parent())
        for (const Toggle* toggle : t->gameObject()->GetComponents<Toggle>())
            if (toggle->graphic() == g)
                return !toggle->isOn() && (g->canvasRenderer().GetColor().a <= 0.01f || g->color().a <= 0);
    return false;
}

}  // namespace

Judged Audit::NotDrawn(const Graphic* g) const {
    const bool text = dynamic_cast<const Text*>(g) != nullptr;
    if (!text && g->canvasRenderer().vertexCount() == 0) {
        // An image with nothing to draw shows nothing by its own state (a bar's fill at 0 is
        // narrowed to nothing along one axis); one laid out to nothing both ways is lost.
        const RectTransform* r = g->rectTransform();
        if (r && std::fabs(r->rect().width) < 0.5f && std::fabs(r->rect().height) < 0.5f) return Fails(Rule::NotDrawn, "laid out to nothing (0x0)");
        return std::nullopt;
    }
    if (!text && OffToggleGraphic(g)) return std::nullopt;
    CanvasUpdate::DrawInfo info;
    if (!CanvasUpdate::DrawInfoOf(g, info) || !info.sortingCanvas) return Fails(Rule::NotDrawn, "not on an enabled canvas");
    if (const GameObject* group = ZeroGroup(g->transform()))
        return Fails(Rule::AlphaZero, "the canvas group of " + AuditPath(group) + " is at 0, and presses still land there");
    const CanvasRenderer& cr = g->canvasRenderer();
    if (cr.GetColor().a * cr.GetInheritedAlpha() <= 0) return Fails(Rule::AlphaZero, "drawn at 0");
    if (cr.vertexCount() == 0) return Fails(Rule::NotDrawn, "nothing laid out (its rectangle may be too small)");
    return Fails(Rule::NotDrawn, "no camera shows its canvas");
}

namespace {

// A picture at alpha 0 that is not meant to be seen: a press area, catching presses or drags for
// what handles them on it or above (a button, a pointer listener, a scroll view), or a node's
// transparent backing, under graphics of its own. (A text is never one: it is read.)
bool UnseenByDesign(const Graphic* g) {
    if (dynamic_cast<const Text*>(g)) return false;
    if (g->raycastTarget())
        for (const Transform* t = g->transform(); t; t = t->parent())
            for (const std::unique_ptr<Component>& c : t->gameObject()->components())
                if (dynamic_cast<const IPointerClickHandler*>(c.get()) || dynamic_cast<const IPointerDownHandler*>(c.get()) ||
                    dynamic_cast<const IDragHandler*>(c.get()) || dynamic_cast<const IScrollHandler*>(c.get()))
                    return true;
    for (const Transform* child : g->transform()->children())
        if (child->gameObject()->activeInHierarchy() && !child->gameObject()->GetComponentsInChildren<Graphic>().empty()) return true;
    return false;
}

}  // namespace

Judged Audit::AlphaZero(const Graphic* g, const Step* step) const {
    if (g->color().a > 0 || OffToggleGraphic(g) || UnseenByDesign(g)) return std::nullopt;
    // A rich text's own colours still show it.
    if (step)
        for (const Glyph& glyph : step->glyphs)
            if (glyph.own && glyph.color.a > kTol.seen) return std::nullopt;
    return Fails(Rule::AlphaZero, "its colour is at alpha 0: its view shows it, and nothing is seen there");
}

Judged Audit::Placement(const Part& part, const std::vector<Rect>& pieces, bool& scrolledOut) {
    scrolledOut = false;
    const Step& step = *part.step;
    const bool text = part.text != nullptr;
    Bounds hull;
    for (const Rect& r : pieces) hull.Add(r);
    const Rect whole = hull.rect();
    const std::vector<Scroller>& scrollers = part.scrollers;
    const Scroller* scroller = scrollers.empty() ? nullptr : &scrollers.front();
    const Rect& screen = mScreen.screen();
    Rect visible = whole;
    if (step.camera && !WithinBoth(screen, step.camera->pixelRect(), 0.5f)) {
        // A camera draws only within its viewport (the screen's edges are judged below).
        const Rect view = step.camera->pixelRect();
        const std::string name = AuditPath(step.camera->gameObject());
        for (int axis = 0; axis < 2; ++axis) {
            if (Apart(visible, view, axis)) return Fails(Rule::Masked, "outside the viewport of camera " + name);
            if (text)
                for (const Rect& r : pieces)
                    if (!Within(r, view, axis, 1.0f)) return Fails(Rule::Masked, "cut by the viewport of camera " + name);
        }
        visible = Intersect(visible, view);
    }
    for (const CanvasDrawing::MaskClip& m : step.masks) {
        // The scrollers whose window the mask is, nearest first: along an axis, the nearest that
        // moves along it (a row sliding sideways in a list that scrolls up and down).
        std::vector<const Scroller*> windows;
        for (const Scroller& sc : scrollers)
            if (IsWindow(m.object, sc)) windows.push_back(&sc);
        const bool window = !windows.empty();
        auto windowAlong = [&](int axis) -> const Scroller* {
            for (const Scroller* w : windows)
                if (w->along[axis]) return w;
            return nullptr;
        };
        const std::string name = AuditPath(m.object);
        for (int axis = 0; axis < 2; ++axis) {
            if (windowAlong(axis)) continue;
            if (Apart(visible, m.rect, axis))
                return Fails(Rule::Masked, window ? "outside the viewport of " + name + " across its list's axis" : "wholly outside the mask of " + name);
            if (text)
                for (const Rect& r : pieces)
                    if (!Within(Intersect(r, visible), m.rect, axis, 1.0f) && !Empty(Intersect(r, visible)))
                        return Fails(Rule::Masked, window ? "cut across its list's axis by the viewport of " + name
                                                          : "cut by the mask of " + name + " (" + Where(m.rect) + ")");
        }
        for (int axis = 0; axis < 2 && window; ++axis)
            if (Apart(visible, m.rect, axis)) {
                const Scroller* mover = windowAlong(axis);
                const Scroller* windowOf = mover ? mover : windows.front();
                // Each axis by the list that moves along it (a row sideways, its list up and down).
                bool reachable = true;
                if (windowOf->carousel) {
                    reachable = Reachable(*windowOf, whole, screen);
                } else {
                    for (int a = 0; a < 2 && reachable; ++a) {
                        const Scroller* along = windowAlong(a);
                        const Scroller* list = along && !along->carousel ? along : nullptr;
                        const Rect win = ListWindow(list ? *list : *windowOf, screen, &m.rect);
                        reachable = !Empty(win) && (list ? ReachableAlong(*list, whole, win, a) : !Apart(whole, win, a));
                    }
                }
                if (reachable) {
                    scrolledOut = true;
                    return std::nullopt;
                }
                if (windowOf->carousel)
                    return Fails(Rule::Reach, "beyond the reach of the carousel of " + AuditPath(windowOf->holder) + ": no move brings it (" +
                                                  Where(whole) + ") into the window of " + name);
                return Fails(Rule::Reach, "beyond its list's reach: no scrolling brings it (" + Where(whole) + ") into the viewport of " + name);
            }
        visible = Intersect(visible, m.rect);
    }
    if (!step.painted) return Fails(Rule::Masked, "culled by a rectangle mask");
    // Off the screen: scrolled out if some scroller brings it in along its axis.
    auto offAcross = [&](const Scroller* sc) {
        bool across = false;
        for (int axis = 0; axis < 2; ++axis)
            if (Apart(visible, screen, axis) && (!sc || !sc->along[axis])) across = true;
        return across;
    };
    const bool off = Apart(visible, screen, 0) || Apart(visible, screen, 1);
    if (off) {
        for (const Scroller& sc : scrollers)
            if (!offAcross(&sc) && Reachable(sc, whole, screen)) {
                scrolledOut = true;
                return std::nullopt;
            }
        const std::string at = " (" + Where(visible) + "; the screen is " + Size(screen) + ")";
        if (scroller && !offAcross(scroller)) {
            const std::string of = scroller->carousel ? "the carousel of " : "the list ";
            return Fails(Rule::Reach, "off screen, beyond the reach of " + of + AuditPath(scroller->holder) + at);
        }
        return Fails(Rule::OffScreen, "off screen" + at);
    }
    if (text)
        for (int axis = 0; axis < 2; ++axis) {
            if (scroller && scroller->along[axis]) continue;
            for (const Rect& r : pieces)
                if (!Within(Intersect(r, visible), screen, axis, kTol.cutSlack) && !Empty(Intersect(r, visible)))
                    return Fails(Rule::EdgeCut, "cut at the screen's edge");
        }
    return std::nullopt;
}

Judged Audit::EdgeCutOfBox(const Rect& drawn, const std::vector<Scroller>& scrollers) const {
    const Rect& screen = mScreen.screen();
    for (int axis = 0; axis < 2; ++axis) {
        // Content a scroller moves along the axis runs off the screen to be scrolled in.
        bool moved = false;
        for (const Scroller& s : scrollers) moved |= s.along[axis];
        if (moved) continue;
        const float lo = Lo(drawn, axis), hi = Hi(drawn, axis), size = Extent(screen, axis), extent = Extent(drawn, axis);
        // What spans the screen (a backdrop, a bar from edge to edge) or is larger than it runs
        // off by its design.
        if ((lo < 0 && hi > size) || extent >= size) continue;
        const float before = -lo, after = hi - size;
        const float beyond = std::max(before, after);
        if (beyond <= std::max(kTol.edgeCutShare * extent, kTol.edgeCutDp * mScreen.dp())) continue;
        const char* edge = axis == 0 ? (before > after ? "left" : "right") : (before > after ? "bottom" : "top");
        return Fails(Rule::EdgeCut, "cut by the screen's " + std::string(edge) + " edge: " + Pixels(beyond) + " of its " + Pixels(extent) +
                                        " pixels beyond it (" + Where(drawn) + ")");
    }
    return std::nullopt;
}

Judged Audit::EdgeCut(const Part& part, const std::vector<Rect>& pieces) const {
    Bounds hull;
    for (const Rect& r : pieces) hull.Add(r);
    // What its masks leave of it: a list's viewport within the screen keeps it off the edge (the
    // camera's viewport, the screen's own, is the edge judged).
    Rect shown = hull.rect();
    for (const CanvasDrawing::MaskClip& m : part.step->masks) shown = Intersect(shown, m.rect);
    if (Empty(shown)) return std::nullopt;
    return EdgeCutOfBox(shown, part.scrollers);
}

namespace {

// The object whose scale flips a part, nearest first.
const GameObject* FlippedBy(const Transform* t) {
    for (; t; t = t->parent())
        if (t->localScale().x < 0 || t->localScale().y < 0) return t->gameObject();
    return nullptr;
}

}  // namespace

Judged Audit::Distorted(const Part& part) const {
    const Transform* t = part.graphic->transform();
    const Camera* camera = part.step->camera;
    const Vector2 o = CanvasDrawing::ToScreen(camera, t->TransformPoint(Vector3{0, 0, 0}));
    const Vector2 x = CanvasDrawing::ToScreen(camera, t->TransformPoint(Vector3{1, 0, 0}));
    const Vector2 y = CanvasDrawing::ToScreen(camera, t->TransformPoint(Vector3{0, 1, 0}));
    const Vector2 ex{x.x - o.x, x.y - o.y}, ey{y.x - o.x, y.y - o.y};
    const float lx = std::hypot(ex.x, ex.y), ly = std::hypot(ey.x, ey.y);
    if (lx < 1e-6f || ly < 1e-6f) return std::nullopt;
    const float det = ex.x * ey.y - ex.y * ey.x;
    // A picture its view mirrors by design (declared), or one laid on it, is judged as drawn the
    // right way round; a text never is.
    bool mirrored = false;
    if (det < 0 && part.text == nullptr)
        for (const Transform* s = t; s && !mirrored; s = s->parent())
            mirrored = DrawAudit::DeclaredFor(s->gameObject(), DrawAudit::Declared::Kind::Mirrored) != nullptr;
    if (det < 0 && !mirrored) {
        const GameObject* by = FlippedBy(t);
        return Fails(Rule::Distorted, "mirrored" + (by ? " by the negative scale of " + AuditPath(by) : std::string()));
    }
    const float degrees = std::atan2(mirrored ? -ex.y : ex.y, mirrored ? -ex.x : ex.x) * 180.0f / 3.14159265f;
    if (std::fabs(degrees) > kTol.turnDegrees) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "turned by %.0f degrees", static_cast<double>(degrees));
        return Fails(Rule::Distorted, buf);
    }
    const float ratio = ly / lx;
    if (ratio > kTol.squash || ratio < 1 / kTol.squash) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s: its height drawn at %.2f of its width's scale", ratio < 1 ? "squashed" : "stretched",
                      static_cast<double>(ratio));
        return Fails(Rule::Distorted, buf);
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ how the views stack

std::optional<size_t> Audit::DimOf(int root) {
    if (auto it = mDims.find(root); it != mDims.end()) return it->second;
    std::optional<size_t>& dim = mDims[root];
    // The first graphic of the view, in its order, that draws anything.
    for (const Graphic* g : mRoots[static_cast<size_t>(root)]->GetComponentsInChildren<Graphic>()) {
        size_t k = 0;
        const Step* s = g->isActiveAndEnabled() ? mScreen.StepOf(g, &k) : nullptr;
        if (!s || !s->painted || s->isText || s->triangles.empty() || ColourOf(*s).a <= kTol.seen) continue;
        const Rect on = Intersect(mScreen.drawn(k).bounds.rect(), mScreen.screen());
        const Rect& screen = mScreen.screen();
        if (on.width >= kTol.backdropShare * screen.width && on.height >= kTol.backdropShare * screen.height &&
            mScreen.AlphaOf(k, Middle(on)) < kTol.opaque)
            dim = k;
        break;
    }
    return dim;
}

bool Audit::PopUp(int root) {
    // Over another view of the stack.
    if (!Stacked(root) || static_cast<size_t>(root) + 1 >= mStacked) return false;
    if (DimOf(root)) return true;
    Bounds panel;
    for (size_t k = 0; k < mScreen.steps().size(); ++k) {
        const Step& s = mScreen.steps()[k];
        if (mScreen.drawn(k).root != root || s.kind != Step::Kind::Graphic || !s.painted) continue;
        const Rect on = Intersect(mScreen.drawn(k).bounds.rect(), mScreen.screen());
        if (!Empty(on)) panel.Add(on);
    }
    if (!panel.valid()) return false;
    const Rect r = panel.rect();
    const Rect& screen = mScreen.screen();
    return r.width < kTol.backdropShare * screen.width || r.height < kTol.backdropShare * screen.height;
}

namespace {

// Whether two steps both draw at some point of where their boxes meet (a grid of 5 x 5 over it).
bool DrawnOverEachOther(DrawnScreen& screen, size_t a, size_t b) {
    const Rect both = Intersect(Intersect(screen.drawn(a).bounds.rect(), screen.drawn(b).bounds.rect()), screen.screen());
    if (Empty(both)) return false;
    for (int iy = 0; iy < 5; ++iy)
        for (int ix = 0; ix < 5; ++ix) {
            const Vector2 p{both.x + both.width * (static_cast<float>(ix) + 0.5f) / 5, both.y + both.height * (static_cast<float>(iy) + 0.5f) / 5};
            if (screen.AlphaOf(a, p) > kTol.seen && screen.AlphaOf(b, p) > kTol.seen) return true;
        }
    return false;
}

}  // namespace

// A pop-up's panel lies above its own dim; and no view opened over another is drawn beneath it:
// nothing of the views under it is drawn after what it draws, where both draw.
void Audit::CheckStacking(int root) {
    const std::vector<Step>& steps = mScreen.steps();
    std::vector<size_t> own;
    for (size_t k = 0; k < steps.size(); ++k)
        if (mScreen.drawn(k).root == root && steps[k].kind == Step::Kind::Graphic && steps[k].painted) own.push_back(k);
    if (own.empty()) return;
    if (const std::optional<size_t> dim = PopUp(root) ? DimOf(root) : std::nullopt) {
        const Transform* dimObject = steps[*dim].graphic->transform();
        for (size_t k : own) {
            if (k >= *dim) break;
            if (IsUnder(steps[k].graphic->transform(), dimObject) || !DrawnOverEachOther(mScreen, k, *dim)) continue;
            Fault(steps[k].graphic->gameObject(), root, "panel",
                  *Fails(Rule::Beneath, "drawn beneath its own view's dim " + AuditPath(steps[*dim].graphic->gameObject()) + ", which lies over it"));
            return;
        }
    }
    for (size_t k = own.front() + 1; k < steps.size(); ++k) {
        const int under = mScreen.drawn(k).root;
        if (under <= root || !Stacked(under) || steps[k].kind != Step::Kind::Graphic || !steps[k].painted) continue;
        for (size_t v : own) {
            if (v >= k) break;
            if (!DrawnOverEachOther(mScreen, v, k)) continue;
            Fault(steps[v].graphic->gameObject(), root, "view",
                  *Fails(Rule::Beneath, "drawn beneath " + mScreen.NameOf(k) + ", of the view " + mRoots[static_cast<size_t>(under)]->name() +
                                            " it was opened over"));
            return;
        }
    }
}

}  // namespace engine::audit
