/*
 * Computes and applies the layout of children in a line, for both directions with one pair of
 * methods. CalcAlongAxis adds up what the children ask for on an axis and hands the totals to the
 * base class; SetChildrenAlongAxis later reads totals for that axis to share out the real size, so
 * it has to run second. Both take each child's figures from GetChildSizes and ChildScale, which
 * keeps the measured and the applied sizes in agreement. Each axis is either along the line, where
 * sizes add up, or across it, where the largest child counts.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/base/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Defines a setter that dirties the layout only when the value really changes, so repeated calls
// with the same value cost no rebuild.
#define QVN_LAYOUT_SETTER(Name, member, Type) \
    void HorizontalOrVerticalLayoutGroup::Name(Type value) { \
        if (member == value) return; \
        member = value; \
        SetDirty(); \
    }
QVN_LAYOUT_SETTER(SetSpacing, mSpacing, float)
QVN_LAYOUT_SETTER(SetChildForceExpandWidth, mForceExpandWidth, bool)
QVN_LAYOUT_SETTER(SetChildForceExpandHeight, mForceExpandHeight, bool)
QVN_LAYOUT_SETTER(SetChildControlWidth, mControlWidth, bool)
QVN_LAYOUT_SETTER(SetChildControlHeight, mControlHeight, bool)
QVN_LAYOUT_SETTER(SetChildScaleWidth, mScaleWidth, bool)
QVN_LAYOUT_SETTER(SetChildScaleHeight, mScaleHeight, bool)
QVN_LAYOUT_SETTER(SetReverseArrangement, mReverse, bool)
#undef QVN_LAYOUT_SETTER

float HorizontalOrVerticalLayoutGroup::ChildScale(RectTransform* child, int axis) const {
    // A scale of 1 leaves the sums untouched, so callers can multiply without asking whether
    // scaling is on.
    bool useScale = axis == 0 ? mScaleWidth : mScaleHeight;
    if (!useScale) return 1;
    Vector3 s = child->localScale();
    return axis == 0 ? s.x : s.y;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                     float& min, float& preferred, float& flexible) const {
    // A child whose size the group does not control reports its present size as both minimum and
    // preferred, so its share can't shrink below that size.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This also applies to a child that is not controlled: its slot then grows with the spare room
    // while the child keeps its size and is aligned inside the slot.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    bool controlSize = axis == 0 ? mControlWidth : mControlHeight;
    bool forceExpand = axis == 0 ? mForceExpandWidth : mForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis is not the one the children follow: a column (isVertical) on axis 0, or a
    // row on axis 1.
    bool across = isVertical != (axis == 1);
    for (RectTransform* child : mRectChildren) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = ChildScale(child, axis);
        min *= scale;
        preferred *= scale;
        flexible *= scale;
        if (across) {
            // Across the line the children lie side by side, so the group needs only the largest
            // one plus the padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + mSpacing;
            totalPreferred += preferred + mSpacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, one more than there are between them. Without
    // children no gap was added, so none is taken off.
    if (!across && !mRectChildren.empty()) {
        totalMin -= mSpacing;
        totalPreferred -= mSpacing;
    }
    // A child may report a preferred size below its minimum; the preferred total must not be the
    // smaller, as the interpolation in SetChildrenAlongAxis divides by the difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool controlSize = axis == 0 ? mControlWidth : mControlHeight;
    bool forceExpand = axis == 0 ? mForceExpandWidth : mForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    int count = static_cast<int>(mRectChildren.size());
    // Reversing only changes the order in which places are given out; mRectChildren stays as it
    // is. With 3 children, place 0 goes to index 2.
    auto child = [&](int i) { return mRectChildren[static_cast<size_t>(mReverse ? count - 1 - i : i)]; };

    if (across) {
        float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* c = child(i);
            float min, preferred, flexible;
            GetChildSizes(c, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = ChildScale(c, axis);
            // With 80 inside the padding, a child of minimum 20 and preferred 50 gets 50, or the
            // full 80 when flexible. A minimum of 100 in a group of size 120 wins over the 80 and
            // runs past the padding.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(c, axis, start, required, scale);
            } else {
                // The child keeps its size and shifts within its slot: a child of 40 in a slot of
                // 100 with alignment 0.5 moves by 30.
                float offsetInCell = (required - c->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(c, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0;
    // Spare room goes to one of two uses: with no flexible child it shifts the whole block by the
    // alignment, otherwise it is shared by flexible size. The preferred total includes the
    // padding, which is taken out again for GetStartOffset.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far between minimum and preferred the children can go: totals of 100 and 200 in a size
    // of 150 give 0.5. Below the minimum it stays 0 and the children overflow. Equal totals are
    // skipped, as the division would be by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* c = child(i);
        float min, preferred, flexible;
        GetChildSizes(c, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = ChildScale(c, axis);
        // Two children preferring 100, with flexible sizes 1 and 2 and spacing 10, want 210; in a
        // size of 300 the multiplier is 90 / 3 = 30, so they get 130 and 160, and with the gap
        // fill the 300.
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(c, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - c->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(c, axis, pos + offsetInCell, scale);
        }
        // The step uses the scaled size, as the totals did, so the children end where
        // CalcAlongAxis reckoned.
        pos += childSize * scale + mSpacing;
    }
}

}  // namespace engine
