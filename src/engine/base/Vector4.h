#pragma once
// A four-component vector: shader vector properties, sprite borders, texture coordinates.
#include "engine/base/Math.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float ax, float ay, float az = 0, float aw = 0) : x(ax), y(ay), z(az), w(aw) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
    static constexpr Vector4 zero() { return {}; }
};

}  // namespace engine
