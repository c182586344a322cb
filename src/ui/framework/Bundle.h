#pragma once
// The named-value bag that views are opened with and that callbacks carry. Each value keeps the
// type it was stored as (the type argument of SetValue), and a read succeeds only for that type:
// plain values (numbers, flags, enumerations, vectors) for exactly that type, object references
// (shared records, pointers) for that type or a base of the stored one. An absent object
// (an empty pointer, callback or std::any) is never stored: storing one removes the key.
//
//     auto bundle = std::make_shared<Bundle>();
//     bundle->SetValue("new level", 12u).SetValue<std::shared_ptr<Bundle>>("bundle", other);
//     uint32_t level = bundle->GetValue<uint32_t>("new level");   // 12; as int32_t: 0
#include <any>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"

namespace client {

class Bundle;

namespace bundle_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Object references may be absent; plain values never are.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return !value.has_value();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return false;
    } else if constexpr (requires { static_cast<bool>(value); }) {
        return !static_cast<bool>(value);
    } else {
        return false;
    }
}

// The text of a string's characters, one per code point (a broken byte counts as one).
std::vector<std::string> CodePoints(const std::string& text);
std::string FloatText(double value);
std::string TypeText(const std::type_info& type);

// "{0}" of one value.
template <class T>
std::string ItemText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatText(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return "(" + FloatText(value.x) + ", " + FloatText(value.y) + ")";
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!value) return "null";
        if constexpr (std::is_same_v<std::remove_cv_t<typename T::element_type>, Bundle>) {
            return value->ToString();
        } else {
            return TypeText(typeid(typename T::element_type));
        }
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? TypeText(typeid(std::remove_pointer_t<T>)) : "null";
    } else {
        return TypeText(typeid(T));
    }
}

template <class V>
std::string ListText(const V& items) {
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        first = false;
        out += ItemText(item);
    }
    return out + "]";
}

// The text of a stored value: a list, and a text too, as its items.
template <class T>
std::string ValueText(const std::any& stored) {
    const T* value = std::any_cast<T>(&stored);
    if (!value) return "null";
    if constexpr (std::is_same_v<T, std::string>) {
        return ListText(CodePoints(*value));
    } else if constexpr (IsVector<T>::value) {
        return ListText(*value);
    } else if constexpr (IsSharedPtr<T>::value) {
        if constexpr (IsVector<std::remove_cv_t<typename T::element_type>>::value) {
            return *value ? ListText(**value) : "null";
        } else {
            return ItemText(*value);
        }
    } else {
        return ItemText(*value);
    }
}

// Throws the stored pointer as a pointer to its own type: a handler for a pointer to a base type
// catches it converted, which is how a read for a base type finds a stored object.
template <class T>
[[noreturn]] void ThrowPointer(const std::any& stored) {
    if constexpr (IsSharedPtr<T>::value) {
        throw std::any_cast<const T&>(stored).get();
    } else {
        throw std::any_cast<T>(stored);
    }
}

template <class T>
std::shared_ptr<void> Owner(const std::any& stored) {
    return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::any_cast<const T&>(stored)));
}

}  // namespace bundle_detail

class Bundle {
public:
    // One stored value.
    struct _BundleData {
        const std::type_info* type = nullptr;  // the declared type
        std::any val;
        std::string (*text)(const std::any&) = nullptr;
        void (*throwPointer)(const std::any&) = nullptr;        // pointers only
        std::shared_ptr<void> (*owner)(const std::any&) = nullptr;  // shared records only
    };

    Bundle();

    // Replaces the key's entry; an absent object removes it. Returns the bag, for chaining.
    template <class T>
    Bundle& SetValue(const std::string& key, T value) {
        HOTFIX_FN(Bundle, SetValue, 0, key, value);
        Erase(key);
        if (bundle_detail::IsAbsent(value)) return *this;
        _BundleData data;
        data.type = &typeid(T);
        data.text = &bundle_detail::ValueText<T>;
        if constexpr (bundle_detail::IsSharedPtr<T>::value) {
            data.throwPointer = &bundle_detail::ThrowPointer<T>;
            data.owner = &bundle_detail::Owner<T>;
        } else if constexpr (std::is_pointer_v<T>) {
            data.throwPointer = &bundle_detail::ThrowPointer<T>;
        }
        data.val = std::move(value);
        mDict.emplace_back(key, std::move(data));
        return *this;
    }
    // A text literal is stored as a std::string.
    Bundle& SetValue(const std::string& key, const char* value);

    // The stored value when it is of type T (or, for an object reference, derives from T's
    // object type); T's default otherwise, without a word.
    template <class T>
    T GetValue(const std::string& key) {
        HOTFIX_FN(Bundle, GetValue, 0, key);
        const _BundleData* data = Find(key);
        if (!data) return T{};
        if (*data->type == typeid(T)) {
            if (const T* value = std::any_cast<T>(&data->val)) return *value;
            return T{};
        }
        if constexpr (bundle_detail::IsSharedPtr<T>::value) {
            using U = typename T::element_type;
            if (data->throwPointer && data->owner) {
                try {
                    data->throwPointer(data->val);
                } catch (U* base) {
                    return T(data->owner(data->val), base);
                } catch (...) {
                }
            }
        } else if constexpr (std::is_pointer_v<T>) {
            if (data->throwPointer) {
                try {
                    data->throwPointer(data->val);
                } catch (T base) {
                    return base;
                } catch (...) {
                }
            }
        }
        return T{};
    }

    bool Contains(const std::string& key);
    // The declared type stored with the key; none for a missing key.
    const std::type_info* GetTypeOf(const std::string& key);
    Bundle& RemoveValue(const std::string& key);
    // "[Bundle] : {key:value,key:value}", in the order the keys were stored.
    std::string ToString();

private:
    const _BundleData* Find(const std::string& key);
    void Erase(const std::string& key);

    std::vector<std::pair<std::string, _BundleData>> mDict;
};

}  // namespace client
