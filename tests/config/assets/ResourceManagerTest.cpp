// The asset manager's contract with the views: answers at once, later, or never; shared loads;
// reference counts; the asset loader of a view built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/assets/AssetBundleLoader.h"
#include "config/assets/AssetFixture.h"
#include "config/assets/AssetLoader.h"
#include "config/assets/ResourceManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"

namespace {

using client::AssetBundleLoadAssetOperation;
using client::AssetLoader;
using client::LoadAssetByIDCallBack;
using engine::AssetKind;

// hasOperation separates the two reasons for a null asset: no operation at all, as for an
// unrecorded id, or an operation that holds no asset.
struct LoadAnswer {
    int id = 0;
    bool hasOperation = false;
    engine::Object* asset = nullptr;
    std::any param;
};

class ResourceManagerTest : public testsupport::AssetTest {
protected:
    // The asset is read from the operation while the callback runs, because an operation can lose
    // its asset to a later unload. The vector is held by reference and has to outlive the
    // requests.
    LoadAssetByIDCallBack Into(std::vector<LoadAnswer>& answers) {
        return LoadAssetByIDCallBack([&answers](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any p) {
            answers.push_back({id, op != nullptr, op ? op->GetAsset() : nullptr, std::move(p)});
        });
    }
    // The cast gives null for any other loader or none. The tests use the result unchecked, so
    // they ask for it only after StartManager.
    client::AssetBundleLoader* Loader() { return dynamic_cast<client::AssetBundleLoader*>(mRes->GetLoader()); }
};

// Walks id 100 through a shared first load and a cached answer, then id 200 through a held file
// and a second kind.
TEST_F(ResourceManagerTest, AnswersAtOnceWhenCachedOverFramesWhenNotAndNeverWhileTheFileIsHeld) {
    StartManager();
    std::vector<LoadAnswer> a;
    // Two requests for one id share one load and are answered in request order.
    mRes->LoadAssetAsync(100, Into(a), std::string("first"), AssetKind::Any);
    mRes->LoadAssetAsync(100, Into(a), std::string("second"), AssetKind::Any);
    EXPECT_TRUE(a.empty());
    Frames(1);  // the load starts
    EXPECT_TRUE(a.empty());
    Frames(1);  // and ends
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(a[0].param), "first");
    EXPECT_EQ(std::any_cast<std::string>(a[1].param), "second");
    auto* tmpl = dynamic_cast<engine::GameObject*>(a[0].asset);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    EXPECT_EQ(tmpl->name(), "demo");
    EXPECT_EQ(a[1].asset, tmpl);
    // The engine sees a single hold for the two requests. How many users there are is the
    // manager's own count, so the two numbers are not meant to agree.
    EXPECT_EQ(engine::AssetStore::HoldCount(tmpl), 1) << "one load for both";

    // Cached: before LoadAssetAsync returns.
    mRes->LoadAssetAsync(100, Into(a), 3, AssetKind::Any);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[2].asset, tmpl);
    // An answer from the cache takes a reference like any other, so this third request needs its
    // own UnloadAssetByID.
    EXPECT_EQ(mRes->GetAssetRefCount(100), 3);

    // Never, while the engine holds the file; then it comes.
    engine::AssetStore::Hold("ui/icon.png", true);
    mRes->LoadAssetAsync(200, Into(a), {}, AssetKind::Sprite);
    // Far more than the two frames a load takes here, to show that waiting is not cut off and no
    // empty answer is sent instead.
    Frames(30);
    EXPECT_EQ(a.size(), 3u);
    engine::AssetStore::Hold("ui/icon.png", false);
    // One frame is enough now, since the load had already started and lacked only the file.
    Frames(1);
    ASSERT_EQ(a.size(), 4u);
    auto* sprite = dynamic_cast<engine::AssetFile*>(a[3].asset);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->kind(), AssetKind::Sprite);

    // A sprite request and a plain one are two loads of one id.
    mRes->LoadAssetAsync(200, Into(a), {}, AssetKind::Any);
    // The cached sprite does not serve the plain request, which has another key and goes through
    // the frames of a load of its own.
    EXPECT_EQ(a.size(), 4u);
    Frames(2);
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(mRes->GetAssetRefCount(200), 2);
}

