#pragma once
// Hot-patch slots: every method of a patchable class can be replaced by a script function.
// docs/hotpatch.md is the newcomer's page; tests/script/HotfixRuleTest.cpp checks the tree.
//
// Patchable: every class or struct defined in a header directly in namespace `client` (not
// nested, not a template, not in an anonymous or inner namespace), each listed in HotfixCfg
// (src/script/HotfixCfg.cpp). Every method of such a class begins with one line that reads its
// own slot:
//
//     int32_t GameCore::CompareCoreVersion(const std::string& ver1, const std::string& ver2) {
//         HOTFIX_STATIC_FN(GameCore, CompareCoreVersion, 0, ver1, ver2);
//         ...
//     }
//
//   HOTFIX_FN(C, M, N, params...)          instance method with a result
//   HOTFIX_VOID(C, M, N, params...)        instance method without a result
//   HOTFIX_STATIC_FN(C, M, N, params...)   static method with a result
//   HOTFIX_STATIC_VOID(C, M, N, params...) static method without a result
//   HOTFIX_CTOR(C, N, params...)           the LAST line of a constructor body
//   HOTFIX_PACK_FN / HOTFIX_PACK_VOID / HOTFIX_STATIC_PACK_FN / HOTFIX_STATIC_PACK_VOID
//                                          member templates whose parameters include a pack
//                                          (pass `d, args...`); ref parameters are not written back
//
// - N is the overload index: how many methods of the same name (constructors: constructors)
//   the class declares before this one, counting from 0 in declaration order.
// - Pass every parameter, by name, in declaration order. A non-const lvalue reference parameter
//   is a ref parameter: the patch gets its value and its extra result is written back. An out
//   parameter is marked HOTFIX_OUT(p): the patch does not get it, it only returns it.
// - Property accessors use the slot names get_X / set_X, index 0:
//       int32_t GameCore::MainThreadID() { HOTFIX_STATIC_FN(GameCore, get_MainThreadID, 0); ...
//       void GameCore::SetMainThreadID(int32_t id) { HOTFIX_STATIC_VOID(GameCore, set_MainThreadID, 0, id); ...
// - In a template whose result may be void, the check sits in both arms of `if constexpr`:
//       if constexpr (std::is_void_v<R>) { HOTFIX_STATIC_PACK_VOID(...); } else { HOTFIX_STATIC_PACK_FN(...); }
// - A method overriding a concrete virtual method of a client base class comes with a public
//   `BaseProxy_<M>` (M's parameters and result, calling Base::M directly, no slot), listed in
//   the class's HOTFIX_EXPOSE so that scripts reach it through hotfix.base(obj).
// - No slot: destructors, operators, constexpr methods, `= default` / `= delete`, pure virtual
//   methods, BaseProxy_ methods, lambdas.
// - Members scripts may read and write (private ones included; fields, methods, static fields
//   and static methods): HOTFIX_EXPOSED(C) inside the class and HOTFIX_EXPOSE(C, members...) in
//   its .cpp, or HOTFIX_EXPOSE_TYPE(T, members...) in a .cpp for public members of another
//   layer's type.
//
// The compiler finds an ordinary method by its name and parameter types: the patch result
// converts to the exact result type, and a _FN macro in a void method, a _VOID one in a method
// with a result, or STATIC in an instance method does not compile. (Accessors and templates,
// whose slot name or signature the macro cannot look up, convert to what the method returns.)
//
// The slot of overload N of method M of class C is named "__Hotfix<N>_<M>" (constructors
// "_c__Hotfix<N>_ctor") and registered under "client.C" before main, so a script can patch a
// method that has never run. A template method's slot exists once the program uses the template.
//
// An empty slot costs one plain load and one branch; no lock, no allocation, and the parameters
// stay where they are (bench/bench_hotfix.cpp). A filled slot holds a Bridge, the script host's
// binding of one script function: the call goes to it with the object and the arguments, its
// results come back converted to the declared types, and the body does not run. Constructors
// run in full and call their patch last, ignoring its results.
//
// Nothing a patch raises leaves the slot check: a failed patch call (a script error, a program
// exception thrown under it, a result that does not convert, a patch stopped by its time
// budget) is logged with the method's name and the method runs its own body, on every thread and
// in destructors alike. Patches run on the script thread only (SetScriptThread, the main
// thread); a filled slot met on another thread runs the body too, and says so once in the log.

#include <any>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace hotfix {

class Value;
struct TypeInfo;
class ObjectCharge;

// A program object handed to a script: its address, its type, and, when the program shares
// ownership (std::shared_ptr), the owner that keeps it alive while the script holds it. Without
// an owner the address is valid for the call that handed it over, unless the object is watched:
// `alive` turns false when the object is destroyed (an engine object's lifetime flag), and from
// then on the script's uses of it are errors and it converts to no object at all. Lua-driven
// components hand themselves to their scripts so, because a script may keep its `self`.
struct ObjectRef {
    ObjectRef() = default;
    ObjectRef(void* object, const TypeInfo* objectType, std::shared_ptr<void> objectOwner = {},
              std::shared_ptr<const std::atomic<bool>> objectAlive = {})
        : ptr(object), type(objectType), owner(std::move(objectOwner)), alive(std::move(objectAlive)) {}

    bool Destroyed() const { return alive && !alive->load(std::memory_order_acquire); }

    void* ptr = nullptr;
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> owner;
    std::shared_ptr<const std::atomic<bool>> alive;
    // Reached through an object a script made: the charge of that object, which counts what a
    // script writes into this one too (core/ScriptMemory.h).
    std::shared_ptr<ObjectCharge> charge;
};

// A callable crossing the boundary in either direction (a program callback given to a script,
// or a script function given to the program).
using Function = std::function<std::vector<Value>(const std::vector<Value>&)>;

