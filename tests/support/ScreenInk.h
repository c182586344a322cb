#pragma once
// Where something is drawn on a plain ground: the box, in screen pixels (origin at the lower left),
// of the pixels within an area of the screen that differ from the ground's colour, as the drawing
// shows them.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Math.h"
#include "engine/rendering/ScreenDrawing.h"

namespace testsupport {

struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive
    float centreX() const { return (x0 + x1) / 2.0f; }
    float centreY() const { return (y0 + y1) / 2.0f; }
};

// The pixels of the area x0..x1, y0..y1 (inclusive) farther than `tolerance` (summed over red,
// green and blue) from `ground`; none when every one is the ground.
inline std::optional<InkBox> InkIn(int x0, int y0, int x1, int y1, const engine::Color& ground, float tolerance = 0.15f) {
    std::optional<InkBox> box;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const engine::Color c = engine::ScreenDrawing::Pixel(x, y);
            if (std::fabs(c.r - ground.r) + std::fabs(c.g - ground.g) + std::fabs(c.b - ground.b) <= tolerance) continue;
            if (!box) box = InkBox{x, y, x, y};
            box->x0 = std::min(box->x0, x);
            box->y0 = std::min(box->y0, y);
            box->x1 = std::max(box->x1, x);
            box->y1 = std::max(box->y1, y);
        }
    return box;
}

}  // namespace testsupport
