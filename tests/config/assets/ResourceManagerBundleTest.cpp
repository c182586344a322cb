// The asset manager on real bundle files: priority classes under the cap, request keys, bundle
// references per cache entry, the sweep after every third bundle unload, strategies, lookups and
// the start with its preloads and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/assets/AssetBundleLoader.h"
#include "config/assets/AssetFixture.h"
#include "config/assets/ResourceManager.h"
#include "config/assets/UnloadTool.h"
#include "config/launch/FileUtility.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "support/BundlePackage.h"
#include "support/TempDir.h"

namespace {

using client::AssetBundleLoadAssetOperation;
using client::LoadAssetByIDCallBack;
using client::ResourceManager;
using engine::AssetKind;

// One callback as it came, in order of arrival. asset is null both when the callback got no
// operation and when the operation holds no asset. The pointer owns nothing, so a test that
// unloads first takes an engine::Ref to see whether the asset is still alive.
struct Answer {
    int id = 0;
    engine::Object* asset = nullptr;
    std::any param;
};

class BundleManagerTest : public testsupport::AssetTest {
protected:
    // The callback writes through a reference, so the vector has to outlive every request that can
    // still be answered.
    LoadAssetByIDCallBack Into(std::vector<Answer>& answers) {
        return LoadAssetByIDCallBack([&answers](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any p) {
            answers.push_back({id, op ? op->GetAsset() : nullptr, std::move(p)});
        });
    }
    // The cast gives null when the manager has no loader or one of another kind. Count turns that
    // into -1, so a check for 0 references cannot pass just because the loader is absent.
    client::AssetBundleLoader* Loader() { return dynamic_cast<client::AssetBundleLoader*>(mRes->GetLoader()); }
    int Count(const std::string& bundle) { return Loader() ? Loader()->GetReferencedCount(bundle) : -1; }
    // Stops at the first frame that brings the nth answer and gives up after ten. A surplus fails
    // as well as a lack, since the sizes must be equal. The assertion leaves only this helper, so
    // the calling test runs on after a failure here.
    void Until(const std::vector<Answer>& a, size_t n) {
        for (int i = 0; i < 10 && a.size() < n; ++i) Frames(1);
        ASSERT_EQ(a.size(), n);
    }
    // A running total of the engine, so it says something only against an earlier reading.
    static int Sweeps() { return engine::Resources::unloadUnusedAssetsCount(); }
};

// The expected order 100, 500, 400 is neither the order of asking (400, 500, 100) nor that of the
// ids (100, 400, 500), so the priority class alone can produce it.
TEST_F(BundleManagerTest, UnderACapOfOneTheUiClassStartsFirstAndCharacterSoundsLastEachAfterThePrevious) {
    StartManager();
    mRes->AdjustMaxLoadingCount(1);
    struct Request {
        int id;
        std::string bundle;
    };
    // Asked in one frame: a "charactersound" bundle, one with neither word, a "/ui/" one.
    const std::vector<Request> requests = {{400, "allresources/sound/charactersound/voice.ab"},
                                           {500, "allresources/scene/decorateprefab/sofa_02_blue.ab"},
                                           {100, "allresources/ui/demo.ab"}};
    std::vector<Answer> a;
    for (const Request& r : requests) mRes->LoadAssetAsync(r.id, Into(a), {}, AssetKind::Any);
    std::vector<int> started;
    for (int frame = 0; frame < 20 && a.size() < requests.size(); ++frame) {
        Frames(1);
        // A bundle has started once its reference count is seen above zero after a frame. Starts
        // that fall in one frame would be noted in request order, which the bound below rules out
        // by allowing only one load more than there are answers: with 100 answered, 500 may have
        // started but 400 may not.
        for (const Request& r : requests)
            if (Count(r.bundle) > 0 && std::find(started.begin(), started.end(), r.id) == started.end())
                started.push_back(r.id);
        EXPECT_LE(started.size(), a.size() + 1) << "one load in flight at a time, frame " << frame;
    }
    std::vector<int> answered;
    for (const Answer& x : a) answered.push_back(x.id);
    EXPECT_EQ(started, (std::vector<int>{100, 500, 400}));
    EXPECT_EQ(answered, (std::vector<int>{100, 500, 400}));
}

// Three requests for id 200 fall under two keys. The asset count follows the requests and reaches
// 3, while the bundle count follows the loads and reaches 2.
TEST_F(BundleManagerTest, ASpriteAndAPlainRequestOfOneIdAreTwoLoadsEachReleasingItsBundleReference) {
    struct Key {
        std::optional<AssetKind> type;
        const char* key;
    };
    // Of these four kinds only Sprite gets a key of its own. Texture and Template share the bare
    // id with Any, so such requests for one id would share one load.
    for (const Key& k : {Key{AssetKind::Sprite, "200-sprite"}, Key{AssetKind::Any, "200"}, Key{AssetKind::Texture, "200"},
                         Key{AssetKind::Template, "200"}})
        EXPECT_EQ(ResourceManager::GenerateKey(200, *k.type), k.key);

    StartManager();
    std::vector<Answer> a;
    mRes->LoadAssetAsync(200, Into(a), 1, AssetKind::Sprite);
    mRes->LoadAssetAsync(200, Into(a), 2, std::nullopt);
    mRes->LoadAssetAsync(200, Into(a), 3, AssetKind::Sprite);
    // References are counted when the request is made, before any frame has run, and per id across
    // both keys.
    EXPECT_EQ(mRes->GetAssetRefCount(200), 3);
    Until(a, 3);
    EXPECT_EQ(Count("ui/icon.ab"), 2) << "two loads of the bundle";
    std::vector<int> params;
    for (const Answer& x : a) {
        EXPECT_NE(x.asset, nullptr);
        params.push_back(std::any_cast<int>(x.param));
    }
    // Only 1 before 3 is required, as both wait on the sprite key. The plain request with 2
    // belongs to another load and may be answered before, between or after them.
    EXPECT_LT(std::find(params.begin(), params.end(), 1), std::find(params.begin(), params.end(), 3))
        << "waiters of a key in request order";

    // Each cache entry gives back the one bundle reference its load took.
    mRes->UnloadAssetByID(200);
    // The asset count goes 3, 2, 1, 0 while the bundle count stays at 2 and then drops straight to
    // 0: both entries of the id are let go together by the last release, not one per call.
    mRes->UnloadAssetByID(200);
    EXPECT_EQ(Count("ui/icon.ab"), 2);
    mRes->UnloadAssetByID(200);
    EXPECT_EQ(Count("ui/icon.ab"), 0);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(BundleManagerTest, EveryThirdBundleUnloadStartsTheUnusedAssetSweep) {
    engine::GameObject::Create("Sweeper")->AddComponent<client::UnloadTool>();
    StartManager();
    // With a bundle shared between two ids, releasing one of them would not unload it, and the
    // count to three would shift.
    const std::vector<int> ids = {100, 101, 201, 400, 500, 501};  // a bundle each
    std::vector<Answer> a;
    for (int id : ids) mRes->LoadAssetAsync(id, Into(a), {}, AssetKind::Any);
    Until(a, ids.size());
    engine::Engine::AdvanceRealTime(2.0f);  // past the sweep's interval
    // Earlier sweeps are taken off, so the list below starts from 0 whatever ran before.
    const int before = Sweeps();
    std::vector<int> sweeps;
    for (int id : ids) {
        mRes->UnloadAssetByID(id);
        // Read straight after the release with no frame between, which shows that the sweep starts
        // inside the unloading call.
        sweeps.push_back(Sweeps() - before);
        // Needed once, after the first sweep: otherwise the sixth unload would come while that
        // sweep or its interval still counts, and the last 2 could not be relied on.
        if (sweeps.size() == 3) {
            // The sweep runs to its end, and the interval passes again.
            Frames(3);
            engine::Engine::AdvanceRealTime(2.0f);
        }
    }
    // The third and the sixth release each add one sweep. The fourth and fifth add none although
    // the interval has passed by then, so time alone does not start one.
    EXPECT_EQ(sweeps, (std::vector<int>{0, 0, 1, 1, 1, 2}));
}

TEST_F(BundleManagerTest, TheCapIsClampedToOneToAHundred) {
    EXPECT_EQ(mRes->GetMaxLoadingCount(), 10) << "before Init";
    StartManager();
    // Starting replaces the built-in 10, so a cap adjusted before the start should not be expected
    // to last.
    EXPECT_EQ(mRes->GetMaxLoadingCount(), 3) << "the configuration's";
    // Pairs of the value asked for and the cap that results. Values outside the range go to the
    // nearer end, -7 to 1 and 101 to 100, and are not refused.
    for (auto [asked, cap] : std::initializer_list<std::pair<int, int>>{{0, 1}, {-7, 1}, {1, 1}, {50, 50}, {100, 100},
                                                                       {101, 100}, {500, 100}}) {
        mRes->AdjustMaxLoadingCount(asked);
        EXPECT_EQ(mRes->GetMaxLoadingCount(), cap) << asked;
    }
}

// Two lookups by name with different rules: the fuzzy one compares against shortened keys of
// decoration templates only, the exact one against whole stored paths.
TEST_F(BundleManagerTest, DecorationTemplatesAreFoundByTheirFolderAndTheFirstTwoPartsOfTheirName) {
    StartManager();
    // Sofa_02_Blue (500) and sofa_02_red (501) share the key; the first in the file wins.
    EXPECT_EQ(mRes->GetIdByAssetNameFuzzySearch("Assets/AllResources/Scene/DecoratePrefab/Sofa_02"), 500);
    EXPECT_EQ(mRes->GetIdByAssetNameFuzzySearch("assets/allresources/scene/decorateprefab/sofa_02"), 500);
    // The argument is taken as a finished key in any case of letters, but it is not shortened
    // itself. "sofa_02_blue" is therefore not cut to "sofa_02" and matches nothing.
    EXPECT_EQ(mRes->GetIdByAssetNameFuzzySearch("assets/allresources/scene/decorateprefab/sofa_02_blue"), 0);
    EXPECT_EQ(mRes->GetIdByAssetNameFuzzySearch("assets/allresources/ui/demo"), 0) << "outside the decoration folder";
    // Must stay ahead of the exact lookups, because the next one logs a warning on its miss.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning) + ConsoleCount(engine::LogType::Error), 0) << "silently";

    // The exact lookup takes the stored (lower-case) path; by name it is lower-cased first.
    const std::string mixed = "assets/allresources/scene/decorateprefab/Sofa_02_Blue.prefab";
    EXPECT_EQ(mRes->GetBundleInfoByAssetName(mixed), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "=== ResourceManager:GetBundleInfo failed, asset : [" + mixed + "]"), 1);
    // The same string that just failed is found here, as this method lower-cases its argument. Its
    // answer for an unknown name is 0, so 0 can never serve as a real id.
    EXPECT_EQ(mRes->GetIDByAssetName(mixed), 500);
    EXPECT_EQ(mRes->GetIDByAssetName("assets/nothing.prefab"), 0);

    struct Case {
        const char* path;
        std::optional<std::string> key;
    };
    // The key is the folder plus the first two parts of the name, in lower case and without
    // extension: "x_y_z_w" gives "x_y". A name of one part stays whole, and so does "sofa_02_",
    // where nothing follows the second underscore. Dots in the folder are left alone. A path
    // without a folder or without a name has no key.
    for (const Case& c : std::initializer_list<Case>{
             {"assets/allresources/scene/decorateprefab/Sofa_02_Blue.prefab", "assets/allresources/scene/decorateprefab/sofa_02"},
             {"deco/sofa_02.prefab", "deco/sofa_02"},
             {"deco/sofa.prefab", "deco/sofa"},
             {"deco/sofa_02_.prefab", "deco/sofa_02_"},
             {"a/b/x_y_z_w.prefab", "a/b/x_y"},
             {"a.b/c_d_e.x.prefab", "a.b/c_d"},
             {"sofa_02_blue.prefab", std::nullopt},
             {"deco/", std::nullopt},
         }) {
        SCOPED_TRACE(c.path);
        // Messages add up over the test, so each case starts from an empty console to expect
        // exactly 0 or 1.
        ClearConsole();
        EXPECT_EQ(ResourceManager::GetFuzzyKey(c.path), c.key);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "index error."), c.key ? 0 : 1);
    }
}