// A script table by value: its array part (keys 1..n) and its fields with text keys.
struct Table;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, ObjectRef,
                                 std::shared_ptr<Function>, std::shared_ptr<const Table>>;
    Value() = default;
    Value(bool b) : mV(b) {}
    Value(int64_t i) : mV(i) {}
    Value(double d) : mV(d) {}
    Value(std::string s) : mV(std::move(s)) {}
    Value(ObjectRef o) : mV(std::move(o)) {}
    Value(std::shared_ptr<Function> f) : mV(std::move(f)) {}
    Value(std::shared_ptr<const Table> t) : mV(std::move(t)) {}
    // Out of line: every patch path copies and destroys values, and the variant's code is large.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNil() const { return std::holds_alternative<std::monostate>(mV); }
    const Storage& storage() const { return mV; }
    Storage& storage() { return mV; }

    bool AsBool() const;           // script truthiness: everything but nil and false
    int64_t AsInt() const;         // numbers truncated towards zero, numeric texts parsed; else 0
    double AsNumber() const;       // numbers, numeric texts; else 0
    std::string AsString() const;  // numbers in their text form; nil gives ""
    const ObjectRef* AsObject() const;
    std::shared_ptr<Function> AsFunction() const;
    const Table* AsTable() const;

private:
    Storage mV;
};

struct Table {
    std::vector<Value> array;
    std::vector<std::pair<std::string, Value>> fields;
    const Value* Field(std::string_view name) const;
};

// What a script may read and write of a program type. Static members ignore `self`.
struct MemberInfo {
    std::string name;
    std::function<Value(void* self)> get;
    std::function<void(void* self, const Value&)> set;  // empty when read-only
};
struct MethodInfo {
    std::string name;
    // Arguments without the object; results: the method's result (when it has one), then each
    // ref parameter.
    std::function<std::vector<Value>(void* self, const std::vector<Value>& args)> call;
};

struct TypeInfo {
    const void* id;
    std::string name;  // "client.GameCore"
    std::vector<MemberInfo> members;
    std::vector<MethodInfo> methods;
    std::vector<MemberInfo> statics;
    std::vector<MethodInfo> functions;  // static methods
    // The base class an object of this type also converts back to (a protocol record's
    // tvrprotocol::Message), and the conversion of an address of this type to one of the base.
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    // For a polymorphic base: the type record of the object's own type, with `object` changed to
    // its address as that type; null when that type has none (the base's record then serves).
    const TypeInfo* (*dynamicType)(void*& object) = nullptr;
    // For a type whose objects the program destroys while a script may still hold them (the
    // engine's objects): the flag of `object` that turns false when it is destroyed. Every
    // reference to such an object that MakeObjectRef makes is watched by it (ObjectRef::alive).
    std::shared_ptr<const std::atomic<bool>> (*lifetimeOf)(void* object) = nullptr;
    // The bytes an object of this type holds itself, the objects it shares not counted: what an
    // object a script made counts against the script's memory ceiling (core/ScriptMemory.h).
    // Empty for types whose objects scripts do not make.
    std::function<size_t(const void* object)> ownBytes;
    const MemberInfo* Find(std::string_view member) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const MemberInfo* FindStatic(std::string_view member) const;
    const MethodInfo* FindFunction(std::string_view function) const;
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
// Type records by dotted name ("client.GameCore"); null when unknown.
const TypeInfo* FindType(std::string_view name);
std::vector<const TypeInfo*> AllTypes();

// An installed patch. The script host owns its bridges (by std::shared_ptr) and frees one once no
// slot holds it; only the script thread frees them, and only the script thread follows a slot to
// its bridge, so a slot read on another thread never touches a freed one.
class Bridge : public std::enable_shared_from_this<Bridge> {
public:
    virtual ~Bridge() = default;
    // Arguments: the object first for instance methods and constructors, then the parameters
    // (out parameters left out). Results: the method's result first (when it has one), then each
    // ref and out parameter. A script error comes back as PatchError with the script's error
    // text, or as the program's own exception when program code called by the script threw it.
    virtual std::vector<Value> Call(const std::vector<Value>& args) = 0;

    // The last failure the slot check logged for this patch: the same failure again is not logged.
    std::string lastFailure;
};

// The thread that may call patches: the one that made the script environment, the main thread.
// A slot met on any other thread runs the method's own body. Until it is set, any thread may.
void SetScriptThread(std::thread::id id);
bool OnScriptThread();

class PatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A script's misuse of a program value, such as a member written with a value of the wrong kind.
// The script host raises it as a script error at the script's position.
class UsageError : public PatchError {
public:
    using PatchError::PatchError;
};

// An argument of a script's call of an exposed method that the method cannot take: its position
// (from 1, the object not counted), what the parameter takes and what came ("no value" when the
// script passed too few). The script host names the method.
class ArgumentError : public UsageError {
public:
    ArgumentError(size_t position, std::string takes, std::string came)
        : UsageError("bad argument #" + std::to_string(position) + " (" + takes + " expected, got " + came + ")"),
          index(position),
          expected(std::move(takes)),
          got(std::move(came)) {}
    size_t index;
    std::string expected;
    std::string got;
};

// A value as a message names it: "nil", "a boolean", "the integer 3", "a string",
// "an object of client.X"...
std::string DescribeValue(const Value& value);

// A program object as a script sees it: described by its own type when its static type resolves
// one (TypeInfo::dynamicType), else by the static type; watched when that type says how
// (TypeInfo::lifetimeOf).
ObjectRef MakeObjectRef(void* object, const TypeInfo& type, std::shared_ptr<void> owner);
// The object's address as `type`: its own type or one of its bases (TypeInfo::base); null when
// the object is neither, or has been destroyed.
void* ObjectAs(const ObjectRef& object, const TypeInfo& type);

struct Slot {
    Slot(const char* cls, const char* name);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // The entry check: a plain load. The patch path orders itself with an acquire fence.
    Bridge* Peek() const { return mPatch.load(std::memory_order_relaxed); }
    Bridge* Get() const { return mPatch.load(std::memory_order_acquire); }
    void Set(Bridge* bridge) { mPatch.store(bridge, std::memory_order_release); }

