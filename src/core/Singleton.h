#pragma once
// The one instance of a plain manager class, created on first use. Creating it does not call
// Init: the manager's owner calls Init and Final. DeleteSelf forgets the instance; code that
// must keep a manager alive across frames (an asynchronous load) holds GetShared().
#include <atomic>
#include <memory>
#include <mutex>

namespace client {

template <class T>
class Singleton {
public:
    static T* GetInstance() {
        if (T* p = _instance.load(std::memory_order_acquire)) return p;
        std::lock_guard<std::recursive_mutex> guard(syslock);
        if (T* p = _instance.load(std::memory_order_acquire)) return p;
        _owner.ptr = std::shared_ptr<T>(new T());
        _instance.store(_owner.ptr.get(), std::memory_order_release);
        return _owner.ptr.get();
    }
    static std::shared_ptr<T> GetShared() {
        GetInstance();
        std::lock_guard<std::recursive_mutex> guard(syslock);
        return _owner.ptr;
    }
    static bool HasInstance() { return _instance.load(std::memory_order_acquire) != nullptr; }
    static void DeleteSelf() {
        std::shared_ptr<T> old;
        {
            std::lock_guard<std::recursive_mutex> guard(syslock);
            _instance.store(nullptr, std::memory_order_release);
            old.swap(_owner.ptr);
        }
    }

    virtual void Init() = 0;
    virtual void Final() = 0;
    virtual ~Singleton() = default;

protected:
    Singleton() = default;

private:
    // A manager still alive at exit is destroyed with the statics, in no order we choose: the
    // instance reads as absent from then on, so a manager's destructor can ask for another.
    struct Owner {
        std::shared_ptr<T> ptr;
        ~Owner() { _instance.store(nullptr, std::memory_order_release); }
    };
    static inline std::atomic<T*> _instance{nullptr};
    static inline Owner _owner;
    static inline std::recursive_mutex syslock;
};

}  // namespace client
