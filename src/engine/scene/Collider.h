#pragma once
// Colliders: shapes that physics and touches would hit. Headless, they keep their shape and
// whether they are enabled; nothing collides.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value) { mEnabled = value; }

protected:
    Collider() = default;

private:
    bool mEnabled = true;
};

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 v) { mCenter = v; }
    Vector3 size() const { return mSize; }
    void SetSize(Vector3 v) { mSize = v; }

private:
    Vector3 mCenter;
    Vector3 mSize = Vector3::one();
};

}  // namespace engine
