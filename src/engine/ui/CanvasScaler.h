#pragma once
// Sets the scale factor of the root canvas on its object, so that the layout keeps its size
// across screens: a fixed factor (ConstantPixelSize), a factor from the screen against a
// reference resolution (ScaleWithScreenSize: matchWidthOrHeight 0 follows the width, 1 the height,
// between them a blend in logarithmic space; Expand takes the smaller ratio, Shrink the larger),
// or a factor from the screen's density (ConstantPhysicalSize, with a headless density of 96 dpi).
// It acts when enabled and at every end of frame.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return mScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { mScaleMode = mode; }
    float scaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float value) { mScaleFactor = value; }
    Vector2 referenceResolution() const { return mReferenceResolution; }
    void SetReferenceResolution(Vector2 value) { mReferenceResolution = value; }
    ScreenMatchMode screenMatchMode() const { return mMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { mMatchMode = mode; }
    float matchWidthOrHeight() const { return mMatch; }
    void SetMatchWidthOrHeight(float value);
    float referencePixelsPerUnit() const { return mReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { mReferencePixelsPerUnit = value; }

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas (a root canvas that is not in world space).
    void Handle();

protected:
    void OnEnable() override;

private:
    friend struct BuiltinComponents;
    ScaleMode mScaleMode = ScaleMode::ConstantPixelSize;
    float mScaleFactor = 1;
    Vector2 mReferenceResolution{800, 600};
    ScreenMatchMode mMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float mMatch = 0;
    float mReferencePixelsPerUnit = 100;
};

}  // namespace engine
