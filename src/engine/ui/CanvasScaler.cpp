/*
 * Turns the chosen scale mode into one factor and hands it to the Canvas on the same object. The
 * setters only store their values; these reach the canvas when Handle next runs.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr float kHeadlessDpi = 96;
constexpr float kDefaultSpriteDpi = 96;
}  // namespace

void CanvasScaler::SetMatchWidthOrHeight(float value) { mMatch = std::clamp(value, 0.0f, 1.0f); }

float CanvasScaler::ComputeScaleFactor() const {
    switch (mScaleMode) {
        case ScaleMode::ConstantPixelSize: return mScaleFactor;
        case ScaleMode::ConstantPhysicalSize: return kHeadlessDpi / kDefaultSpriteDpi;
        case ScaleMode::ScaleWithScreenSize: {
            float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
            // Without positive sizes the ratios below would divide by zero or have no usable
            // logarithm, so the scale stays neutral.
            if (mReferenceResolution.x <= 0 || mReferenceResolution.y <= 0 || sw <= 0 || sh <= 0) return 1;
            float rx = sw / mReferenceResolution.x, ry = sh / mReferenceResolution.y;
            switch (mMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    float logW = std::log2(rx), logH = std::log2(ry);
                    // Blending exponents lets opposite ratios cancel: rx 2 and ry 0.5 at match 0.5
                    // give exponents 1 and -1, hence a factor of 1, where a plain average gives
                    // 1.25.
                    return std::pow(2.0f, logW + (logH - logW) * mMatch);
                }
                case ScreenMatchMode::Expand: return std::min(rx, ry);
                case ScreenMatchMode::Shrink: return std::max(rx, ry);
            }
        }
    }
    return 1;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor());
    canvas->SetReferencePixelsPerUnit(mReferencePixelsPerUnit);
}

void CanvasScaler::OnEnable() {
    Handle();
    // Placement comes after the factor is set, the order CanvasUpdate::Perform also keeps.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdateRootPlacement();
}

}  // namespace engine
