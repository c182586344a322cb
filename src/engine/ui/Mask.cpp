/*
 * Tells whether a mask is in force and whether a pointer may pass it; the graphic and the
 * rectangle are looked up on each call, so a swapped graphic needs no notice.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }
RectTransform* Mask::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A mask that is switched off, or has no rectangle, turns no pointer away.
    if (!isActiveAndEnabled()) return true;
    RectTransform* r = rectTransform();
    return !r || RectTransformUtility::RectangleContainsScreenPoint(r, screenPoint, eventCamera);
}

}  // namespace engine
