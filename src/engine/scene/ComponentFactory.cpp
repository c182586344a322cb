/*
 * Keeps the process-wide registry of component types, found by name or by C++ class, and converts
 * field values between JSON and text dumps. Slot makes or renews a type's entry; Find and TypeOf
 * look entries up, and ComponentType walks from a class to its registered bases to find fields and
 * methods. Lookups of types go through Ready, which adds the built-in ones first. The readers
 * return false through ctx.Fail when a value has the wrong form, and the Dump functions write the
 * text form of a value.
 */
#include "engine/scene/ComponentFactory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/base/Debug.h"
#include "engine/scene/Collider.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

struct ComponentRegistry {
    std::recursive_mutex lock;
    // Owns the entries. byType points into them, so an entry must leave both maps together, or
    // byType keeps a dangling pointer. The transparent std::less<> lets a string_view be looked up
    // without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
    std::unordered_map<std::type_index, field_detail::EnumTable> enums;
    bool builtins = false;
};

// Made on first use, so a registration that runs during static initialisation finds it ready.
ComponentRegistry& Components() {
    static ComponentRegistry r;
    return r;
}

void RegisterBuiltins();

ComponentRegistry& Ready() {
    ComponentRegistry& r = Components();
    if (!r.builtins) {
        // Set before the call: Slot calls Ready in turn, and a registration made by
        // RegisterBuiltins has to find the flag up or it would start the built-ins again without
        // end.
        r.builtins = true;
        RegisterBuiltins();
    }
    return r;
}

// The scene's own components; Engine::Reset registers the rest of the engine's
// (BuiltinComponents). Transforms are set by a node's "transform" or "rect".
void RegisterBuiltins() {
    ComponentFactory::Register<BoxCollider>("BoxCollider")
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Puts each parent's name in front while climbing, so the root comes first: "Root/Panel/Button".
std::string ScenePath(const GameObject* go) {
    std::string path = go->name();
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

int ComponentFactoryHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- helpers of the codecs

namespace field_detail {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc and is freed below; freeing the null of a failed call
    // does nothing. On failure the raw type name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// The registered name wins, then the names of the scene's own classes, then the C++ name.
std::string TypeLabel(const std::type_info& type) {
    ComponentRegistry& r = Ready();
    {
        std::lock_guard<std::recursive_mutex> guard(r.lock);
        auto it = r.byType.find(std::type_index(type));
        if (it != r.byType.end()) return it->second->name();
    }
    if (type == typeid(GameObject)) return "GameObject";
    if (type == typeid(Transform)) return "Transform";
    if (type == typeid(RectTransform)) return "RectTransform";
    return Demangle(type);
}

std::string FormatNumber(double value) {
    if (value == 0) return "0";  // also -0
    char buf[32];
    // Whole numbers below 1e15 print in full and fit the buffer: 12345678 stays "12345678", where
    // seven digits would give "1.234568e+07". Others lose float noise: 0.1f widened to double
    // still prints "0.1".
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%.7g", value);
    return buf;
}

std::string DumpObject(const Object* object) {
    if (!object) return "null";
    // Tested before the object is asked for its name or scene path, so a destroyed one reads
    // "missing".
    if (!object->IsAlive()) return "missing";
    if (auto* go = dynamic_cast<const GameObject*>(object)) return ScenePath(go);
    if (auto* c = dynamic_cast<const Component*>(object)) {
        if (!c->gameObject()) return ComponentFactory::TypeName(*c);
        return ScenePath(c->gameObject()) + " (" + ComponentFactory::TypeName(*c) + ")";
    }
    return Demangle(typeid(*object));
}

// Entries past the end of a short list keep what the caller put in `out`, which is how ReadColor
// gets alpha 1 from three numbers. A failure can leave the first entries already overwritten.
bool ReadFloats(const JsonView& v, float* out, size_t minCount, size_t maxCount, FieldReadContext& ctx) {
    auto refuse = [&] {
        std::string n = minCount == maxCount ? std::to_string(minCount)
                                             : std::to_string(minCount) + " to " + std::to_string(maxCount);
        return ctx.Fail("expects a list of " + n + " numbers");
    };
    if (!v.isArray() || v.size() < minCount || v.size() > maxCount) return refuse();
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].isNumber()) return refuse();
        out[i] = static_cast<float>(v[i].asDouble());
    }
    return true;
}

