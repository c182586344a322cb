#pragma once
// Colliders: shapes that touches hit (a camera's PhysicsRaycaster casts rays at them). Headless,
// they keep their shape and whether they are enabled; nothing collides.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    ~Collider() override;
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value) { mEnabled = value; }
    // Where a ray first meets the shape (its distance along the ray); false when it misses.
    virtual bool Raycast(const Ray& ray, float& distance) const = 0;
    // Every collider that exists, in the order they were made.
    static const std::vector<Collider*>& allColliders();

protected:
    Collider();

private:
    bool mEnabled = true;
};

class BoxCollider final : public Collider {
public:
    bool Raycast(const Ray& ray, float& distance) const override;
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 v) { mCenter = v; }
    Vector3 size() const { return mSize; }
    void SetSize(Vector3 v) { mSize = v; }

private:
    Vector3 mCenter;
    Vector3 mSize = Vector3::one();
};

}  // namespace engine
