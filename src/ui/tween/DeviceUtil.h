#pragma once
// Screen values of the device: the notch the platform reports, the safe area and the canvas match
// for the design frame of 1080 × 1920.
#include <cstdint>

#include "engine/base/Math.h"

namespace client {

class DeviceUtil {
public:
    static constexpr int32_t DESIGN_WIDTH = 1080;
    static constexpr int32_t DESIGN_HEIGHT = 1920;
    static constexpr int32_t IPHONEX_WIDTH = 1125;
    static constexpr int32_t IPHONEX_HEIGHT = 2436;
    static constexpr int32_t RATIO_WIDTH = 9;
    static constexpr int32_t RATIO_HEIGHT = 16;

    // Stores the notch height (pixels) and lets the notch-safe panels fit themselves again.
    static void SetNotchHeight(int32_t height);
    static int32_t GetNotchHeight();
    static bool RequireModifyAnchor();
    // The notch of the tall notched phone's screen, for the desktop editor: 90 on exactly
    // 1125 × 2436 pixels, else 0.
    static float GetEditorNotchHeight();
    // 1 when the screen is squatter than 9:16 (the canvas keeps the design height), else 0.
    static float MatchWidthOrHeight();
    // The screen less a band of 93 pixels at the top and the bottom when there is a notch.
    static engine::Rect GetSafeArea();

private:
    static inline int32_t NOTCH_HEIGHT = 0;
};

}  // namespace client
