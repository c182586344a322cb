#pragma once
// The one component of a manager type, on its own scene object named after the type's full
// name and kept across scene loads. A destroyed one is made again on the next GetInstance,
// except while the application quits.
#include <mutex>

#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace client {

template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    static T* GetInstance() {
        if (T* p = _instance.get()) return p;
        if (IsQuit()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(syslock);
        if (T* p = _instance.get()) return p;
        if (IsQuit()) return nullptr;
        engine::GameObject* go = engine::GameObject::Create(FullTypeName<T>());
        engine::DontDestroyOnLoad(go);
        T* created = go->AddComponent<T>();
        _instance = engine::Ref<T>(created);
        return created;
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    virtual void Init() = 0;
    virtual void Final() = 0;

protected:
    SingletonComponent() = default;
    // A subclass that handles quitting calls this first.
    void OnApplicationQuit() override { _isQuit = engine::Engine::generation(); }

private:
    static bool IsQuit() { return _isQuit == engine::Engine::generation() || engine::Engine::isQuitting(); }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex syslock;
    static inline int _isQuit = -1;  // the engine run in which the application quit
};

}  // namespace client