// Starting the manager does not reopen the early request for 100: the second answer to arrive is
// the one for 999.
TEST_F(ResourceManagerTest, AnUnrecordedIdIsAnsweredAtOnceWithoutAnOperationOrAReference) {
    std::vector<LoadAnswer> a;
    // Before the definitions are read every id is unrecorded.
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    StartManager();
    mRes->LoadAssetAsync(999, Into(a), 7, AssetKind::Any);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].id, 999);
    EXPECT_FALSE(a[1].hasOperation);
    // The caller's parameter comes back even without an operation, so a callback can still tell
    // which request failed.
    EXPECT_EQ(std::any_cast<int>(a[1].param), 7);
    EXPECT_EQ(mRes->GetAssetRefCount(999), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:LoadAssetAsync error, assetID: [100] is not record!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:LoadAssetAsync error, assetID: [999] is not record!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:GetBundleInfo failed, bundle id : [999]"), 1)
        << "the request's lookup says it too";

    EXPECT_EQ(mRes->GetAssetNameById(100), "assets/allresources/ui/demo.prefab");
    EXPECT_EQ(mRes->GetAssetPathByID(100), "assets/allresources/ui/demo.prefab");
    // An id of 0 or less has a message of its own and is not searched for, so it does not add to
    // the "failed" count of 999.
    EXPECT_EQ(mRes->GetAssetNameById(0), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:GetBundleInfo error, bundle id <= 0"), 1);
    EXPECT_EQ(mRes->GetAssetNameById(999), "");
    // Messages add up: one from the request above and one from this name lookup.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:GetBundleInfo failed, bundle id : [999]"), 2);
}

// Goes from plain counting to the harder case, a count that reaches zero while the load is still
// running.
TEST_F(ResourceManagerTest, CountsNeverGoBelowZeroAndTheLastReleasePurges) {
    mRes->UnloadAssetByID(100);  // no definitions yet: ignored
    StartManager();
    std::vector<LoadAnswer> a;
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    Frames(2);
    ASSERT_EQ(a.size(), 2u);
    // Turns false when the object is destroyed, which the raw pointer in the answer cannot show.
    // It does not keep the asset alive either, as the purge below proves.
    engine::Ref<engine::Object> tmpl(a[0].asset);
    EXPECT_EQ(mRes->GetAssetRefCount(100), 2);
    mRes->UnloadAssetByID(100);
    EXPECT_EQ(mRes->GetAssetRefCount(100), 1);
    EXPECT_TRUE(tmpl);
    mRes->UnloadAssetByID(100);
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0);
    EXPECT_FALSE(tmpl) << "nothing references it: purged";
    EXPECT_FALSE(a[0].asset && engine::IsAlive(a[0].asset));
    mRes->UnloadAssetByID(100);
    mRes->UnloadAssetByID(100);
    EXPECT_EQ(mRes->DecreaseAssetRefCount(100), 0);
    // Three surplus decreases came before this. Had they been counted, the total would be -3 and
    // this call would return -2, and later users would lose the asset too early.
    EXPECT_EQ(mRes->IncreaseAssetRefCount(100), 1) << "from 0, not from below it";
    // Gives back the reference taken by hand, so that the next request starts from zero.
    mRes->UnloadAssetByID(100);

    // Purged, the next request loads again.
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    // No answer inside the call means that the cache entry is gone too, not only the count.
    EXPECT_EQ(a.size(), 2u);
    Frames(2);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NE(a[2].asset, nullptr);

    // Every reference given back while the load is in flight: the waiter is still called, with the
    // asset alive while it runs; the clean-up after it gives the bundle back.
    bool aliveInCallback = false;
    // Keeps the operation beyond its callback, so that its asset can be looked at once the
    // clean-up has run.
    std::shared_ptr<AssetBundleLoadAssetOperation> kept;
    mRes->LoadAssetAsync(201, LoadAssetByIDCallBack([&](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                             kept = op;
                             aliveInCallback = op && op->GetAsset() && engine::IsAlive(op->GetAsset());
                         }),
                         {}, AssetKind::Any);
    // The first frame starts the load, the release then brings the count to 0 in mid-flight, and
    // the second frame ends it. Releasing before the first frame would not test a load in flight.
    Frames(1);
    mRes->UnloadAssetByID(201);
    Frames(1);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(aliveInCallback);
    // The order matters: waiters first, clean-up second. Reversed, the callback would have been
    // handed an operation without an asset.
    EXPECT_EQ(kept->GetAsset(), nullptr) << "unloaded after its waiter";
    EXPECT_EQ(mRes->GetAssetRefCount(201), 0);
    EXPECT_EQ(Loader()->GetReferencedCount("ui/frame.ab"), 0);
}

