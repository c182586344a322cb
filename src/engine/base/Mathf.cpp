/*
 * Computes 2D gradient noise: the grid cell around a point is hashed through a fixed table, each
 * of its four corners contributes a slope times the offset from that corner, and eased weights
 * blend the four results. The table is built on first use and only read afterwards.
 */
#include "engine/base/Mathf.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// A fixed shuffle of 0..255 (from a small linear congruential generator), doubled so that
// lookups need no wrapping.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        uint32_t state = 20260101u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        std::array<uint8_t, 512> out{};
        for (int i = 0; i < 512; ++i) out[i] = p[i & 255];
        return out;
    }();
    return table;
}

// Slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask also wraps negative cells (-1 becomes 255), so the pattern repeats every 256 units.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255), yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    // The largest index is 255 + 255 + 1 = 511, the last entry; p[256] equals p[0], so cell 255
    // joins cell 0.
    const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float x1 = Gradient(aa, dx, dy) + u * (Gradient(ba, dx - 1, dy) - Gradient(aa, dx, dy));
    const float x2 = Gradient(ab, dx, dy - 1) + u * (Gradient(bb, dx - 1, dy - 1) - Gradient(ab, dx, dy - 1));
    const float n = x1 + v * (x2 - x1);  // within about [-1, 1]
    return Clamp01((n + 1) / 2);
}

}  // namespace engine
