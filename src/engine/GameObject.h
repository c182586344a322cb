#pragma once
// A named scene object: active flag, layer, components, and its place in the hierarchy (through
// its Transform). Objects belong to the engine; game code creates them with Create and ends them
// with Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // A new active root object of the scene.
    static GameObject* Create(std::string name);
    // The first object with exactly this name, depth-first from the roots in order;
    // inactive objects are found only when includeInactive is set.
    static GameObject* Find(std::string_view name, bool includeInactive = false);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    Transform* transform() const { return mTransform; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    // Marked to survive scene loads (only roots can be).
    bool dontDestroyOnLoad() const { return mDontDestroyOnLoad; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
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

    ~GameObject() override;

private:
    friend class EngineCore;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string mName;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    bool mDontDestroyOnLoad = false;
    bool mDestroyPending = false;
    int mLayer = 0;
};

template <class T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

// Destruction at the end of the frame: the object (with its children) or the component is
// disabled and destroyed then, and its Refs read empty from then on.
void Destroy(Object* object);
// Destruction now; memory is still kept until the end of the frame, so a component may destroy
// itself from inside its own lifecycle call.
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
