/*
 * Builds, combines and takes apart rotations held as quaternions, with angles in degrees at the
 * interface and radians inside. Euler and AngleAxis go through AxisAngle, while LookRotation
 * builds three perpendicular axes and converts them. Rotating a vector and eulerAngles assume a
 * unit quaternion and do not check for one.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

// The axis must have unit length. Half the angle goes in: 90 degrees about y gives roughly (0,
// 0.707, 0, 0.707).
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {ax * s, ay * s, az * s, std::cos(h)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    // The rightmost factor acts first: z, then x, then y. eulerAngles relies on this order to
    // recover the angles.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3()) return identity();
    return AxisAngle(n.x, n.y, n.z, degrees);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    auto length = [](Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const float fl = length(forward);
    if (fl < 1e-6f) return identity();
    const Vector3 f = forward * (1 / fl);
    Vector3 r = cross(up, f);
    float rl = length(r);
    if (rl < 1e-6f) {  // forward along up: any right will do
        r = cross(Vector3{1, 0, 0}, f);
        rl = length(r);
        // Forward lies along x as well, as when up is x or zero; z is then perpendicular to it.
        if (rl < 1e-6f) {
            r = cross(Vector3{0, 0, 1}, f);
            rl = length(r);
        }
    }
    r = r * (1 / rl);
    // Both factors are perpendicular unit vectors, so u needs no scaling.
    const Vector3 u = cross(f, r);
    // The matrix with columns r, u, f, as a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    const float trace = m00 + m11 + m22;
    // Each branch solves for a component that is well away from zero and divides by s, four times
    // that component. The identity has trace 3, so s is 4 and w is 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The rotation from a to b; atan2 keeps small angles exact where acos would not.
    Quaternion d = a.Inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // q and -q are the same rotation; dropping the sign of w keeps the result within 0 to 180.
    return 2 * std::atan2(v, std::fabs(d.w)) * kRad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion to = b;
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating one end keeps its rotation but makes the blend take the shorter way round.
    if (cosom < 0) {
        cosom = -cosom;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0 = 1 - t, s1 = t;
    // Nearer to 1 the sine approaches zero, and rounding above 1 would make acos return NaN, so
    // the weights stay linear and the scaling below restores unit length.
    if (cosom < 0.9995f) {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        s0 = std::sin((1 - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    Quaternion q{s0 * a.x + s1 * to.x, s0 * a.y + s1 * to.y, s0 * a.z + s1 * to.z, s0 * a.w + s1 * to.w};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len > 0) q = {q.x / len, q.y / len, q.z / len, q.w / len};
    return q;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = q v q^-1, expanded
    Vector3 u{x, y, z};
    // With u the vector part, t is twice u cross v and c is u cross t, which saves two full
    // quaternion products.
    Vector3 t{2 * (u.y * v.z - u.z * v.y), 2 * (u.z * v.x - u.x * v.z), 2 * (u.x * v.y - u.y * v.x)};
    Vector3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
    return v + t * w + c;
}

Vector3 Quaternion::eulerAngles() const {
    float sinx = 2 * (w * x - y * z);
    // Rounding can carry the sine slightly past 1 near a 90 degree pitch, where asin would return
    // NaN.
    sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
    float ex = std::asin(sinx);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    // Negative angles move up a turn: -90 becomes 270.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

}  // namespace engine