    const char* const cls;   // "client.GameCore"
    const char* const name;  // "__Hotfix0_CompareCoreVersion"
    // Whether a patch met off the script thread has been logged for this slot (once).
    std::atomic<bool> offThreadLogged{false};

private:
    std::atomic<Bridge*> mPatch{nullptr};
};

// "client.GameCore.CompareCoreVersion" for the slot "__Hotfix0_CompareCoreVersion" of
// "client.GameCore" (".ctor" for a constructor).
std::string MethodOf(const Slot& slot);

// Every slot of the program, by class and slot name.
class Registry {
public:
    static Slot* Find(std::string_view cls, std::string_view name);
    static std::vector<Slot*> All();
    static bool HasClass(std::string_view cls);
    static void Add(Slot* slot);
    static void ClearAll();  // empties every slot
};

// ---------------------------------------------------------------- conversions
// Between program values and Values. Specialise Convert<T> (To, and From where a value can come
// back) for a type of your own.
template <class T, class Enable = void>
struct Convert;

template <class T>
Value ToValue(const T& v) {
    return Convert<std::remove_cvref_t<T>>::To(v);
}
template <class T>
concept CanFromValue = requires(const Value& v) { Convert<std::remove_cvref_t<T>>::From(v); };
template <class T>
T FromValue(const Value& v) {
    static_assert(CanFromValue<T>, "this type cannot come back from a script: give it a Convert<T>::From");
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
template <>
struct Convert<std::nullptr_t> {
    static Value To(std::nullptr_t) { return Value(); }
};
// Numbers, booleans and texts go as themselves; anything else by address. Back: integers as
// int32_t (int64_t beyond its range), numbers as double, texts as std::string.
template <>
struct Convert<std::any> {
    static Value To(const std::any& v);
    static std::any From(const Value& v);
};
template <class T>
struct Convert<std::optional<T>> {
    static Value To(const std::optional<T>& v) { return v ? ToValue(*v) : Value(); }
    static std::optional<T> From(const Value& v)
        requires CanFromValue<T>
    {
        if (v.IsNil()) return std::nullopt;
        return FromValue<T>(v);
    }
};
template <class T>
struct Convert<std::shared_ptr<T>> {
    using U = std::remove_const_t<T>;
    static Value To(const std::shared_ptr<T>& v) {
        if (!v) return Value();
        return Value(MakeObjectRef(const_cast<U*>(v.get()), TypeOf<U>(), std::const_pointer_cast<U>(v)));
    }
    static std::shared_ptr<T> From(const Value& v) {
        const ObjectRef* o = v.AsObject();
        void* p = o && o->owner ? ObjectAs(*o, TypeOf<U>()) : nullptr;
        if (!p) return nullptr;
        return std::shared_ptr<T>(o->owner, static_cast<T*>(p));
    }
};
template <class T>
struct Convert<T*> {
    using U = std::remove_const_t<T>;
    static Value To(T* v) {
        if (!v) return Value();
        return Value(MakeObjectRef(const_cast<U*>(v), TypeOf<U>(), {}));
    }
    static T* From(const Value& v) {
        const ObjectRef* o = v.AsObject();
        return o ? static_cast<T*>(ObjectAs(*o, TypeOf<U>())) : nullptr;
    }
};
template <class T, class A>
struct Convert<std::vector<T, A>> {
    static Value To(const std::vector<T, A>& v) {
        auto t = std::make_shared<Table>();
        t->array.reserve(v.size());
        for (const auto& e : v) t->array.push_back(ToValue(e));
        return Value(std::shared_ptr<const Table>(std::move(t)));
    }
    static std::vector<T, A> From(const Value& v)
        requires CanFromValue<T>
    {
        std::vector<T, A> out;
        if (const Table* t = v.AsTable())
            for (const Value& e : t->array) out.push_back(FromValue<T>(e));
        return out;
    }
};
template <class... T>
struct Convert<std::tuple<T...>> {
    static Value To(const std::tuple<T...>& v) {
        auto t = std::make_shared<Table>();
        std::apply([&](const auto&... e) { (t->array.push_back(ToValue(e)), ...); }, v);
        return Value(std::shared_ptr<const Table>(std::move(t)));
    }
    static std::tuple<T...> From(const Value& v)
        requires(CanFromValue<T> && ...)
    {
        return FromList(v.AsTable(), std::index_sequence_for<T...>{});
    }

private:
    template <size_t... I>
    static std::tuple<T...> FromList(const Table* t, std::index_sequence<I...>) {
        static const Value nil;
        return std::tuple<T...>(FromValue<T>(t && I < t->array.size() ? t->array[I] : nil)...);
    }
};

namespace detail {
inline const Value& At(const std::vector<Value>& values, size_t i) {
    static const Value nil;
    return i < values.size() ? values[i] : nil;
}
}  // namespace detail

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
            if constexpr (!std::is_void_v<R>) return FromValue<R>(detail::At(results, 0));
        };
    }

private:
    template <size_t... I>
    static std::vector<Value> CallWith(const std::function<R(A...)>& f, const std::vector<Value>& args,
                                       std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            f(FromValue<std::decay_t<A>>(detail::At(args, I))...);
            return {};
        } else {
            return {ToValue(f(FromValue<std::decay_t<A>>(detail::At(args, I))...))};
        }
    }
};

// A plain function goes as a callable; none comes back from a script.
template <class R, class... A>
struct Convert<R (*)(A...)> {
    static Value To(R (*f)(A...)) { return f ? ToValue(std::function<R(A...)>(f)) : Value(); }
};

