/*
 * Declares the static calls through which scene objects report changes and the frame driver runs
 * its passes. Changes to activity or enabled state lead to the private wake and disable helpers,
 * and destruction is either queued or done at once.
 */
#pragma once
// Internal: the lifecycle machinery behind GameObject, Behaviour and Engine. Not for game code.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class EngineCore {
public:
    static GameObject* NewObject(std::string name);
    static void Attach(GameObject* go, std::unique_ptr<Component> component);
    static void ActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    static void EnabledChanged(Behaviour* b);
    static void ExecutionOrderChanged(Behaviour* b);
    static void QueueDestroy(Object* object);
    static void DestroyNow(Object* object);
    static void SetDontDestroyOnLoad(GameObject* go);
    static std::vector<Transform*>& Roots();

    // Frame passes.
    static void StartPass();
    static void UpdatePass(bool late);
    static void EndOfFrame();
    static void QuitAll();
    static void PauseAll(bool paused);
    static void DestroyAll();

private:
    static void WakeAndEnable(GameObject* go);
    static void DisableTree(GameObject* go);
    static void Disable(Behaviour* b);
    static void DestroyBehaviour(Behaviour* b);
    static void DestroyObject(GameObject* go);
    // Returned by value, so a pass can loop over it while callbacks add or remove behaviours.
    static std::vector<Behaviour*> Snapshot();
};

}  // namespace engine
