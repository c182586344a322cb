/*
 * Keeps shaders by name and gives property names whole-number ids. Find looks in the registry
 * first and then lets FromPackage read a JSON description from the package; built-in, described
 * and directly created shaders all enter through Register. The registry is emptied and refilled
 * with the built-ins when Generation::current() changes, whereas the ids last as long as the
 * process, so an id stored before a reset still stands for the same name.
 */
#include "engine/rendering/Shader.h"

#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/base/AssetManifest.h"
#include "engine/base/Debug.h"
#include "engine/base/Generation.h"

namespace engine {

namespace {

struct Registry {
    int generation = -1;
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::set<std::string, std::less<>> packageFailed;  // package shaders that did not load
};

// Has no generation on purpose of lookup: ids are handed out once and never withdrawn. The lock
// covers both containers, which must grow together.
struct Ids {
    std::mutex lock;
    std::unordered_map<std::string, int> byName;
    std::deque<std::string> names;  // stable references for IDToName
};

Ids& I() {
    static Ids ids;
    return ids;
}

void RegisterBuiltIns();

Registry& R() {
    static Registry registry;
    if (registry.generation != Generation::current()) {
        registry = Registry{};
        // Set before the built-ins are registered, because Register calls R() again; with the old
        // number still in place, that call would reset the registry and recurse without end.
        registry.generation = Generation::current();
        RegisterBuiltIns();
    }
    return registry;
}

void RegisterBuiltIns() {
    using T = ShaderPropertyType;
    const std::vector<ShaderProperty> textured{{"_MainTex", T::Texture, {}}, {"_Color", T::Color, {1, 1, 1, 1}}};
    Shader::Register("UI/Default", textured);
    Shader::Register("Sprites/Default", textured);
    Shader::Register("Unlit/Texture", {{"_MainTex", T::Texture, {}}});
    Shader::Register("Unlit/Transparent", {{"_MainTex", T::Texture, {}}});
}

// Names match by exact case, and `type` is left untouched when the text is unknown.
bool ParseType(const std::string& text, ShaderPropertyType& type) {
    static const std::map<std::string, ShaderPropertyType> kTypes{
        {"Color", ShaderPropertyType::Color}, {"Vector", ShaderPropertyType::Vector},
        {"Float", ShaderPropertyType::Float}, {"Range", ShaderPropertyType::Range},
        {"Texture", ShaderPropertyType::Texture}, {"Int", ShaderPropertyType::Int},
        {"Matrix", ShaderPropertyType::Matrix}};
    auto it = kTypes.find(text);
    if (it == kTypes.end()) return false;
    type = it->second;
    return true;
}

}  // namespace

// A pass count below 1 is raised to 1, so 0 or a negative number from a description still gives
// one pass.
Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int passCount)
    : Asset(std::move(name)), mProperties(std::move(properties)), mPassCount(passCount < 1 ? 1 : passCount) {
    // Runs parallel to mProperties: the id at index i belongs to the property at index i, which
    // FindProperty relies on.
    for (const ShaderProperty& p : mProperties) mIds.push_back(PropertyToID(p.name));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    Registry& r = R();
    auto it = r.shaders.find(name);
    if (it != r.shaders.end()) return it->second;
    return FromPackage(name);
}

