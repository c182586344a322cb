#pragma once
// The callback lists of the UI widgets (a button's onClick, a toggle's onValueChanged, ...).
// Listeners run in the order they were added; Invoke works on a copy of the list, so a listener
// may add or remove listeners (the change counts from the next Invoke). A listener bound to an
// engine object (a component's method, or a function given with its owner) is skipped once that
// object is destroyed. Assigning a new event object to a widget's event replaces the list, so
// the old listeners are dropped:
//
//     button->onClick.AddListener([this] { Close(); });
//     int id = slider->onValueChanged.AddListener(this, &UIVolume::OnVolume);
//     slider->onValueChanged.RemoveListener(this, &UIVolume::OnVolume);   // or RemoveListener(id)
//     toggle->onValueChanged = engine::Toggle::ToggleEvent();             // every listener goes
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

template <class... Args>
class UnityEvent {
public:
    using Callback = std::function<void(Args...)>;

    UnityEvent() = default;

    // Returns an id for RemoveListener(id). An empty function is not added (0 comes back).
    int AddListener(Callback callback) { return Add(std::move(callback), nullptr, {}, nullptr); }
    // Skipped once `owner` is destroyed.
    int AddListener(const Object* owner, Callback callback) {
        return Add(std::move(callback), owner ? owner->lifetime() : nullptr, {}, owner);
    }
    template <class T>
    int AddListener(T* target, void (T::*method)(Args...)) {
        if (!target || !method) return 0;
        std::shared_ptr<Lifetime> life;
        if constexpr (std::is_base_of_v<Object, T>) life = target->lifetime();
        return Add([target, method](Args... args) { (target->*method)(args...); }, std::move(life), Key(method), target);
    }

    void RemoveListener(int id) {
        std::erase_if(mListeners, [id](const Listener& l) { return l.id == id; });
    }
    // Removes every listener added with this target and method.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        std::string key = Key(method);
        std::erase_if(mListeners, [&](const Listener& l) { return l.target == target && l.key == key; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    int listenerCount() const { return static_cast<int>(mListeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Listener> copy = mListeners;
        for (const Listener& l : copy) {
            if (l.owned && !(l.owner && l.owner->alive.load(std::memory_order_acquire))) continue;
            l.callback(args...);
        }
    }

private:
    struct Listener {
        int id = 0;
        Callback callback;
        std::shared_ptr<Lifetime> owner;
        bool owned = false;
        std::string key;
        const void* target = nullptr;
    };

    template <class M>
    static std::string Key(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    int Add(Callback callback, std::shared_ptr<Lifetime> owner, std::string key, const void* target) {
        if (!callback) return 0;
        Listener l;
        l.id = ++mNextId;
        l.callback = std::move(callback);
        l.owned = owner != nullptr;
        l.owner = std::move(owner);
        l.key = std::move(key);
        l.target = target;
        mListeners.push_back(std::move(l));
        return mNextId;
    }

    std::vector<Listener> mListeners;
    int mNextId = 0;
};

}  // namespace engine
