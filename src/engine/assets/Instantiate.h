#pragma once
// Copies of objects: a template's tree (Template.h) or a live object with everything below it.
// The copy is built whole first, every registered component with its described fields (a
// reference into the copied tree points at the copy, one outside it stays), then placed, and only
// then woken: Awake and OnEnable of its active objects in pre-order. A component whose type is not
// registered with the component factory is left out, with an error. The copy's root is named
// after the original followed by "(Clone)".
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// At the scene root, at the original's world position and rotation.
GameObject* Instantiate(GameObject* original);
// Under `parent` (nullptr: the scene root), keeping the original's local placement, or its world
// placement with instantiateInWorldSpace.
GameObject* Instantiate(GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
// At a world position and rotation, under `parent` when given.
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Several roots (a scene file's) copied as one: each keeps its name and placement, a reference
// from one into another points at the other's copy, and every root is in place before any wakes.
std::vector<GameObject*> InstantiateRoots(const std::vector<GameObject*>& originals);

// The copy of a component's object; gives the copy's counterpart of the component.
Component* InstantiateComponent(Component* original, Transform* parent, bool instantiateInWorldSpace);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent, instantiateInWorldSpace));
}

}  // namespace engine
