#pragma once
// Callbacks: an ordered list of callables, each either free (a function or a lambda that holds
// what it needs) or bound to an engine object, in which case it is skipped once that object is
// destroyed. A default-constructed Delegate is the null callback.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"

namespace client {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Function = std::function<R(A...)>;
    // What a callable calls: the object and the method (or the free function), so that two
    // callables made apart from the same method of the same object compare equal.
    struct Key {
        const void* object = nullptr;
        const std::type_info* kind = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        explicit operator bool() const { return kind != nullptr; }
        bool operator==(const Key& o) const {
            return kind && o.kind && *kind == *o.kind && object == o.object && method == o.method;
        }
    };
    struct Callable {
        Function fn;
        std::shared_ptr<engine::Lifetime> target;  // null: a free callable
        int id = 0;
        Key key;  // empty for lambdas: such a callable equals only its own copies
        bool IsCallable() const { return fn && (!target || target->alive.load(std::memory_order_acquire)); }
    };

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <class F>
        requires(std::is_invocable_v<F&, A...> && !std::is_same_v<std::remove_cvref_t<F>, Delegate>)
    Delegate(F&& f) {
        Add(std::forward<F>(f));
    }

    // A callable that is skipped once `target` is destroyed.
    template <class F>
    static Delegate Bind(const engine::Object* target, F&& f) {
        Delegate d;
        d.Add(target, std::forward<F>(f));
        return d;
    }

    // A callable of a method of `object`; skipped once `object` is destroyed when it is an
    // engine object. Equal to every other callable of the same method and object.
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    static Delegate Method(C* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method), "member pointer wider than expected");
        Delegate d;
        Key key;
        key.object = object;
        key.kind = &typeid(M);
        std::memcpy(key.method.data(), &method, sizeof(M));
        std::shared_ptr<engine::Lifetime> life;
        if constexpr (std::is_base_of_v<engine::Object, C>) life = object ? object->lifetime() : nullptr;
        d.Push([object, method](A... a) -> R { return (object->*method)(std::forward<A>(a)...); }, std::move(life),
               key);
        return d;
    }
    // A callable of a free function, equal to every other callable of the same function.
    static Delegate Static(R (*fn)(A...)) {
        Delegate d;
        if (!fn) return d;
        Key key;
        key.kind = &typeid(fn);
        std::memcpy(key.method.data(), &fn, sizeof(fn));
        d.Push(Function(fn), nullptr, key);
        return d;
    }

    template <class F>
    int Add(F&& f) {
        return Push(Function(std::forward<F>(f)), nullptr);
    }
    template <class F>
    int Add(const engine::Object* target, F&& f) {
        return Push(Function(std::forward<F>(f)), target ? target->lifetime() : nullptr);
    }
    void Remove(int id) {
        std::erase_if(mCallables, [id](const Callable& c) { return c.id == id; });
    }
    Delegate& operator+=(const Delegate& other) {
        for (const Callable& c : other.mCallables) mCallables.push_back(c);
        return *this;
    }

    // Takes away, for each callable of `other`, the most recently added one equal to it.
    Delegate& operator-=(const Delegate& other) {
        for (const Callable& o : other.mCallables) {
            for (auto it = mCallables.rbegin(); it != mCallables.rend(); ++it) {
                if (it->id == o.id || (it->key && it->key == o.key)) {
                    mCallables.erase(std::next(it).base());
                    break;
                }
            }
        }
        return *this;
    }

    explicit operator bool() const { return !mCallables.empty(); }
    bool operator==(std::nullptr_t) const { return mCallables.empty(); }
    // Equal lists of callables: each pair is the same callable (a copy) or calls the same
    // method of the same object.
    bool operator==(const Delegate& other) const {
        if (mCallables.size() != other.mCallables.size()) return false;
        for (size_t i = 0; i < mCallables.size(); ++i) {
            const Callable& a = mCallables[i];
            const Callable& b = other.mCallables[i];
            if (a.id != b.id && !(a.key && a.key == b.key)) return false;
        }
        return true;
    }
    const std::vector<Callable>& callables() const { return mCallables; }
    void Clear() { mCallables.clear(); }

private:
    int Push(Function fn, std::shared_ptr<engine::Lifetime> target, Key key = {}) {
        static std::atomic<int> nextId{1};
        int id = nextId++;
        mCallables.push_back(Callable{std::move(fn), std::move(target), id, key});
        return id;
    }
    std::vector<Callable> mCallables;
};

}  // namespace client

// A callback crosses to scripts as a function calling each of its live callables (giving the
// last result), and comes back as a callback of one free callable.
template <class R, class... A>
struct hotfix::Convert<client::Delegate<R(A...)>> {
    static Value To(const client::Delegate<R(A...)>& d) {
        if (!d) return Value();
        std::function<R(A...)> call = [d](A... a) -> R {
            if constexpr (std::is_void_v<R>) {
                for (const auto& c : d.callables())
                    if (c.IsCallable()) c.fn(a...);
            } else {
                R last{};
                for (const auto& c : d.callables())
                    if (c.IsCallable()) last = c.fn(a...);
                return last;
            }
        };
        return ToValue(call);
    }
    static client::Delegate<R(A...)> From(const Value& v) {
        std::function<R(A...)> f = FromValue<std::function<R(A...)>>(v);
        if (!f) return {};
        return client::Delegate<R(A...)>(std::move(f));
    }
};