TEST_F(BundleManagerTest, TwoDefinitionsSharingAnAssetPathBothComplete) {
    // Written before the start so that the manager reads it. Definition 600 joins those of the
    // manifest and names the same asset and bundle as 100.
    testsupport::BundlePackage(mPackaged).FromManifest().Def(600, "assets/allresources/ui/demo.prefab", "allresources/ui/demo.ab").Write();
    StartManager();
    std::vector<Answer> a;
    mRes->LoadAssetAsync(600, Into(a), {}, AssetKind::Any);
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    Until(a, 2);
    EXPECT_EQ(a[0].id, 600);
    EXPECT_EQ(a[1].id, 100);
    ASSERT_NE(a[0].asset, nullptr);
    EXPECT_EQ(a[1].asset, a[0].asset);
    // Both ids get the same object, yet each has its own cache entry with its own bundle
    // reference. Releasing 600 therefore takes the count from 2 to 1 and leaves 100 usable.
    EXPECT_EQ(Count("allresources/ui/demo.ab"), 2);
    // The lookup by path does not depend on which id was loaded first: 600 was asked for before
    // 100.
    EXPECT_EQ(mRes->GetIDByAssetName("assets/allresources/ui/demo.prefab"), 100) << "the first definition of the path";
    mRes->UnloadAssetByID(600);
    EXPECT_EQ(Count("allresources/ui/demo.ab"), 1);
    mRes->UnloadAssetByID(100);
    EXPECT_EQ(Count("allresources/ui/demo.ab"), 0);
}

