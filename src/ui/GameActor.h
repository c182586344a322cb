#pragma once
// Base of the widget items that are plain objects bound to one scene object, their root (list
// cells, cards, tab pages, loading views). The item keeps a GUID as its key for model delegates,
// finds its named descendants and shows, hides and ends its root.
#include <string>

#include "core/Hotfix.h"
#include "engine/GameObject.h"

namespace client {

class GameActor {
public:
    explicit GameActor(engine::GameObject* root);
    virtual ~GameActor() = default;
    GameActor(const GameActor&) = delete;
    GameActor& operator=(const GameActor&) = delete;

    std::string GetGUID();
    engine::GameObject* GetParent();
    // Depth-first below node (node itself not tested), children from the last to the first, each
    // child's name compared before its subtree; inactive children included.
    static engine::Transform* FindChildTransform(engine::Transform* node, const std::string& name);

    // Sets the root's active flag (when the root exists), then OnSelfVisible.
    virtual void SetActive(bool isActive);
    virtual void OnSelfVisible(bool isActive);
    // Destroys the root at the end of the frame; the item has no root afterwards.
    virtual void Destory();

    // The T of the first object named `name`, the root and inactive objects included, in
    // depth-first order; none when that object has no T or no object has the name.
    template <class T>
    T* GetComponent(const std::string& name) {
        HOTFIX_FN(GameActor, GetComponent, 0, name);
        if (!parent) return nullptr;
        engine::GameObject* found = nullptr;
        parent->VisitDepthFirst([&](engine::GameObject* go) {
            if (!go->IsAlive() || go->name() != name) return false;
            found = go;
            return true;
        });
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* AddComponentIfNotExist(engine::GameObject* go) {
        HOTFIX_FN(GameActor, AddComponentIfNotExist, 0, go);
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }

protected:
    engine::Ref<engine::GameObject> parent;  // the item's own root, despite the name
    std::string mGUID;
};

}  // namespace client
