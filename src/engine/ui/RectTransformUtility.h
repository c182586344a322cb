#pragma once
// Screen points and UI rectangles. A camera of nullptr stands for a canvas drawn straight onto
// the screen, where world units are screen pixels.
#include "engine/base/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The ray through a screen point: from the camera, or (no camera) along +z from z = -100.
    static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
    // Where that ray meets the rectangle's plane, in world space, then in the rectangle's local
    // space. False (and the output untouched) when the ray runs along the plane or away from it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    // Whether the screen point falls within rect() of the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
};

}  // namespace engine
