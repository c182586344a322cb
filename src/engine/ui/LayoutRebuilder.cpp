/*
 * Queues the roots of changed layouts and rebuilds them together, or rebuilds one at once on
 * request. Marking climbs from a rectangle to the topmost group in an unbroken line and queues
 * that. A rebuild collects sizes from the leaves up and applies them from the root down, once for
 * each axis. The queue and the rebuilding flag are shared by all callers, without locking.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// Queued roots are held by Ref and tested before use, because an object may be gone by the time
// its turn comes.
struct RebuildState {
    std::vector<Ref<RectTransform>> queue;
    bool rebuilding = false;
};

RebuildState& Rebuilds() {
    static RebuildState s;
    return s;
}

// Behaviours must be enabled as well as active; other components need only an active object.
bool LayoutRebuilderEnabled(const Component* c) {
    if (!c->IsAlive()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject() && c->gameObject()->activeInHierarchy();
}

template <class I>
std::vector<I*> Active(const RectTransform* rect) {
    std::vector<I*> out;
    if (!rect || !rect->gameObject()) return out;
    for (const auto& c : rect->gameObject()->components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && LayoutRebuilderEnabled(c.get())) out.push_back(i);
    return out;
}

bool HasGroup(const RectTransform* rect) { return !Active<ILayoutGroup>(rect).empty(); }

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) ++d;
    return d;
}

void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    auto elements = Active<ILayoutElement>(rect);
    if (elements.empty() && !HasGroup(rect)) return;  // its subtree has layout roots of its own
    // Children go first, so a group can add up sizes they have just calculated.
    for (Transform* child : rect->children()) Calculate(child->asRect(), horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    auto controllers = Active<ILayoutController>(rect);
    if (controllers.empty()) return;
    auto apply = [horizontal](ILayoutController* c) {
        if (horizontal) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    };
    // The object's own size first, then its children's places.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    // Walks a copy, so a controller that changes the child list while it is applied does not upset
    // the loop.
    std::vector<Transform*> children = rect->children();
    for (Transform* child : children) Control(child->asRect(), horizontal);
}

void Rebuild(RectTransform* root) {
    RebuildState& s = Rebuilds();
    // The old value is put back at the end, so a rebuild started inside another does not clear the
    // flag too early.
    bool was = s.rebuilding;
    s.rebuilding = true;
    Calculate(root, true);
    Control(root, true);
    // Vertical sizes are asked for only after widths are applied, since a height may depend on the
    // width.
    Calculate(root, false);
    Control(root, false);
    s.rebuilding = was;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!IsAlive(layoutRoot)) return;
    Rebuild(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    RebuildState& s = Rebuilds();
    // Controllers move rectangles while rebuilding; marks made then are ignored, or each rebuild
    // would queue another.
    if (s.rebuilding || !IsAlive(rect) || rect->gameObject()->isTemplate()) return;
    RectTransform* root = rect;
    for (;;) {
        Transform* p = root->parent();
        RectTransform* pr = p ? p->asRect() : nullptr;
        // If A and B are groups and C lies in B within A, marking C gives root A. If B has no
        // active group, the climb stops at C.
        if (!pr || !HasGroup(pr)) break;
        root = pr;
    }
    // With no group above and no controller of its own, the rectangle has nothing to lay it out.
    if (root == rect && Active<ILayoutController>(rect).empty()) return;
    for (const Ref<RectTransform>& q : s.queue)
        if (q.get() == root) return;
    s.queue.emplace_back(root);
}

void LayoutRebuilder::RebuildQueued() {
    RebuildState& s = Rebuilds();
    if (s.queue.empty()) return;
    std::vector<Ref<RectTransform>> queue;
    queue.swap(s.queue);
    // Outer roots come first, so inner ones start from the sizes those set. Equal depths keep
    // their queue order.
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        int da = a ? Depth(a.get()) : 0, db = b ? Depth(b.get()) : 0;
        return da < db;
    });
    for (const Ref<RectTransform>& r : queue)
        if (r && r->gameObject()->activeInHierarchy()) Rebuild(r.get());
}

void LayoutRebuilder::Reset() {
    Rebuilds().queue.clear();
    Rebuilds().rebuilding = false;
}

int LayoutRebuilder::queuedCount() { return static_cast<int>(Rebuilds().queue.size()); }

namespace {
// Negative values are skipped without raising `best`, so a lower priority can still answer. With
// 80 at priority 0, a priority 1 element giving -1 leaves 80, while one giving 50 wins. Within one
// priority the larger value counts.
float Property(const RectTransform* rect, const std::function<float(const ILayoutElement*)>& get, float fallback) {
    float value = fallback;
    int best = -1 << 30;
    for (ILayoutElement* e : Active<ILayoutElement>(rect)) {
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = get(e);
        if (v < 0) continue;
        if (priority > best) {
            best = priority;
            value = v;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Property(rect, [axis](const ILayoutElement* e) { return axis == 0 ? e->minWidth() : e->minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = Property(
        rect, [axis](const ILayoutElement* e) { return axis == 0 ? e->preferredWidth() : e->preferredHeight(); }, 0);
    // The preferred size never falls below the minimum: 60 preferred with a minimum of 100 gives
    // 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, [axis](const ILayoutElement* e) { return axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); }, 0);
}

}  // namespace engine