// Any other type goes by address: a script reads and writes it through its exposed members.
// Back by value: a copy of the same type's object, or a new one filled from a table's fields.
void FillFromTable(const TypeInfo& type, void* object, const Table& table);
template <class T, class Enable>
struct Convert {
    using ByAddress = void;  // marks this general conversion (argument checks know what it takes)
    static Value To(const T& v) { return Value(MakeObjectRef(const_cast<T*>(&v), TypeOf<T>(), {})); }
    static T From(const Value& v)
        requires(std::is_copy_constructible_v<T> && std::is_default_constructible_v<T>)
    {
        if (const ObjectRef* o = v.AsObject())
            if (void* p = ObjectAs(*o, TypeOf<T>())) return *static_cast<const T*>(p);
        T made{};
        if (const Table* t = v.AsTable()) FillFromTable(TypeOf<T>(), &made, *t);
        return made;
    }
};

// ---------------------------------------------------------------- exposing members
namespace detail {

template <class F>
struct FnTraits;
#define HOTFIX_FN_TRAITS_(Q, CONST)                     \
    template <class R, class... A>                      \
    struct FnTraits<R(A...) Q> {                        \
        using Ret = R;                                  \
        using Args = std::tuple<A...>;                  \
        static constexpr bool kConst = CONST;           \
    };
HOTFIX_FN_TRAITS_(, false)
HOTFIX_FN_TRAITS_(const, true)
HOTFIX_FN_TRAITS_(noexcept, false)
HOTFIX_FN_TRAITS_(const noexcept, true)
#undef HOTFIX_FN_TRAITS_

template <class D>
constexpr bool kIsRef = std::is_lvalue_reference_v<D> && !std::is_const_v<std::remove_reference_t<D>>;

// What a parameter of type U takes from a script, when `v` is not such a value; none when it is.
// Numbers take numbers (integers whole ones in range, numeric texts too, as Lua's own functions
// do), texts take texts or numbers, objects an object of their type (a value type also a table
// of its fields), and only optional values, pointers and callables take nil.
bool IntegerIn(const Value& v, int64_t lo, int64_t hi, bool wrapUnsigned);
bool IsNumber(const Value& v);
template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... P>
struct IsStdFunction<std::function<R(P...)>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class Al>
struct IsList<std::vector<T, Al>> : std::true_type {};
template <class... T>
struct IsList<std::tuple<T...>> : std::true_type {};

template <class U>
std::optional<std::string> Refuses(const Value& v) {
    const Value::Storage& s = v.storage();
    if constexpr (std::is_same_v<U, bool>) {
        if (std::holds_alternative<bool>(s)) return std::nullopt;
        return "a boolean";
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
        using I = typename std::conditional_t<std::is_enum_v<U>, std::underlying_type<U>, std::type_identity<U>>::type;
        constexpr bool wide = sizeof(I) >= sizeof(int64_t);
        constexpr int64_t lo = wide ? INT64_MIN : static_cast<int64_t>(std::numeric_limits<I>::min());
        constexpr int64_t hi = wide ? INT64_MAX : static_cast<int64_t>(std::numeric_limits<I>::max());
        if (IntegerIn(v, lo, hi, wide && std::is_unsigned_v<I>)) return std::nullopt;
        if constexpr (wide) return std::string("an integer");
        else return "an integer from " + std::to_string(lo) + " to " + std::to_string(hi);
    } else if constexpr (std::is_floating_point_v<U>) {
        if (IsNumber(v)) return std::nullopt;
        return "a number";
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (std::holds_alternative<std::string>(s) || std::holds_alternative<int64_t>(s) ||
            std::holds_alternative<double>(s))
            return std::nullopt;
        return "a string";
    } else if constexpr (IsOptional<U>::value) {
        if (v.IsNil()) return std::nullopt;
        if (auto inner = Refuses<typename U::value_type>(v)) return *inner + " or nil";
        return std::nullopt;
    } else if constexpr (std::is_pointer_v<U>) {
        using T = std::remove_cv_t<std::remove_pointer_t<U>>;
        if (v.IsNil()) return std::nullopt;
        if (const ObjectRef* o = v.AsObject(); o && ObjectAs(*o, TypeOf<T>())) return std::nullopt;
        return "an object of " + TypeOf<T>().name + " or nil";
    } else if constexpr (IsSharedPtr<U>::value) {
        using T = std::remove_cv_t<typename U::element_type>;
        if (v.IsNil()) return std::nullopt;
        if (const ObjectRef* o = v.AsObject(); o && o->owner && ObjectAs(*o, TypeOf<T>())) return std::nullopt;
        return "an object of " + TypeOf<T>().name + " the program shares, or nil";
    } else if constexpr (IsStdFunction<U>::value || requires { requires IsStdFunction<typename U::Function>::value; }) {
        // A callable, or a callback list holding one (client::Delegate).
        if (v.IsNil() || v.AsFunction()) return std::nullopt;
        return "a function or nil";
    } else if constexpr (IsList<U>::value) {
        if (v.AsTable()) return std::nullopt;
        return "a table";
    } else if constexpr (requires { typename Convert<U>::ByAddress; }) {
        if (const ObjectRef* o = v.AsObject(); o && ObjectAs(*o, TypeOf<U>())) return std::nullopt;
        if (v.AsTable()) return std::nullopt;
        return "an object of " + TypeOf<U>().name + " or a table of its fields";
    } else {
        return std::nullopt;  // a conversion of its own (std::any, callbacks...): it takes what it takes
    }
}
struct ArgIn {
    const Value& value;
    size_t position;  // from 1
    bool present;     // false: the script passed fewer arguments
};

// One argument of an exposed method, converted from a script value after its check. Reference
// parameters of a class type bind to the script's object itself when it is one.
template <class A>
class ArgStore {
    using U = std::remove_cvref_t<A>;

public:
    explicit ArgStore(const ArgIn& in) {
        const Value& v = in.value;
        if (auto takes = Refuses<U>(v)) throw ArgumentError(in.position, *takes, in.present ? DescribeValue(v) : "no value");
        if constexpr (std::is_reference_v<A> && std::is_class_v<U>) {
            if (const ObjectRef* o = v.AsObject()) {
                if (void* p = ObjectAs(*o, TypeOf<U>())) {
                    mPtr = static_cast<U*>(p);
                    return;
                }
            }
        }
        if constexpr (CanFromValue<U>) {
            mLocal.emplace(FromValue<U>(v));
        } else {
            throw ArgumentError(in.position, "an object of " + TypeOf<U>().name, in.present ? DescribeValue(v) : "no value");
        }
    }
    ArgStore(const ArgStore&) = delete;
    ArgStore& operator=(const ArgStore&) = delete;
    decltype(auto) get() {
        if constexpr (std::is_rvalue_reference_v<A> || !std::is_reference_v<A>)
            return std::move(value());
        else
            return static_cast<A>(value());
    }
    U& value() { return mLocal ? *mLocal : *mPtr; }

private:
    std::optional<U> mLocal;
    U* mPtr = nullptr;
};

template <class R, class... A, size_t... I, class F>
std::vector<Value> InvokeWith(F&& call, const std::vector<Value>& args, std::index_sequence<I...>) {
    std::tuple<ArgStore<A>...> store{ArgIn{At(args, I), I + 1, I < args.size()}...};
    std::vector<Value> out;
    if constexpr (std::is_void_v<R>) {
        call(std::get<I>(store).get()...);
    } else {
        out.push_back(ToValue(call(std::get<I>(store).get()...)));
    }
    [[maybe_unused]] auto refBack = [&]<class D, size_t J>() {
        if constexpr (kIsRef<D>) out.push_back(ToValue(std::get<J>(store).value()));
    };
    (refBack.template operator()<A, I>(), ...);
    return out;
}

template <class C, class F, class R, class... A>
std::vector<Value> InvokeMember(F C::*pm, void* self, const std::vector<Value>& args, std::tuple<A...>*) {
    C* obj = static_cast<C*>(self);
    if (!obj) throw PatchError("method called without its object (use ':' to call it)");
    return InvokeWith<R, A...>([&](auto&&... a) -> decltype(auto) { return (obj->*pm)(std::forward<decltype(a)>(a)...); },
                               args, std::index_sequence_for<A...>{});
}
template <class F, class R, class... A>
std::vector<Value> InvokeStatic(F* fn, const std::vector<Value>& args, std::tuple<A...>*) {
    return InvokeWith<R, A...>([&](auto&&... a) -> decltype(auto) { return fn(std::forward<decltype(a)>(a)...); },
                               args, std::index_sequence_for<A...>{});
}

template <class T>
struct IsAtomic : std::false_type {};
template <class T>
struct IsAtomic<std::atomic<T>> : std::true_type {
    using type = T;
};

template <class M>
Value GetField(const M& m) {
    if constexpr (IsAtomic<M>::value)
        return ToValue(m.load());
    else
        return ToValue(m);
}
template <class M>
constexpr bool kSettable = IsAtomic<M>::value ? CanFromValue<typename IsAtomic<M>::type>
                                              : (!std::is_const_v<M> && CanFromValue<M> && std::is_assignable_v<M&, M>);
template <class M>
void SetField(M& m, const Value& v) {
    if constexpr (IsAtomic<M>::value)
        m.store(FromValue<typename IsAtomic<M>::type>(v));
    else
        m = FromValue<M>(v);
}

}  // namespace detail

