#pragma once
// Lays the children out in a row (horizontal) or a column (vertical), `spacing` apart. Along the
// row, each child gets its preferred size when there is room for it (between the minimum and the
// preferred size when there is less), and the room left over goes to the children by their
// flexible sizes (with childForceExpand, every child's flexible size is at least 1); with no
// flexible child the block is placed by the alignment. Across the row, a child fills the room
// when it is flexible, else takes its preferred size within it, placed by the alignment. With
// childControlWidth / Height off, a child keeps its own size along that axis and the group only
// places it; with childScaleWidth / Height, its scale counts in the room it takes.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return mSpacing; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return mForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return mForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return mControlWidth; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return mControlHeight; }
    void SetChildControlHeight(bool value);
    bool childScaleWidth() const { return mScaleWidth; }
    void SetChildScaleWidth(bool value);
    bool childScaleHeight() const { return mScaleHeight; }
    void SetChildScaleHeight(bool value);
    bool reverseArrangement() const { return mReverse; }
    void SetReverseArrangement(bool value);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    friend struct BuiltinComponents;
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float ChildScale(RectTransform* child, int axis) const;

    float mSpacing = 0;
    bool mForceExpandWidth = true;
    bool mForceExpandHeight = true;
    bool mControlWidth = true;
    bool mControlHeight = true;
    bool mScaleWidth = false;
    bool mScaleHeight = false;
    bool mReverse = false;
};

}  // namespace engine
