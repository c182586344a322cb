#pragma once
// Hot-patch slots.
//
// Every method of a patchable class begins with one line that reads the method's own slot:
//
//     int GameCore::CompareCoreVersion(const std::string& ver1, const std::string& ver2) {
//         HOTFIX_STATIC_FN(GameCore, CompareCoreVersion, 0, ver1, ver2);
//         ...
//     }
//
// An empty slot costs one atomic load and one branch. A filled slot holds a Bridge (the script
// host's binding of one script function); the call then goes to it with the object and the
// arguments, and the body does not run. Constructors run in full and call their patch last
// (HOTFIX_CTOR). The slot of overload N of method M of class C is named "__Hotfix<N>_<M>"
// (constructors "_c__Hotfix<N>_ctor") and registered under "client.C" before main, so a script
// can patch a method that has never run. See docs/hotpatch.md.
//
// The macros, by kind of method:
//   HOTFIX_FN(C, M, N, args...)         instance method with a result
//   HOTFIX_VOID(C, M, N, args...)       instance method without a result
//   HOTFIX_STATIC_FN(C, M, N, args...)  static method with a result
//   HOTFIX_STATIC_VOID(C, M, N, args...) static method without a result
//   HOTFIX_CTOR(C, N, args...)          last line of a constructor
// The compiler rejects a _FN macro in a void method and a _VOID macro in a method with a result.
// Pass every parameter, in declaration order. A parameter declared as a non-const lvalue
// reference is a ref parameter: its value goes to the patch and the patch's extra result comes
// back into it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace hotfix {

class Value;
struct TypeInfo;

// A program object handed to a script: its address, its type, and, when the program shares
// ownership (std::shared_ptr), the owner that keeps it alive while the script holds it.
struct ObjectRef {
    void* ptr = nullptr;
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> owner;
};

// A callable crossing the boundary in either direction (a program callback given to a script,
// or a script function given to the program).
using Function = std::function<std::vector<Value>(const std::vector<Value>&)>;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, ObjectRef,
                                 std::shared_ptr<Function>>;
    Value() = default;
    Value(bool b) : mV(b) {}
    Value(int64_t i) : mV(i) {}
    Value(double d) : mV(d) {}
    Value(std::string s) : mV(std::move(s)) {}
    Value(ObjectRef o) : mV(std::move(o)) {}
    Value(std::shared_ptr<Function> f) : mV(std::move(f)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(mV); }
    const Storage& storage() const { return mV; }
    Storage& storage() { return mV; }

    bool AsBool() const;
    int64_t AsInt() const;  // numbers are truncated towards zero; nil and others give 0
    double AsNumber() const;
    std::string AsString() const;  // numbers in their text form; nil gives ""
    const ObjectRef* AsObject() const;
    std::shared_ptr<Function> AsFunction() const;

private:
    Storage mV;
};

// What a script may read and write of a program type.
struct MemberInfo {
    std::string name;
    std::function<Value(void*)> get;
    std::function<void(void*, const Value&)> set;  // empty when read-only
};

struct TypeInfo {
    const void* id;
    std::string name;  // e.g. "client.GameCore"
    std::vector<MemberInfo> members;
    const MemberInfo* Find(std::string_view member) const;
};

namespace detail {
template <class T>
struct TypeTag {
    static inline const char tag = 0;
};
// The type's name from the compiler's function signature text; works for incomplete types.
template <class T>
std::string_view PrettyName() {
    std::string_view f = __PRETTY_FUNCTION__;
    size_t b = f.find("T = ");
    if (b == std::string_view::npos) return f;
    b += 4;
    size_t e = f.find_first_of(";]", b);
    return f.substr(b, e - b);
}
}  // namespace detail

// The type record of the type with tag `id`, created on first use.
TypeInfo& TypeOf(const void* id, std::string_view prettyName);
template <class T>
TypeInfo& TypeOf() {
    static TypeInfo& info = TypeOf(&detail::TypeTag<T>::tag, detail::PrettyName<T>());
    return info;
}

