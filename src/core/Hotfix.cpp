#include "core/Hotfix.h"

#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

namespace hotfix {

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&mV)) return *b;
    return !IsNil();  // script truthiness: everything but nil and false
}

int64_t Value::AsInt() const {
    if (auto* i = std::get_if<int64_t>(&mV)) return *i;
    if (auto* d = std::get_if<double>(&mV)) {
        if (!std::isfinite(*d)) return 0;
        if (*d >= 9.2e18 || *d <= -9.2e18) return 0;
        return static_cast<int64_t>(*d);
    }
    if (auto* b = std::get_if<bool>(&mV)) return *b ? 1 : 0;
    return 0;
}

double Value::AsNumber() const {
    if (auto* d = std::get_if<double>(&mV)) return *d;
    if (auto* i = std::get_if<int64_t>(&mV)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(&mV)) return *b ? 1.0 : 0.0;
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

const ObjectRef* Value::AsObject() const { return std::get_if<ObjectRef>(&mV); }

std::shared_ptr<Function> Value::AsFunction() const {
    if (auto* f = std::get_if<std::shared_ptr<Function>>(&mV)) return *f;
    return nullptr;
}

const MemberInfo* TypeInfo::Find(std::string_view member) const {
    for (const MemberInfo& m : members)
        if (m.name == member) return &m;
    return nullptr;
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
};
Types& types() {
    static Types t;
    return t;
}

struct Slots {
    std::mutex lock;
    std::map<std::pair<std::string, std::string>, Slot*, std::less<>> byName;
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
    auto info = std::make_unique<TypeInfo>(TypeInfo{id, Dotted(prettyName), {}});
    TypeInfo& ref = *info;
    t.byId.emplace(id, std::move(info));
    return ref;
}

Slot::Slot(const char* clsName, const char* slotName) : cls(clsName), name(slotName) { Registry::Add(this); }

void Registry::Add(Slot* slot) {
    Slots& s = slots();
    std::lock_guard<std::mutex> guard(s.lock);
    s.byName.emplace(std::make_pair(std::string(slot->cls), std::string(slot->name)), slot);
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

}  // namespace hotfix
