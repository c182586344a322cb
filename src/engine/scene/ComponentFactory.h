#pragma once
// Components by type name, with descriptors of their fields and of the methods that can be
// called by name (Behaviour::Invoke). A template (Template.h) adds components by type name and
// sets their fields; Instantiate copies the described fields of every component; the scene dump
// prints them. The engine registers its own components; game code registers its own, once, before
// templates that use them load:
//
//     engine::ComponentFactory::Register<UICameraEffect>("UICameraEffect")
//         .Base<engine::Behaviour>()                       // (optional) fields of a registered base
//         .Field("mClickDuration", &UICameraEffect::mClickDuration)
//         .Property("EffectActive", &UICameraEffect::EffectActive, &UICameraEffect::SetEffectActive)
//         .Method("DisableClickEffect", &UICameraEffect::DisableClickEffect);
//     engine::ComponentFactory::RegisterEnum<MovementType>(
//         {{"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic}});
//
// A field may be of any type with a FieldCodec: bool, integers, floats, std::string, Vector2,
// Vector3, Quaternion (as Euler degrees), Color, Rect, a registered enum, AssetId, a pointer or Ref
// to a GameObject, a transform or a component (a node of the same template), and std::vector of
// any of these. A specialisation of FieldCodec adds a type. docs/engine.md gives the JSON forms.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/JsonView.h"
#include "engine/base/Math.h"
#include "engine/base/Vector4.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ComponentType;

// Maps an object of a copied tree to its copy, and any other object to itself.
using ObjectRemap = std::function<Object*(Object*)>;

// What a field reader needs of the template it reads from.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // The node a reference names: {"ref": "<id>"} or {"path": "<names joined by />"} (relative
    // to the template's root; "" is the root). nullptr (after Fail) when there is none.
    virtual GameObject* ResolveNode(const JsonView& value) = 0;
    // Records why a value was refused (the first reason wins) and answers false.
    bool Fail(std::string message) {
        if (mError.empty()) mError = std::move(message);
        return false;
    }
    const std::string& error() const { return mError; }
    void ClearError() { mError.clear(); }
    // An asset a field loaded (AssetStore::Load): a template keeps the hold until it is unloaded.
    // Other readers keep it for the run.
    virtual void HoldAsset(Object* asset) { (void)asset; }

private:
    std::string mError;
};

// A reference to an asset: by asset id, or by the path of a built-in resource.
struct AssetId {
    int32_t id = 0;
    std::string resource;
    bool operator==(const AssetId&) const = default;
};

namespace field_detail {
std::string Demangle(const std::type_info& type);
// The registered name of a type, else its C++ name.
std::string TypeLabel(const std::type_info& type);
std::string FormatNumber(double value);
std::string DumpObject(const Object* object);
bool ReadFloats(const JsonView& v, float* out, size_t minCount, size_t maxCount, FieldReadContext& ctx);
bool ReadColor(const JsonView& v, Color& out, FieldReadContext& ctx);
bool ReadReference(const JsonView& v, FieldReadContext& ctx, GameObject*& node, const ComponentType*& pick);
Component* FindComponentOf(GameObject* node, const ComponentType* type);
std::string NodeName(const GameObject* node);

struct EnumTable {
    std::string typeName;
    std::vector<std::pair<std::string, int64_t>> values;
};
void AddEnum(std::type_index type, EnumTable table);
const EnumTable* FindEnum(std::type_index type);
bool ReadEnum(const JsonView& v, std::type_index type, int64_t& out, FieldReadContext& ctx);
std::string DumpEnum(std::type_index type, int64_t value);

template <class T>
bool ReadObjectPointer(const JsonView& v, T*& out, FieldReadContext& ctx) {
    GameObject* node = nullptr;
    const ComponentType* pick = nullptr;
    if (!ReadReference(v, ctx, node, pick)) return false;
    if (!node) {
        out = nullptr;
        return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        out = node;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        out = dynamic_cast<T*>(node->transform());
    } else {
        out = pick ? dynamic_cast<T*>(FindComponentOf(node, pick)) : node->GetComponent<T>();
    }
    if (!out) return ctx.Fail("node \"" + NodeName(node) + "\" has no " + TypeLabel(typeid(T)));
    return true;
}
}  // namespace field_detail

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Read(const JsonView& v, bool& out, FieldReadContext& ctx) {
        if (!v.isBool()) return ctx.Fail("expects true or false");
        out = v.asBool();
        return true;
    }
    static void Copy(const bool& src, bool& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const bool& v) { return v ? "true" : "false"; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        double lo = static_cast<double>(std::numeric_limits<T>::min());
        double hi = static_cast<double>(std::numeric_limits<T>::max());
        if (!v.isNumber() || !v.isInteger() || v.asDouble() < lo || v.asDouble() > hi)
            return ctx.Fail("expects an integer from " + field_detail::FormatNumber(lo) + " to " +
                            field_detail::FormatNumber(hi));
        if constexpr (std::is_unsigned_v<T>) {
            out = static_cast<T>(v.asUInt());
        } else {
            out = static_cast<T>(v.asInt());
        }
        return true;
    }
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const T& v) { return std::to_string(v); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (!v.isNumber()) return ctx.Fail("expects a number");
        out = static_cast<T>(v.asDouble());
        return true;
    }
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const T& v) { return field_detail::FormatNumber(static_cast<double>(v)); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const JsonView& v, std::string& out, FieldReadContext& ctx) {
        if (!v.isString()) return ctx.Fail("expects a string");
        out = v.asString();
        return true;
    }
    static void Copy(const std::string& src, std::string& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const std::string& v);
};