TEST_F(BundleManagerTest, ACachedBundleKeepsItsAssetsAndABundleInFlightPostponesTheUnload) {
    // A strategy line reads bundle;preload;cached, so ui/kept.ab is not preloaded but is kept
    // after its last release. Ids 100 and 101 are put into one bundle to let a load of one meet
    // the unload of the other.
    testsupport::BundlePackage(mPackaged)
        .Bundle({"ui/both.ab", {100, 101}})
        .Bundle({"ui/kept.ab", {200}})
        .Strategy("ui/kept.ab;false;true")
        .Write();
    StartManager();
    std::vector<Answer> a;
    mRes->LoadAssetAsync(200, Into(a), {}, AssetKind::Any);
    Until(a, 1);
    engine::Ref<engine::Object> sprite(a[0].asset);
    mRes->UnloadAssetByID(200);
    // Id 200 has no user left, but its load's bundle reference is kept, and with it the sprite. In
    // an uncached bundle this release would have brought the count to 0.
    EXPECT_EQ(Count("ui/kept.ab"), 1);
    EXPECT_TRUE(sprite);
    mRes->LoadAssetAsync(200, Into(a), {}, AssetKind::Any);
    ASSERT_EQ(a.size(), 2u) << "still cached: answered at once";
    EXPECT_EQ(a[1].asset, sprite.get());

    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    Until(a, 3);
    mRes->LoadAssetAsync(101, Into(a), {}, AssetKind::Any);
    // One frame starts the load of 101 without ending it, which is the state the next unload has
    // to meet.
    Frames(1);
    ASSERT_EQ(a.size(), 3u) << "101 in flight";
    // One reference is held by the finished entry of 100 and one by the load of 101, taken when
    // that load started.
    EXPECT_EQ(Count("ui/both.ab"), 2);
    engine::Ref<engine::Object> demo(a[2].asset);
    mRes->UnloadAssetByID(100);
    EXPECT_EQ(Count("ui/both.ab"), 2) << "postponed while the bundle has a load in flight";
    EXPECT_TRUE(demo);
    // No second unload of 100 is made. The completion of 101 carries out the postponed one, taking
    // the count from 2 to 1, and what remains belongs to 101.
    Until(a, 4);
    EXPECT_EQ(Count("ui/both.ab"), 1) << "the completion's clean-up unloaded it";
    mRes->UnloadAssetByID(101);
    EXPECT_EQ(Count("ui/both.ab"), 0);
    EXPECT_FALSE(demo);
}

