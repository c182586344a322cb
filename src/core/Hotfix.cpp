#include "core/Hotfix.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "core/Log.h"
#include "engine/base/Math.h"

namespace hotfix {

namespace {

// A numeric text as a script reads it: blanks around, decimal or 0x hexadecimal. Anything else: none.
std::optional<double> ParseNumber(const std::string& s) {
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    if (*begin == 0) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != 0 || std::isnan(d) || std::isinf(d)) return std::nullopt;
    return d;
}

int64_t Truncate(double d) {
    if (!std::isfinite(d)) return 0;
    if (d >= 9.2e18 || d <= -9.2e18) return 0;
    return static_cast<int64_t>(d);
}

}  // namespace

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&mV)) return *b;
    return !IsNil();
}

int64_t Value::AsInt() const {
    if (auto* i = std::get_if<int64_t>(&mV)) return *i;
    if (auto* d = std::get_if<double>(&mV)) return Truncate(*d);
    if (auto* b = std::get_if<bool>(&mV)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&mV)) {
        // Whole numbers keep every digit; others go through the floating-point reading.
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(s->c_str(), &end, 10);
        if (end != s->c_str() && *end == 0 && errno == 0) return v;
        if (auto d = ParseNumber(*s)) return Truncate(*d);
    }
    return 0;
}

double Value::AsNumber() const {
    if (auto* d = std::get_if<double>(&mV)) return *d;
    if (auto* i = std::get_if<int64_t>(&mV)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(&mV)) return *b ? 1.0 : 0.0;
    if (auto* s = std::get_if<std::string>(&mV))
        if (auto d = ParseNumber(*s)) return *d;
    return 0.0;
}

std::string Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&mV)) return *s;
    if (auto* i = std::get_if<int64_t>(&mV)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&mV)) {
        std::ostringstream out;
        out << *d;
        return out.str();
    }
    if (auto* b = std::get_if<bool>(&mV)) return *b ? "true" : "false";
    return {};
}

std::string DescribeValue(const Value& value) {
    const Value::Storage& s = value.storage();
    if (auto* i = std::get_if<int64_t>(&s)) return "the integer " + std::to_string(*i);
    if (auto* d = std::get_if<double>(&s)) {
        std::ostringstream out;
        out.precision(17);
        out << "the number " << *d;
        return out.str();
    }
    if (std::holds_alternative<bool>(s)) return "a boolean";
    if (std::holds_alternative<std::string>(s)) return "a string";
    if (auto* o = std::get_if<ObjectRef>(&s)) {
        const std::string kind = o->Destroyed() ? "a destroyed object" : "an object";
        return o->type ? kind + " of " + o->type->name : kind;
    }
    if (std::holds_alternative<std::shared_ptr<Function>>(s)) return "a function";
    if (std::holds_alternative<std::shared_ptr<const Table>>(s)) return "a table";
    return "nil";
}

namespace detail {

bool IntegerIn(const Value& v, int64_t lo, int64_t hi, bool wrapUnsigned) {
    int64_t n = 0;
    const Value::Storage& s = v.storage();
    if (auto* i = std::get_if<int64_t>(&s)) {
        n = *i;
    } else if (auto* d = std::get_if<double>(&s)) {
        if (!std::isfinite(*d) || std::trunc(*d) != *d) return false;
        if (wrapUnsigned && *d >= 9223372036854775808.0 && *d < 18446744073709551616.0) return true;
        if (*d < -9223372036854775808.0 || *d >= 9223372036854775808.0) return false;
        n = static_cast<int64_t>(*d);
    } else if (auto* t = std::get_if<std::string>(&s)) {
        errno = 0;
        char* end = nullptr;
        long long whole = std::strtoll(t->c_str(), &end, 10);
        if (end != t->c_str() && *end == 0 && errno == 0) {
            n = whole;
        } else {
            std::optional<double> parsed = ParseNumber(*t);
            return parsed && IntegerIn(Value(*parsed), lo, hi, wrapUnsigned);
        }
    } else {
        return false;
    }
    // A 64-bit unsigned parameter takes Lua's negative integers as the values above 2^63.
    return wrapUnsigned || (n >= lo && n <= hi);
}

bool IsNumber(const Value& v) {
    const Value::Storage& s = v.storage();
    if (std::holds_alternative<int64_t>(s) || std::holds_alternative<double>(s)) return true;
    if (auto* t = std::get_if<std::string>(&s)) return ParseNumber(*t).has_value();
    return false;
}

}  // namespace detail

const ObjectRef* Value::AsObject() const { return std::get_if<ObjectRef>(&mV); }

std::shared_ptr<Function> Value::AsFunction() const {
    if (auto* f = std::get_if<std::shared_ptr<Function>>(&mV)) return *f;
    return nullptr;
}

const Table* Value::AsTable() const {
    if (auto* t = std::get_if<std::shared_ptr<const Table>>(&mV)) return t->get();
    return nullptr;
}

const Value* Table::Field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

namespace {
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    for (const Info& m : list)
        if (m.name == name) return &m;
    return nullptr;
}
}  // namespace

