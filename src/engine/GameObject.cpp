/*
 * Stores the state of scene objects and behaviours and leaves the consequences to EngineCore. The
 * setters return early when nothing changes, store the new value and then notify EngineCore, which
 * decides what lifecycle calls follow. Creation, attaching and destruction are passed straight on,
 * while Find and activeInHierarchy walk the hierarchy themselves.
 */
#include "engine/GameObject.h"

#include "engine/EngineCore.h"

namespace engine {

GameObject::GameObject(std::string name) : mName(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return EngineCore::NewObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view name, bool includeInactive) {
    GameObject* found = nullptr;
    for (Transform* root : EngineCore::Roots()) {
        bool stop = root->gameObject()->VisitDepthFirst([&](GameObject* go) {
            if (!go->IsAlive()) return false;
            // Returning false only rejects this object; the walk still goes on to its children.
            if (!includeInactive && !go->activeInHierarchy()) return false;
            if (go->name() != name) return false;
            found = go;
            return true;
        });
        if (stop) break;
    }
    return found;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = mTransform; t; t = t->parent())
        if (!t->gameObject()->mActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (mActiveSelf == value || !IsAlive()) return;
    // Read before the flag changes, so EngineCore can compare the effective state before and
    // after. Under an inactive parent both are false and no calls follow.
    bool was = activeInHierarchy();
    mActiveSelf = value;
    EngineCore::ActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) { EngineCore::Attach(this, std::move(component)); }

void Destroy(Object* object) { EngineCore::QueueDestroy(object); }

void DestroyImmediate(Object* object) { EngineCore::DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
    if (IsAlive(object)) EngineCore::SetDontDestroyOnLoad(object);
}

// ---------------------------------------------------------------- Component, Behaviour

Transform* Component::transform() const { return mGameObject ? mGameObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return mGameObject ? mGameObject->name() : empty;
}

void Behaviour::SetEnabled(bool value) {
    if (mEnabled == value) return;
    // Stored even on a dead behaviour, but only a live one is reported.
    mEnabled = value;
    if (IsAlive()) EngineCore::EnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return mEnabled && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetExecutionOrder(int order) {
    if (mExecutionOrder == order) return;
    mExecutionOrder = order;
    EngineCore::ExecutionOrderChanged(this);
}

}  // namespace engine