// Adds the members of C that a script may use; filled by HOTFIX_EXPOSE / HOTFIX_EXPOSE_TYPE.
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : mType(type) {}

    // Fields and methods, the class's own or a base's.
    template <class M, class B>
        requires std::is_base_of_v<B, C>
    void Add(const char* name, M B::*pm) {
        if constexpr (std::is_function_v<M>) {
            using Traits = detail::FnTraits<M>;
            mType.methods.push_back(MethodInfo{name, [pm](void* self, const std::vector<Value>& args) {
                                                   return detail::InvokeMember<B, M, typename Traits::Ret>(
                                                       pm, static_cast<B*>(static_cast<C*>(self)), args,
                                                       static_cast<typename Traits::Args*>(nullptr));
                                               }});
        } else {
            MemberInfo info{name, [pm](void* self) { return detail::GetField(static_cast<C*>(self)->*pm); }, {}};
            if constexpr (detail::kSettable<M>)
                info.set = [pm](void* self, const Value& v) { detail::SetField(static_cast<C*>(self)->*pm, v); };
            mType.members.push_back(std::move(info));
        }
    }
    // Static fields and static methods.
    template <class M>
    void Add(const char* name, M* p) {
        if constexpr (std::is_function_v<M>) {
            using Traits = detail::FnTraits<M>;
            mType.functions.push_back(MethodInfo{name, [p](void*, const std::vector<Value>& args) {
                                                     return detail::InvokeStatic<M, typename Traits::Ret>(
                                                         p, args, static_cast<typename Traits::Args*>(nullptr));
                                                 }});
        } else {
            MemberInfo info{name, [p](void*) { return detail::GetField(*p); }, {}};
            if constexpr (detail::kSettable<M>) info.set = [p](void*, const Value& v) { detail::SetField(*p, v); };
            mType.statics.push_back(std::move(info));
        }
    }

private:
    TypeInfo& mType;
};

// Reaches the private exposure function that HOTFIX_EXPOSE adds to a class.
struct Access {
    template <class C>
    static bool Expose() {
        TypeBuilder<C> builder(TypeOf<C>());
        C::HotfixExpose_(builder);
        return true;
    }
};