bool ReadColor(const JsonView& v, Color& out, FieldReadContext& ctx) {
    if (v.isString()) {
        std::string s = v.asString();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            float ch[4] = {0, 0, 0, 1};
            bool ok = true;
            // Each step reads the two digits after position i: "#FF8000" gives 255, 128 and 0, so
            // 1, 0.502 and 0, and alpha keeps its 1. The nine-character form takes a fourth step
            // for alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = ComponentFactoryHexDigit(s[i + 1]), lo = i + 2 < s.size() ? ComponentFactoryHexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    ok = false;
                    break;
                }
                ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {ch[0], ch[1], ch[2], ch[3]};
                return true;
            }
        }
        return ctx.Fail("expects a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] from 0 to 1");
    }
    float f[4] = {0, 0, 0, 1};
    if (!ReadFloats(v, f, 3, 4, ctx)) {
        // Drops the list wording that ReadFloats reported, so that the error names the colour
        // forms.
        ctx.ClearError();
        return ctx.Fail("expects a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] from 0 to 1");
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

// True with a null `node` means the JSON null, an intended empty reference; a node that cannot be
// resolved gives false. `pick` stays null unless a "component" key names a registered type.
// Unknown keys are refused before anything is resolved, so a misspelt key is reported as such.
bool ReadReference(const JsonView& v, FieldReadContext& ctx, GameObject*& node, const ComponentType*& pick) {
    node = nullptr;
    pick = nullptr;
    if (v.isNull()) return true;
    if (!v.isObject()) return ctx.Fail("expects a node reference: null, {\"ref\": id} or {\"path\": names}");
    for (const std::string& key : v.keys())
        if (key != "ref" && key != "path" && key != "component")
            return ctx.Fail("unknown key \"" + key + "\" in a node reference");
    if (auto c = v.find("component")) {
        pick = c->isString() ? ComponentFactory::Find(c->asString()) : nullptr;
        if (!pick) return ctx.Fail("unknown component type " + c->dump() + " in a node reference");
    }
    node = ctx.ResolveNode(v);
    return node != nullptr;
}

// Climbs from each component's own type through its bases, so asking for a base type also finds a
// derived component. The first live match in the node's order wins; components of unregistered
// classes are passed over.
Component* FindComponentOf(GameObject* node, const ComponentType* type) {
    for (const auto& c : node->components()) {
        if (!c->IsAlive()) continue;
        for (const ComponentType* t = ComponentFactory::TypeOf(*c); t; t = t->base())
            if (t == type) return c.get();
    }
    return nullptr;
}

std::string NodeName(const GameObject* node) { return node ? node->name() : std::string(); }

void AddEnum(std::type_index type, EnumTable table) {
    std::lock_guard<std::recursive_mutex> guard(Components().lock);
    Components().enums[type] = std::move(table);
}

// The pointer outlives the lock: an unordered_map keeps its elements in place when others are
// added, and AddEnum for the same type assigns into the same element.
const EnumTable* FindEnum(std::type_index type) {
    std::lock_guard<std::recursive_mutex> guard(Components().lock);
    auto it = Components().enums.find(type);
    return it == Components().enums.end() ? nullptr : &it->second;
}

bool ReadEnum(const JsonView& v, std::type_index type, int64_t& out, FieldReadContext& ctx) {
    const EnumTable* table = FindEnum(type);
    // An integer is taken as it is, without a look at the table, so it works for enums with no
    // names registered and for values that have none.
    if (v.isNumber() && v.isInteger()) {
        out = v.asInt();
        return true;
    }
    if (!v.isString()) return ctx.Fail("expects the name of a value");
    if (!table) return ctx.Fail("has no value names registered");
    std::string name = v.asString();
    std::string all;
    for (const auto& [n, value] : table->values) {
        if (n == name) {
            out = value;
            return true;
        }
        all += (all.empty() ? "" : ", ") + n;
    }
    return ctx.Fail("\"" + name + "\" is not one of " + all);
}

// Where two names share a value, the first in the table is given. A value without a name is
// written as its number, which ReadEnum accepts back.
std::string DumpEnum(std::type_index type, int64_t value) {
    if (const EnumTable* table = FindEnum(type))
        for (const auto& [n, v] : table->values)
            if (v == value) return n;
    return std::to_string(value);
}

}  // namespace field_detail