TEST_F(ResourceManagerTest, FinalDropsWaitersAndEveryRecord) {
    StartManager();
    std::vector<LoadAnswer> a;
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    mRes->LoadAssetAsync(200, Into(a), {}, AssetKind::Any);
    Frames(1);  // in flight
    mRes->Final();
    EXPECT_FALSE(mRes->IsInited());
    // Loads end on the second frame in these tests, so three more frames would have shown any
    // waiter that Final had left behind.
    Frames(3);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0);
    mRes->LoadAssetAsync(100, Into(a), {}, AssetKind::Any);
    // The definitions are gone as well, so the id is handled as unrecorded: answered inside the
    // call and not queued for another start.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FALSE(a[0].hasOperation) << "no definitions after Final";
}

// Scenes have a path of their own: the callback gets a path and a result instead of an operation,
// and the load shows in the bundle count only.
TEST_F(ResourceManagerTest, ScenesLoadAndUnloadByAssetId) {
    StartManager();
    std::vector<std::pair<std::string, bool>> done;
    client::LoadedSceneCallback cb([&done](std::string path, bool ok) { done.emplace_back(path, ok); });
    mRes->LoadSceneAsync(300, engine::LoadSceneMode::Additive, cb);
    EXPECT_TRUE(done.empty());
    Frames(1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], std::make_pair(std::string("assets/allresources/scene/cafe.unity"), true));
    EXPECT_NE(engine::GameObject::Find("sceneroot/Table"), nullptr);
    EXPECT_EQ(mRes->GetAssetRefCount(300), 0) << "scenes take no references";
    EXPECT_EQ(Loader()->GetReferencedCount("allresources/scene/cafe.ab"), 1);
    const int sweeps = engine::Resources::unloadUnusedAssetsCount();
    // The bundle reference is given back and the sweep begun inside this call. The scene's objects
    // are looked for only after the next frame.
    mRes->UnloadScene(300);
    EXPECT_EQ(engine::Resources::unloadUnusedAssetsCount(), sweeps + 1) << "the sweep starts at once";
    EXPECT_EQ(Loader()->GetReferencedCount("allresources/scene/cafe.ab"), 0);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("sceneroot"), nullptr);

    mRes->LoadSceneAsync(999, engine::LoadSceneMode::Additive, cb);
    // An unrecorded scene is reported inside the call with an empty path and false, through the
    // same callback that reports success.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[1], std::make_pair(std::string(), false));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:LoadSceneAsync error, cannot get BundleDef by assetID: 999"), 1);
    mRes->UnloadScene(999);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:UnloadScene error, cannot get BundleDef by bundleID: 999"), 1);
}

// ---------------------------------------------------------------- AssetLoader

class AssetLoaderTest : public testsupport::AssetTest {
protected:
    // The loaders below get no manager passed in. It has to be running before they ask, or
    // recorded ids would be answered as unrecorded too.
    void SetUp() override {
        AssetTest::SetUp();
        StartManager();
    }
};

// Five calls name four different ids, so progress moves in quarters.
TEST_F(AssetLoaderTest, PreloadsTheRequiredSetAndCallsBackOnceAllHaveArrived) {
    AssetLoader loader("ui_demo");
    loader.AddRequireLoadAsset(100, AssetKind::Any);
    loader.AddRequireLoadAsset(200, AssetKind::Sprite);
    loader.AddRequireLoadAsset(200, AssetKind::Texture);  // the first type stays
    loader.AddRequireLoadAsset(999, AssetKind::Any);      // unrecorded: arrives at once, empty
    loader.AddRequireLoadAsset(201, AssetKind::Any);
    // Keeps 201 out, so that the set stays one short while the others arrive.
    engine::AssetStore::Hold("ui/frame.png", true);
    int calls = 0;
    loader.StartLoadAssets(AssetLoader::FinishedCallback([&](AssetLoader* l) {
        ++calls;
        EXPECT_EQ(l, &loader);
    }));
    // 999 has already come back empty inside StartLoadAssets: 1 of 4. Two frames later 100 and 200
    // are in as well, which makes 3 of 4.
    EXPECT_FLOAT_EQ(loader.PreloadingProgress(), 0.25f);
    EXPECT_FALSE(loader.Ready());
    Frames(2);
    EXPECT_FLOAT_EQ(loader.PreloadingProgress(), 0.75f);
    EXPECT_EQ(calls, 0);
    engine::AssetStore::Hold("ui/frame.png", false);
    Frames(1);
    EXPECT_TRUE(loader.Ready());
    EXPECT_FLOAT_EQ(loader.PreloadingProgress(), 1);
    EXPECT_EQ(calls, 1);
    auto* sprite = dynamic_cast<engine::AssetFile*>(loader.GetObject(200));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->kind(), AssetKind::Sprite);
    EXPECT_NE(dynamic_cast<engine::GameObject*>(loader.GetObject(100)), nullptr);
    // An empty arrival counts towards Ready, so a view has to check for null even after the finish
    // callback.
    EXPECT_EQ(loader.GetObject(999), nullptr);
    EXPECT_EQ(loader.GetObject(5), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "can not find the asset: 5"), 1);

    // Asked again: every arrival is a repeat.
    loader.StartLoadAssets(AssetLoader::FinishedCallback([&](AssetLoader*) { ++calls; }));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Repeated require assetId: 100"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Repeated require assetId: 999"), 1);
    // The repeat is logged, yet the second round took a reference of its own. The loader has to
    // remember both, or the release below would leave one behind.
    EXPECT_EQ(mRes->GetAssetRefCount(100), 2);

    // Unloading gives back every reference it took.
    loader.ReleaseLoadedAsset();
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0);
    EXPECT_EQ(mRes->GetAssetRefCount(200), 0);
    EXPECT_EQ(mRes->GetAssetRefCount(201), 0);
    // Releasing also takes back the finished state, so Ready cannot be read as "was loaded once".
    EXPECT_FALSE(loader.Ready());
}

