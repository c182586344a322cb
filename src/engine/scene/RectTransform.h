#pragma once
// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors (as
// fractions of the parent's size), a pivot (as a fraction of its own size), an anchored position
// (the pivot's offset from the anchor reference point) and a size delta (its size minus the
// anchors' span). With the anchors together the size is the size delta; with them apart the
// rectangle stretches with the parent. A parent that is not a RectTransform counts as a rectangle
// of size zero at its origin.
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() { mIsRect = true; }

    Vector2 anchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 v) { Resize(mAnchorMin, v); }
    Vector2 anchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 v) { Resize(mAnchorMax, v); }
    Vector2 pivot() const { return mPivot; }
    // The anchored position stays, so the rectangle moves around the pivot.
    void SetPivot(Vector2 v) { Resize(mPivot, v); }
    Vector2 anchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { mAnchoredPosition = v; }
    Vector3 anchoredPosition3D() const { return {mAnchoredPosition.x, mAnchoredPosition.y, mLocalPosition.z}; }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 v) { Resize(mSizeDelta, v); }
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in this transform's own local space: (-pivot × size, size).
    Rect rect() const;
    // Makes the size along one axis `size`, keeping the anchors (the size delta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends of one axis to one parent edge and places the rectangle `inset` from it,
    // `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners of rect() in local, then world space: lower left, upper left, upper right, lower right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // The parent's rectangle (zero when the parent is not a RectTransform) and the point, in the
    // parent's space, from which the anchored position is measured.
    Rect parentRect() const;
    Vector2 anchorReference() const;

private:
    // Sets a value that decides the rectangle's size or pivot; the UI hears of a change.
    void Resize(Vector2& field, Vector2 value);
    void Changed();

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition;
    Vector2 mSizeDelta{100, 100};
};

}  // namespace engine