// A shader the package describes: a "shader" resource of the manifest whose path is its name. It
// is registered on first use; one that fails is reported once per engine run.
std::shared_ptr<Shader> Shader::FromPackage(std::string_view name) {
    Registry& r = R();
    // A name that failed before returns here without a second read or log line.
    if (name.empty() || r.packageFailed.count(name)) return nullptr;
    const AssetEntry* entry = AssetManifest::Package().FindResource(name);
    if (!entry || entry->kind != AssetKind::Shader) return nullptr;
    // Marked as failed before the attempt and unmarked only at the end, so each early return below
    // leaves the mark in place. Names the manifest does not list as shaders never get this far and
    // are looked up again each time.
    r.packageFailed.emplace(name);
    std::ifstream in(AssetManifest::PackageFolder() + "/" + entry->file, std::ios::binary);
    if (!in) {
        Debug::LogError("Shader description " + entry->file + ": cannot be read");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::shared_ptr<Shader> shader = RegisterFromJson(text.str(), entry->file);
    if (!shader) return nullptr;
    if (shader->name() != name) {
        Debug::LogError("Shader description " + entry->file + ": describes \"" + shader->name() + "\", listed as \"" +
                        std::string(name) + "\"");
        return nullptr;
    }
    // The name was added above, so the search finds it; erasing through the iterator avoids
    // building a string for the key.
    r.packageFailed.erase(r.packageFailed.find(name));
    return shader;
}

// Registering a name again replaces the registry's shader, while holders of the earlier pointer
// keep the old one alive.
std::shared_ptr<Shader> Shader::Register(std::string name, std::vector<ShaderProperty> properties, int passCount) {
    Registry& r = R();
    // The name is copied here because the next line still needs it as the key.
    std::shared_ptr<Shader> s(new Shader(name, std::move(properties), passCount));
    r.shaders[std::move(name)] = s;
    return s;
}

// Checks the whole description before registering, so one bad property means nothing is
// registered. Each failure is logged with its source and gives null.
std::shared_ptr<Shader> Shader::RegisterFromJson(std::string_view json, std::string_view source) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Shader> {
        Debug::LogError("Shader description " + std::string(source) + ": " + why);
        return nullptr;
    };
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (!doc.contains("name") || !doc["name"].is_string() || doc["name"].get<std::string>().empty())
        return fail("\"name\" is missing");
    int passes = 1;
    if (doc.contains("passes")) {
        // A number written as 2.0 is refused too, since the parser stores it as floating point.
        if (!doc["passes"].is_number_integer()) return fail("\"passes\" is not a whole number");
        passes = doc["passes"].get<int>();
    }
    std::vector<ShaderProperty> props;
    if (doc.contains("properties")) {
        if (!doc["properties"].is_array()) return fail("\"properties\" is not a list");
        for (const auto& p : doc["properties"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string())
                return fail("a property has no \"name\"");
            ShaderProperty prop;
            prop.name = p["name"].get<std::string>();
            // The order matters: the type is read as text only once it is known to be there and to
            // be a string.
            if (!p.contains("type") || !p["type"].is_string() || !ParseType(p["type"].get<std::string>(), prop.type))
                return fail("property \"" + prop.name + "\" has no known \"type\"");
            if (p.contains("default")) {
                const auto& d = p["default"];
                if (d.is_number()) {
                    // A single number sets x alone; the other components keep their initial
                    // values.
                    prop.defaultValue.x = d.get<float>();
                } else if (d.is_array() && d.size() <= 4) {
                    // Starts at zero so that a short list is filled up: [1, 0.5] becomes (1, 0.5,
                    // 0, 0). A list of more than four fails.
                    float v[4] = {0, 0, 0, 0};
                    for (size_t i = 0; i < d.size(); ++i) {
                        if (!d[i].is_number()) return fail("property \"" + prop.name + "\" has a bad \"default\"");
                        v[i] = d[i].get<float>();
                    }
                    prop.defaultValue = {v[0], v[1], v[2], v[3]};
                } else {
                    return fail("property \"" + prop.name + "\" has a bad \"default\"");
                }
            }
            props.push_back(std::move(prop));
        }
    }
    return Register(doc["name"].get<std::string>(), std::move(props), passes);
}

int Shader::PropertyToID(std::string_view name) {
    Ids& ids = I();
    std::lock_guard<std::mutex> guard(ids.lock);
    auto it = ids.byName.find(std::string(name));
    if (it != ids.byName.end()) return it->second;
    // Ids start at 1, so 0 never stands for a name. The first name gets id 1 and lies at index 0,
    // which IDToName undoes by subtracting 1.
    int id = static_cast<int>(ids.names.size()) + 1;
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

// The returned reference is used after the lock is released. That holds because names are never
// removed and a deque does not move its elements when it grows at the end. An id out of range
// gives a static empty string.
const std::string& Shader::IDToName(int id) {
    static const std::string kNone;
    Ids& ids = I();
    std::lock_guard<std::mutex> guard(ids.lock);
    if (id < 1 || id > static_cast<int>(ids.names.size())) return kNone;
    return ids.names[static_cast<size_t>(id - 1)];
}

// A linear search that returns the first match, or null when the shader lacks the property. The
// pointer leads into the shader's own list, so it must not outlive the shader.
const ShaderProperty* Shader::FindProperty(int id) const {
    for (size_t i = 0; i < mIds.size(); ++i)
        if (mIds[i] == id) return &mProperties[i];
    return nullptr;
}

}  // namespace engine
