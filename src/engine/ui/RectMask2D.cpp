/*
 * Cuts a rectangle down by its padding and lets pointers through only inside what is left, testing
 * in the mask's own space so that rotation and scale are allowed for.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Rect RectMask2D::clipRect() const {
    RectTransform* r = rectTransform();
    if (!r) return {};
    Rect rect = r->rect();
    // Width loses both side paddings: 100 wide with left 10 and right 20 starts 10 further in and
    // is 70 wide.
    return {rect.x + mPadding.x, rect.y + mPadding.y, rect.width - mPadding.x - mPadding.z,
            rect.height - mPadding.y - mPadding.w};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    RectTransform* r = rectTransform();
    if (!r) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(r, screenPoint, eventCamera, local)) return false;
    Rect clip = clipRect();
    // Points exactly on an edge count as inside.
    return local.x >= clip.xMin() && local.x <= clip.xMax() && local.y >= clip.yMin() && local.y <= clip.yMax();
}

}  // namespace engine