// ---------------------------------------------------------------- the patch call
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

// An out parameter, named in the check as HOTFIX_OUT(p).
template <class D>
struct OutArg {
    std::remove_reference_t<D>& ref;
};
template <class D>
OutArg<D> MakeOut(std::remove_reference_t<D>& ref) {
    static_assert(kIsRef<D>, "HOTFIX_OUT marks a non-const reference parameter");
    return OutArg<D>{ref};
}
template <class D>
struct DeclOf {
    using type = D;
};
template <class D>
struct DeclOf<OutArg<D>> {
    using type = D;
};
template <class T>
struct IsOut : std::false_type {};
template <class D>
struct IsOut<OutArg<D>> : std::true_type {};

template <class... D>
struct TypeList {};

// The enclosing method, found by name and declared parameter types: its exact result type and
// whether it is an instance method.
template <class R, bool Member>
struct Resolved {
    using Ret = R;
    static constexpr bool kMember = Member;
};
struct Unresolved {};

template <class... D>
struct Sig;
template <class... D>
struct Sig<void, D...> {
    using Decls = TypeList<D...>;
    template <class R, class K>
    static Resolved<R, true> Ret(R (K::*)(typename DeclOf<D>::type...));
    template <class R, class K>
    static Resolved<R, true> Ret(R (K::*)(typename DeclOf<D>::type...) const);
    template <class R, class K>
    static Resolved<R, true> Ret(R (K::*)(typename DeclOf<D>::type...) noexcept);
    template <class R, class K>
    static Resolved<R, true> Ret(R (K::*)(typename DeclOf<D>::type...) const noexcept);
    template <class R>
    static Resolved<R, false> Ret(R (*)(typename DeclOf<D>::type...));
    template <class R>
    static Resolved<R, false> Ret(R (*)(typename DeclOf<D>::type...) noexcept);
};
struct NoSig {};

// The first result as R. A reference result refers to the script's object when it returned one
// of that type; otherwise to a per-thread copy valid until the next such call.
template <class R>
R ResultAs(const std::vector<Value>& results) {
    const Value& v = At(results, 0);
    if constexpr (std::is_reference_v<R>) {
        using U = std::remove_cvref_t<R>;
        if (const ObjectRef* o = v.AsObject())
            if (void* p = ObjectAs(*o, TypeOf<U>())) return *static_cast<U*>(p);
        static_assert(CanFromValue<U>, "this reference result cannot come back from a script");
        thread_local std::optional<U> kept;
        kept.reset();
        kept.emplace(FromValue<U>(v));
        return static_cast<R>(*kept);
    } else {
        static_assert(CanFromValue<R>, "this result type cannot come back from a script: give it a Convert<T>::From");
        return FromValue<R>(v);
    }
}

// The first result, for a method whose result type could not be resolved (accessors whose slot
// name is not the method's, templates): converts to whatever the method returns, by value or by
// reference. (A std::optional result is the one case it cannot tell: nil arrives as an engaged
// empty value.)
struct Result {
    std::vector<Value> values;
    explicit Result(std::vector<Value> v) : values(std::move(v)) {}
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Result> && CanFromValue<std::remove_cv_t<T>>)
    operator T&() const {
        return ResultAs<T&>(values);
    }
};

// A parameter as the patch path takes it: references as they are, by-value parameters as a
// temporary of the patch path, so that the parameter itself never has its address taken and
// stays in a register on the path without a patch.
template <class D, class A>
decltype(auto) Pass(A&& a) {
    if constexpr (std::is_reference_v<D>)
        return static_cast<A&&>(a);
    else
        return std::remove_cvref_t<A>(static_cast<A&&>(a));
}

template <bool Fn, class Res>
struct ReturnOf {
    using type = std::conditional_t<Fn, Result, void>;
};
template <bool Fn, class R, bool M>
struct ReturnOf<Fn, Resolved<R, M>> {
    using type = R;
};

// The object of an instance method's patch call: its address and its type's record, looked up
// only when a patch runs. The patch path takes the object so, not by its own pointer type, so that
// it is compiled once for each signature of a batch rather than once for each class.
struct SelfRef {
    void* ptr;
    TypeInfo& (*type)();
};
template <class T>
SelfRef SelfOf(T* self) {
    using U = std::remove_const_t<T>;
    return SelfRef{const_cast<U*>(self), &TypeOf<U>};
}
inline std::nullptr_t SelfOf(std::nullptr_t) { return nullptr; }

// What the patch path hands back to the method: the patch's result, or nothing when the patch
// did not run or failed, and the method then runs its own body.
template <class R>
class Outcome {
public:
    explicit operator bool() const { return mValue.has_value(); }
    template <class... V>
    void Set(V&&... v) {
        mValue.emplace(std::forward<V>(v)...);
    }
    void Reset() { mValue.reset(); }
    R get() { return std::move(*mValue); }

private:
    std::optional<R> mValue;
};
template <class R>
class Outcome<R&> {
public:
    explicit operator bool() const { return mPtr != nullptr; }
    void Set(R& r) { mPtr = &r; }
    void Reset() { mPtr = nullptr; }
    R& get() { return *mPtr; }

private:
    R* mPtr = nullptr;
};
template <>
class Outcome<void> {
public:
    explicit operator bool() const { return mDone; }
    void Set() { mDone = true; }
    void Reset() { mDone = false; }
    void get() {}

private:
    bool mDone = false;
};
template <>
class Outcome<Result> {
public:
    explicit operator bool() const { return mValues.has_value(); }
    void Set(std::vector<Value> values) { mValues.emplace(std::move(values)); }
    void Reset() { mValues.reset(); }
    Result get() { return Result(std::move(*mValues)); }

private:
    std::optional<std::vector<Value>> mValues;
};

