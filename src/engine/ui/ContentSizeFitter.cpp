/*
 * Applies the layout sizes of its own object to its rectangle, one axis per call. Changing a mode,
 * enabling or disabling only queues a layout rebuild; the size itself changes when
 * SetLayoutHorizontal and SetLayoutVertical run.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mHorizontal == mode) return;
    mHorizontal = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mVertical == mode) return;
    mVertical = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? mHorizontal : mVertical;
    RectTransform* r = gameObject()->rectTransform();
    // An unconstrained axis is left untouched, so it keeps whatever size it had, including one
    // fitted before the mode changed.
    if (!r || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
    r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (!gameObject()) return;
    if (RectTransform* r = gameObject()->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(r);
}

void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { SetDirty(); }

}  // namespace engine