template <>
struct FieldCodec<Vector2> {
    static bool Read(const JsonView& v, Vector2& out, FieldReadContext& ctx) {
        float f[2] = {0, 0};
        if (!field_detail::ReadFloats(v, f, 2, 2, ctx)) return false;
        out = {f[0], f[1]};
        return true;
    }
    static void Copy(const Vector2& src, Vector2& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const Vector2& v);
};

template <>
struct FieldCodec<Vector3> {
    static bool Read(const JsonView& v, Vector3& out, FieldReadContext& ctx) {
        float f[3] = {0, 0, 0};
        if (!field_detail::ReadFloats(v, f, 2, 3, ctx)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
    static void Copy(const Vector3& src, Vector3& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const Vector3& v);
};

template <>
struct FieldCodec<Vector4> {
    static bool Read(const JsonView& v, Vector4& out, FieldReadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        if (!field_detail::ReadFloats(v, f, 4, 4, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static void Copy(const Vector4& src, Vector4& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const Vector4& v);
};

template <>
struct FieldCodec<Quaternion> {
    static bool Read(const JsonView& v, Quaternion& out, FieldReadContext& ctx) {
        float f[3] = {0, 0, 0};
        if (!field_detail::ReadFloats(v, f, 3, 3, ctx)) return false;
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
    static void Copy(const Quaternion& src, Quaternion& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const Quaternion& v) { return FieldCodec<Vector3>::Dump(v.eulerAngles()); }
};

template <>
struct FieldCodec<Color> {
    static bool Read(const JsonView& v, Color& out, FieldReadContext& ctx) { return field_detail::ReadColor(v, out, ctx); }
    static void Copy(const Color& src, Color& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const Color& v);
};

template <>
struct FieldCodec<Rect> {
    static bool Read(const JsonView& v, Rect& out, FieldReadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        if (!field_detail::ReadFloats(v, f, 4, 4, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static void Copy(const Rect& src, Rect& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const Rect& v);
};

template <>
struct FieldCodec<AssetId> {
    static bool Read(const JsonView& v, AssetId& out, FieldReadContext& ctx);
    static void Copy(const AssetId& src, AssetId& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const AssetId& v);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const JsonView& v, E& out, FieldReadContext& ctx) {
        int64_t value = 0;
        if (!field_detail::ReadEnum(v, typeid(E), value, ctx)) return false;
        out = static_cast<E>(value);
        return true;
    }
    static void Copy(const E& src, E& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const E& v) { return field_detail::DumpEnum(typeid(E), static_cast<int64_t>(v)); }
};

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static bool Read(const JsonView& v, T*& out, FieldReadContext& ctx) { return field_detail::ReadObjectPointer(v, out, ctx); }
    static void Copy(T* const& src, T*& dst, const ObjectRemap& remap) {
        dst = src ? dynamic_cast<T*>(remap(src)) : nullptr;
    }
    static std::string Dump(T* const& v) { return field_detail::DumpObject(v); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const JsonView& v, Ref<T>& out, FieldReadContext& ctx) {
        T* p = nullptr;
        if (!field_detail::ReadObjectPointer(v, p, ctx)) return false;
        out = Ref<T>(p);
        return true;
    }
    static void Copy(const Ref<T>& src, Ref<T>& dst, const ObjectRemap& remap) {
        T* p = src.get();
        dst = Ref<T>(p ? dynamic_cast<T*>(remap(p)) : nullptr);
    }
    static std::string Dump(const Ref<T>& v) { return v ? field_detail::DumpObject(v.get()) : (v.raw() ? "missing" : "null"); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const JsonView& v, std::vector<T>& out, FieldReadContext& ctx) {
        if (!v.isArray()) return ctx.Fail("expects a list");
        std::vector<T> items(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            T item{};
            if (!FieldCodec<T>::Read(v[i], item, ctx)) {
                std::string why = ctx.error();
                ctx.ClearError();
                return ctx.Fail("item " + std::to_string(i) + ": " + why);
            }
            items[i] = std::move(item);
        }
        out = std::move(items);
        return true;
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const ObjectRemap& remap) {
        std::vector<T> items(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(src[i], items[i], remap);
        dst = std::move(items);
    }
    static std::string Dump(const std::vector<T>& v) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            out += FieldCodec<T>::Dump(v[i]);
        }
        return out + "]";
    }
};

// A value that may be absent: null, or T's form.
template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Read(const JsonView& v, std::optional<T>& out, FieldReadContext& ctx) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        T value{};
        if (!FieldCodec<T>::Read(v, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
    static void Copy(const std::optional<T>& src, std::optional<T>& dst, const ObjectRemap& remap) {
        if (!src) {
            dst.reset();
            return;
        }
        T value{};
        FieldCodec<T>::Copy(*src, value, remap);
        dst = std::move(value);
    }
    static std::string Dump(const std::optional<T>& v) { return v ? FieldCodec<T>::Dump(*v) : "null"; }
};

// A fixed number of values (the corners of a quad): a list of exactly N.
template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Read(const JsonView& v, std::array<T, N>& out, FieldReadContext& ctx) {
        if (!v.isArray() || v.size() != N) return ctx.Fail("expects a list of " + std::to_string(N));
        std::array<T, N> items{};
        for (size_t i = 0; i < N; ++i) {
            if (!FieldCodec<T>::Read(v[i], items[i], ctx)) {
                std::string why = ctx.error();
                ctx.ClearError();
                return ctx.Fail("item " + std::to_string(i) + ": " + why);
            }
        }
        out = std::move(items);
        return true;
    }
    static void Copy(const std::array<T, N>& src, std::array<T, N>& dst, const ObjectRemap& remap) {
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::Copy(src[i], dst[i], remap);
    }
    static std::string Dump(const std::array<T, N>& v) {
        std::string out = "[";
        for (size_t i = 0; i < N; ++i) {
            if (i) out += ", ";
            out += FieldCodec<T>::Dump(v[i]);
        }
        return out + "]";
    }
};

// One described field: how to read it from a template, copy it into a clone and print it. The
// functions take the component already cast to the type that declared the field.
struct FieldDesc {
    std::string name;
    std::function<bool(void* self, const JsonView& value, FieldReadContext& ctx)> read;
    std::function<void(const void* src, void* dst, const ObjectRemap& remap)> copy;
    std::function<std::string(const void* self)> dump;
};

struct MethodDesc {
    std::string name;
    std::function<void(void* self)> call;
};

class ComponentType {
public:
    const std::string& name() const { return mName; }
    const std::type_info& type() const { return *mType; }
    // The registered type of the base named with Base<B>(), or nullptr.
    const ComponentType* base() const;
    // Adds a new component of this type to the object (dormant on a template's object); nullptr
    // for a base registered only for its fields (RegisterBase).
    Component* AddTo(GameObject* go) const { return mAdd ? mAdd(go) : nullptr; }
    bool isBaseOnly() const { return !mAdd; }
    void* Cast(Component* c) const { return mCast(c); }
    const void* Cast(const Component* c) const { return mCast(const_cast<Component*>(c)); }

    // A field of this type or of a base, with the type that declared it; {nullptr, nullptr} when
    // none has that name.
    std::pair<const FieldDesc*, const ComponentType*> FindField(std::string_view name) const;
    std::pair<const MethodDesc*, const ComponentType*> FindMethod(std::string_view name) const;
    const std::vector<FieldDesc>& fields() const { return mFields; }

private:
    template <class T>
    friend class ComponentTypeBuilder;
    friend class ComponentFactory;
    std::string mName;
    const std::type_info* mType = nullptr;
    std::function<Component*(GameObject*)> mAdd;
    std::function<void*(Component*)> mCast;
    std::vector<FieldDesc> mFields;
    std::vector<MethodDesc> mMethods;
    std::optional<std::type_index> mBase;
};

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType* type) : mType(type) {}

    template <class B>
    ComponentTypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        mType->mBase = std::type_index(typeid(B));
        return *this;
    }

    template <class M>
        requires(!std::is_function_v<M>)
    ComponentTypeBuilder& Field(std::string name, M T::*member) {
        FieldDesc f;
        f.name = std::move(name);
        f.read = [member](void* self, const JsonView& v, FieldReadContext& ctx) {
            return FieldCodec<M>::Read(v, static_cast<T*>(self)->*member, ctx);
        };
        f.copy = [member](const void* src, void* dst, const ObjectRemap& remap) {
            FieldCodec<M>::Copy(static_cast<const T*>(src)->*member, static_cast<T*>(dst)->*member, remap);
        };
        f.dump = [member](const void* self) { return FieldCodec<M>::Dump(static_cast<const T*>(self)->*member); };
        mType->mFields.push_back(std::move(f));
        return *this;
    }

    template <class G, class S>
    ComponentTypeBuilder& Property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        static_assert(std::is_same_v<V, std::remove_cvref_t<S>>, "getter and setter of one type");
        FieldDesc f;
        f.name = std::move(name);
        f.read = [getter, setter](void* self, const JsonView& v, FieldReadContext& ctx) {
            T* t = static_cast<T*>(self);
            V value = (t->*getter)();
            if (!FieldCodec<V>::Read(v, value, ctx)) return false;
            (t->*setter)(value);
            return true;
        };
        f.copy = [getter, setter](const void* src, void* dst, const ObjectRemap& remap) {
            V value{};
            FieldCodec<V>::Copy((static_cast<const T*>(src)->*getter)(), value, remap);
            (static_cast<T*>(dst)->*setter)(value);
        };
        f.dump = [getter](const void* self) { return FieldCodec<V>::Dump((static_cast<const T*>(self)->*getter)()); };
        mType->mFields.push_back(std::move(f));
        return *this;
    }

    // A field read and written through functions (values nested in the component, or setters
    // that do more than store): get(const T&) -> V, set(T&, V).
    template <class V>
    ComponentTypeBuilder& Accessor(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        FieldDesc f;
        f.name = std::move(name);
        f.read = [get, set](void* self, const JsonView& v, FieldReadContext& ctx) {
            T* t = static_cast<T*>(self);
            V value = get(*t);
            if (!FieldCodec<V>::Read(v, value, ctx)) return false;
            set(*t, std::move(value));
            return true;
        };
        f.copy = [get, set](const void* src, void* dst, const ObjectRemap& remap) {
            V value{};
            FieldCodec<V>::Copy(get(*static_cast<const T*>(src)), value, remap);
            set(*static_cast<T*>(dst), std::move(value));
        };
        f.dump = [get](const void* self) { return FieldCodec<V>::Dump(get(*static_cast<const T*>(self))); };
        mType->mFields.push_back(std::move(f));
        return *this;
    }

    ComponentTypeBuilder& Method(std::string name, void (T::*method)()) {
        mType->mMethods.push_back({std::move(name), [method](void* self) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }

private:
    ComponentType* mType;
};

class ComponentFactory {
public:
    // Registers T under `name`; registering a name again replaces what it had.
    template <class T>
    static ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                      "a component type; transforms are set by the template's \"transform\" or \"rect\"");
        static_assert(std::is_default_constructible_v<T>, "templates make components without arguments");
        ComponentType* type = Slot(std::move(name), typeid(T));
        type->mAdd = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
        type->mCast = [](Component* c) -> void* { return static_cast<T*>(c); };
        return ComponentTypeBuilder<T>(type);
    }

    // A base class's fields, for the types that name it with Base<T>(); templates cannot add it.
    template <class T>
    static ComponentTypeBuilder<T> RegisterBase(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType* type = Slot(std::move(name), typeid(T));
        type->mAdd = nullptr;
        type->mCast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        return ComponentTypeBuilder<T>(type);
    }

    template <class E>
    static void RegisterEnum(std::initializer_list<std::pair<std::string_view, E>> names) {
        static_assert(std::is_enum_v<E>);
        field_detail::EnumTable table;
        table.typeName = field_detail::Demangle(typeid(E));
        for (const auto& [n, v] : names) table.values.emplace_back(std::string(n), static_cast<int64_t>(v));
        field_detail::AddEnum(typeid(E), std::move(table));
    }

    static const ComponentType* Find(std::string_view name);
    // The registration of the component's own (most derived) type, or nullptr.
    static const ComponentType* TypeOf(const Component& c);
    // Its registered name, else its C++ name.
    static std::string TypeName(const Component& c);
    static bool HasMethod(const Component& c, std::string_view method);
    // Calls a registered method by name; false (nothing called) when there is none.
    static bool CallMethod(Component& c, std::string_view method);

private:
    static ComponentType* Slot(std::string name, const std::type_info& type);
};

}  // namespace engine
