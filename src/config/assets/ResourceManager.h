#pragma once
// The one way the client gets its art, sounds and scenes: every asset is asked for by its asset
// id and handed to a callback. The id's definition ("Configs/BundleDef.bytes") gives its bundle
// and its path inside it; requests wait in three priority classes and at most a capped number
// load at once through the bundle loader; loaded assets are cached by request key, references
// are counted per id, and an entry nobody references goes back to its bundle. Scenes load and
// unload by id, ids are found by asset path (and decoration templates by a fuzzy key), and
// built-in resources load synchronously. "Configs/BundleStrategy.txt" names bundles loaded whole
// at the start and bundles whose assets are never unloaded.
//
// Request keys: "{id}-sprite" for a sprite request, the id alone for any other type (the type of
// the first request of a key decides what is loaded). A completion is matched to its request by
// that key, so two definitions sharing an asset path both complete. The waiters of a load are
// called before the clean-up of unreferenced entries, so that they always receive a live asset.
#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/BaseLoader.h"
#include "config/assets/BundleDef.h"
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/AssetManifest.h"

namespace client {

// (asset id, the load's result or none for an unknown id, the caller's parameter)
using LoadAssetByIDCallBack = Delegate<void(int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any)>;

class ResourceManager : public SingletonComponent<ResourceManager> {
public:
    // One waiter of a request.
    struct FinishProcess {
        LoadAssetByIDCallBack callback;
        std::any param;  // handed back unchanged
    };

    // One request: waiting in the queue or in flight.
    class LoadingItem {
    public:
        static constexpr int32_t PRIORITY_HIGH = 0;
        static constexpr int32_t PRIORITY_MID = 2;
        static constexpr int32_t PRIORITY_LOW = 4;

        LoadingItem(std::shared_ptr<bundle_def::BundleDef> info, engine::AssetKind assetType);
        int32_t priority() const { return mPriority; }
        // A value other than 0, 2 or 4 stores 2.
        void SetPriority(int32_t value);
        // The service order of the classes: 0, 2, 4.
        static std::vector<int32_t> GetPrioritys();
        void AddLoadData(FinishProcess data);
        // Calls every waiter, in request order, with the result.
        void FinishLoad(const std::shared_ptr<AssetBundleLoadAssetOperation>& operation);

        std::shared_ptr<bundle_def::BundleDef> bundleInfo;
        engine::AssetKind type = engine::AssetKind::Any;
        std::string key;
        std::vector<FinishProcess> datas;

    private:
        int32_t mPriority = PRIORITY_MID;
    };

    // The waiting requests: first in first out within a class, class 0 before 2 before 4.
    class LoadQueue {
    public:
        LoadQueue();
        // A missing item is ignored.
        void Enqueue(std::shared_ptr<LoadingItem> item);
        // None when every class is empty.
        std::shared_ptr<LoadingItem> Dequeue();
        int32_t Count() const { return mCount; }
        void Clear();

    private:
        void Recount();
        std::vector<int32_t> mPriority;
        std::map<int32_t, std::deque<std::shared_ptr<LoadingItem>>> mDict;
        int32_t mCount = 0;
    };

    struct AssetRef {
        int32_t assetID = 0;
        int32_t refCount = 0;  // never below 0
        // A negative count first goes back to 0.
        void Increase();
        // Stops at 0.
        void Decrease();
        std::string ToString() const;  // "AssetID : {0}, RefCount={1}"
    };

    // One cache entry; the asset is missing when its load failed.
    struct LoadedData {
        std::string key;
        int32_t assedid = 0;
        engine::Ref<engine::Object> asset;
        std::string ToString() const;  // "AssedID = {0}, key = {1}"
    };

    // The asset paths in flight, per bundle (a path twice in flight counts twice).
    class BundleAssetLoading {
    public:
        void AddAssetLoading(const bundle_def::BundleDef& def);
        void RemoveAssetLoading(const bundle_def::BundleDef& def);
        bool InLoading(const std::string& bundle) const;
        void Clear() { mDict.clear(); }

    private:
        std::map<std::string, std::map<std::string, int32_t>> mDict;
    };

    // One line of the strategy file.
    struct BundleStrategy {
        std::string bundle;
        bool preload = false;  // loaded whole while the manager starts
        bool cached = false;   // its assets are never unloaded while the manager runs
        // From "name;preload;cached"; none for a line of another shape.
        static std::optional<BundleStrategy> FromLine(const std::string& line);
        std::string ToString() const;  // "bundle:{0}, preload:{1}, cached:{2}"
    };

    ResourceManager();
    void SetInitFinishCallback(ResultDelegate callback);
    // Reads the two definition files, preloads the preload bundles, then reports completion
    // (false when the definitions cannot be read: the manager then stays not inited). Inited
    // already: a warning, and completion at once.
    void Init() override;
    void Final() override;
    bool IsInited();
    // Starts queued loads up to the cap; called once per frame.
    void UpdateProcess();

