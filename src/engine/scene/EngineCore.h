#pragma once
// Internal: the lifecycle machinery behind GameObject, Behaviour and Engine. Not for game code.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class EngineCore {
public:
    // A new root object: in the scene, or inert (a template's, outside the scene).
    static GameObject* NewObject(std::string name, bool inert = false);
    static RectTransform* MakeRect(GameObject* go);
    // Moves an inert tree into the scene under `parent` (nullptr: as a root), keeping the local
    // placement, then (with wake) wakes it when it is active in the hierarchy.
    static void Adopt(GameObject* root, Transform* parent, bool wake = true);
    // Awake and OnEnable in pre-order for a tree that is active in the hierarchy.
    static void Wake(GameObject* root);
    // Ends an inert tree (a template being unloaded).
    static void DestroyInert(GameObject* root);
    static void Attach(GameObject* go, std::unique_ptr<Component> component);
    static void ActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    static void EnabledChanged(Behaviour* b);
    static void ExecutionOrderChanged(Behaviour* b);
    static void QueueDestroy(Object* object);
    static void QueueDestroyAfter(Object* object, float delaySeconds);
    static void DestroyNow(Object* object);
    static void SetDontDestroyOnLoad(GameObject* go);
    static std::vector<Transform*>& Roots();
    static std::vector<Transform*>& InertRoots();
    // A new scene was loaded in place of the others: the level-load clock starts again.
    static void LevelLoaded();

    // Frame passes.
    static void StartPass();
    static void UpdatePass(bool late);
    static void GUIPass();
    static void EndOfFrame();
    static void QuitAll();
    static void PauseAll(bool paused);
    // The scene's roots (not the inert templates), destroyed at once.
    static void DestroyRoots();
    static void DestroyAll();

private:
    static void WakeAndEnable(GameObject* go);
    static void DisableTree(GameObject* go);
    static void Disable(Behaviour* b);
    static void DestroyBehaviour(Behaviour* b);
    static void DestroyObject(GameObject* go);
    static std::vector<Behaviour*> Snapshot();
};

}  // namespace engine