TEST_F(BundleManagerTest, TheStartWaitsForEveryPreloadAndQueuesRequestsUntilThen) {
    // "TRUE" has to count like "true", or the start would not wait for the icon bundle. The
    // repeated line would make demo.ab a cached bundle if it were obeyed, which the counts at the
    // end of the test would show.
    testsupport::BundlePackage(mPackaged)
        .FromManifest()
        .Strategy("allresources/ui/demo.ab;true;false")
        .Strategy("ui/icon.ab;TRUE;false")
        .Strategy("allresources/ui/demo.ab;true;true")  // a second line of a bundle changes nothing
        .Write();
    const std::string icon = client::FileUtility::GetAssetBundlePath("ui/icon.ab");
    // Held before Init, so that one preload stays open while the other ends.
    engine::AssetStore::Hold(icon, true);
    std::vector<bool> results;
    mRes->SetInitFinishCallback(client::ResultDelegate([&](bool ok) { results.push_back(ok); }));
    mRes->Init();
    Frames(6);
    EXPECT_TRUE(results.empty()) << "the icon bundle's preload has not ended";
    EXPECT_FALSE(mRes->IsInited());
    EXPECT_EQ(Count("allresources/ui/demo.ab"), 1);
    std::vector<Answer> a;
    mRes->LoadAssetAsync(101, Into(a), {}, AssetKind::Any);
    // The definitions are read before the preloads end, so the id is recognised and its reference
    // counted at once. Only the load itself waits for the start to complete.
    EXPECT_EQ(mRes->GetAssetRefCount(101), 1) << "known already, queued";
    Frames(3);
    EXPECT_TRUE(a.empty());

    // Letting the file go ends the last preload, which completes the start and then lets the
    // queued request through.
    engine::AssetStore::Hold(icon, false);
    Until(a, 1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_TRUE(mRes->IsInited());
    mRes->UnloadAssetByID(101);
    // Preloaded bundles stay for the life of the loader, and demo.ab is not cached.
    EXPECT_EQ(Count("ui/icon.ab"), 1);
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    Until(a, 2);
    // The preload holds one reference and the load of 100 adds another. The release brings 2 back
    // to 1; a cached bundle would have stayed at 2.
    EXPECT_EQ(Count("allresources/ui/demo.ab"), 2);
    mRes->UnloadAssetByID(100);
    EXPECT_EQ(Count("allresources/ui/demo.ab"), 1);

    // Again: a warning and the completion at once.
    mRes->Init();
    // The callback stays set after the first start and is called again with true before Init
    // returns, as no frame runs in between.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "* ResourceManager:Init failed, already inited!"), 1);
}

// The definitions are read here, so the request is accepted and counted but stays queued: its
// reference is 1 and its callback does not come. An unknown id, by contrast, is answered at once.
TEST_F(BundleManagerTest, WithoutACompletionCallbackTheManagerNeverStartsALoad) {
    mRes->Init();
    Frames(6);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "* ResourceManager:DoInitFinish failed, mInitFinish is null!"), 1);
    EXPECT_FALSE(mRes->IsInited());
    std::vector<Answer> a;
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    Frames(6);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(mRes->GetAssetRefCount(100), 1);
}