// An installed patch. The script host owns its bridges and keeps them for the life of the
// process, so a slot never points at a freed bridge.
class Bridge {
public:
    virtual ~Bridge() = default;
    // Arguments: the object first for instance methods and constructors, then the parameters.
    // Results: the method's result first (when it has one), then each ref parameter.
    // Throws PatchError when the script raises an error.
    virtual std::vector<Value> Call(const std::vector<Value>& args) = 0;
};

class PatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Slot {
    Slot(const char* cls, const char* name);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    Bridge* Get() const { return mPatch.load(std::memory_order_acquire); }
    void Set(Bridge* bridge) { mPatch.store(bridge, std::memory_order_release); }

    const char* const cls;   // "client.GameCore"
    const char* const name;  // "__Hotfix0_CompareCoreVersion"

private:
    std::atomic<Bridge*> mPatch{nullptr};
};

// Every slot of the program, by class and slot name.
class Registry {
public:
    static Slot* Find(std::string_view cls, std::string_view name);
    static std::vector<Slot*> All();
    static void Add(Slot* slot);
    static void ClearAll();  // empties every slot
};

// Conversions between program values and Values. Specialise Convert<T> for a type of your own.
template <class T, class Enable = void>
struct Convert;

template <class T>
Value ToValue(const T& v) {
    return Convert<std::remove_cvref_t<T>>::To(v);
}
template <class T>
T FromValue(const Value& v) {
    return Convert<std::remove_cvref_t<T>>::From(v);
}

template <>
struct Convert<bool> {
    static Value To(bool v) { return Value(v); }
    static bool From(const Value& v) { return v.AsBool(); }
};
template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value To(T v) { return Value(static_cast<int64_t>(v)); }
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
};
template <class T>
struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Value To(T v) { return Value(static_cast<double>(v)); }
    static T From(const Value& v) { return static_cast<T>(v.AsNumber()); }
};
template <class T>
struct Convert<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Value To(T v) { return Value(static_cast<int64_t>(v)); }
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
};
template <>
struct Convert<std::string> {
    static Value To(const std::string& v) { return Value(v); }
    static std::string From(const Value& v) { return v.AsString(); }
};
template <>
struct Convert<std::string_view> {
    static Value To(std::string_view v) { return Value(std::string(v)); }
};
template <>
struct Convert<const char*> {
    static Value To(const char* v) { return v ? Value(std::string(v)) : Value(); }
};
template <class T>
struct Convert<std::optional<T>> {
    static Value To(const std::optional<T>& v) { return v ? ToValue(*v) : Value(); }
    static std::optional<T> From(const Value& v) {
        if (v.IsNil()) return std::nullopt;
        return FromValue<T>(v);
    }
};
template <class T>
struct Convert<std::shared_ptr<T>> {
    static Value To(const std::shared_ptr<T>& v) {
        if (!v) return Value();
        return Value(ObjectRef{const_cast<std::remove_const_t<T>*>(v.get()), &TypeOf<std::remove_const_t<T>>(),
                               std::const_pointer_cast<std::remove_const_t<T>>(v)});
    }
    static std::shared_ptr<T> From(const Value& v) {
        const ObjectRef* o = v.AsObject();
        if (!o || !o->owner || o->type != &TypeOf<std::remove_const_t<T>>()) return nullptr;
        return std::shared_ptr<T>(o->owner, static_cast<T*>(o->ptr));
    }
};
template <class T>
struct Convert<T*> {
    static Value To(T* v) {
        if (!v) return Value();
        return Value(ObjectRef{const_cast<std::remove_const_t<T>*>(v), &TypeOf<std::remove_const_t<T>>(), {}});
    }
    static T* From(const Value& v) {
        const ObjectRef* o = v.AsObject();
        if (!o || o->type != &TypeOf<std::remove_const_t<T>>()) return nullptr;
        return static_cast<T*>(o->ptr);
    }
};
template <class R, class... A>
struct Convert<std::function<R(A...)>> {
    static Value To(const std::function<R(A...)>& f) {
        if (!f) return Value();
        return Value(std::make_shared<Function>([f](const std::vector<Value>& args) -> std::vector<Value> {
            return CallWith(f, args, std::index_sequence_for<A...>{});
        }));
    }
    static std::function<R(A...)> From(const Value& v) {
        auto fn = v.AsFunction();
        if (!fn) return {};
        return [fn](A... a) -> R {
            std::vector<Value> results = (*fn)(std::vector<Value>{ToValue(a)...});
            if constexpr (!std::is_void_v<R>) return results.empty() ? R{} : FromValue<R>(results[0]);
        };
    }

private:
    template <size_t... I>
    static std::vector<Value> CallWith(const std::function<R(A...)>& f, const std::vector<Value>& args,
                                       std::index_sequence<I...>) {
        auto arg = [&](size_t i) -> const Value& {
            static const Value nil;
            return i < args.size() ? args[i] : nil;
        };
        if constexpr (std::is_void_v<R>) {
            f(FromValue<A>(arg(I))...);
            return {};
        } else {
            return {ToValue(f(FromValue<A>(arg(I))...))};
        }
    }
};
// Any other type goes by address, valid for the call.
template <class T, class Enable>
struct Convert {
    static Value To(const T& v) { return Value(ObjectRef{const_cast<T*>(&v), &TypeOf<T>(), {}}); }
    static T From(const Value& v) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_default_constructible_v<T>) {
            const ObjectRef* o = v.AsObject();
            if (o && o->ptr && o->type == &TypeOf<T>()) return *static_cast<const T*>(o->ptr);
            return T{};
        } else {
            static_assert(sizeof(T) == 0, "this type cannot come back from a patch by value");
        }
    }
};

