#pragma once
// Components live on scene objects. Behaviours add the enabled flag and the lifecycle calls;
// docs/engine.md gives the order in which the engine makes them.
#include <string>

#include "engine/Object.h"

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

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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