std::string FieldCodec<std::string>::Dump(const std::string& v) { return Quote(v); }

std::string FieldCodec<Vector2>::Dump(const Vector2& v) {
    return "(" + field_detail::FormatNumber(v.x) + ", " + field_detail::FormatNumber(v.y) + ")";
}

std::string FieldCodec<Vector3>::Dump(const Vector3& v) {
    return "(" + field_detail::FormatNumber(v.x) + ", " + field_detail::FormatNumber(v.y) + ", " +
           field_detail::FormatNumber(v.z) + ")";
}

std::string FieldCodec<Color>::Dump(const Color& v) {
    auto byte = [](float f) {
        // Clamped, then rounded to the nearest byte: 0.5 x 255 = 127.5 gives 128, so (1, 0.5, 0,
        // 1) reads "#FF8000FF". Values outside 0 to 1 show as 00 or FF.
        long b = std::lround(std::fmin(std::fmax(f, 0.0f), 1.0f) * 255.0f);
        return static_cast<unsigned>(b);
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(v.r), byte(v.g), byte(v.b), byte(v.a));
    return buf;
}

std::string FieldCodec<Vector4>::Dump(const Vector4& v) {
    return "(" + field_detail::FormatNumber(v.x) + ", " + field_detail::FormatNumber(v.y) + ", " +
           field_detail::FormatNumber(v.z) + ", " + field_detail::FormatNumber(v.w) + ")";
}

std::string FieldCodec<Rect>::Dump(const Rect& v) {
    return "(" + field_detail::FormatNumber(v.x) + ", " + field_detail::FormatNumber(v.y) + ", " +
           field_detail::FormatNumber(v.width) + ", " + field_detail::FormatNumber(v.height) + ")";
}

bool FieldCodec<AssetId>::Read(const JsonView& v, AssetId& out, FieldReadContext& ctx) {
    auto refuse = [&] { return ctx.Fail("expects an asset id, {\"asset\": id} or {\"resource\": path}"); };
    if (v.isNumber()) {
        // The range is tested on the double before the cast to 32 bits, so 3000000000 is refused
        // instead of wrapping to a negative id.
        if (!v.isInteger() || v.asDouble() < -2147483648.0 || v.asDouble() > 2147483647.0) return refuse();
        out = {static_cast<int32_t>(v.asInt()), {}};
        return true;
    }
    // Exactly one key, so an object with both "asset" and "resource" is refused rather than one of
    // them being chosen.
    if (!v.isObject() || v.size() != 1) return refuse();
    if (auto id = v.find("asset")) {
        if (!id->isNumber() || !id->isInteger() || id->asDouble() < -2147483648.0 || id->asDouble() > 2147483647.0)
            return refuse();
        out = {static_cast<int32_t>(id->asInt()), {}};
        return true;
    }
    if (auto res = v.find("resource")) {
        if (!res->isString() || res->asString().empty()) return refuse();
        out = {0, res->asString()};
        return true;
    }
    return refuse();
}

// A resource path takes precedence over the id, which Read sets to 0 for it. An id of 0 without a
// path reads "none".
std::string FieldCodec<AssetId>::Dump(const AssetId& v) {
    if (!v.resource.empty()) return "resource " + Quote(v.resource);
    if (v.id != 0) return "asset " + std::to_string(v.id);
    return "none";
}

// ---------------------------------------------------------------- ComponentType

const ComponentType* ComponentType::base() const {
    // The base is kept as a type index and looked up on each call, so it may be registered after
    // the derived class or renewed later. Until it is registered the climb simply ends here.
    if (!mBase) return nullptr;
    ComponentRegistry& r = Ready();
    std::lock_guard<std::recursive_mutex> guard(r.lock);
    auto it = r.byType.find(*mBase);
    return it == r.byType.end() ? nullptr : it->second;
}

