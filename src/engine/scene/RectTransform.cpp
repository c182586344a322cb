/*
 * Derives a UI rectangle from its anchors, pivot, size delta and parent, and turns offsets, insets
 * and sizes back into those fields. Nothing derived is stored: rect() asks the parent for its own
 * rectangle, climbing until a parent is not a RectTransform. Changes to size, anchors or pivot
 * reach the UI through Changed(), but a change of the anchored position alone does not.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/UIHooks.h"

namespace engine {

void RectTransform::Resize(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Changed();
}

void RectTransform::Changed() { ui_hooks::RectChanged(this); }

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    mAnchoredPosition = v.xy();
    mLocalPosition.z = v.z;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = mParent ? mParent->asRect() : nullptr;
    return p ? p->rect() : Rect{};
}

// With a parent spanning x -100 to 100, anchors at 0.25 and 0.75 and pivot 0, the reference is
// -100 + 200 * 0.25 = -50.
Vector2 RectTransform::anchorReference() const {
    Rect pr = parentRect();
    // The reference point lies between the anchors as the pivot lies within the rectangle.
    Vector2 ref = mAnchorMin + (mAnchorMax - mAnchorMin).Scale(mPivot);
    return pr.min() + pr.size().Scale(ref);
}

// A parent 200 wide, anchors 0 and 1 and a size delta of -20 give a width of 180; pivot 0.5 then
// puts the left side at -90.
Rect RectTransform::rect() const {
    Vector2 size = parentRect().size().Scale(mAnchorMax - mAnchorMin) + mSizeDelta;
    Vector2 min = -size.Scale(mPivot);
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const { return mAnchoredPosition - mSizeDelta.Scale(mPivot); }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, going from -50 to -30 makes the size 80 and the position 10, so offsetMax stays
// 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    mSizeDelta -= offset;
    mAnchoredPosition += offset.Scale(Vector2::one() - mPivot);
    if (!(offset == Vector2())) Changed();
}

Vector2 RectTransform::offsetMax() const { return mAnchoredPosition + mSizeDelta.Scale(Vector2::one() - mPivot); }

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    mSizeDelta += offset;
    mAnchoredPosition += offset.Scale(mPivot);
    if (!(offset == Vector2())) Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 v = mSizeDelta;
    v[i] = size - parentRect().size()[i] * (mAnchorMax[i] - mAnchorMin[i]);
    Resize(mSizeDelta, v);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.0f : 0.0f;
    // Compared before the fields are overwritten; a new inset alone only moves the rectangle and
    // is not reported.
    bool changed = mAnchorMin[i] != anchor || mAnchorMax[i] != anchor || mSizeDelta[i] != size;
    mAnchorMin[i] = anchor;
    mAnchorMax[i] = anchor;
    mSizeDelta[i] = size;
    // For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, measured back from
    // the parent's right side.
    mAnchoredPosition[i] = far ? -inset - size * (1 - mPivot[i]) : inset + size * mPivot[i];
    if (changed) Changed();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

}  // namespace engine
