#pragma once
// Lays the children out in a grid of cells of cellSize, `spacing` apart, filling rows first
// (startAxis Horizontal) or columns first from the startCorner. The number of columns (or rows)
// is fixed by the constraint, or else as many as fit the rectangle's width (height). The block of
// cells is placed by the alignment; every child takes the cell's size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Corner startCorner() const { return mStartCorner; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return mStartAxis; }
    void SetStartAxis(Axis value);
    Vector2 cellSize() const { return mCellSize; }
    void SetCellSize(Vector2 value);
    Vector2 spacing() const { return mSpacing; }
    void SetSpacing(Vector2 value);
    Constraint constraint() const { return mConstraint; }
    void SetConstraint(Constraint value);
    // At least 1.
    int constraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    friend struct BuiltinComponents;
    void SetCellsAlongAxis(int axis);

    Corner mStartCorner = Corner::UpperLeft;
    Axis mStartAxis = Axis::Horizontal;
    Vector2 mCellSize{100, 100};
    Vector2 mSpacing;
    Constraint mConstraint = Constraint::Flexible;
    int mConstraintCount = 2;
};

}  // namespace engine
