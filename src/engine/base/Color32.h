#pragma once
// A colour of four 8-bit channels, as meshes and texture pixels store it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t ar, uint8_t ag, uint8_t ab, uint8_t aa) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color32&) const = default;

    // Each channel clamped to 0..1, times 255, rounded to the nearest whole number.
    static Color32 FromColor(const Color& c) {
        auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
