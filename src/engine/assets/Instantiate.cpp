/*
 * Copies game object trees in two passes and wakes the copies last. A Cloner first builds the
 * objects and components and records each original with its copy, then copies the described
 * fields, so a reference can be redirected even to an object built late in the walk. MakeCopy
 * checks the input, hands the finished copy to the scene with EngineCore::Adopt, applies the
 * placement and ends with EngineCore::Wake. The Instantiate overloads and InstantiateComponent go
 * through it and differ mainly in the Place they pass. InstantiateRoots runs several trees through
 * one Cloner, so they share one map.
 */
#include "engine/assets/Instantiate.h"

#include <unordered_map>

#include "engine/base/Debug.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

// Local keeps the local values the copy already has, World reproduces the original's world
// placement under the new parent, and Given takes the caller's world position and rotation but
// leaves the local scale as copied.
enum class Place { Local, World, Given };

// One instance serves one copy: the map and the list of pairs are not cleared, so a second run
// would copy the first run's fields again. CounterpartOf has answers only after a copy was made.
class Cloner {
public:
    GameObject* Copy(GameObject* original) {
        GameObject* root = CopyTree(original, nullptr);
        root->SetName(original->name() + "(Clone)");
        // Fields wait until the whole tree stands, since a component on the root may refer to a
        // child that was not yet built when the component was added.
        for (auto& [src, dst] : mComponents) CopyFields(src, dst);
        return root;
    }
    // Several trees as one copy: a reference from one into another points at the other's copy.
    std::vector<GameObject*> CopyAll(const std::vector<GameObject*>& originals) {
        std::vector<GameObject*> roots;
        for (GameObject* original : originals) roots.push_back(CopyTree(original, nullptr));
        for (auto& [src, dst] : mComponents) CopyFields(src, dst);
        return roots;
    }
    Component* CounterpartOf(Component* c) const {
        auto it = mMap.find(c);
        return it == mMap.end() ? nullptr : dynamic_cast<Component*>(it->second);
    }

private:
    static void CopyPlacement(const Transform* src, Transform* dst) {
        dst->SetLocalRotation(src->localRotation());
        dst->SetLocalScale(src->localScale());
        // A rectangle is copied through its anchors, pivot, size and anchored position instead of
        // its local position. The copy must already have its RectTransform, because d is used
        // unchecked.
        if (const RectTransform* r = src->asRect()) {
            RectTransform* d = dst->asRect();
            d->SetAnchorMin(r->anchorMin());
            d->SetAnchorMax(r->anchorMax());
            d->SetPivot(r->pivot());
            d->SetSizeDelta(r->sizeDelta());
            d->SetAnchoredPosition3D(r->anchoredPosition3D());
        } else {
            dst->SetLocalPosition(src->localPosition());
        }
    }

    GameObject* CopyTree(GameObject* src, Transform* parent) {
        GameObject* dst = EngineCore::NewObject(src->name(), true);
        if (parent) dst->transform()->SetParent(parent, false);
        // The rectangle takes the place of the plain transform, so it is added before the
        // placement is copied and before the transform is entered in mMap.
        if (src->rectTransform()) dst->AddComponent<RectTransform>();
        dst->SetActive(src->activeSelf());
        dst->SetLayer(src->layer());
        dst->SetTag(src->tag());
        CopyPlacement(src->transform(), dst->transform());
        mMap[src] = dst;
        mMap[src->transform()] = dst->transform();
        for (const auto& c : src->components()) {
            if (!c->IsAlive() || dynamic_cast<Transform*>(c.get())) continue;
            const ComponentType* type = ComponentFactory::TypeOf(*c);
            // A component left out here gets no entry in mMap, so a copied field that refers to it
            // still points at the original's component.
            if (!type) {
                Debug::LogError("Instantiate: the component " + ComponentFactory::TypeName(*c) + " of \"" + src->name() +
                                "\" is not registered and is left out of the copy.");
                continue;
            }
            Component* copy = type->AddTo(dst);
            // The copy is made from the original's own registered type, so a dynamic_cast that
            // succeeds on the original justifies the static_cast on the copy.
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
            if (auto* col = dynamic_cast<Collider*>(c.get())) static_cast<Collider*>(copy)->SetEnabled(col->enabled());
            if (auto* ren = dynamic_cast<Renderer*>(c.get())) static_cast<Renderer*>(copy)->SetEnabled(ren->enabled());
            mMap[c.get()] = copy;
            mComponents.emplace_back(c.get(), copy);
        }
        std::vector<Transform*> children = src->transform()->children();
        // A child that is no longer alive is dropped together with everything below it.
        for (Transform* child : children)
            if (child->gameObject()->IsAlive()) CopyTree(child->gameObject(), dst->transform());
        return dst;
    }