// With an empty set progress is reported as 1, and Ready is true without the callback ever
// running. A view that may require nothing has to ask Ready instead of waiting for the call.
TEST_F(AssetLoaderTest, NothingRequiredIsReadyButNeverCallsBack) {
    AssetLoader loader("empty");
    int calls = 0;
    loader.StartLoadAssets(AssetLoader::FinishedCallback([&](AssetLoader*) { ++calls; }));
    Frames(3);
    EXPECT_TRUE(loader.Ready());
    EXPECT_FLOAT_EQ(loader.PreloadingProgress(), 1);
    EXPECT_EQ(calls, 0);
}

// Fails the test if it is ever run. As a free function it has no receiver, and the loader logs an
// error for such a callback instead of calling it.
void StaticAnswer(int32_t, engine::Object*, std::any) { FAIL() << "a callback without a receiver is not called"; }

TEST_F(AssetLoaderTest, OnDemandLoadsAreGivenBackAndDisposingReleasesEvenWhatIsInFlight) {
    // Declared outside the block because the callbacks write to it and could still run after the
    // loader is gone.
    std::vector<int> arrived;
    {
        AssetLoader loader("ui_demo");
        AssetLoader::LoadAssetCallback cb([&](int32_t id, engine::Object* asset, std::any p) {
            EXPECT_NE(asset, nullptr);
            // Puts id and parameter into one number: id 100 with parameter 1 gives 1001, so both
            // the pairing and the order are checked.
            arrived.push_back(id * 10 + std::any_cast<int>(p));
        });
        loader.LoadAssetAsync(100, cb, AssetKind::Any, 1);
        loader.LoadAssetAsync(100, cb, AssetKind::Any, 2);
        Frames(2);
        EXPECT_EQ(arrived, (std::vector<int>{1001, 1002}));
        // Two requests for one id count twice, and the loader has to give back both when it goes.
        EXPECT_EQ(mRes->GetAssetRefCount(100), 2);
        loader.LoadAssetAsync(100, AssetLoader::LoadAssetCallback::Static(&StaticAnswer), AssetKind::Any, 3);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "load asset callback is error."), 1);

        // A preload still in flight when the loader goes.
        loader.AddRequireLoadAsset(201, AssetKind::Any);
        // No frame follows before the block ends, so the preload of 201 is still open when the
        // loader is destroyed. A -1 in the list would mean that its finish callback had run after
        // all.
        loader.StartLoadAssets(AssetLoader::FinishedCallback([&](AssetLoader*) { arrived.push_back(-1); }));
        EXPECT_EQ(mRes->GetAssetRefCount(201), 1);
    }
    // What had arrived is given back on destruction, both references of 100 at once.
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0);
    EXPECT_EQ(mRes->GetAssetRefCount(201), 1) << "the preload in flight keeps its reference until it arrives";
    // The arrival still takes place without the loader: it reaches no callback, and it brings the
    // count of 201 from 1 to 0. Checking for 0 before these frames would be too early.
    Frames(3);
    EXPECT_EQ(arrived, (std::vector<int>{1001, 1002})) << "nothing reaches a disposed loader";
    EXPECT_EQ(mRes->GetAssetRefCount(201), 0) << "given back on arrival";
}

}  // namespace
