/*
 * Sizes and places the children in equal cells through four passes: the two Calculate methods
 * report the room the grid wants, then the two SetLayout methods apply it. The horizontal passes
 * must run before the vertical ones, because the row count of a flexible grid follows from the
 * width the rectangle already has. The horizontal apply pass only sizes the children; the vertical
 * one works out columns and rows and places each child on both axes. The setters compare first, so
 * setting an unchanged value does not dirty the layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/scene/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner value) {
    if (mStartCorner == value) return;
    mStartCorner = value;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis value) {
    if (mStartAxis == value) return;
    mStartAxis = value;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 value) {
    if (mCellSize == value) return;
    mCellSize = value;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 value) {
    if (mSpacing == value) return;
    mSpacing = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    if (mConstraint == value) return;
    mConstraint = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int value) {
    // The layout passes divide the number of children by this count, so zero must not get in.
    // Clamping before the comparison means that passing 0 while the count is 1 changes nothing.
    value = std::max(1, value);
    if (mConstraintCount == value) return;
    mConstraintCount = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(mRectChildren.size());
    int minColumns = 0, preferredColumns = 0;
    if (mConstraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = mConstraintCount;
    } else if (mConstraint == Constraint::FixedRowCount) {
        // Enough columns to hold the children in the fixed rows: 7 children in 3 rows give
        // ceil(2.332) = 3. Taking off 0.001 keeps a quotient a hair above a whole number from
        // adding an empty column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(mConstraintCount) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // give ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with a gap after it, then the last gap is taken off: 3 cells of 100
    // with spacing 10 give 330 - 10 = 320, plus the padding.
    SetLayoutInputForAxis(pad + (mCellSize.x + mSpacing.x) * minColumns - mSpacing.x,
                          pad + (mCellSize.x + mSpacing.x) * preferredColumns - mSpacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(mRectChildren.size());
    int minRows = 0;
    if (mConstraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(mConstraintCount) - 0.001f));
    } else if (mConstraint == Constraint::FixedRowCount) {
        minRows = mConstraintCount;
    } else {
        float width = rectTransform() ? rectTransform()->rect().width : 0;
        // The spacing is added to the width because the last cell needs no gap after it: width 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps
        // rounding from losing a column that fits exactly.
        int cellsX = std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + mSpacing.x + 0.001f) /
                                                             (mCellSize.x + mSpacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellsX)));
    }
    // The row count is settled by now, so minimum and preferred height are the same.
    float space = padding().vertical() + (mCellSize.y + mSpacing.y) * minRows - mSpacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(mRectChildren.size());
    if (axis == 0) {
        // Sizes only; the places follow on the vertical pass, once both axes are known.
        for (RectTransform* r : mRectChildren) {
            // Both anchors sit on the parent's top left corner, so the size delta is the child's
            // whole size and does not vary with the parent.
            r->SetAnchorMin({0, 1});
            r->SetAnchorMax({0, 1});
            r->SetSizeDelta(mCellSize);
        }
        return;
    }
    RectTransform* self = rectTransform();
    if (!self || count == 0) return;
    float width = self->rect().size().x, height = self->rect().size().y;
    int cellsX = 1, cellsY = 1;
    if (mConstraint == Constraint::FixedColumnCount) {
        cellsX = mConstraintCount;
        // Division rounded up in integers: 7 children in 3 columns give 2 + 1 = 3 rows. When the
        // children fit in one row, cellsY stays 1.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (mConstraint == Constraint::FixedRowCount) {
        cellsY = mConstraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // When a cell and its gap take no room, no finite number fills the width; INT_MAX stands
        // for unlimited and avoids a division by zero. The clamps below bring it down to what the
        // children need.
        cellsX = mCellSize.x + mSpacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + mSpacing.x + 0.001f) /
                                                               (mCellSize.x + mSpacing.x))));
        cellsY = mCellSize.y + mSpacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - padding().vertical() + mSpacing.y + 0.001f) /
                                                               (mCellSize.y + mSpacing.y))));
    }
    // The corner's number holds two flags: odd values are on the right, values from 2 up are at
    // the bottom. LowerRight = 3 gives 1 and 1.
    int cornerX = static_cast<int>(mStartCorner) % 2;
    int cornerY = static_cast<int>(mStartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (mStartAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The block covers only the cells in use, so the alignment acts on what is seen: 2
        // children where 5 columns fit make a block 2 columns wide, not 5.
        actualX = Mathf::Clamp(cellsX, 1, count);
        actualY = Mathf::Clamp(cellsY, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, count);
        actualX = Mathf::Clamp(cellsX, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMainAxis))));
    }
    Vector2 required{actualX * mCellSize.x + (actualX - 1) * mSpacing.x, actualY * mCellSize.y + (actualY - 1) * mSpacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (mStartAxis == Axis::Horizontal) {
            // With 3 cells per row, child 5 lands in column 2 of row 1, both counted from 0.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the used block: in 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* r = mRectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(r, 0, start.x + (mCellSize.x + mSpacing.x) * x, mCellSize.x);
        SetChildAlongAxis(r, 1, start.y + (mCellSize.y + mSpacing.y) * y, mCellSize.y);
    }
}

}  // namespace engine
