/*
 * Reads JSON bundle descriptions into asset and scene lists and serves what they name through
 * AssetStore. The two load functions run Parse first and put the bundle into one shared registry
 * on success; the registry owns it until Unload or Reset. LoadAsset resolves a name with Find and
 * remembers the result together with the store hold it took. Unload gives those holds back or
 * moves them to the registry's orphans, which Reset settles. Asynchronous loads go through the
 * same LoadAsset from a deferred call, and check there whether the bundle still exists.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/base/Ascii.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Debug.h"

namespace engine {

namespace {

using nlohmann::json;

// The registry behind the static functions. It owns the bundles, so the raw pointers given to
// callers last only until the bundle is unloaded or Reset runs.
struct BundlesState {
    std::vector<std::unique_ptr<AssetBundle>> loaded;
    // What bundles unloaded without their objects left behind: objects they owned, and the
    // store holds they took.
    std::vector<std::unique_ptr<Object>> orphans;
    // One entry per hold, not per asset: an object loaded through two bundles stands here twice
    // and has to be released twice.
    std::vector<Object*> orphanHolds;
};

BundlesState& Bundles() {
    static BundlesState s;
    return s;
}

// The file name of a path without its last extension.
std::string_view StemOf(std::string_view path) {
    // For "assets/ui/ui_login.prefab" the name is "ui_login.prefab" and the result "ui_login".
    // Only '/' separates folders. The result is a view into the argument, so it must not outlive
    // that text.
    size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    // Only the last extension goes, so "a.b.json" gives "a.b". A name that starts with its only
    // dot, like ".json", is kept whole rather than becoming empty.
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

// Makes different spellings of one path compare equal: "a/../b.ab" and "b.ab" give the same key.
// The work is on the text of the path, so symbolic links are not followed and the file need not
// exist.
std::string KeyOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : p).lexically_normal().string();
}

// The regular-file test comes first because on some platforms a directory opens as a stream
// without an error. An empty file succeeds with empty text, and Parse then turns it down as JSON.
bool ReadText(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

// Refusing unknown keys makes a misspelled key an error instead of a value silently left out.
bool OnlyKeys(const json& e, std::initializer_list<const char*> keys, std::string& why, const std::string& where) {
    for (auto it = e.begin(); it != e.end(); ++it)
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
            why = where + ": unknown key \"" + it.key() + "\"";
            return false;
        }
    return true;
}

// A missing key, a value that is not a string and an empty string all fail with the same message;
// on failure "out" is left as it was.
bool BundleText(const json& e, const char* key, std::string& out, std::string& why, const std::string& where) {
    if (!e.contains(key) || !e[key].is_string() || e[key].get<std::string>().empty()) {
        why = where + ": \"" + key + "\" expects a text";
        return false;
    }
    out = e[key].get<std::string>();
    return true;
}

}  // namespace

// Defined here because the header only forward-declares AssetBundleManifest, and destroying the
// unique_ptr to it needs the complete type.
AssetBundle::~AssetBundle() = default;

// All or nothing: the first fault sets "why" and returns nullptr, which drops the half-filled
// bundle. The result is not registered and has no key yet; that is left to the caller.
std::unique_ptr<AssetBundle> AssetBundle::Parse(const std::string& path, const std::string& text, std::string& why) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        why = std::string("not valid JSON: ") + e.what();
        return nullptr;
    }
    if (!doc.is_object()) {
        why = "expects an object";
        return nullptr;
    }
    if (!OnlyKeys(doc, {"assets", "scenes", "manifest"}, why, "the bundle")) return nullptr;
    // std::make_unique cannot reach the private constructor, hence the plain new.
    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->mPath = path;
    // Shared by both sections, so a scene may not reuse an asset's path either. The comparison is
    // case-sensitive: "a/X.png" and "a/x.png" may both be listed.
    std::set<std::string> paths;
    for (const char* section : {"assets", "scenes"}) {
        if (!doc.contains(section)) continue;
        bool scenes = std::string_view(section) == "scenes";
        const json& list = doc[section];
        if (!list.is_array()) {
            why = std::string("\"") + section + "\" expects a list";
            return nullptr;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const json& e = list[i];
            std::string where = std::string(section) + " entry " + std::to_string(i);
            if (!e.is_object()) {
                why = where + ": expects an object";
                return nullptr;
            }
            Item item;
            // A scene entry takes no "type", so one given there is reported as an unknown key.
            if (!OnlyKeys(e, scenes ? std::initializer_list<const char*>{"path", "file"}
                                    : std::initializer_list<const char*>{"path", "type", "file"},
                          why, where) ||
                !BundleText(e, "path", item.path, why, where) || !BundleText(e, "file", item.file, why, where))
                return nullptr;
            if (!IsSafeAssetFile(item.file)) {
                why = where + ": \"file\" expects a file name inside the assets folder";
                return nullptr;
            }
            if (scenes) {
                item.kind = AssetKind::Scene;
            } else {
                std::string type;
                if (!BundleText(e, "type", type, why, where)) return nullptr;
                // Scene is a known kind name, but in this list it is refused: a scene has to stand
                // under "scenes", where FindLoadedScene looks.
                if (!AssetKindFromName(type, item.kind) || item.kind == AssetKind::Scene) {
                    why = where + ": unknown type \"" + type + "\"";
                    return nullptr;
                }
            }
            if (!paths.insert(item.path).second) {
                why = where + ": the path \"" + item.path + "\" is listed twice";
                return nullptr;
            }
            (scenes ? bundle->mScenes : bundle->mAssets).push_back(std::move(item));
        }
    }
    // Without the key mManifest stays null, which is how the other methods tell that the bundle
    // has no manifest; an empty list still creates one.
    if (doc.contains("manifest")) {
        const json& list = doc["manifest"];
        if (!list.is_array()) {
            why = "\"manifest\" expects a list";
            return nullptr;
        }
        std::vector<AssetBundleManifest::Entry> entries;
        for (size_t i = 0; i < list.size(); ++i) {
            const json& e = list[i];
            std::string where = "manifest entry " + std::to_string(i);
            AssetBundleManifest::Entry entry;
            if (!e.is_object()) {
                why = where + ": expects an object";
                return nullptr;
            }
            if (!OnlyKeys(e, {"name", "dependencies"}, why, where) || !BundleText(e, "name", entry.first, why, where))
                return nullptr;
            if (e.contains("dependencies")) {
                const json& deps = e["dependencies"];
                // An empty list passes, and so does leaving the key out; both give an entry
                // without dependencies.
                bool good = deps.is_array() && std::all_of(deps.begin(), deps.end(), [](const json& d) {
                                return d.is_string() && !d.get<std::string>().empty();
                            });
                if (!good) {
                    why = where + ": \"dependencies\" expects a list of texts";
                    return nullptr;
                }
                for (const json& d : deps) entry.second.push_back(d.get<std::string>());
            }
            entries.push_back(std::move(entry));
        }
        bundle->mManifest = std::make_unique<AssetBundleManifest>(std::move(entries));
    }
    return bundle;
}

// The key is compared before the file is read, so a second load of a loaded file costs no parsing
// and leaves the first bundle untouched.
AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    std::string key = KeyOf(path);
    for (const auto& b : Bundles().loaded)
        if (b->mKey == key) {
            Debug::LogError("The AssetBundle '" + path +
                            "' can't be loaded because another AssetBundle with the same files is already loaded.");
            return nullptr;
        }
    std::string text;
    if (!ReadText(path, text)) {
        Debug::LogError("Unable to open archive file: " + path);
        return nullptr;
    }
    std::string why;
    std::unique_ptr<AssetBundle> bundle = Parse(path, text, why);
    if (!bundle) {
        Debug::LogError("Failed to read data for the AssetBundle '" + path + "': " + why);
        return nullptr;
    }
    bundle->mKey = key;
    Bundles().loaded.push_back(std::move(bundle));
    // The registry holds pointers, so the returned address stays good when the vector grows.
    return Bundles().loaded.back().get();
}

// Records no key for the bundle: loading the same bytes twice gives two independent bundles, each
// with its own holds.
AssetBundle* AssetBundle::LoadFromMemory(const std::string& bytes, const std::string& origin) {
    std::string why;
    std::unique_ptr<AssetBundle> bundle = Parse(origin, bytes, why);
    if (!bundle) {
        Debug::LogError("Failed to read data for the AssetBundle '" + origin + "': " + why);
        return nullptr;
    }
    Bundles().loaded.push_back(std::move(bundle));
    return Bundles().loaded.back().get();
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (const auto& b : Bundles().loaded) out.push_back(b.get());
    return out;
}

// Unload erases the bundle from the registry, which would invalidate an iterator over it; taking
// the last one until none is left avoids that.
void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    while (!Bundles().loaded.empty()) Bundles().loaded.back()->Unload(unloadAllObjects);
}

bool AssetBundle::isStreamedSceneAssetBundle() const { return !mScenes.empty() && mAssets.empty(); }

// Three passes from strict to loose, so an exact path later in the list beats a looser match
// before it. With "a/Icon.png" and "b/icon.prefab", "B/ICON.PREFAB" finds the second in the second
// pass, while "icon" finds the first by its stem. The pointer leads into mAssets, which does not
// change after Parse.
const AssetBundle::Item* AssetBundle::Find(std::string_view name) const {
    for (const Item& i : mAssets)
        if (i.path == name) return &i;
    for (const Item& i : mAssets)
        if (ascii::EqualsIgnoreCase(i.path, name)) return &i;
    for (const Item& i : mAssets)
        if (ascii::EqualsIgnoreCase(StemOf(i.path), name)) return &i;
    return nullptr;
}

// Scenes are not searched, so a scene's path gives false unless an asset answers to it.
bool AssetBundle::Contains(std::string_view name) const {
    return Find(name) || (mManifest && name == "AssetBundleManifest");
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Item& i : mAssets) out.push_back(i.path);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const Item& i : mScenes) out.push_back(i.path);
    return out;
}

Object* AssetBundle::LoadAsset(std::string_view name, AssetKind type) {
    // Comes before the item search and ignores "type", so the manifest wins over an asset with
    // that file name.
    if (mManifest && name == "AssetBundleManifest") return mManifest.get();
    const Item* item = Find(name);
    if (!item) return nullptr;
    bool images = (item->kind == AssetKind::Sprite || item->kind == AssetKind::Texture) &&
                  (type == AssetKind::Sprite || type == AssetKind::Texture);
    if (type != AssetKind::Any && type != item->kind && !images) return nullptr;
    AssetKind kind = type == AssetKind::Any ? item->kind : type;
    // The kind is part of the key, so one picture asked for as a sprite and as a texture has two
    // entries, each with its own hold.
    std::string key = item->path + "|" + AssetKindName(kind);
    auto it = mLoaded.find(key);
    if (it != mLoaded.end()) {
        // A remembered object may have been destroyed meanwhile. Its hold is still given back
        // before the entry goes, then the asset is loaded anew.
        if (engine::IsAlive(it->second)) return it->second;
        AssetStore::Release(it->second);
        mLoaded.erase(it);
    }
    // The entry carries the kind the file is listed as, the second argument the kind wanted. A
    // failed load is not remembered, so the next call tries again.
    Object* asset = AssetStore::Load(AssetEntry{0, item->path, item->kind, item->file}, kind);
    if (asset) mLoaded.emplace(key, asset);
    return asset;
}

// The name is copied because the caller's view may be gone when the deferred call runs, and the
// Ref reads empty if the bundle was unloaded by then. Loading waits for that call as well.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, AssetKind type) {
    auto request = std::make_shared<AssetBundleRequest>();
    const Item* item = Find(name);
    Ref<AssetBundle> self(this);
    std::string wanted(name);
    // An unknown name is deferred too, under the name itself, so its request also finishes later,
    // with an error, rather than at once.
    AssetStore::Defer(item ? item->file : wanted, [request, self, wanted, type] {
        Object* asset = self ? self->LoadAsset(wanted, type) : nullptr;
        request->SetAsset(asset);
        request->Finish(asset ? std::string() : "the bundle holds no asset \"" + wanted + "\"");
    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    auto request = std::make_shared<AssetBundleRequest>();
    Ref<AssetBundle> self(this);
    AssetStore::Defer(mPath, [request, self] {
        if (!self) {
            request->Finish("the bundle was unloaded");
            return;
        }
        // An asset that does not load is left out without an error, so the list can be shorter
        // than GetAllAssetNames.
        std::vector<Object*> all;
        for (const std::string& path : self->GetAllAssetNames())
            if (Object* o = self->LoadAsset(path)) all.push_back(o);
        if (self->mManifest) all.push_back(self->mManifest.get());
        request->SetAllAssets(std::move(all));
        request->Finish();
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    BundlesState& s = Bundles();
    if (unloadAllLoadedObjects) {
        for (auto& [key, asset] : mLoaded) AssetStore::Release(asset);
    } else {
        // The hold changes hands without a release, so the object stays loaded although the bundle
        // forgets it.
        for (auto& [key, asset] : mLoaded) s.orphanHolds.push_back(asset);
        if (mManifest) s.orphans.push_back(std::move(mManifest));
    }
    mLoaded.clear();
    mManifest.reset();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [this](const auto& b) { return b.get() == this; });
    if (it == s.loaded.end()) return;
    // Moving the pointer out first puts the destructor off until the function returns, after the
    // registry has finished erasing. No member may be used from here on.
    std::unique_ptr<AssetBundle> gone = std::move(*it);
    s.loaded.erase(it);
    // `this` ends here.
}

// Searches all loaded bundles in exact case before trying any case: "lobby" finds
// "scenes/lobby.unity" in a later bundle ahead of "scenes/Lobby.unity" in an earlier one. Among
// equal matches the bundle loaded first wins.
std::optional<AssetEntry> AssetBundle::FindLoadedScene(std::string_view nameOrPath) {
    for (bool anyCase : {false, true})
        for (const auto& b : Bundles().loaded)
            for (const Item& i : b->mScenes) {
                bool match = anyCase ? ascii::EqualsIgnoreCase(i.path, nameOrPath) || ascii::EqualsIgnoreCase(StemOf(i.path), nameOrPath)
                                     : i.path == nameOrPath || StemOf(i.path) == nameOrPath;
                if (match) return AssetEntry{0, i.path, AssetKind::Scene, i.file};
            }
    return std::nullopt;
}

// Gives back the holds of loaded bundles first, then those left by Unload(false), and destroys the
// orphaned manifests last. Bundle and manifest pointers obtained earlier are invalid afterwards.
void AssetBundle::Reset() {
    BundlesState& s = Bundles();
    std::vector<std::unique_ptr<AssetBundle>> loaded = std::move(s.loaded);
    s.loaded.clear();
    for (auto& b : loaded) {
        for (auto& [key, asset] : b->mLoaded) AssetStore::Release(asset);
        b->mLoaded.clear();
    }
    loaded.clear();
    for (Object* asset : s.orphanHolds) AssetStore::Release(asset);
    s.orphanHolds.clear();
    s.orphans.clear();
}

}  // namespace engine
