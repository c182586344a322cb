#pragma once
// Base of every engine-owned thing (scene objects and components) and the handle that game code
// keeps to one: a Ref reads as empty once its object is destroyed, so "is it still there?" is a
// plain `if (ref)`. Destroyed objects stay in memory until the end of the frame, so a raw pointer
// taken during a frame never dangles within that frame.
#include <atomic>
#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

struct Lifetime {
    std::atomic<bool> alive{true};
};

class Object {
public:
    // A handle never outlives its object: it reads empty from here on.
    virtual ~Object() { MarkDead(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return mInstanceId; }
    // The identity hash: distinct for every object made in this process, stable for its life.
    int GetHashCode() const { return mInstanceId; }
    bool IsAlive() const { return mLife->alive.load(std::memory_order_acquire); }
    // Shared with every Ref and with callbacks bound to this object.
    const std::shared_ptr<Lifetime>& lifetime() const { return mLife; }

protected:
    Object();
    void MarkDead() { mLife->alive.store(false, std::memory_order_release); }

private:
    std::shared_ptr<Lifetime> mLife = std::make_shared<Lifetime>();
    int mInstanceId;
};

// True when o is a live engine object.
inline bool IsAlive(const Object* o) { return o && o->IsAlive(); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : mLife(p ? p->lifetime() : nullptr), mPtr(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : mLife(o.lifetime()), mPtr(o.raw()) {}

    explicit operator bool() const { return mPtr && mLife && mLife->alive.load(std::memory_order_acquire); }
    T* get() const { return *this ? mPtr : nullptr; }
    T* operator->() const {
        assert(*this && "use of a destroyed engine object");
        return mPtr;
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        mLife.reset();
        mPtr = nullptr;
    }

    // The pointer even when destroyed (for identity comparisons only).
    T* raw() const { return mPtr; }
    const std::shared_ptr<Lifetime>& lifetime() const { return mLife; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    std::shared_ptr<Lifetime> mLife;
    T* mPtr = nullptr;
};

}  // namespace engine
