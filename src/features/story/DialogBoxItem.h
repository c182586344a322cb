#pragma once
// The story screen's dialog box. Here only its lookup of a component on one of its children;
// the box's own behaviour comes with the story view.
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace client {

class DialogBoxItem : public engine::Behaviour {
public:
    DialogBoxItem();
    static void RegisterComponent();

    // The component of kind T on the object at path ("a/b") below the box; none, without a word,
    // when there is no such object or it has no such component.
    template <class T>
    T* GetCompInChild(const std::string& path) {
        HOTFIX_FN(DialogBoxItem, GetCompInChild, 0, path);
        engine::Transform* found = transform() ? transform()->Find(path) : nullptr;
        return found && found->gameObject() ? found->gameObject()->GetComponent<T>() : nullptr;
    }
};

}  // namespace client