namespace detail {

template <size_t N>
struct FixedString {
    char s[N];
    constexpr FixedString(const char (&a)[N]) {
        for (size_t i = 0; i < N; ++i) s[i] = a[i];
    }
};

template <FixedString Cls, FixedString Name>
struct SlotOf {
    static inline Slot slot{Cls.s, Name.s};
};

template <class D>
constexpr bool kIsRef = std::is_lvalue_reference_v<D> && !std::is_const_v<std::remove_reference_t<D>>;

// Writes the ref parameters back from results[first...].
template <class... D, class... A>
void WriteBack(const std::vector<Value>& results, size_t first, A&... args) {
    size_t i = first;
    auto one = [&]<class Decl, class Arg>(Arg& a) {
        if constexpr (kIsRef<Decl>) {
            if (i < results.size()) a = FromValue<std::remove_cvref_t<Arg>>(results[i]);
            ++i;
        }
    };
    (one.template operator()<D>(args), ...);
}

template <class Self, class... A>
[[gnu::cold]] [[gnu::noinline]] std::vector<Value> Call(Bridge* bridge, const Self* self, A&... args) {
    std::vector<Value> in;
    in.reserve(sizeof...(A) + 1);
    if constexpr (!std::is_same_v<Self, std::nullptr_t>) in.push_back(ToValue(const_cast<Self*>(self)));
    (in.push_back(ToValue(args)), ...);
    return bridge->Call(in);
}

// Converts the first result to whatever the enclosing method returns.
struct Result {
    std::vector<Value> values;
    template <class T>
    operator T() const {
        return values.empty() ? FromValue<T>(Value()) : FromValue<T>(values[0]);
    }
};

}  // namespace detail
}  // namespace hotfix

