#pragma once
// A cubic Bezier curve from p0 to p3 whose inner control points are p0 + p1 and p3 + p2: p1 and p2
// are handles relative to their end points.
#include "engine/base/Math.h"

namespace tweener {

class Bezier {
public:
    engine::Vector3 p0, p1, p2, p3;

    Bezier() = default;
    Bezier(engine::Vector3 start, engine::Vector3 startHandle, engine::Vector3 endHandle, engine::Vector3 end)
        : p0(start), p1(startHandle), p2(endHandle), p3(end) {}

    // The point at t; t outside [0, 1] extends the curve's polynomial.
    engine::Vector3 getPointAt(float t);

private:
    void CheckConstant();
    void SetConstant();

    // The points the coefficients were computed from.
    engine::Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};

}  // namespace tweener