const MemberInfo* TypeInfo::Find(std::string_view member) const { return FindNamed(members, member); }
const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindNamed(methods, method); }
const MemberInfo* TypeInfo::FindStatic(std::string_view member) const { return FindNamed(statics, member); }
const MethodInfo* TypeInfo::FindFunction(std::string_view function) const { return FindNamed(functions, function); }

ObjectRef MakeObjectRef(void* object, const TypeInfo& type, std::shared_ptr<void> owner) {
    const TypeInfo* described = &type;
    if (object && type.dynamicType) {
        void* own = object;
        if (const TypeInfo* dynamic = type.dynamicType(own)) {
            described = dynamic;
            object = own;
        }
    }
    ObjectRef ref{object, described, std::move(owner)};
    if (object && described->lifetimeOf) ref.alive = described->lifetimeOf(object);
    return ref;
}

void* ObjectAs(const ObjectRef& object, const TypeInfo& type) {
    if (object.Destroyed()) return nullptr;
    void* p = object.ptr;
    for (const TypeInfo* t = object.type; t && p; t = t->base) {
        if (t == &type) return p;
        if (!t->toBase) break;
        p = t->toBase(p);
    }
    return nullptr;
}

void FillFromTable(const TypeInfo& type, void* object, const Table& table) {
    for (const auto& [key, value] : table.fields)
        if (const MemberInfo* m = type.Find(key); m && m->set) m->set(object, value);
}

Value Convert<std::any>::To(const std::any& v) {
    if (!v.has_value()) return Value();
    if (auto* s = std::any_cast<std::string>(&v)) return Value(*s);
    if (auto* s = std::any_cast<const char*>(&v)) return *s ? Value(std::string(*s)) : Value();
    if (auto* b = std::any_cast<bool>(&v)) return Value(*b);
    if (auto* x = std::any_cast<int32_t>(&v)) return Value(static_cast<int64_t>(*x));
    if (auto* x = std::any_cast<uint32_t>(&v)) return Value(static_cast<int64_t>(*x));
    if (auto* x = std::any_cast<int64_t>(&v)) return Value(*x);
    if (auto* x = std::any_cast<uint64_t>(&v)) return Value(static_cast<int64_t>(*x));
    if (auto* x = std::any_cast<int16_t>(&v)) return Value(static_cast<int64_t>(*x));
    if (auto* x = std::any_cast<uint16_t>(&v)) return Value(static_cast<int64_t>(*x));
    if (auto* x = std::any_cast<uint8_t>(&v)) return Value(static_cast<int64_t>(*x));
    if (auto* x = std::any_cast<float>(&v)) return Value(static_cast<double>(*x));
    if (auto* x = std::any_cast<double>(&v)) return Value(*x);
    if (auto* o = std::any_cast<ObjectRef>(&v)) return Value(*o);
    return Value(ObjectRef{const_cast<std::any*>(&v), &TypeOf<std::any>(), {}});
}

std::any Convert<std::any>::From(const Value& v) {
    const Value::Storage& s = v.storage();
    if (auto* b = std::get_if<bool>(&s)) return *b;
    if (auto* i = std::get_if<int64_t>(&s)) {
        if (*i >= std::numeric_limits<int32_t>::min() && *i <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*i);
        return *i;
    }
    if (auto* d = std::get_if<double>(&s)) return *d;
    if (auto* t = std::get_if<std::string>(&s)) return *t;
    if (auto* o = std::get_if<ObjectRef>(&s)) {
        if (o->ptr && o->type == &TypeOf<std::any>()) return *static_cast<const std::any*>(o->ptr);
        return *o;
    }
    return {};
}

