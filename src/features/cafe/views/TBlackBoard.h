#pragma once
// The keyed values the cafe root dialog shares with its views (the build mode and its preview).
// One item per key; numbers and enumerations are kept boxed.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/Hotfix.h"

namespace client {

class TBlackboardItem {
public:
    TBlackboardItem();
    void SetValue(std::any v);
    // The value as T; a default T when it holds none or another type.
    template <class T>
    T GetValue() {
        HOTFIX_FN(TBlackboardItem, GetValue, 0);
        const T* v = std::any_cast<T>(&value);
        return v ? *v : T{};
    }
    bool HasValue() {
        HOTFIX_FN(TBlackboardItem, HasValue, 0);
        return value.has_value();
    }

private:
    std::any value;
};

class TBlackBoard {
public:
    TBlackBoard();
    void SetValue(const std::string& key, std::any v);
    // The key's value as T, or defaultValue when the key is absent or holds another type.
    template <class T>
    T GetValue(const std::string& key, T defaultValue) {
        HOTFIX_FN(TBlackBoard, GetValue, 0, key, defaultValue);
        auto it = itemsDic.find(key);
        if (it == itemsDic.end() || !it->second) return defaultValue;
        return it->second->HasValue() ? it->second->template GetValue<T>() : defaultValue;
    }
    // Empties every item, then drops them all.
    void Clear();

private:
    std::map<std::string, std::unique_ptr<TBlackboardItem>> itemsDic;
};

}  // namespace client
