#include "engine/scene/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Collider*>& ColliderAll() {
    static auto* all = new std::vector<Collider*>;
    return *all;
}
}  // namespace

Collider::Collider() { ColliderAll().push_back(this); }

Collider::~Collider() { std::erase(ColliderAll(), this); }

const std::vector<Collider*>& Collider::allColliders() { return ColliderAll(); }

bool BoxCollider::Raycast(const Ray& ray, float& distance) const {
    const Transform* t = transform();
    if (!t) return false;
    // The ray in the box's own space, where the box is axis-aligned (its scale included).
    const Vector3 origin = t->InverseTransformPoint(ray.origin);
    const Vector3 through = t->InverseTransformPoint(ray.origin + ray.direction);
    const Vector3 dir = through - origin;
    const Vector3 lo = mCenter - mSize * 0.5f;
    const Vector3 hi = mCenter + mSize * 0.5f;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < l[i] || o[i] > h[i]) return false;
            continue;
        }
        float a = (l[i] - o[i]) / d[i];
        float b = (h[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    // The parameter is in units of the local direction, which maps back onto the world ray.
    const Vector3 hit = t->TransformPoint(origin + dir * enter);
    distance = (hit - ray.origin).magnitude();
    return true;
}

}  // namespace engine