// ---- macro plumbing: a for-each over the arguments ----
#define HOTFIX_PARENS_ ()
#define HOTFIX_EXPAND_(...) HOTFIX_EXPAND4_(HOTFIX_EXPAND4_(HOTFIX_EXPAND4_(HOTFIX_EXPAND4_(__VA_ARGS__))))
#define HOTFIX_EXPAND4_(...) HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(__VA_ARGS__))))
#define HOTFIX_EXPAND3_(...) HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(__VA_ARGS__))))
#define HOTFIX_EXPAND2_(...) __VA_ARGS__
#define HOTFIX_DECLTYPES_(...) __VA_OPT__(HOTFIX_EXPAND_(HOTFIX_DECL_HELPER_(__VA_ARGS__)))
#define HOTFIX_DECL_HELPER_(a, ...) , decltype(a) __VA_OPT__(HOTFIX_DECL_AGAIN_ HOTFIX_PARENS_(__VA_ARGS__))
#define HOTFIX_DECL_AGAIN_() HOTFIX_DECL_HELPER_

#define HOTFIX_SLOT_(C, N, NAME) ::hotfix::detail::SlotOf<"client." #C, "__Hotfix" #N "_" #NAME>::slot
#define HOTFIX_CALL_(SELF, SELFT, ...) ::hotfix::detail::Call<SELFT>(hotfix_patch_, SELF __VA_OPT__(, ) __VA_ARGS__)
#define HOTFIX_WRITEBACK_(FIRST, ...) \
    __VA_OPT__(::hotfix::detail::WriteBack<void HOTFIX_DECLTYPES_(__VA_ARGS__)>(hotfix_results_, FIRST, hotfix_dummy_, __VA_ARGS__);)

#define HOTFIX_BODY_(C, NAME, N, SELF, SELFT, RET, ...)                                              \
    if (::hotfix::Bridge* hotfix_patch_ = HOTFIX_SLOT_(C, N, NAME).Get()) [[unlikely]] {              \
        auto hotfix_results_ = HOTFIX_CALL_(SELF, SELFT, __VA_ARGS__);                                \
        [[maybe_unused]] int hotfix_dummy_ = 0;                                                       \
        HOTFIX_WRITEBACK_(RET, __VA_ARGS__)                                                           \
        HOTFIX_RETURN_##RET(hotfix_results_);                                                         \
    }
#define HOTFIX_RETURN_0(r) return
#define HOTFIX_RETURN_1(r) return ::hotfix::detail::Result{std::move(r)}

#define HOTFIX_FN(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, this, C, 1, __VA_ARGS__)
#define HOTFIX_VOID(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, this, C, 0, __VA_ARGS__)
#define HOTFIX_STATIC_FN(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, nullptr, std::nullptr_t, 1, __VA_ARGS__)
#define HOTFIX_STATIC_VOID(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, nullptr, std::nullptr_t, 0, __VA_ARGS__)
#define HOTFIX_CTOR(C, N, ...)                                                                        \
    if (::hotfix::Bridge* hotfix_patch_ = ::hotfix::detail::SlotOf<"client." #C, "_c__Hotfix" #N "_ctor">::slot.Get()) \
        [[unlikely]] {                                                                                \
        (void)HOTFIX_CALL_(this, C, __VA_ARGS__);                                                     \
    }

// Templates whose parameters include a pack: the arguments may hold pack expansions
// (`d, args...`); ref parameters are not written back.
#define HOTFIX_STATIC_PACK_FN(C, NAME, N, ...)                                                       \
    if (::hotfix::Bridge* hotfix_patch_ = HOTFIX_SLOT_(C, N, NAME).Get()) [[unlikely]] {              \
        return ::hotfix::detail::Result{::hotfix::detail::Call<std::nullptr_t>(hotfix_patch_, nullptr, __VA_ARGS__)}; \
    }
#define HOTFIX_STATIC_PACK_VOID(C, NAME, N, ...)                                                     \
    if (::hotfix::Bridge* hotfix_patch_ = HOTFIX_SLOT_(C, N, NAME).Get()) [[unlikely]] {              \
        (void)::hotfix::detail::Call<std::nullptr_t>(hotfix_patch_, nullptr, __VA_ARGS__);            \
        return;                                                                                       \
    }
