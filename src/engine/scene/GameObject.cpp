/*
 * Looks objects up by name or scene path, works out whether they are active in the hierarchy, and
 * hands lifecycle work to EngineCore. Creating, attaching and destroying go straight through to
 * it, while the active and enabled setters store the new value first and then report the change.
 * Searches start at EngineCore::Roots() and pass over objects that are no longer alive but still
 * in the tree. Activity is not cached: it is read from the parents' flags on each call.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Debug.h"
#include "engine/scene/Collider.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/UIHooks.h"

namespace engine {

GameObject::GameObject(std::string name) : mName(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return EngineCore::NewObject(std::move(name)); }

GameObject* GameObject::CreatePrimitive(PrimitiveType type) {
    (void)type;  // one kind so far
    GameObject* go = Create("Cube");
    go->AddComponent<BoxCollider>()->SetEnabled(false);
    return go;
}

// A slash anywhere selects the path search, so an object whose own name contains one is not found
// by that name. Find("/Menu") looks at roots alone, while Find("Menu") searches the whole scene.
GameObject* GameObject::Find(std::string_view name, bool includeInactive) {
    if (name.find('/') != std::string_view::npos) {
        // A scene path: a root by its name, then children by theirs.
        std::string_view path = name;
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // "Menu/Panel/Title" gives first = "Menu" and rest = "Panel/Title"; without a further
        // slash rest is empty and the root itself is the target.
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (Transform* root : EngineCore::Roots()) {
            GameObject* go = root->gameObject();
            if (!go->IsAlive() || go->name() != first) continue;
            Transform* t = rest.empty() ? root : root->Find(rest);
            // Roots may share a name, so a failed lookup under one goes on to the next.
            if (t && (includeInactive || t->gameObject()->activeInHierarchy())) return t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (Transform* root : EngineCore::Roots()) {
        bool stop = root->gameObject()->VisitDepthFirst([&](GameObject* go) {
            if (!go->IsAlive()) return false;
            // Returning false rejects this object but does not stop the walk.
            if (!includeInactive && !go->activeInHierarchy()) return false;
            if (go->name() != name) return false;
            found = go;
            return true;
        });
        if (stop) break;
    }
    return found;
}

// An object that is not alive is rejected, but its children are still searched. With ActiveOnly,
// nothing is found when this object is itself inactive in the hierarchy.
GameObject* GameObject::FindInChildren(std::string_view name, SearchOrder order, bool includeSelf) const {
    GameObject* found = nullptr;
    Visit(order, [&](GameObject* go) {
        if (go == this && !includeSelf) return false;
        if (!go->IsAlive() || go->name() != name) return false;
        found = go;
        return true;
    });
    return found;
}

RectTransform* GameObject::rectTransform() const { return mTransform ? mTransform->asRect() : nullptr; }

RectTransform* GameObject::AddRectTransform() { return EngineCore::MakeRect(this); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]", this);
        return;
    }
    mLayer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    if (layer < 0 || layer > 31) {
        // SetLayer rejects the value and logs the error; no object in the tree has been touched
        // yet.
        SetLayer(layer);
        return;
    }
    VisitDepthFirst([layer](GameObject* go) {
        go->mLayer = layer;
        return false;
    });
}

// One inactive ancestor is enough: an object with its own flag set under a switched-off parent
// gives false. Inert objects give false whatever their flags say.
bool GameObject::activeInHierarchy() const {
    if (mInert) return false;
    for (const Transform* t = mTransform; t; t = t->parent())
        if (!t->gameObject()->mActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (mActiveSelf == value || !IsAlive()) return;
    // Must be read before the flag changes, because it is computed from that flag. EngineCore
    // needs the earlier state to tell a real change from one hidden by an inactive parent.
    bool was = activeInHierarchy();
    mActiveSelf = value;
    EngineCore::ActiveChanged(this, was);
    ui_hooks::HierarchyChanged(mTransform, mTransform->parent());
}

void GameObject::Attach(std::unique_ptr<Component> component) { EngineCore::Attach(this, std::move(component)); }

void Destroy(Object* object) { EngineCore::QueueDestroy(object); }

void Destroy(Object* object, float delaySeconds) { EngineCore::QueueDestroyAfter(object, delaySeconds); }

void DestroyImmediate(Object* object) { EngineCore::DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
    if (IsAlive(object)) EngineCore::SetDontDestroyOnLoad(object);
}

// ---------------------------------------------------------------- Component, Behaviour

Transform* Component::transform() const { return mGameObject ? mGameObject->transform() : nullptr; }

const std::string& Component::name() const {
    // The function returns a reference, so the fallback has to outlive the call.
    static const std::string empty;
    return mGameObject ? mGameObject->name() : empty;
}

void Behaviour::SetEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    // The flag is kept either way, but a component that is not alive triggers no lifecycle work.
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
