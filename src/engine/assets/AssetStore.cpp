/*
 * Keeps a cache of loaded assets keyed by file and kind, and counts the holds on each one.
 * Synchronous, pinned and deferred loads all go through one routine, which reuses a live cached
 * object or makes a new one from a template, a registered loader or a fallback. A second index
 * leads from an object back to its cache key, so that a bare pointer is enough to release or share
 * it. Deferred work waits in a queue that the frame pass counts down and runs. All of this state
 * sits in one function-local static, reached without locking.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Application.h"
#include "engine/base/Asset.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

struct Loaded {
    Object* asset = nullptr;
    std::shared_ptr<Object> owned;     // not for templates: the engine owns their objects
    GameObject* templateRoot = nullptr;
    // Counts unpinned loads only, so an asset that was only ever pinned has 0 holds and still
    // stays.
    int holds = 0;
    bool pinned = false;
};

struct Job {
    std::string file;
    // Passes still to go, counting the one that runs the job: 1 runs in the next pass, 3 in the
    // third.
    int framesLeft = 1;
    std::function<void()> run;
};

struct StoreState {
    std::map<std::string, Loaded> cache;  // by file and kind
    // Reverse index of `cache`; the two are filled and erased together, so a pointer missing here
    // was not loaded by this store or is already freed.
    std::unordered_map<const Object*, std::string> keys;
    std::vector<Job> jobs;
    std::set<std::string> held;
    int loadFrames = 1;
    std::map<AssetKind, AssetStore::Loader> loaders;
    bool loadersInstalled = false;
};

StoreState& Store() {
    static StoreState s;
    if (!s.loadersInstalled) {
        // Set before Install, because registering a loader comes back through Store() and would
        // otherwise install again without end.
        s.loadersInstalled = true;
        AssetLoaders::Install();
    }
    return s;
}

std::string AssetStoreKeyOf(const AssetEntry& entry, AssetKind kind) { return entry.file + "|" + AssetKindName(kind); }

// `key` may be a reference to the string inside `s.keys`, so it must not be read once that entry
// is erased. Both entries go before the object is torn down, so a lookup made during the teardown
// no longer finds it.
void Free(const std::string& key) {
    StoreState& s = Store();
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return;
    Loaded loaded = std::move(it->second);
    s.cache.erase(it);
    s.keys.erase(loaded.asset);
    if (loaded.templateRoot) Template::Unload(loaded.templateRoot);
    // `owned` goes here, and its handles with it; an asset that others still hold reads as ended.
    if (loaded.owned) Asset::DestroyIfAsset(loaded.owned.get());
}

// Kind is part of the key, so one file loaded as two kinds gives two objects with separate holds.
// `refused` is cleared first and set only when a loader throws AssetRefused; a cache hit or any
// other failure leaves it false.
Object* LoadHeld(const AssetEntry& entry, AssetKind as, bool pinned, bool* refused = nullptr) {
    StoreState& s = Store();
    if (refused) *refused = false;
    AssetKind kind = as == AssetKind::Any ? entry.kind : as;
    std::string key = AssetStoreKeyOf(entry, kind);
    auto it = s.cache.find(key);
    if (it != s.cache.end() && IsAlive(it->second.asset)) {
        if (pinned) it->second.pinned = true;
        else ++it->second.holds;
        return it->second.asset;
    }
    // The object was destroyed while its entry remained; the stale entry must go, since emplace
    // below would not replace it.
    if (it != s.cache.end()) Free(key);

    std::string full = AssetStore::Folder() + "/" + entry.file;
    std::string label = entry.id ? "Asset " + std::to_string(entry.id) : "Resource \"" + entry.path + "\"";
    Loaded loaded;
    if (kind == AssetKind::Template) {
        loaded.templateRoot = Template::LoadFile(full);
        loaded.asset = loaded.templateRoot;
    } else if (kind == AssetKind::Scene) {
        Debug::LogError(label + " (" + entry.file + ") is a scene: load it with SceneManager::LoadSceneAsync");
        return nullptr;
    } else {
        // With the error code, a file system error reads as a missing file instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(full, ec)) {
            Debug::LogError(label + ": the file " + full + " is missing");
            return nullptr;
        }
        auto loader = s.loaders.find(kind);
        if (loader != s.loaders.end() && loader->second) {
            try {
                loaded.owned = loader->second(entry, full);
            } catch (const AssetRefused& refusal) {
                Debug::LogError(label + " (" + entry.file + "): " + refusal.what());
                if (refused) *refused = true;
                return nullptr;
            }
        } else if (kind == AssetKind::Bytes) {
            loaded.owned = TextAsset::LoadFile(entry, full);
        } else {
            loaded.owned = std::make_shared<AssetFile>(kind, entry.file);
        }
        loaded.asset = loaded.owned.get();
    }
    if (!loaded.asset) {
        Debug::LogError(label + " (" + entry.file + ") could not be loaded as " + AssetKindName(kind));
        return nullptr;
    }
    if (pinned) loaded.pinned = true;
    else loaded.holds = 1;
    Object* asset = loaded.asset;
    s.keys[asset] = key;
    s.cache.emplace(key, std::move(loaded));
    return asset;
}

}  // namespace

std::string AssetStore::Folder() { return AssetManifest::PackageFolder(); }

const AssetManifest& AssetStore::Manifest() { return AssetManifest::Package(); }

Object* AssetStore::Load(const AssetEntry& entry, AssetKind as, bool* refused) {
    return LoadHeld(entry, as, false, refused);
}

Object* AssetStore::LoadPinned(const AssetEntry& entry, AssetKind as, bool* refused) {
    return LoadHeld(entry, as, true, refused);
}

// The job owns a copy of the entry, as the caller's may be gone when it runs. Nothing is loaded or
// held until then; a failed load still finishes the request, with an error text.
std::shared_ptr<AssetRequest> AssetStore::LoadAsync(const AssetEntry& entry, AssetKind as) {
    auto request = std::make_shared<AssetRequest>();
    AssetEntry copy = entry;
    Defer(entry.file, [request, copy, as] {
        Object* asset = LoadHeld(copy, as, false);
        request->SetAsset(asset);
        request->Finish(asset ? std::string() : "the asset could not be loaded");
    });
    return request;
}

// Two loads need two releases: holds go 2, 1, 0, and the last one frees the asset unless it is
// pinned. After that the pointer must not be used.
void AssetStore::Release(Object* asset) {
    StoreState& s = Store();
    auto k = s.keys.find(asset);
    if (k == s.keys.end()) return;
    auto it = s.cache.find(k->second);
    if (it == s.cache.end()) return;
    if (it->second.holds > 0) --it->second.holds;
    if (it->second.holds == 0 && !it->second.pinned) Free(k->second);
}

int AssetStore::HoldCount(const Object* asset) {
    StoreState& s = Store();
    auto k = s.keys.find(asset);
    if (k == s.keys.end()) return 0;
    auto it = s.cache.find(k->second);
    return it == s.cache.end() ? 0 : it->second.holds;
}

// The delay is fixed here, so a later SetLoadFrames does not change jobs already queued.
void AssetStore::Defer(const std::string& file, std::function<void()> job) {
    Store().jobs.push_back({file, Store().loadFrames, std::move(job)});
}

void AssetStore::SetLoader(AssetKind kind, Loader loader) { Store().loaders[kind] = std::move(loader); }

std::shared_ptr<Object> AssetStore::Share(const Object* asset) {
    StoreState& s = Store();
    auto k = s.keys.find(asset);
    if (k == s.keys.end()) return nullptr;
    auto it = s.cache.find(k->second);
    return it == s.cache.end() ? nullptr : it->second.owned;
}

void AssetStore::SetLoadFrames(int frames) { Store().loadFrames = std::max(1, frames); }

void AssetStore::Hold(const std::string& file, bool hold) {
    if (hold) Store().held.insert(file);
    else Store().held.erase(file);
}

void AssetStore::FramePass() {
    StoreState& s = Store();
    if (s.jobs.empty()) return;
    // Jobs that a completion adds wait for a later frame.
    std::vector<Job> jobs;
    jobs.swap(s.jobs);
    std::vector<Job> later;
    std::vector<std::function<void()>> due;
    for (Job& j : jobs) {
        // A held job keeps its count, so the rest of its delay begins only when the file is let
        // go.
        if (s.held.count(j.file)) {
            later.push_back(std::move(j));
            continue;
        }
        if (--j.framesLeft > 0) {
            later.push_back(std::move(j));
            continue;
        }
        due.push_back(std::move(j.run));
    }
    // Must come before the jobs run: they may call Defer, and assigning afterwards would wipe what
    // they queued.
    s.jobs = std::move(later);
    for (auto& run : due) {
        try {
            run();
        } catch (const std::exception& e) {
            Debug::LogException(&e);
        }
    }
}

void AssetStore::Reset() {
    StoreState& s = Store();
    Template::ForgetAssetHolds();
    s.jobs.clear();
    std::vector<std::string> keys;
    // Keys are copied first because Free erases from the map, which would invalidate the iterator
    // of a direct loop.
    for (auto& [key, loaded] : s.cache) keys.push_back(key);
    for (const std::string& key : keys) Free(key);
    s.cache.clear();
    s.keys.clear();
    s.held.clear();
    s.loadFrames = 1;
    AssetManifest::ForgetPackage();
    s.loaders.clear();
    // Called directly, since `loadersInstalled` stays true and Store() will not install them
    // again.
    AssetLoaders::Install();
}

// ---------------------------------------------------------------- Resources

Object* Resources::Load(const std::string& path) { return Load(path, AssetKind::Any); }

// Pinned, so repeated loads add no holds and Release does not free the asset. An unknown path
// gives nullptr with no error logged here.
Object* Resources::Load(const std::string& path, AssetKind kind) {
    const AssetEntry* entry = AssetStore::Manifest().FindResource(path);
    if (!entry) return nullptr;
    return AssetStore::LoadPinned(*entry, kind);
}

}  // namespace engine
