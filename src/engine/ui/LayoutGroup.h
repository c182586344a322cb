#pragma once
// Base of the layout groups: places the object's laid-out children (active, with a rect
// transform, not ignoring the layout) inside its rectangle less the padding, aligned by
// childAlignment. As a layout element it gives the sizes its children need.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return mPadding; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return mChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return mTotalMin.x; }
    float preferredWidth() const override { return mTotalPreferred.x; }
    float flexibleWidth() const override { return mTotalFlexible.x; }
    float minHeight() const override { return mTotalMin.y; }
    float preferredHeight() const override { return mTotalPreferred.y; }
    float flexibleHeight() const override { return mTotalFlexible.y; }
    int layoutPriority() const override { return 0; }

    // The children laid out by the last calculation.
    const std::vector<RectTransform*>& rectChildren() const { return mRectChildren; }

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    // Asks for a rebuild of the layout around this group.
    void SetDirty();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return mTotalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return mTotalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return mTotalFlexible[axis]; }
    // Where a block of that size (padding not included) starts along the axis, from the left or
    // the top, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the left (axis 0) or top (axis 1) edge at `pos`, with the given size or
    // its own, times its scale when scaled sizes are used.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

    std::vector<RectTransform*> mRectChildren;

private:
    friend struct BuiltinComponents;
    RectOffset mPadding;
    TextAnchor mChildAlignment = TextAnchor::UpperLeft;
    Vector2 mTotalMin, mTotalPreferred, mTotalFlexible;
};

}  // namespace engine