TEST_F(BundleManagerTest, ADefinitionsFileThatCannotBeReadIsLoggedAndReportedAsAFailure) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(mPackaged) / "Configs" / "BundleDef.bytes";
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        bool inited;
    };
    // An empty file is a valid start with no definitions, while a missing or truncated one makes
    // the start report false.
    for (const Case& c : {Case{"cut short", std::string("\x0a\x05\x08", 3), false}, Case{"missing", std::nullopt, false},
                          Case{"empty", std::string(), true}}) {
        SCOPED_TRACE(c.name);
        // The three cases share one manager, so each has to begin from the unstarted state.
        mRes->Final();
        ClearConsole();
        fs::remove(file);
        if (c.bytes) testsupport::WriteFile(file, *c.bytes);
        std::vector<bool> results;
        // Set anew in each turn because the callback refers to a vector that lives only for that
        // turn.
        mRes->SetInitFinishCallback(client::ResultDelegate([&](bool ok) { results.push_back(ok); }));
        mRes->Init();
        Frames(6);
        EXPECT_EQ(results, (std::vector<bool>{c.inited}));
        EXPECT_EQ(mRes->IsInited(), c.inited);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:Init error"), c.inited ? 0 : 1);
        std::vector<Answer> a;
        mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
        // Answered inside the call even where the start failed: an id without a definition is not
        // queued for a later start and takes no reference.
        ASSERT_EQ(a.size(), 1u) << "no definitions: an unknown id";
        EXPECT_EQ(mRes->GetAssetRefCount(100), 0);
    }
}

}  // namespace
