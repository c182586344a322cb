/*
 * Evaluates the curve as a polynomial in t whose coefficients are recomputed only when a control
 * point has changed since the last evaluation.
 */
#include "ui/widgets/tweener/Bezier.h"

namespace tweener {

engine::Vector3 Bezier::getPointAt(float t) {
    CheckConstant();
    float t2 = t * t;
    float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

void Bezier::CheckConstant() {
    if (p0 == b0 && p1 == b1 && p2 == b2 && p3 == b3) return;
    SetConstant();
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

void Bezier::SetConstant() {
    Cx = 3.0f * p1.x;
    Bx = 3.0f * ((p3.x + p2.x) - (p0.x + p1.x)) - Cx;
    // Makes A + B + C + p0 equal p3, so t = 1 lands on the end: for x values 0, 1, -1, 10, C = 3,
    // B = 21, A = -14, and the sum is 10.
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * p1.y;
    By = 3.0f * ((p3.y + p2.y) - (p0.y + p1.y)) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * p1.z;
    Bz = 3.0f * ((p3.z + p2.z) - (p0.z + p1.z)) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
}

}  // namespace tweener
