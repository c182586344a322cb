#pragma once
// What the headless screen shows: one colour per screen pixel, row 0 at the bottom, as a frame's
// drawing would leave it. Nothing draws into it; tests (and tools) fill it, and a texture's
// ReadPixels with no active render texture copies from it. Its size follows Screen: a change of
// resolution or orientation starts it again, all opaque black.
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class ScreenPixels {
public:
    // The colour at (x, y); opaque black outside the screen.
    static Color Get(int x, int y);
    // Outside the screen: ignored.
    static void Set(int x, int y, const Color& color);
    // Every pixel of the rectangle x, y, width, height (clipped to the screen).
    static void Fill(int x, int y, int width, int height, const Color& color);
    static void Fill(const Color& color);
    // Back to opaque black.
    static void Clear();
};

}  // namespace engine
