/*
 * Turns asset ids into loaded assets. LoadConfig reads the bundle strategies and definitions and
 * preloads bundles; after that LoadAssetAsync counts a reference and answers from the cache, joins
 * a pending request or queues a new one. UpdateProcess has to be called repeatedly to move queued
 * requests to the loader, up to a cap, and _LoadedCallback caches the result and calls the
 * waiters. References are counted by id, while cache and requests go by key. Once an id has no
 * references, its bundle is given back unless it is still loading or marked as cached.
 */
#include "config/assets/ResourceManager.h"

#include <algorithm>

#include "config/assets/AssetBundleLoader.h"
#include "config/assets/SafeWWW.h"
#include "config/assets/TovarinBundle.h"
#include "config/assets/UnloadTool.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/base/Application.h"
#include "engine/scene/Routine.h"

namespace client {

namespace {

constexpr const char* kStrategyFile = "Configs/BundleStrategy.txt";
constexpr const char* kDefinitionFile = "Configs/BundleDef.bytes";
// Compared as is with the start of the stored asset paths, so a path written with capitals does
// not match.
constexpr const char* kDecorationFolder = "assets/allresources/scene/decorateprefab/";
// Every third bundle unload starts the unused-asset sweep.
constexpr int32_t kUnloadsPerSweep = 3;

// "true" or "false" in any case, white space around allowed; anything else is false.
bool ReadBool(const std::string& text) { return strings::Lower(strings::Trim(text)) == "true"; }

const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

// ---------------------------------------------------------------- nested types

ResourceManager::LoadingItem::LoadingItem(std::shared_ptr<bundle_def::BundleDef> info, engine::AssetKind assetType)
    : bundleInfo(std::move(info)), type(assetType), key(GenerateKey(bundleInfo ? bundleInfo->id : 0, assetType)) {}

// Any value outside the three known ones becomes PRIORITY_MID. LoadQueue::Dequeue visits only the
// priorities of GetPrioritys, so an item with another value would be counted in the queue but
// never taken out.
void ResourceManager::LoadingItem::SetPriority(int32_t value) {
    mPriority = value == PRIORITY_HIGH || value == PRIORITY_MID || value == PRIORITY_LOW ? value : PRIORITY_MID;
}

// The order of this list is the order of service: LoadQueue copies it and empties the high queue
// before it looks at the next one.
std::vector<int32_t> ResourceManager::LoadingItem::GetPrioritys() { return {PRIORITY_HIGH, PRIORITY_MID, PRIORITY_LOW}; }

void ResourceManager::LoadingItem::AddLoadData(FinishProcess data) { datas.push_back(std::move(data)); }

void ResourceManager::LoadingItem::FinishLoad(const std::shared_ptr<AssetBundleLoadAssetOperation>& operation) {
    int32_t id = bundleInfo ? bundleInfo->id : 0;
    // The waiters are moved out before the first call, so a callback that reaches this item again
    // cannot disturb the loop. They all receive the same operation object.
    std::vector<FinishProcess> waiters = std::move(datas);
    datas.clear();
    for (FinishProcess& w : waiters) Global::SafelyInvoke(w.callback, id, operation, w.param);
}

ResourceManager::LoadQueue::LoadQueue() : mPriority(LoadingItem::GetPrioritys()) {}

void ResourceManager::LoadQueue::Enqueue(std::shared_ptr<LoadingItem> item) {
    if (!item) return;
    mDict[item->priority()].push_back(std::move(item));
    Recount();
}

std::shared_ptr<ResourceManager::LoadingItem> ResourceManager::LoadQueue::Dequeue() {
    // Starts from the highest priority on each call, and items of one priority leave in the order
    // they came. A steady flow of high requests therefore keeps the lower ones waiting.
    for (int32_t p : mPriority) {
        auto it = mDict.find(p);
        if (it == mDict.end() || it->second.empty()) continue;
        std::shared_ptr<LoadingItem> item = std::move(it->second.front());
        it->second.pop_front();
        Recount();
        return item;
    }
    return nullptr;
}

void ResourceManager::LoadQueue::Clear() {
    mDict.clear();
    mCount = 0;
}

// Counts all the queues afresh after each change, so the total that UpdateProcess tests cannot
// drift from their contents.
void ResourceManager::LoadQueue::Recount() {
    mCount = 0;
    for (const auto& [p, queue] : mDict) mCount += static_cast<int32_t>(queue.size());
}

void ResourceManager::AssetRef::Increase() {
    // A negative count is treated as none: -2 becomes 0 and then 1, so the new reference is not
    // swallowed.
    if (refCount < 0) refCount = 0;
    ++refCount;
}

void ResourceManager::AssetRef::Decrease() {
    if (refCount > 0) --refCount;
}

std::string ResourceManager::AssetRef::ToString() const {
    return "AssetID : " + std::to_string(assetID) + ", RefCount=" + std::to_string(refCount);
}

std::string ResourceManager::LoadedData::ToString() const {
    return "AssedID = " + std::to_string(assedid) + ", key = " + key;
}

void ResourceManager::BundleAssetLoading::AddAssetLoading(const bundle_def::BundleDef& def) {
    // Counts by bundle and then by path, because one path can be in flight twice, once as a sprite
    // and once under its plain key. After the first of the two finishes the count is 1 and the
    // bundle still counts as loading.
    ++mDict[def.BundleName()][def.AssetPath()];
}

void ResourceManager::BundleAssetLoading::RemoveAssetLoading(const bundle_def::BundleDef& def) {
    auto bundle = mDict.find(def.BundleName());
    if (bundle == mDict.end()) return;
    auto path = bundle->second.find(def.AssetPath());
    if (path != bundle->second.end() && --path->second <= 0) bundle->second.erase(path);
    // A bundle without any path left is removed, which keeps the table down to the bundles that
    // are really in flight.
    if (bundle->second.empty()) mDict.erase(bundle);
}

// Asked by _UnloadAssetByID, so that a bundle is not given back while another of its assets is
// still being loaded from it.
bool ResourceManager::BundleAssetLoading::InLoading(const std::string& bundle) const {
    auto it = mDict.find(bundle);
    return it != mDict.end() && !it->second.empty();
}

// Takes "name;preload;cached", so "a/b;true;false" gives a bundle that is preloaded but may be
// unloaded. A line with another number of fields gives nothing.
std::optional<ResourceManager::BundleStrategy> ResourceManager::BundleStrategy::FromLine(const std::string& line) {
    std::vector<std::string> fields = strings::Split(line, ';');
    if (fields.size() != 3) return std::nullopt;
    return BundleStrategy{strings::Trim(fields[0]), ReadBool(fields[1]), ReadBool(fields[2])};
}

std::string ResourceManager::BundleStrategy::ToString() const {
    return "bundle:" + bundle + ", preload:" + BoolText(preload) + ", cached:" + BoolText(cached);
}

// ---------------------------------------------------------------- ResourceManager

ResourceManager::ResourceManager() { HOTFIX_CTOR(ResourceManager, 0); }

bool ResourceManager::SimulateAssetBundleInEditor() {
    HOTFIX_STATIC_FN(ResourceManager, get_SimulateAssetBundleInEditor, 0);
    return true;
}

void ResourceManager::SetSimulateAssetBundleInEditor(bool value) {
    HOTFIX_STATIC_VOID(ResourceManager, set_SimulateAssetBundleInEditor, 0, value);
    // Fixed in this build: whatever is set, it stays true.
}

void ResourceManager::SetInitFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(ResourceManager, SetInitFinishCallback, 0, callback);
    mInitFinish = std::move(callback);
}

// Set the finish callback first: DoInitFinish returns early without one and does not mark the
// manager as initialised, so UpdateProcess would start nothing. A repeated Init after success does
// not read again but reports success once more.
void ResourceManager::Init() {
    HOTFIX_VOID(ResourceManager, Init, 0);
    if (mIsInited) {
        Log::LogWarning("* ResourceManager:Init failed, already inited!");
        DoInitFinish(true);
        return;
    }
    mUnloadCount = 0;
    LoadConfig();
}

void ResourceManager::LoadConfig() {
    HOTFIX_VOID(ResourceManager, LoadConfig, 0);
    AdjustMaxLoadingCount(ConfigManager::GetInstance()->ResLoadMaxCount());
    // An existing loader is used again, so a repeated Init after a failed one does not create a
    // second game object.
    if (!mLoader) {
        engine::GameObject* go = engine::GameObject::Create("AssetLoader");
        engine::DontDestroyOnLoad(go);
        mLoader = engine::Ref<BaseLoader>(go->AddComponent<AssetBundleLoader>());
        mLoader->Init();
    }
    // The manager is passed as a parameter rather than captured, because a parameter is copied
    // into the coroutine's frame, while captures would end with this lambda when LoadConfig
    // returns and the routine still runs.
    auto routine = [](ResourceManager* self) -> engine::Routine {
        SafeWWW strategy(FileUtility::GetAssetsPath(kStrategyFile));
        co_await strategy;
        // The preload list follows the file's order.
        std::vector<std::string> preloads;
        // The strategy file is optional: if it cannot be read, nothing is preloaded and the launch
        // goes on to the definitions.
        if (strategy.IsSuccessful()) {
            self->mDicBundleStrategy.clear();
            for (BundleStrategy& s : ReadBundleStrategies(Global::Bytes2String(*strategy.bytes()))) {
                if (s.preload) preloads.push_back(s.bundle);
                self->mDicBundleStrategy.emplace(s.bundle, std::move(s));
            }
        }
        strategy.Dispose();

        std::string path = FileUtility::GetAssetsPath(kDefinitionFile);
        SafeWWW defs(path);
        co_await defs;
        bool read = false;
        if (defs.IsSuccessful()) {
            read = self->ReadBundleDefs(*defs.bytes(), path);
        } else {
            Log::LogError("=== ResourceManager:Init error, cannot read " + std::string(kDefinitionFile) + ": [" + path + "] " +
                          defs.error());
        }
        defs.Dispose();
        if (!read) {
            // The launch goes on: every request then fails as an unknown id.
            self->DoInitFinish(false);
            co_return;
        }
        // Preloads start only now, when the definitions have been read; a failure above leaves the
        // routine without starting any.
        self->mPreloadAssetBundles = std::move(preloads);
        self->StartPreloads();
    };
    StartCoroutine(routine(this));
}

// Decodes the definition file and builds the lookups by id, by asset path and by shortened
// decoration path. The lookups share the same definition objects.
bool ResourceManager::ReadBundleDefs(const std::string& bytes, const std::string& path) {
    HOTFIX_FN(ResourceManager, ReadBundleDefs, 0, bytes, path);
    auto decoded = bundle_def::TovarinBundle{}.Deserialize<bundle_def::BundleDefList>(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    // The tables are touched only after decoding has succeeded, so a damaged file leaves the
    // previous definitions in place.
    if (!decoded.Ok() || !decoded.value) {
        Log::LogError("=== ResourceManager:Init error, " + std::string(kDefinitionFile) + " cannot be decoded: [" + path +
                      "] " + decoded.error.Message());
        return false;
    }
    const auto& defs = decoded.value->defs;
    mDicIntKey = {};
    mDicAsset = {};
    mDicIntKey.reserve(defs.size());
    mDicAsset.reserve(defs.size());
    for (const std::shared_ptr<bundle_def::BundleDef>& def : defs) {
        mDicIntKey.emplace(def->id, def);
        mDicAsset.emplace(def->AssetPath(), def);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Only decoration assets get a shortened key for GetIdByAssetNameFuzzySearch.
        if (def->AssetPath().rfind(kDecorationFolder, 0) == 0)
            if (std::optional<std::string> key = GetFuzzyKey(def->AssetPath())) mSceneAsset.emplace(*key, def);
    }
    return true;
}

void ResourceManager::StartPreloads() {
    HOTFIX_VOID(ResourceManager, StartPreloads, 0);
    std::vector<std::string> names;
    // Empty and repeated names are left out: "a", "", "b", "a" becomes "a", "b". PreloadCallback
    // removes one entry per name, so a repeated one could keep the list from becoming empty.
    for (const std::string& name : mPreloadAssetBundles)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    mPreloadAssetBundles = names;
    if (mPreloadAssetBundles.empty() || !mLoader) {
        mPreloadAssetBundles.clear();
        DoInitFinish(true);
        return;
    }
    // Runs over the local copy, since a callback that arrives during the loop erases from
    // mPreloadAssetBundles.
    for (const std::string& name : names)
        mLoader->LoadAllAssetsAysnc(name, LoadedAllAssetsBundleCallback::Method(this, &ResourceManager::PreloadCallback));
}

void ResourceManager::PreloadCallback(std::string bundleName, std::shared_ptr<const std::vector<engine::Object*>> assets) {
    HOTFIX_VOID(ResourceManager, PreloadCallback, 0, bundleName, assets);
    auto it = std::find(mPreloadAssetBundles.begin(), mPreloadAssetBundles.end(), bundleName);
    // A name that is no longer waited for is ignored, so initialisation is not reported again. The
    // assets are not looked at either: a bundle that delivered none still counts as finished.
    if (it == mPreloadAssetBundles.end()) return;
    mPreloadAssetBundles.erase(it);
    // The bundle stays loaded for the life of the loader; its assets are not kept here.
    if (mPreloadAssetBundles.empty()) DoInitFinish(true);
}

void ResourceManager::DoInitFinish(bool isSuccess) {
    HOTFIX_VOID(ResourceManager, DoInitFinish, 0, isSuccess);
    if (!mInitFinish) {
        Log::LogError("* ResourceManager:DoInitFinish failed, mInitFinish is null!");
        return;
    }
    // Set before the callback runs, so that code called from it already sees the new state through
    // IsInited. The callback stays stored, which lets a repeated Init report through it.
    mIsInited = isSuccess;
    Global::SafelyInvoke(mInitFinish, isSuccess);
}

void ResourceManager::Final() {
    HOTFIX_VOID(ResourceManager, Final, 0);
    // Loads already handed to the loader carry the old number, so a completion arriving after this
    // point is ignored. Without it, an old load of key "12" could be taken for a new request with
    // the same key.
    ++mGeneration;
    mIsInited = false;
    mInitFinish = nullptr;
    // Stops a LoadConfig routine that is still waiting for a file, which would otherwise go on to
    // fill the tables cleared below.
    StopAllCoroutines();
    mDicIntKey.clear();
    mDicAsset.clear();
    mSceneAsset.clear();
    mLoadQueue.Clear();
    // Waiters of pending requests are dropped without a call.
    mLoadAssetDict.clear();
    mLoadingAsset.clear();
    mDictAssetRef.clear();
    ClearLoadedCache();
    mInloadings.Clear();
    mUnloadCount = 0;
    if (BaseLoader* loader = mLoader.get()) {
        // The loader gets to clean up before its game object goes. That object was marked with
        // DontDestroyOnLoad, so it has to be destroyed explicitly.
        loader->Final();
        engine::Destroy(loader->gameObject());
    }
    mLoader.reset();
    mPreloadAssetBundles.clear();
    mDicBundleStrategy.clear();
}

bool ResourceManager::IsInited() {
    HOTFIX_FN(ResourceManager, get_IsInited, 0);
    return mIsInited;
}

// Fills the free loading slots from the queue. With a cap of 3 and five requests waiting, three
// start now; the others wait for a later call after _LoadedCallback has freed a slot.
void ResourceManager::UpdateProcess() {
    HOTFIX_VOID(ResourceManager, UpdateProcess, 0);
    if (!mIsInited || mLoadQueue.Count() == 0) return;
    while (static_cast<int32_t>(mLoadingAsset.size()) < mMaxLoadingCount && mLoadQueue.Count() > 0) {
        std::shared_ptr<LoadingItem> item = mLoadQueue.Dequeue();
        if (!item || !mLoader) break;
        // Both records are made before the loader is called, so a completion that came back at
        // once would find its entries to remove.
        mLoadingAsset.insert(item->key);
        mInloadings.AddAssetLoading(*item->bundleInfo);
        int32_t generation = mGeneration;
        std::string key = item->key;
        // The key goes with the load, so that the completion finds its own request.
        mLoader->LoadAssetAsync(
            item->bundleInfo->BundleName(), item->bundleInfo->AssetPath(), item->type,
            LoadedAssetBundleCallback::Bind(this, [this, generation, key](std::string bundleName, std::string assetName,
                                                                          std::optional<engine::AssetKind> type,
                                                                          engine::Object* asset) {
                if (generation == mGeneration) _LoadedCallback(key, std::move(bundleName), std::move(assetName), type, asset);
            }));
    }
}

std::string ResourceManager::GenerateKey(int32_t assetID, engine::AssetKind type) {
    HOTFIX_STATIC_FN(ResourceManager, GenerateKey, 0, assetID, type);
    // Sprites have a key of their own, "12-sprite" beside "12". The other kinds share the plain
    // key, so the kind of the first request decides what later requests under that key receive.
    if (type == engine::AssetKind::Sprite) return std::to_string(assetID) + "-sprite";
    return std::to_string(assetID);
}

// Each request with a known id adds one reference, to be returned by one UnloadAssetByID call. An
// unknown id adds none and gets its callback with a null operation.
void ResourceManager::LoadAssetAsync(int32_t assetID, LoadAssetByIDCallBack callback, std::any param,
                                     std::optional<engine::AssetKind> type) {
    HOTFIX_VOID(ResourceManager, LoadAssetAsync, 0, assetID, callback, param, type);
    std::shared_ptr<bundle_def::BundleDef> def = GetBundleInfoByID(assetID);
    if (!def) {
        Log::LogError("=== ResourceManager:LoadAssetAsync error, assetID: [" + std::to_string(assetID) + "] is not record!");
        Global::SafelyInvokeDoNotCheckMainThread(callback, assetID, std::shared_ptr<AssetBundleLoadAssetOperation>(), param);
        return;
    }
    // Counted before the cache is consulted, so cached, joined and new requests all hold a
    // reference, and a clean-up in the meantime does not drop the asset.
    IncreaseAssetRefCount(assetID);
    engine::AssetKind kind = type.value_or(mDefaultType);
    std::string key = GenerateKey(assetID, kind);
    auto cached = m_LoadedCache.find(key);
    if (cached != m_LoadedCache.end()) {
        auto op = std::make_shared<AssetBundleLoadAssetOperation>(cached->second.asset.get());
        Global::SafelyInvoke(callback, assetID, op, param);
        return;
    }
    // An item stays in mLoadAssetDict from the request until its load completes, so requests for
    // the same key, queued or in flight, join it and cause a single load.
    auto pending = mLoadAssetDict.find(key);
    if (pending == mLoadAssetDict.end()) {
        auto item = std::make_shared<LoadingItem>(def, kind);
        const std::string& bundle = def->BundleName();
        // The sound test comes first, so a bundle whose name contains both "charactersound" and
        // "/ui/" is low, not high.
        if (bundle.find("charactersound") != std::string::npos)
            item->SetPriority(LoadingItem::PRIORITY_LOW);
        else if (bundle.find("/ui/") != std::string::npos)
            item->SetPriority(LoadingItem::PRIORITY_HIGH);
        else
            item->SetPriority(LoadingItem::PRIORITY_MID);
        pending = mLoadAssetDict.emplace(key, item).first;
        mLoadQueue.Enqueue(std::move(item));
    }
    // Queue and dictionary share the item, so a waiter added here is seen by the completion even
    // if loading has already begun.
    pending->second->AddLoadData({std::move(callback), std::move(param)});
}

void ResourceManager::_LoadedCallback(std::string key, std::string bundleName, std::string assetName,
                                      std::optional<engine::AssetKind> type, engine::Object* asset) {
    HOTFIX_VOID(ResourceManager, _LoadedCallback, 0, key, bundleName, assetName, type, asset);
    // Frees the slot first, also when the request is no longer known; otherwise UpdateProcess
    // would count it against the cap for good.
    mLoadingAsset.erase(key);
    auto pending = mLoadAssetDict.find(key);
    if (pending == mLoadAssetDict.end()) return;
    std::shared_ptr<LoadingItem> item = pending->second;
    mLoadAssetDict.erase(pending);
    // Has to come before the clean-up below, where InLoading would otherwise still hold this
    // bundle back on account of the load just finished.
    mInloadings.RemoveAssetLoading(*item->bundleInfo);
    if (m_LoadedCache.count(key)) {
        Log::LogError("The data has been loaded : " + key);
    } else {
        // Cached before the waiters are called, so a waiter that asks for the same key again is
        // answered from the cache and starts no second load. The entry is made for a null asset
        // too.
        m_LoadedCache.emplace(key, LoadedData{key, item->bundleInfo->id, engine::Ref<engine::Object>(asset)});
    }
    // The waiters first: the clean-up may give the bundle back, which destroys its objects.
    item->FinishLoad(std::make_shared<AssetBundleLoadAssetOperation>(asset));
    // Covers a request whose references were all returned during the load: the asset was cached
    // above, its waiters were called, and it can now be removed.
    RemoveUselessLoadedCache();
}

void ResourceManager::UnloadAssetByID(int32_t assetID) {
    HOTFIX_VOID(ResourceManager, UnloadAssetByID, 0, assetID);
    // Without definitions, before a successful read or after Final, there is nothing to return.
    if (mDicIntKey.empty()) return;
    DecreaseAssetRefCount(assetID);
}

int32_t ResourceManager::IncreaseAssetRefCount(int32_t assetID) {
    HOTFIX_FN(ResourceManager, IncreaseAssetRefCount, 0, assetID);
    AssetRef& r = mDictAssetRef[assetID];
    r.assetID = assetID;
    // A new entry starts from the struct's initial count; asking for the same id twice therefore
    // needs two releases before the asset can go.
    r.Increase();
    return r.refCount;
}

int32_t ResourceManager::DecreaseAssetRefCount(int32_t assetID) {
    HOTFIX_FN(ResourceManager, DecreaseAssetRefCount, 0, assetID);
    auto it = mDictAssetRef.find(assetID);
    // A release without a matching request gives 0 and starts no clean-up.
    if (it == mDictAssetRef.end()) return 0;
    it->second.Decrease();
    int32_t count = it->second.refCount;
    if (count < 1) {
        mDictAssetRef.erase(it);
        // The clean-up looks at the whole cache, not just this id, so entries held back earlier
        // because their bundle was loading get another chance.
        RemoveUselessLoadedCache();
    }
    return count;
}

int32_t ResourceManager::GetAssetRefCount(int32_t assetID) {
    HOTFIX_FN(ResourceManager, GetAssetRefCount, 0, assetID);
    auto it = mDictAssetRef.find(assetID);
    return it == mDictAssetRef.end() ? 0 : it->second.refCount;
}

void ResourceManager::RemoveUselessLoadedCache() {
    HOTFIX_VOID(ResourceManager, RemoveUselessLoadedCache, 0);
    // Collected first and erased in a second pass, since erasing from the cache inside the first
    // loop would invalidate its iterator. An id cached both plain and as a sprite appears twice
    // and makes one unload call per entry, as each came from its own load.
    std::vector<std::pair<std::string, int32_t>> unreferenced;
    for (const auto& [key, data] : m_LoadedCache)
        if (!mDictAssetRef.count(data.assedid)) unreferenced.emplace_back(key, data.assedid);
    for (const auto& [key, id] : unreferenced)
        if (_UnloadAssetByID(id)) m_LoadedCache.erase(key);
}

// The result tells RemoveUselessLoadedCache whether the cache entry may go. False keeps it for a
// later attempt: the id is referenced again, its bundle is still loading, or its strategy says
// cached.
bool ResourceManager::_UnloadAssetByID(int32_t assetID) {
    HOTFIX_FN(ResourceManager, _UnloadAssetByID, 0, assetID);
    if (GetAssetRefCount(assetID) > 0) return false;
    std::shared_ptr<bundle_def::BundleDef> def = FindDef(assetID);
    if (!def || def->BundleName().empty()) {
        Log::LogError("=== ResourceManager:UnloadAssetByID failed, bundle name is null! assetID: " + std::to_string(assetID));
        // True although nothing was unloaded: without a bundle name no later attempt could
        // succeed, so the entry is let go instead of being logged on every clean-up.
        return true;
    }
    const std::string& bundle = def->BundleName();
    if (mInloadings.InLoading(bundle)) return false;
    auto strategy = mDicBundleStrategy.find(bundle);
    if (strategy != mDicBundleStrategy.end() && strategy->second.cached) return false;
    if (mLoader) mLoader->UnloadAsset(bundle);
    // Two unloads only raise the count to 2; the third reaches 3, asks UnloadTool for a sweep if
    // it exists, and starts again from 0. The count is reset even without the tool.
    if (++mUnloadCount >= kUnloadsPerSweep) {
        if (UnloadTool::IsValid()) UnloadTool::GetInstance()->UnloadUnused();
        mUnloadCount = 0;
    }
    return true;
}

// Drops the handles without giving bundles back one by one; in Final, the loader's own Final
// follows.
void ResourceManager::ClearLoadedCache() {
    HOTFIX_VOID(ResourceManager, ClearLoadedCache, 0);
    for (auto& [key, data] : m_LoadedCache) data.asset.reset();
    m_LoadedCache.clear();
}

// Scenes go straight to the loader, past the queue, the cap, the cache and the reference counts,
// so UnloadAssetByID does not release them; UnloadScene does. An id that cannot be resolved gets
// its callback with an empty name and false.
void ResourceManager::LoadSceneAsync(int32_t assetID, engine::LoadSceneMode mode, LoadedSceneCallback callback) {
    HOTFIX_VOID(ResourceManager, LoadSceneAsync, 0, assetID, mode, callback);
    std::shared_ptr<bundle_def::BundleDef> def = FindDef(assetID);
    if (!def || def->BundleName().empty() || !mLoader) {
        Log::LogError("=== ResourceManager:LoadSceneAsync error, cannot get BundleDef by assetID: " + std::to_string(assetID));
        Global::SafelyInvoke(callback, std::string(), false);
        return;
    }
    mLoader->LoadSceneAync(def->BundleName(), def->AssetPath(), mode, std::move(callback));
}

void ResourceManager::UnloadScene(int32_t bundleID) {
    HOTFIX_VOID(ResourceManager, UnloadScene, 0, bundleID);
    std::shared_ptr<bundle_def::BundleDef> def = FindDef(bundleID);
    if (!def || def->BundleName().empty() || !mLoader) {
        Log::LogError("=== ResourceManager:UnloadScene error, cannot get BundleDef by bundleID: " + std::to_string(bundleID));
        return;
    }
    mLoader->UnloadScene(def->BundleName(), def->AssetPath());
    engine::Resources::UnloadUnusedAssets();
}

// The quiet lookup: an unknown id gives null without a log, so callers can write their own
// message. GetBundleInfoByID adds the range check and logs.
std::shared_ptr<bundle_def::BundleDef> ResourceManager::FindDef(int32_t assetID) {
    HOTFIX_FN(ResourceManager, FindDef, 0, assetID);
    auto it = mDicIntKey.find(assetID);
    return it == mDicIntKey.end() ? nullptr : it->second;
}

std::shared_ptr<bundle_def::BundleDef> ResourceManager::GetBundleInfoByID(int32_t assetID) {
    HOTFIX_FN(ResourceManager, GetBundleInfoByID, 0, assetID);
    if (assetID <= 0) {
        Log::LogError("=== ResourceManager:GetBundleInfo error, bundle id <= 0");
        return nullptr;
    }
    std::shared_ptr<bundle_def::BundleDef> def = FindDef(assetID);
    if (!def) Log::LogError("=== ResourceManager:GetBundleInfo failed, bundle id : [" + std::to_string(assetID) + "]");
    return def;
}

std::shared_ptr<bundle_def::BundleDef> ResourceManager::GetBundleInfoByAssetName(const std::string& assetName) {
    HOTFIX_FN(ResourceManager, GetBundleInfoByAssetName, 0, assetName);
    // An exact match, case included. GetIDByAssetName lower-cases its argument before coming here,
    // so it finds only definitions whose path is stored in lower case.
    auto it = mDicAsset.find(assetName);
    if (it == mDicAsset.end()) {
        Log::LogWarning("=== ResourceManager:GetBundleInfo failed, asset : [" + assetName + "]");
        return nullptr;
    }
    return it->second;
}

int32_t ResourceManager::GetIDByAssetName(const std::string& assetName) {
    HOTFIX_FN(ResourceManager, GetIDByAssetName, 0, assetName);
    std::shared_ptr<bundle_def::BundleDef> def = GetBundleInfoByAssetName(strings::Lower(assetName));
    return def ? def->id : 0;
}

// Expects the shortened form that GetFuzzyKey makes, folder included and without extension; the
// argument is only lower-cased, not shortened. Gives 0 when nothing matches.
int32_t ResourceManager::GetIdByAssetNameFuzzySearch(const std::string& assetName) {
    HOTFIX_FN(ResourceManager, GetIdByAssetNameFuzzySearch, 0, assetName);
    auto it = mSceneAsset.find(strings::Lower(assetName));
    return it == mSceneAsset.end() ? 0 : it->second->id;
}

std::string ResourceManager::GetAssetNameById(uint32_t assetID) {
    HOTFIX_FN(ResourceManager, GetAssetNameById, 0, assetID);
    // An id above 2147483647 turns negative in the cast, for example 4294967295 into -1, and is
    // refused by the check for ids <= 0, which gives an empty string.
    std::shared_ptr<bundle_def::BundleDef> def = GetBundleInfoByID(static_cast<int32_t>(assetID));
    return def ? def->AssetPath() : std::string();
}

std::string ResourceManager::GetAssetPathByID(uint32_t assetID) {
    HOTFIX_FN(ResourceManager, GetAssetPathByID, 0, assetID);
    std::shared_ptr<bundle_def::BundleDef> def = GetBundleInfoByID(static_cast<int32_t>(assetID));
    return def ? def->AssetPath() : std::string();
}

// Loads through engine::Resources at once, outside the bundles: no definition is looked up, and
// nothing is cached or counted, so UnloadAssetByID has no part in it.
engine::Object* ResourceManager::LoadAssetImm(const std::string& resName) {
    HOTFIX_FN(ResourceManager, LoadAssetImm, 0, resName);
    if (resName.empty()) {
        Log::LogWarning("=== ResourceManager:LoadAssetImm failed, resName is null!");
        return nullptr;
    }
    return engine::Resources::Load(resName);
}

void ResourceManager::AdjustMaxLoadingCount(int32_t count) {
    HOTFIX_VOID(ResourceManager, AdjustMaxLoadingCount, 0, count);
    // At least one slot is kept, or UpdateProcess would never start a load: 0 becomes 1, 3 stays 3
    // and 500 becomes 100.
    mMaxLoadingCount = std::clamp(count, 1, 100);
}

int32_t ResourceManager::GetMaxLoadingCount() {
    HOTFIX_FN(ResourceManager, GetMaxLoadingCount, 0);
    return mMaxLoadingCount;
}

BaseLoader* ResourceManager::GetLoader() {
    HOTFIX_FN(ResourceManager, GetLoader, 0);
    return mLoader.get();
}

std::vector<ResourceManager::BundleStrategy> ResourceManager::ReadBundleStrategies(const std::string& text) {
    HOTFIX_STATIC_FN(ResourceManager, ReadBundleStrategies, 0, text);
    std::vector<BundleStrategy> out;
    std::vector<std::string> lines = strings::Split(text, '\n');
    // Starts at 1 because the first line is not read as an entry. A line holding just a carriage
    // return is not empty, but has one field and is refused by FromLine.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::optional<BundleStrategy> s = BundleStrategy::FromLine(lines[i]);
        if (!s || s->bundle.empty()) continue;
        // The first line for a bundle wins; later ones are dropped, so each name occurs once in
        // the result and in the preload list.
        bool known = std::any_of(out.begin(), out.end(), [&](const BundleStrategy& o) { return o.bundle == s->bundle; });
        if (!known) out.push_back(std::move(*s));
    }
    return out;
}

// Cuts the extension and whatever follows a second underscore in the file name, keeping the
// folder: "x/House_01_a.prefab" becomes "x/house_01". Variants such as house_01_a and house_01_b
// thus share one key.
std::optional<std::string> ResourceManager::GetFuzzyKey(const std::string& assetPath) {
    HOTFIX_STATIC_FN(ResourceManager, GetFuzzyKey, 0, assetPath);
    std::string p = strings::Lower(assetPath);
    size_t slash = p.find_last_of('/');
    std::string n = slash == std::string::npos ? p : p.substr(slash + 1);
    size_t dot = n.find_last_of('.');
    if (dot != std::string::npos) n.resize(dot);
    size_t first = n.find('_');
    size_t second = first == std::string::npos ? std::string::npos : n.find('_', first + 1);
    // Cut only if something follows the second underscore: "house_01_" stays whole, as does
    // "house_01", which has just one.
    if (second != std::string::npos && second + 1 < n.size()) n.resize(second);
    size_t firstSlash = p.find('/');
    // A path without a folder, or with nothing after its first slash, has no key. Past this check
    // slash is a valid position, so the substr below keeps the folder with its slash.
    if (firstSlash == std::string::npos || firstSlash + 1 >= p.size()) {
        Log::LogError("index error.");
        return std::nullopt;
    }
    return p.substr(0, slash + 1) + n;
}

}  // namespace client
