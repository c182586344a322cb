#pragma once
// Callbacks: an ordered list of callables, each either free (a function or a lambda that holds
// what it needs) or bound to an engine object, in which case it is skipped once that object is
// destroyed. A default-constructed Delegate is the null callback.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "engine/Object.h"

namespace client {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Function = std::function<R(A...)>;
    struct Callable {
        Function fn;
        std::shared_ptr<engine::Lifetime> target;  // null: a free callable
        int id = 0;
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

    explicit operator bool() const { return !mCallables.empty(); }
    bool operator==(std::nullptr_t) const { return mCallables.empty(); }
    const std::vector<Callable>& callables() const { return mCallables; }
    void Clear() { mCallables.clear(); }

private:
    int Push(Function fn, std::shared_ptr<engine::Lifetime> target) {
        static int nextId = 1;
        int id = nextId++;
        mCallables.push_back(Callable{std::move(fn), std::move(target), id});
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
