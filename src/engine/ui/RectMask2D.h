#pragma once
// A rectangular mask without a graphic: the graphics below its object are seen, and hit by
// pointers, only inside its rectangle less the padding (left, bottom, right, top).
#include "engine/base/Math.h"
#include "engine/base/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectMask2D() = default;

    Vector4 padding() const { return mPadding; }
    void SetPadding(Vector4 value) { mPadding = value; }
    RectTransform* rectTransform() const;
    // The visible rectangle, in the mask's own space.
    Rect clipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    friend struct BuiltinComponents;
    Vector4 mPadding;
};

}  // namespace engine