namespace {

std::string Dotted(std::string_view name) {
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

struct Types {
    std::mutex lock;
    std::map<const void*, std::unique_ptr<TypeInfo>> byId;
    std::map<std::string, const TypeInfo*, std::less<>> byName;  // the first of a name
};
Types& types() {
    static Types t;
    return t;
}

struct Slots {
    std::mutex lock;
    std::map<std::pair<std::string, std::string>, Slot*, std::less<>> byName;
    std::set<std::string, std::less<>> classes;
};
Slots& slots() {
    static Slots s;
    return s;
}

}  // namespace

TypeInfo& TypeOf(const void* id, std::string_view prettyName) {
    Types& t = types();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.byId.find(id);
    if (it != t.byId.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->id = id;
    info->name = Dotted(prettyName);
    TypeInfo& ref = *info;
    t.byId.emplace(id, std::move(info));
    t.byName.emplace(ref.name, &ref);
    return ref;
}

const TypeInfo* FindType(std::string_view name) {
    Types& t = types();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> AllTypes() {
    Types& t = types();
    std::lock_guard<std::mutex> guard(t.lock);
    std::vector<const TypeInfo*> all;
    for (const auto& [id, info] : t.byId) all.push_back(info.get());
    return all;
}

Slot::Slot(const char* clsName, const char* slotName) : cls(clsName), name(slotName) { Registry::Add(this); }

std::string MethodOf(const Slot& slot) {
    std::string_view n = slot.name;
    std::string method;
    if (n.rfind("_c__Hotfix", 0) == 0) {
        method = ".ctor";
    } else if (n.rfind("__Hotfix", 0) == 0) {
        size_t underscore = n.find('_', 8);
        method = std::string(underscore == std::string_view::npos ? n : n.substr(underscore + 1));
    } else {
        method = std::string(n);
    }
    return std::string(slot.cls) + "." + method;
}

namespace {

std::atomic<std::thread::id> gScriptThread{std::thread::id()};
// Set while this thread logs a patch failure: the log's own methods then run their bodies, so a
// patched (or failing) Log cannot turn the report into another failure.
thread_local bool tReporting = false;

struct Reporting {
    Reporting() { tReporting = true; }
    ~Reporting() { tReporting = false; }
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;
};

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void SetScriptThread(std::thread::id id) { gScriptThread.store(id); }

bool OnScriptThread() {
    std::thread::id id = gScriptThread.load();
    return id == std::thread::id() || id == std::this_thread::get_id();
}

namespace detail {
namespace {

// One call of a filled slot: whether the patch may run here (the script thread, not while a
// failure is being reported), the bridge kept alive for the call, and the report of a failure:
// logged with the method's name (once for the same failure of the same patch), never thrown on.
class PatchCall {
public:
    explicit PatchCall(Slot& slot);
    PatchCall(const PatchCall&) = delete;
    PatchCall& operator=(const PatchCall&) = delete;
    explicit operator bool() const { return mBridge != nullptr; }
    std::vector<Value> Call(const std::vector<Value>& args) { return mBridge->Call(args); }
    // In a catch handler: logs the exception being handled.
    void Failed() noexcept;

private:
    Slot& mSlot;
    Bridge* mBridge = nullptr;
    std::shared_ptr<Bridge> mKeep;
};

PatchCall::PatchCall(Slot& slot) : mSlot(slot) {
    if (tReporting) return;
    if (!OnScriptThread()) {
        if (!slot.offThreadLogged.exchange(true)) {
            try {
                Reporting reporting;
                client::Log::LogWarning("hotfix: " + MethodOf(slot) +
                                        " is patched but was called off the main thread, where patches do not run: "
                                        "its own body runs there");
            } catch (...) {
            }
        }
        return;
    }
    mBridge = slot.Get();
    if (mBridge) mKeep = mBridge->weak_from_this().lock();
}

void PatchCall::Failed() noexcept {
    try {
        std::string what = CurrentExceptionText();
        if (mBridge->lastFailure == what) return;
        mBridge->lastFailure = what;
        Reporting reporting;
        client::Log::LogError("hotfix: the patch of " + MethodOf(mSlot) + " failed, so its own body runs: " + what);
    } catch (...) {
    }
}

}  // namespace

bool RunPatch(Slot& slot, const SelfRef* self, const PatchArg* args, size_t count,
              void (*take)(const std::vector<Value>& results, void* out), void* out, size_t first) {
    PatchCall call(slot);
    if (!call) return false;
    try {
        std::atomic_thread_fence(std::memory_order_acquire);  // pairs with Slot::Set
        std::vector<Value> in;
        in.reserve(count + 1);
        if (self) in.push_back(self->ptr ? Value(MakeObjectRef(self->ptr, self->type(), {})) : Value());
        for (size_t k = 0; k < count; ++k)
            if (args[k].to) in.push_back(args[k].to(args[k].ptr));
        std::vector<Value> results = call.Call(in);
        take(results, out);
        size_t i = first;
        for (size_t k = 0; k < count; ++k) {
            if (!args[k].back) continue;
            if (i < results.size()) args[k].back(results[i], args[k].ptr);
            ++i;
        }
        return true;
    } catch (...) {
        call.Failed();
        return false;
    }
}

}  // namespace detail

void Registry::Add(Slot* slot) {
    Slots& s = slots();
    std::lock_guard<std::mutex> guard(s.lock);
    s.byName.emplace(std::make_pair(std::string(slot->cls), std::string(slot->name)), slot);
    s.classes.emplace(slot->cls);
}

bool Registry::HasClass(std::string_view cls) {
    Slots& s = slots();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.classes.find(cls) != s.classes.end();
}

Slot* Registry::Find(std::string_view cls, std::string_view name) {
    Slots& s = slots();
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.byName.find(std::make_pair(std::string(cls), std::string(name)));
    return it == s.byName.end() ? nullptr : it->second;
}

std::vector<Slot*> Registry::All() {
    Slots& s = slots();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<Slot*> all;
    all.reserve(s.byName.size());
    for (auto& [key, slot] : s.byName) all.push_back(slot);
    return all;
}

void Registry::ClearAll() {
    for (Slot* slot : All()) slot->Set(nullptr);
}

// Types of other layers that patches commonly read and write.
HOTFIX_EXPOSE_TYPE(engine::Vector2, x, y);
HOTFIX_EXPOSE_TYPE(engine::Vector3, x, y, z);
HOTFIX_EXPOSE_TYPE(engine::Color, r, g, b, a);
HOTFIX_EXPOSE_TYPE(std::exception, what);

}  // namespace hotfix