// One parameter on the patch path, its type erased: how it goes to the patch (none for an out
// parameter) and, for a ref or out parameter, how its extra result comes back into it.
struct PatchArg {
    void* ptr;
    Value (*to)(const void* arg);
    void (*back)(const Value& result, void* arg);
};
template <class U>
Value ArgToValue(const void* arg) {
    return ToValue(*static_cast<const U*>(arg));
}
template <class U>
void ArgFromValue(const Value& result, void* arg) {
    *static_cast<U*>(arg) = FromValue<U>(result);
}
// D is the declared parameter type (void where the check does not know it: nothing comes back).
template <class D, class A>
PatchArg ArgOf(A& a) {
    using U = std::remove_cvref_t<A>;
    if constexpr (IsOut<U>::value) {
        using V = std::remove_cvref_t<decltype(a.ref)>;
        return PatchArg{&a.ref, nullptr, &ArgFromValue<V>};
    } else if constexpr (!std::is_void_v<D> && kIsRef<D>) {
        return PatchArg{&a, &ArgToValue<U>, &ArgFromValue<U>};
    } else {
        return PatchArg{const_cast<U*>(&a), &ArgToValue<U>, nullptr};
    }
}
template <class... D, class... A>
std::array<PatchArg, sizeof...(A)> ArgsOf(TypeList<D...>, A&... args) {
    static_assert(sizeof...(D) == sizeof...(A));
    return {ArgOf<D>(args)...};
}
template <class... A>
std::array<PatchArg, sizeof...(A)> ArgsOf(NoSig, A&... args) {
    return {ArgOf<void>(args)...};
}
template <class SigT>
struct DeclsOf {
    using type = typename SigT::Decls;
};
template <>
struct DeclsOf<NoSig> {
    using type = NoSig;
};

// The first result into the method's Outcome<R>.
template <class R, class Res>
void TakeResult(const std::vector<Value>& results, void* out) {
    auto& o = *static_cast<Outcome<R>*>(out);
    if constexpr (std::is_same_v<R, void>)
        o.Set();
    else if constexpr (std::is_same_v<Res, Unresolved>)
        o.Set(results);
    else
        o.Set(ResultAs<R>(results));
}

// The patch path without the method's types, compiled once: whether the patch may run here (the
// script thread, not while a failure is being reported), the bridge kept alive for the call, the
// arguments (the object first, when `self` is given), the call, the first result handed to
// `take` and the ref and out parameters' results from `first` on written back. Nothing a patch
// raises leaves it: a failure, a result that does not convert included, is logged with the
// method's name (once for the same failure of the same patch) and the result is false, as it is
// where the patch may not run.
bool RunPatch(Slot& slot, const SelfRef* self, const PatchArg* args, size_t count,
              void (*take)(const std::vector<Value>& results, void* out), void* out, size_t first);

inline const SelfRef* SelfPtrOf(const SelfRef& self) { return &self; }
inline const SelfRef* SelfPtrOf(std::nullptr_t) { return nullptr; }

// The patch path of a method: arguments to the bridge, the first result as the method's result,
// ref and out parameters back. Nothing a patch raises leaves it: a failure is logged and the
// method runs its own body, as it does where the patch may not run (another thread).
template <bool Fn, class Res, class SigT, class Self, class... A>
[[gnu::cold]] [[gnu::noinline]] Outcome<typename ReturnOf<Fn, Res>::type> Dispatch(Slot& slot, Self self,
                                                                                    A&&... args) {
    if constexpr (!std::is_same_v<Res, Unresolved>) {
        static_assert(Res::kMember != std::is_null_pointer_v<Self>,
                      "HOTFIX_STATIC_* belongs in a static method, HOTFIX_FN / HOTFIX_VOID in an instance method");
        static_assert(Fn != std::is_void_v<typename Res::Ret>,
                      "HOTFIX_*_FN belongs in a method with a result, HOTFIX_*_VOID in a void method");
    }
    using R = typename ReturnOf<Fn, Res>::type;
    Outcome<R> out;
    const std::array<PatchArg, sizeof...(A)> in = ArgsOf(typename DeclsOf<SigT>::type{}, args...);
    if (!RunPatch(slot, SelfPtrOf(self), in.data(), in.size(), &TakeResult<R, Res>, &out, Fn ? 1 : 0))
        out.Reset();
    return out;
}

template <class... A>
[[gnu::cold]] [[gnu::noinline]] void DispatchCtor(Slot& slot, SelfRef self, const A&... args) {
    const std::array<PatchArg, sizeof...(A)> in = ArgsOf(NoSig{}, args...);
    Outcome<void> ignored;  // constructors run in full; the patch's results are not used
    (void)RunPatch(slot, &self, in.data(), in.size(), &TakeResult<void, Unresolved>, &ignored, 0);
}

}  // namespace detail
}  // namespace hotfix

// ---- macro plumbing: a for-each over the arguments ----
#define HOTFIX_PARENS_ ()
// 32 rescans: up to 32 arguments.
#define HOTFIX_EXPAND_(...) HOTFIX_EXPAND4_(HOTFIX_EXPAND4_(__VA_ARGS__))
#define HOTFIX_EXPAND4_(...) HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(__VA_ARGS__))))
#define HOTFIX_EXPAND3_(...) HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(__VA_ARGS__))))
#define HOTFIX_EXPAND2_(...) __VA_ARGS__
#define HOTFIX_FOR_EACH_(M, X, ...) __VA_OPT__(HOTFIX_EXPAND_(HOTFIX_FE_HELPER_(M, X, __VA_ARGS__)))
#define HOTFIX_FE_HELPER_(M, X, a, ...) M(X, a) __VA_OPT__(HOTFIX_FE_AGAIN_ HOTFIX_PARENS_(M, X, __VA_ARGS__))
#define HOTFIX_FE_AGAIN_() HOTFIX_FE_HELPER_
#define HOTFIX_DECL_ONE_(X, a) , decltype(a)
#define HOTFIX_PASS_ONE_(X, a) , ::hotfix::detail::Pass<decltype(a)>(a)

