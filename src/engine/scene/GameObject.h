#pragma once
// A named scene object: active flag, layer, tag, components, and its place in the hierarchy
// (through its Transform). Objects belong to the engine; game code creates them with Create and
// ends them with Destroy. A template's objects (Template.h) are inert: they are outside the
// scene, never active in the hierarchy, and their components never wake.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform;

// How a search walks a subtree. Every order tests a node before its children.
enum class SearchOrder {
    PreOrder,        // children first to last, inactive objects included
    LastChildFirst,  // children last to first, inactive objects included
    ActiveOnly,      // children first to last, objects inactive in the hierarchy (and below) skipped
};

enum class PrimitiveType { Cube };

class GameObject final : public Object {
public:
    // A new active root object of the scene.
    static GameObject* Create(std::string name);
    // The first object with exactly this name, depth-first from the roots in order; inactive
    // objects are found only when includeInactive is set. A name with '/' is a scene path: the
    // first part names a root object (a leading '/' is allowed), each further part a child.
    static GameObject* Find(std::string_view name, bool includeInactive = false);
    // A new root object with a disabled box collider: the stand-in for a missing template.
    static GameObject* CreatePrimitive(PrimitiveType type);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    Transform* transform() const { return mTransform; }
    // The transform when the object is a UI object, else nullptr.
    RectTransform* rectTransform() const;

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // Part of a template (inert, outside the scene).
    bool isTemplate() const { return mInert; }

    int layer() const { return mLayer; }
    // 0 to 31; another value logs an error and changes nothing.
    void SetLayer(int layer);
    // This object and every descendant, inactive ones included.
    void SetLayerRecursively(int layer);

    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }

    // Marked to survive scene loads (only roots can be).
    bool dontDestroyOnLoad() const { return mDontDestroyOnLoad; }

    // Adding a RectTransform replaces the object's Transform (keeping its place, children and
    // local placement); handles to the old transform read empty.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_same_v<T, RectTransform>) {
            static_assert(sizeof...(A) == 0);
            return AddRectTransform();
        } else {
            auto owned = std::make_unique<T>(std::forward<A>(args)...);
            T* raw = owned.get();
            Attach(std::move(owned));
            return raw;
        }
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object's first T, then its descendants' depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst([&](GameObject* go) {
            if (!includeInactive && !go->activeInHierarchy()) return false;
            found = go->GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst([&](GameObject* go) {
            if (!includeInactive && !go->activeInHierarchy()) return false;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // Calls visit(object) for this object and every descendant, depth-first in sibling order,
    // until visit returns true. Returns true when stopped.
    template <class F>
    bool VisitDepthFirst(F&& visit) const {
        if (visit(const_cast<GameObject*>(this))) return true;
        for (Transform* child : mTransform->children())
            if (child->gameObject()->VisitDepthFirst(visit)) return true;
        return false;
    }
    // The same in any of the search orders.
    template <class F>
    bool Visit(SearchOrder order, F&& visit) const {
        if (order == SearchOrder::ActiveOnly && !activeInHierarchy()) return false;
        if (visit(const_cast<GameObject*>(this))) return true;
        const auto& kids = mTransform->children();
        if (order == SearchOrder::LastChildFirst) {
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if ((*it)->gameObject()->Visit(order, visit)) return true;
        } else {
            for (Transform* child : kids)
                if (child->gameObject()->Visit(order, visit)) return true;
        }
        return false;
    }
    // The first object named exactly `name` at or below this one (below only, without
    // includeSelf) in the given order; nullptr when none.
    GameObject* FindInChildren(std::string_view name, SearchOrder order = SearchOrder::PreOrder,
                               bool includeSelf = true) const;

    ~GameObject() override;

private:
    friend class EngineCore;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    RectTransform* AddRectTransform();

    std::string mName;
    std::string mTag = "Untagged";
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    bool mDontDestroyOnLoad = false;
    bool mDestroyPending = false;
    bool mInert = false;
    int mLayer = 0;
};

template <class T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

// Destruction at the end of the frame: the object (with its children) or the component is
// disabled and destroyed then, and its Refs read empty from then on.
void Destroy(Object* object);
// Destruction once `delaySeconds` of game time have passed (at the end of the first frame at which
// they have; a delay of 0 or less: this frame's end). Nothing happens when the object is
// destroyed meanwhile.
void Destroy(Object* object, float delaySeconds);
// Destruction now; memory is still kept until the end of the frame, so a component may destroy
// itself from inside its own lifecycle call.
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