    // Takes one reference on a defined id and hands the asset to the callback: at once when it
    // is cached, else when its load completes. An unknown id: an error, no reference, and the
    // callback at once without a result. No type: the engine's base asset type (Any).
    void LoadAssetAsync(int32_t assetID, LoadAssetByIDCallBack callback, std::any param,
                        std::optional<engine::AssetKind> type);
    // Releases one reference (nothing while no definitions are loaded).
    void UnloadAssetByID(int32_t assetID);
    int32_t IncreaseAssetRefCount(int32_t assetID);
    // At none the id's record goes and the clean-up of unreferenced entries runs.
    int32_t DecreaseAssetRefCount(int32_t assetID);
    int32_t GetAssetRefCount(int32_t assetID);

    // Scenes bypass the queue, the cap and the counts.
    void LoadSceneAsync(int32_t assetID, engine::LoadSceneMode mode, LoadedSceneCallback callback);
    // Unloads the scene and its bundle, then sweeps unused assets.
    void UnloadScene(int32_t bundleID);

    // 0 when unknown. The path is lower-cased first.
    int32_t GetIDByAssetName(const std::string& assetName);
    // A decoration template by its folder and the first two parts of its name; 0 when unknown.
    int32_t GetIdByAssetNameFuzzySearch(const std::string& assetName);
    // The definition's asset path; the empty text when unknown.
    std::string GetAssetNameById(uint32_t assetID);
    std::string GetAssetPathByID(uint32_t assetID);
    std::shared_ptr<bundle_def::BundleDef> GetBundleInfoByID(int32_t assetID);
    // Exact path.
    std::shared_ptr<bundle_def::BundleDef> GetBundleInfoByAssetName(const std::string& assetName);
    // A built-in resource (packed with the application, not in a bundle), loaded now.
    engine::Object* LoadAssetImm(const std::string& resName);

    // cap := count clamped to 1..100.
    void AdjustMaxLoadingCount(int32_t count);
    int32_t GetMaxLoadingCount();
    // Drops every cache entry without unloading bundles.
    void ClearLoadedCache();
    // Unloads the cache entries of ids without references.
    void RemoveUselessLoadedCache();
    // The bundle loader, none before Init and after Final.
    BaseLoader* GetLoader();

    // The strategies of the strategy file's text, in file order: the header line and empty lines
    // skipped, lines of another shape and nameless ones dropped, the first line of a bundle kept.
    static std::vector<BundleStrategy> ReadBundleStrategies(const std::string& text);
    // A fuzzy key: the asset path's folder followed by its file name cut before a second '_';
    // none (after an error) for a path without a folder.
    static std::optional<std::string> GetFuzzyKey(const std::string& assetPath);
    static std::string GenerateKey(int32_t assetID, engine::AssetKind type);

    // The editor's switch: always true in this build; nothing consults it.
    static bool SimulateAssetBundleInEditor();
    static void SetSimulateAssetBundleInEditor(bool value);

private:
    void DoInitFinish(bool isSuccess);
    void LoadConfig();
    // Replaces the definition maps from the file's bytes; false (after an error) when they are
    // not a definition list.
    bool ReadBundleDefs(const std::string& bytes, const std::string& path);
    void StartPreloads();
    void PreloadCallback(std::string bundleName, std::shared_ptr<const std::vector<engine::Object*>> assets);
    void _LoadedCallback(std::string key, std::string bundleName, std::string assetName,
                         std::optional<engine::AssetKind> type, engine::Object* asset);
    // Whether an unreferenced entry of the id may leave the cache; releases its bundle when so.
    bool _UnloadAssetByID(int32_t assetID);
    std::shared_ptr<bundle_def::BundleDef> FindDef(int32_t assetID);

    std::unordered_map<int32_t, std::shared_ptr<bundle_def::BundleDef>> mDicIntKey;
    std::unordered_map<std::string, std::shared_ptr<bundle_def::BundleDef>> mDicAsset;
    std::map<std::string, std::shared_ptr<bundle_def::BundleDef>> mSceneAsset;
    LoadQueue mLoadQueue;
    std::map<std::string, std::shared_ptr<LoadingItem>> mLoadAssetDict;
    std::set<std::string> mLoadingAsset;
    std::map<int32_t, AssetRef> mDictAssetRef;
    std::map<std::string, LoadedData> m_LoadedCache;
    BundleAssetLoading mInloadings;
    int32_t mMaxLoadingCount = 10;
    engine::Ref<BaseLoader> mLoader;
    engine::AssetKind mDefaultType = engine::AssetKind::Any;
    std::vector<std::string> mPreloadAssetBundles;
    ResultDelegate mInitFinish;
    std::map<std::string, BundleStrategy> mDicBundleStrategy;
    bool mIsInited = false;
    int32_t mUnloadCount = 0;
    // Completions of loads started before the last Final report nothing.
    int32_t mGeneration = 0;
};

}  // namespace client
