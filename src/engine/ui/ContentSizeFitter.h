#pragma once
// Sizes its own rectangle (keeping the anchors) to the minimum or preferred size of the layout
// elements on its object, along each axis where it is asked to.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return mHorizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return mVertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BuiltinComponents;
    void Fit(int axis);
    void SetDirty();
    FitMode mHorizontal = FitMode::Unconstrained;
    FitMode mVertical = FitMode::Unconstrained;
};

}  // namespace engine