#define HOTFIX_OUT(p) ::hotfix::detail::MakeOut<decltype(p)>(p)

#define HOTFIX_SLOT_(C, N, NAME) ::hotfix::detail::SlotOf<"client." #C, "__Hotfix" #N "_" #NAME>::slot

#define HOTFIX_BODY_(C, NAME, N, FN, SELF, ...)                                                            \
    if (HOTFIX_SLOT_(C, N, NAME).Peek()) [[unlikely]] {                                                    \
        using hotfix_sig_ = ::hotfix::detail::Sig<void HOTFIX_FOR_EACH_(HOTFIX_DECL_ONE_, _, __VA_ARGS__)>; \
        using hotfix_res_ = decltype([]<class HotfixT_>(HotfixT_*) {                                       \
            if constexpr (requires { hotfix_sig_::Ret(&HotfixT_::NAME); })                                 \
                return decltype(hotfix_sig_::Ret(&HotfixT_::NAME)){};                                      \
            else                                                                                           \
                return ::hotfix::detail::Unresolved{};                                                     \
        }(static_cast<C*>(nullptr)));                                                                      \
        if (auto hotfix_out_ = ::hotfix::detail::Dispatch<FN, hotfix_res_, hotfix_sig_>(                   \
                HOTFIX_SLOT_(C, N, NAME), ::hotfix::detail::SelfOf(SELF)                                  \
                    HOTFIX_FOR_EACH_(HOTFIX_PASS_ONE_, _, __VA_ARGS__)))                                   \
            return hotfix_out_.get();                                                                      \
    }

#define HOTFIX_FN(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, true, this, __VA_ARGS__)
#define HOTFIX_VOID(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, false, this, __VA_ARGS__)
#define HOTFIX_STATIC_FN(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, true, nullptr, __VA_ARGS__)
#define HOTFIX_STATIC_VOID(C, NAME, N, ...) HOTFIX_BODY_(C, NAME, N, false, nullptr, __VA_ARGS__)

#define HOTFIX_CTOR(C, N, ...)                                                                          \
    if (::hotfix::detail::SlotOf<"client." #C, "_c__Hotfix" #N "_ctor">::slot.Peek()) [[unlikely]] {      \
        ::hotfix::detail::DispatchCtor(::hotfix::detail::SlotOf<"client." #C, "_c__Hotfix" #N "_ctor">::slot, \
                                       ::hotfix::detail::SelfOf(static_cast<const C*>(this))              \
                                           __VA_OPT__(, ) __VA_ARGS__);                                   \
    }

#define HOTFIX_PACK_BODY_(C, NAME, N, FN, SELF, ...)                                                     \
    if (HOTFIX_SLOT_(C, N, NAME).Peek()) [[unlikely]] {                                                  \
        if (auto hotfix_out_ = ::hotfix::detail::Dispatch<FN, ::hotfix::detail::Unresolved,              \
                                                          ::hotfix::detail::NoSig>(                      \
                HOTFIX_SLOT_(C, N, NAME), ::hotfix::detail::SelfOf(SELF) __VA_OPT__(, ) __VA_ARGS__))    \
            return hotfix_out_.get();                                                                    \
    }
#define HOTFIX_PACK_FN(C, NAME, N, ...) HOTFIX_PACK_BODY_(C, NAME, N, true, this, __VA_ARGS__)
#define HOTFIX_PACK_VOID(C, NAME, N, ...) HOTFIX_PACK_BODY_(C, NAME, N, false, this, __VA_ARGS__)
#define HOTFIX_STATIC_PACK_FN(C, NAME, N, ...) HOTFIX_PACK_BODY_(C, NAME, N, true, nullptr, __VA_ARGS__)
#define HOTFIX_STATIC_PACK_VOID(C, NAME, N, ...) HOTFIX_PACK_BODY_(C, NAME, N, false, nullptr, __VA_ARGS__)

// ---- members a script may use ----
// In the class: HOTFIX_EXPOSED(C); in its .cpp, at namespace scope: HOTFIX_EXPOSE(C, members...).
// (The list is compiled once, in the .cpp; a class without it does not link.)
#define HOTFIX_EXPOSE_ONE_(C, m) hotfix_builder_.Add(#m, &C::m);
#define HOTFIX_EXPOSED(C)                                                   \
    friend struct ::hotfix::Access;                                         \
    static void HotfixExpose_(::hotfix::TypeBuilder<C>& hotfix_builder_);   \
    static inline const bool hotfix_exposed_ = ::hotfix::Access::Expose<C>()
#define HOTFIX_EXPOSE(C, ...)                                               \
    void C::HotfixExpose_(::hotfix::TypeBuilder<C>& hotfix_builder_) {      \
        HOTFIX_FOR_EACH_(HOTFIX_EXPOSE_ONE_, C, __VA_ARGS__)                \
    }                                                                       \
    static_assert(true)
#define HOTFIX_EXPOSE_CAT2_(a, b) a##b
#define HOTFIX_EXPOSE_CAT_(a, b) HOTFIX_EXPOSE_CAT2_(a, b)
#define HOTFIX_EXPOSE_TYPE(T, ...)                                                                         \
    [[maybe_unused]] static const bool HOTFIX_EXPOSE_CAT_(hotfix_exposed_, __LINE__) = [] {                \
        ::hotfix::TypeBuilder<T> hotfix_builder_(::hotfix::TypeOf<T>());                                   \
        HOTFIX_FOR_EACH_(HOTFIX_EXPOSE_ONE_, T, __VA_ARGS__)                                               \
        return true;                                                                                       \
    }()
