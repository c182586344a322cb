/*
 * Keeps the notch height in one static value and answers layout questions from it and from the
 * current screen size, worked out anew at each call.
 */
#include "ui/tween/DeviceUtil.h"

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "ui/tween/SetCanvasBounds.h"

namespace client {

void DeviceUtil::SetNotchHeight(int32_t height) {
    HOTFIX_STATIC_VOID(DeviceUtil, SetNotchHeight, 0, height);
    // Stored first, so that a recalculation which asks this class already gets the new height.
    NOTCH_HEIGHT = height;
    SetCanvasBounds::ReCalcBounds();
}

int32_t DeviceUtil::GetNotchHeight() {
    HOTFIX_STATIC_FN(DeviceUtil, GetNotchHeight, 0);
    return NOTCH_HEIGHT;
}

bool DeviceUtil::RequireModifyAnchor() {
    HOTFIX_STATIC_FN(DeviceUtil, RequireModifyAnchor, 0);
    return NOTCH_HEIGHT != 0;
}

float DeviceUtil::GetEditorNotchHeight() {
    HOTFIX_STATIC_FN(DeviceUtil, GetEditorNotchHeight, 0);
    return engine::Screen::width() == IPHONEX_WIDTH && engine::Screen::height() == IPHONEX_HEIGHT ? 90.0f : 0.0f;
}

float DeviceUtil::MatchWidthOrHeight() {
    HOTFIX_STATIC_FN(DeviceUtil, MatchWidthOrHeight, 0);
    // Integer products: exactly 9:16 is not squatter.
    const int64_t w = engine::Screen::width(), h = engine::Screen::height();
    // 1536 × 2048 gives 24576 > 18432, so 1; 1080 × 1920 gives 17280 on both sides, so 0.
    return w * RATIO_HEIGHT > h * RATIO_WIDTH ? 1.0f : 0.0f;
}

engine::Rect DeviceUtil::GetSafeArea() {
    HOTFIX_STATIC_FN(DeviceUtil, GetSafeArea, 0);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The bands do not grow with the notch value: 1125 × 2436 becomes 1125 × 2250, starting at y
    // 93.
    if (NOTCH_HEIGHT != 0) return {0, 93, w, h - 186};
    return {0, 0, w, h};
}

}  // namespace client