// The most derived class is searched first, so its field hides a base's of the same name. The type
// that declares the field comes back with it, because that may be a base of the one asked.
std::pair<const FieldDesc*, const ComponentType*> ComponentType::FindField(std::string_view name) const {
    for (const ComponentType* t = this; t; t = t->base())
        for (const FieldDesc& f : t->mFields)
            if (f.name == name) return {&f, t};
    return {nullptr, nullptr};
}

std::pair<const MethodDesc*, const ComponentType*> ComponentType::FindMethod(std::string_view name) const {
    for (const ComponentType* t = this; t; t = t->base())
        for (const MethodDesc& m : t->mMethods)
            if (m.name == name) return {&m, t};
    return {nullptr, nullptr};
}

// ---------------------------------------------------------------- ComponentFactory

ComponentType* ComponentFactory::Slot(std::string name, const std::type_info& type) {
    ComponentRegistry& r = Ready();
    std::lock_guard<std::recursive_mutex> guard(r.lock);
    // The type's earlier registration under another name goes.
    auto byType = r.byType.find(std::type_index(type));
    // A class has one name at a time: its old entry leaves both maps, and pointers to that
    // ComponentType end with it.
    if (byType != r.byType.end() && byType->second->mName != name) {
        r.byName.erase(byType->second->mName);
        r.byType.erase(byType);
    }
    auto it = r.byName.find(name);
    if (it != r.byName.end() && *it->second->mType != type) {
        Debug::LogWarning("Component type \"" + name + "\" registered again for another class.");
        // The other class loses its entry altogether, and TypeOf gives null for it until it is
        // registered again.
        r.byType.erase(std::type_index(*it->second->mType));
        r.byName.erase(it);
        it = r.byName.end();
    }
    if (it == r.byName.end()) {
        auto owned = std::make_unique<ComponentType>();
        owned->mName = name;
        it = r.byName.emplace(name, std::move(owned)).first;
    }
    ComponentType* t = it->second.get();
    // An entry of the same name and class is renewed in place, so pointers to it stay valid. Its
    // fields, methods and base are emptied first, or a second registration would list them twice.
    t->mType = &type;
    t->mFields.clear();
    t->mMethods.clear();
    t->mBase.reset();
    r.byType[std::type_index(type)] = t;
    return t;
}

const ComponentType* ComponentFactory::Find(std::string_view name) {
    ComponentRegistry& r = Ready();
    std::lock_guard<std::recursive_mutex> guard(r.lock);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

// Matches the object's exact runtime class: an unregistered subclass of a registered type gives
// null, not its base's entry.
const ComponentType* ComponentFactory::TypeOf(const Component& c) {
    ComponentRegistry& r = Ready();
    std::lock_guard<std::recursive_mutex> guard(r.lock);
    auto it = r.byType.find(std::type_index(typeid(c)));
    return it == r.byType.end() ? nullptr : it->second;
}

std::string ComponentFactory::TypeName(const Component& c) {
    if (const ComponentType* t = TypeOf(c)) return t->name();
    // Tested ahead of Transform, so that a component which is both gets the narrower name.
    if (dynamic_cast<const RectTransform*>(&c)) return "RectTransform";
    if (dynamic_cast<const Transform*>(&c)) return "Transform";
    return field_detail::Demangle(typeid(c));
}

bool ComponentFactory::HasMethod(const Component& c, std::string_view method) {
    const ComponentType* t = TypeOf(c);
    return t && t->FindMethod(method).first;
}

bool ComponentFactory::CallMethod(Component& c, std::string_view method) {
    const ComponentType* t = TypeOf(c);
    if (!t) return false;
    auto [m, owner] = t->FindMethod(method);
    if (!m) return false;
    // The method was registered for `owner`, which can be a base of the component's type, so the
    // pointer is cast by `owner` and not by `t`. The registry lock is not held during the call, so
    // the method may use the registry itself.
    m->call(owner->Cast(&c));
    return true;
}

}  // namespace engine
