#pragma once
// A mask: the graphics below its object are seen, and hit by pointers, only inside the mask's
// graphic (its rectangle). showMaskGraphic off keeps the mask's own graphic unseen.
#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class Graphic;
class RectTransform;

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    Mask() = default;

    bool showMaskGraphic() const { return mShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { mShowMaskGraphic = value; }
    // The graphic on the same object (the shape of the mask).
    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // Enabled, on an active object, with an enabled graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    friend struct BuiltinComponents;
    bool mShowMaskGraphic = true;
};

}  // namespace engine
