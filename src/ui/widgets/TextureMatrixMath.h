#pragma once
// The texture matrix of the texture-matrix masks (TransformMask, TransformMask_v3): P × R × S × T
// × P⁻¹ for game time t, with T the scrolling, S the scale (third diagonal entry 0), R the turn
// about z and P the move to the rotation centre. `wrap` keeps the scrolling in [0, 1) and the
// angle within one turn (keeping its sign).
#include <cmath>

#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"

namespace client::texture_matrix {

struct Working {
    engine::Matrix4x4& translation;
    engine::Matrix4x4& translationRotationCenter;
    engine::Matrix4x4& intermMat;
};

// The angle the matrix turns by, in degrees: reduced with the remainder by 360 (which keeps its
// sign: -370 gives -10) when wrapping.
inline float AngleDegrees(float t, float rotationSpeed, float rotationInitDegree, bool wrap) {
    float degrees = t * rotationSpeed + rotationInitDegree;
    return wrap ? std::fmod(degrees, 360.0f) : degrees;
}

inline engine::Matrix4x4 Compute(float t, engine::Vector2 rotationCenter, float rotationSpeed, float rotationInitDegree,
                                 engine::Vector2 scale, engine::Vector2 translationSpeed, bool wrap, Working w) {
    using engine::Matrix4x4;
    w.translation = Matrix4x4::identity();
    w.translation(0, 3) = translationSpeed.x * (t * 0.01f);
    w.translation(1, 3) = translationSpeed.y * (t * 0.01f);
    if (wrap) {
        w.translation(0, 3) -= std::floor(w.translation(0, 3));
        w.translation(1, 3) -= std::floor(w.translation(1, 3));
    }
    w.intermMat = w.translation;

    Matrix4x4 s = Matrix4x4::identity();
    s(0, 0) = scale.x;
    s(1, 1) = scale.y;
    s(2, 2) = 0;
    w.intermMat = s * w.intermMat;

    const float a = AngleDegrees(t, rotationSpeed, rotationInitDegree, wrap) * 3.14159265358979323846f / 180.0f;
    Matrix4x4 r = Matrix4x4::identity();
    r(0, 0) = std::cos(a);
    r(0, 1) = -std::sin(a);
    r(1, 0) = std::sin(a);
    r(1, 1) = std::cos(a);
    w.intermMat = r * w.intermMat;

    w.translationRotationCenter = Matrix4x4::identity();
    w.translationRotationCenter(0, 3) = rotationCenter.x;
    w.translationRotationCenter(1, 3) = rotationCenter.y;
    Matrix4x4 inverse = Matrix4x4::identity();
    inverse(0, 3) = -rotationCenter.x;
    inverse(1, 3) = -rotationCenter.y;
    w.intermMat = w.translationRotationCenter * w.intermMat;
    w.intermMat = w.intermMat * inverse;
    return w.intermMat;
}

}  // namespace client::texture_matrix
