/*
 * Carries a screen point to a UI rectangle in steps: a ray, its meeting point with the rectangle's
 * plane, that point in local space, then the containment test. A failure at one step is passed up
 * as false, so callers must check the result before using the point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screenPoint) {
    if (cam) return cam->ScreenPointToRay(screenPoint);
    return {{screenPoint.x, screenPoint.y, -100}, Vector3::forward()};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    if (!rect) return false;
    Ray ray = ScreenPointToRay(cam, screenPoint);
    // The normal's sign cancels in the division below, so a rectangle turned away from the ray is
    // met as well.
    Vector3 normal = rect->rotation() * Vector3::back();
    Vector3 origin = rect->position();
    float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    // With no camera and an unrotated rectangle at z = 0, this is -100 / -1 = 100 units along the
    // ray.
    float distance = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (distance < 0) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    // A rectangle scaled to nothing has no point under the screen's: a touch passes it by.
    if (!rect) return false;
    // The lossy scale includes the ancestors', so a parent scaled to zero on x or y also rules the
    // rectangle out.
    const Vector3 scale = rect->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    localPoint = rect->InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (!cam) return worldPoint.xy();
    return cam->WorldToScreenPoint(worldPoint).xy();
}

}  // namespace engine
