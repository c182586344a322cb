/*
 * Supplies plain values that are copied freely and own nothing, with their arithmetic defined
 * inline except for the longer quaternion operations. Equality compares the components exactly,
 * with no tolerance, so results of rounded calculations may differ where they look the same.
 */
#pragma once
// Small value types of the engine: vectors, quaternion, colour, rectangle.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float ax, float ay) : x(ax), y(ay) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    static constexpr Vector2 zero() { return {}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // z may be left out, which places a 2D point on the plane z = 0.
    constexpr Vector3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 Scale(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 zero() { return {}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Quaternion {
    // The defaults are the identity rotation, which is why identity() can return an empty
    // initializer.
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    // This is the conjugate, which equals the inverse for unit quaternions; other lengths are not
    // divided out.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 eulerAngles() const;
    // q and -q compare unequal although they rotate alike; Quaternion::Angle treats them as the
    // same.
    constexpr bool operator==(const Quaternion&) const = default;
};

struct Color {
    // A default colour is opaque black, unlike clear(), whose alpha is 0.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
    // of two adjoining rectangles lies in one of them. With x = 0 and width = 10, 0 is inside and
    // 10 is outside; a width of 0 contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
