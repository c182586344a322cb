/*
 * Turns a pointer position into a ray from the camera on the same object and appends one result
 * per collider the ray meets. Hits are gathered and sorted in a local list first, so entries
 * already in the caller's list keep their place.
 */
#include "engine/input/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/rendering/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    // With a target texture, pixelRect is in texture pixels, which a screen position cannot be
    // compared with.
    if (!camera || camera->targetTexture()) return;
    const Rect view = camera->pixelRect();
    const Vector2 p = eventData.position;
    // The right and top edges are exclusive: in a view from x = 0 of width 100, x = 99.5 counts
    // and x = 100 does not.
    if (p.x < view.x || p.y < view.y || p.x >= view.x + view.width || p.y >= view.y + view.height) return;
    const Ray ray = camera->ScreenPointToRay(p);
    struct Hit {
        GameObject* go;
        float distance;
    };
    std::vector<Hit> hits;
    for (Collider* collider : Collider::allColliders()) {
        if (!engine::IsAlive(collider)) continue;
        GameObject* go = collider->gameObject();
        if (!collider->enabled() || !go || !go->activeInHierarchy() || !camera->SeesLayer(go->layer())) continue;
        // Measured from the ray's origin, which lies on the near plane, so maxDistance counts from
        // there and not from the camera.
        float distance = 0;
        if (collider->Raycast(ray, distance) && distance <= maxDistance) hits.push_back({go, distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    for (const Hit& hit : hits) {
        RaycastResult r;
        r.gameObject = Ref<GameObject>(hit.go);
        r.module = Ref<BaseRaycaster>(this);
        r.distance = hit.distance;
        r.index = static_cast<float>(results.size());
        r.worldPosition = ray.GetPoint(hit.distance);
        r.screenPosition = p;
        results.push_back(r);
    }
}

}  // namespace engine
