/*
 * Gathers the children to be laid out and gives derived groups the arithmetic to place them. The
 * horizontal calculation refills mRectChildren, so it must run before anything that reads the
 * list. Changes to the settings mark the layout for a rebuild instead of moving children at once.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset padding) {
    if (mPadding == padding) return;
    mPadding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (mChildAlignment == alignment) return;
    mChildAlignment = alignment;
    SetDirty();
}

RectTransform* LayoutGroup::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

void LayoutGroup::SetDirty() {
    if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(r);
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() {
    // Marked from the parent: this group no longer joins the line of groups above.
    if (RectTransform* r = rectTransform()) {
        // Both marks may climb to the same root, which the queue holds only once.
        LayoutRebuilder::MarkLayoutForRebuild(r);
        if (Transform* p = r->parent())
            if (RectTransform* pr = p->asRect()) LayoutRebuilder::MarkLayoutForRebuild(pr);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the early return, so a group without a rect transform ends up with no
    // children.
    mRectChildren.clear();
    RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* child : self->children()) {
        RectTransform* r = child->asRect();
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (const auto& c : r->gameObject()->components()) {
            auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get());
            if (!ig || !c->IsAlive()) continue;
            // A disabled behaviour has no say; one enabled ignorer is enough to leave the child
            // out.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (ig->ignoreLayout()) ignored = true;
        }
        if (!ignored) mRectChildren.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    mTotalMin[axis] = totalMin;
    mTotalPreferred[axis] = totalPreferred;
    mTotalFlexible[axis] = totalFlexible;
}

// Reads the anchor as a cell in rows of three: value 5 is column 2, row 1, giving 1.0 across and
// 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(mChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With width 200, padding 10 on both sides and a block of 100, the surplus is 80, so centring
// starts at 10 + 40 = 50. A block too large makes the surplus negative and, unless aligned to the
// start, begins before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* self = rectTransform();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? mPadding.horizontal() : mPadding.vertical());
    float available = self ? self->rect().size()[axis] : 0;
    float surplus = available - required;
    return (axis == 0 ? mPadding.left : mPadding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    SetChildAlongAxisWithScale(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    // The scaled size is what takes room; the rectangle keeps its own size.
    auto edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    // This call fixes the anchors and size; its inset of 0 is replaced below, where the scale is
    // taken into account.
    rect->SetInsetAndSizeFromParentEdge(edge, 0, size);
    Vector2 a = rect->anchoredPosition();
    float pivot = rect->pivot()[axis];
    // The position is that of the pivot, and y grows upwards, hence the minus signs. With pos 10,
    // size 40, pivot 0.5 and scale 2, x is 50 and y is -50.
    a[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
    rect->SetAnchoredPosition(a);
}

}  // namespace engine
