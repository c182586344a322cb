#pragma once
// Components live on scene objects. Behaviours add the enabled flag and the lifecycle calls;
// docs/engine.md gives the order in which the engine makes them.
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;
    // The scene object's name.
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class EngineCore;
    GameObject* mGameObject = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Behaviours run per frame in ascending execution order, then in order of creation.
    int executionOrder() const { return mExecutionOrder; }
    void SetExecutionOrder(int order);

    // Routines (Routine.h) run on this behaviour until they end, are stopped, or its object is
    // deactivated or destroyed; disabling the behaviour does not stop them. Starting one on an
    // object that is not active in the hierarchy logs an error and starts nothing. The name
    // only serves StopCoroutine(name).
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls of a method registered by name with the component factory
    // (ComponentFactory.h), counted in game time. They go on while the behaviour is disabled or
    // its object inactive, and end with the behaviour or when cancelled.
    void Invoke(std::string methodName, float time);
    void InvokeRepeating(std::string methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Draws the immediate-mode overlay (engine/GUI.h), once per frame after LateUpdate.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class EngineCore;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnableCalled = false;  // OnEnable made and no OnDisable since
    bool mDestroyCalled = false;
    int mExecutionOrder = 0;
    long long mSequence = 0;
};

}  // namespace engine
