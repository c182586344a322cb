/*
 * Implements the quaternion rotations, with angles in degrees at the interface and radians inside.
 * AxisAngle builds the single-axis rotations that Euler and AngleAxis use, and eulerAngles
 * reverses Euler's order. The formulas expect unit quaternions.
 */
#include "engine/Math.h"

namespace engine {

namespace {
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

// The axis must have unit length. 90 degrees about y gives (0, 0.7071, 0, 0.7071).
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {ax * s, ay * s, az * s, std::cos(h)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    // The rightmost factor acts on a vector first.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // Without a direction there is no rotation; AxisAngle would return a quaternion that is not of
    // unit length.
    if (n == Vector3()) return identity();
    return AxisAngle(n.x, n.y, n.z, degrees);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The rotation from a to b; atan2 keeps small angles exact where acos would not.
    Quaternion d = a.Inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // q and -q are the same rotation, so the absolute w keeps the result within 0 to 180.
    return 2 * std::atan2(v, std::fabs(d.w)) * kRad2Deg;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = q v q^-1, expanded
    Vector3 u{x, y, z};
    Vector3 t{2 * (u.y * v.z - u.z * v.y), 2 * (u.z * v.x - u.x * v.z), 2 * (u.x * v.y - u.y * v.x)};
    Vector3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
    return v + t * w + c;
}

Vector3 Quaternion::eulerAngles() const {
    float sinx = 2 * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
    float ex = std::asin(sinx);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    // Maps -90 to 270.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

}  // namespace engine