    // Walks from the component's own type up through its bases and casts both sides to the type
    // that lists the fields. The remap swaps an object found in mMap for its copy and passes on
    // everything else unchanged, null included.
    void CopyFields(Component* src, Component* dst) {
        ObjectRemap remap = [this](Object* o) -> Object* {
            auto it = mMap.find(o);
            return it == mMap.end() ? o : it->second;
        };
        for (const ComponentType* t = ComponentFactory::TypeOf(*src); t; t = t->base())
            for (const FieldDesc& f : t->fields()) f.copy(t->Cast(src), t->Cast(dst), remap);
    }

    std::unordered_map<Object*, Object*> mMap;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

GameObject* MakeCopy(GameObject* original, Transform* parent, Place place, Vector3 position, Quaternion rotation,
                 Cloner* clonerOut = nullptr) {
    if (!IsAlive(original)) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    if (parent && (!parent->IsAlive() || parent->gameObject()->isTemplate())) {
        Debug::LogError("Instantiate of \"" + original->name() + "\": the parent is not a live scene object.");
        return nullptr;
    }
    Cloner local;
    Cloner& cloner = clonerOut ? *clonerOut : local;
    GameObject* copy = cloner.Copy(original);
    Transform* t = copy->transform();
    // The parent is set before the placement, because the world position and rotation below have
    // to be worked out against it.
    EngineCore::Adopt(copy, parent, false);
    if (place == Place::World) {
        Transform* src = original->transform();
        Vector3 scale = src->lossyScale();
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent of world scale 4 gives a local scale of 2 / 4 = 0.5,
        // which keeps the size. Where the parent's scale is 0 the world value is used undivided.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        t->SetRotation(src->rotation());
        t->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
        t->SetPosition(src->position());
    } else if (place == Place::Given) {
        t->SetRotation(rotation);
        t->SetPosition(position);
    }
    EngineCore::Wake(copy);
    return copy;
}

}  // namespace

GameObject* Instantiate(GameObject* original) { return MakeCopy(original, nullptr, Place::World, {}, {}); }

GameObject* Instantiate(GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return MakeCopy(original, parent, instantiateInWorldSpace ? Place::World : Place::Local, {}, {});
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return MakeCopy(original, parent, Place::Given, position, rotation);
}

std::vector<GameObject*> InstantiateRoots(const std::vector<GameObject*>& originals) {
    std::vector<GameObject*> live;
    // Dead entries are logged and skipped, so the result can be shorter than the input: [a, dead,
    // c] gives the copies of a and c, and indexes no longer match.
    for (GameObject* original : originals)
        if (IsAlive(original)) live.push_back(original);
        else Debug::LogError("The Object you want to instantiate is null.");
    Cloner cloner;
    std::vector<GameObject*> copies = cloner.CopyAll(live);
    // At the root their local placement is their world placement.
    for (GameObject* copy : copies) EngineCore::Adopt(copy, nullptr, false);
    for (GameObject* copy : copies) EngineCore::Wake(copy);
    return copies;
}

Component* InstantiateComponent(Component* original, Transform* parent, bool instantiateInWorldSpace) {
    if (!IsAlive(original) || !original->gameObject()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Cloner cloner;
    // Without a parent the world placement is used whatever the flag says, since local values at
    // the root would lose the offset of the original's own parents.
    Place place = !parent || instantiateInWorldSpace ? Place::World : Place::Local;
    GameObject* copy = MakeCopy(original->gameObject(), parent, place, {}, {}, &cloner);
    if (!copy) return nullptr;
    if (dynamic_cast<Transform*>(original)) return copy->transform();
    return cloner.CounterpartOf(original);
}

}  // namespace engine
