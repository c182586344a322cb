/*
 * Loads and removes scenes by asset id through SceneMgr and checks the result in three places: the
 * load callback, the change listeners and the manager's lookups. The fixture starts the resource
 * manager, initialises the scene manager and adds a listener that records each change in `heard`.
 * A defined scene arrives on a later frame, so tests call LoadScene, step Frames and then compare,
 * while id 0 and an unknown id answer within the call. Removal tells the listeners at once, but
 * the scene's objects go on the next frame. Console counts add up over a test, so the order of
 * calls and checks matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/assets/AssetFixture.h"
#include "config/assets/SceneMgr.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/GameObject.h"

namespace {

using client::LoadedSceneCallback;
using client::SceneMgr;

// One listener call, flattened to plain values. The root is kept by name, not by pointer, so an
// entry can still be compared after its object is destroyed.
struct Heard {
    std::string scene;
    std::string root;
    // True when a scene was loaded; false for a removal and also for a load that failed.
    bool added;
    bool operator==(const Heard&) const = default;
};

class SceneMgrTest : public testsupport::AssetTest {
protected:
    // Scene ids are looked up through the resource manager, so it is started before any scene is
    // asked for.
    void SetUp() override {
        AssetTest::SetUp();
        StartManager();
        mgr = SceneMgr::GetInstance();
        mgr->Init();
        mgr->AddSceneChangeDelegate(SceneMgr::SceneChangeDelegate([this](SceneMgr::SceneParam p) {
            // A failed load has no root object and is recorded as "-".
            heard.push_back({p.sceneName, p.gobj ? p.gobj->name() : "-", p.AddOrRemove});
        }));
    }
    // The callback keeps a reference to `out`, so the vector must outlive every load still pending
    // on it.
    LoadedSceneCallback Into(std::vector<std::pair<std::string, bool>>& out) {
        return LoadedSceneCallback([&out](std::string path, bool ok) { out.emplace_back(path, ok); });
    }
    SceneMgr* mgr = nullptr;
    std::vector<Heard> heard;
};

using Done = std::vector<std::pair<std::string, bool>>;

// Id 0 counts as success with an empty path, so a caller without a scene simply goes on. Nothing
// is registered for it, which is why removing it logs an error.
TEST_F(SceneMgrTest, IdZeroAnswersAtOnceAndLoadsNothing) {
    Done done;
    mgr->LoadScene(0, Into(done));
    EXPECT_EQ(done, (Done{{"", true}}));
    EXPECT_TRUE(heard.empty());
    mgr->RemoveScene(0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the scene: 0"), 1);
}

TEST_F(SceneMgrTest, LoadsAdditivelyFindsTheRootAndTellsTheListeners) {
    Done done;
    mgr->LoadScene(300, Into(done));
    EXPECT_TRUE(done.empty());
    Frames(1);
    EXPECT_EQ(done, (Done{{"assets/allresources/scene/cafe.unity", true}}));
    // Two roots: the one named "SceneRoot", in any case.
    EXPECT_EQ(heard, (std::vector<Heard>{{"cafe", "sceneroot", true}}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "cafe");
    engine::GameObject* root = engine::GameObject::Find("sceneroot");
    ASSERT_NE(root, nullptr);
    // The raw pointer would dangle once the scene is unloaded; the Ref turns false instead, which
    // is how the unload is seen below.
    engine::Ref<engine::GameObject> ref(root);

    // One root of any name. (Definitions hold their paths in lower case, and so the scene's name.)
    mgr->LoadScene(301, Into(done));
    Frames(1);
    EXPECT_EQ(heard.back(), (Heard{"home", "Home", true}));

    mgr->RemoveScene(300);
    // The listener could still read the root's name, so it is called while the object exists.
    EXPECT_EQ(heard.back(), (Heard{"cafe", "sceneroot", false}));
    EXPECT_FALSE(ref->activeSelf()) << "hidden at once";
    Frames(1);
    EXPECT_FALSE(ref) << "unloaded on the next frame";
    // The first removal dropped the record at once, so the second finds nothing and logs.
    mgr->RemoveScene(300);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the scene: 300"), 1);
    EXPECT_NE(engine::GameObject::Find("Home"), nullptr);
}

// The failed load answers within the call but leaves a record behind. Removing it therefore tells
// the listeners again and logs no "Can not find the scene", unlike id 0.
TEST_F(SceneMgrTest, AnUnknownIdFailsAndStaysRegisteredUntilRemoved) {
    Done done;
    mgr->LoadScene(999, Into(done));
    EXPECT_EQ(done, (Done{{"", false}}));
    EXPECT_EQ(heard, (std::vector<Heard>{{"", "-", false}}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ResourceManager:GetBundleInfo failed, bundle id : [999]"), 1);
    mgr->RemoveScene(999);
    EXPECT_EQ(heard.back(), (Heard{"", "-", false}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the scene"), 0);
}

// Both requests are made before a frame is stepped, so the second meets the first still loading.
// It is reported as an error, yet neither callback may be lost or run twice.
TEST_F(SceneMgrTest, ASecondLoadOfOneIdIsLoggedAndEachCallerAnsweredOnce) {
    Done first, second;
    mgr->LoadScene(301, Into(first));
    mgr->LoadScene(301, Into(second));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"), 1);
    Frames(1);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(SceneMgrTest, ASceneRemovedAndLoadedAgainComesBackWithItsRoot) {
    // As a view with a scene does when it is closed and opened again, at once or frames later.
    for (int framesBetween : {1, 0}) {
        SCOPED_TRACE(framesBetween);
        Done done;
        mgr->LoadScene(301, Into(done));
        Frames(1);
        ASSERT_NE(mgr->GetSceneRoot("home"), nullptr);
        mgr->RemoveScene(301);
        // With 1 the old scene is unloaded before the new load is requested. With 0 no frame
        // passes, so the load comes while the old scene is only hidden and its unload is still
        // due.
        Frames(framesBetween);
        // Drops the entries of the first load and its removal, so the single entry expected below
        // belongs to the second load.
        heard.clear();
        mgr->LoadScene(301, Into(done));
        Frames(2);
        EXPECT_EQ(done, (Done{{"assets/allresources/scene/home.unity", true}, {"assets/allresources/scene/home.unity", true}}));
        EXPECT_EQ(heard, (std::vector<Heard>{{"home", "Home", true}}));
        engine::GameObject* root = mgr->GetSceneRoot("home");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->activeInHierarchy());
        EXPECT_EQ(engine::GameObject::Find("Home"), root) << "the old root is gone";
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "home");
        mgr->RemoveScene(301);
        Frames(1);
        EXPECT_EQ(engine::GameObject::Find("Home", true), nullptr);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(SceneMgrTest, ListenersRegisterOnceAndMayLeaveWhileBeingCalled) {
    std::vector<std::string> calls;
    // Declared before it is assigned so that the lambda can capture it by reference and hand the
    // same delegate to the removal.
    SceneMgr::SceneChangeDelegate self;
    self = SceneMgr::SceneChangeDelegate([&](SceneMgr::SceneParam) {
        calls.push_back("leaving");
        mgr->RemoveSceneChangeDelegate(self);
    });
    mgr->AddSceneChangeDelegate(self);
    // Adding the same delegate again must have no effect.
    mgr->AddSceneChangeDelegate(self);
    auto staying = SceneMgr::SceneChangeDelegate([&](SceneMgr::SceneParam) { calls.push_back("staying"); });
    mgr->AddSceneChangeDelegate(staying);
    Done done;
    mgr->LoadScene(301, Into(done));
    Frames(1);
    // The first listener removes itself while the list is being called, and the one after it must
    // not be skipped because of that.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "staying"}));
    mgr->RemoveScene(301);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "staying", "staying"}));
    // The fixture's own listener heard the load and the removal, one entry each.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SceneMgrTest, ALoadedSceneIsFoundByNameIdAndPathUntilRemoved) {
    Done done;
    mgr->LoadScene(300, Into(done));
    EXPECT_EQ(mgr->GetNameByAssetId(300), "cafe") << "registered while loading";
    EXPECT_EQ(mgr->GetSceneRoot("cafe"), nullptr) << "no root before it is loaded";
    Frames(1);
    engine::GameObject* root = mgr->GetSceneRoot("cafe");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "sceneroot");
    EXPECT_EQ(mgr->GetSceneRoot("Cafe"), nullptr) << "names match exactly";
    SceneMgr::SceneData* data = mgr->GetSceneDataByPath("Assets/AllResources/Scene/CAFE.unity");
    ASSERT_NE(data, nullptr) << "paths match ignoring case";
    EXPECT_EQ(data->assetId, 300);
    EXPECT_EQ(data->ESceneStatus, SceneMgr::EStatus::INLOADING) << "never changed after the request";
    EXPECT_EQ(data->loadMode, engine::LoadSceneMode::Additive);
    // Both lookups return the same record, not copies. It is gone after RemoveScene, so `data` is
    // not used beyond that point.
    EXPECT_EQ(mgr->GetSceneData(300), data);

    mgr->RemoveScene(300);
    EXPECT_EQ(mgr->GetSceneRoot("cafe"), nullptr);
    EXPECT_EQ(mgr->GetNameByAssetId(300), "");
    EXPECT_EQ(mgr->GetSceneDataByPath("assets/allresources/scene/cafe.unity"), nullptr);
    // Looking up by name or path, or asking for the name of an id, misses silently; only
    // GetSceneData logs. Hence the count is 0 here and 1 after the next lookup.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the scene: 300"), 0);
    EXPECT_EQ(mgr->GetSceneData(300), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the scene: 300"), 1);
}

TEST_F(SceneMgrTest, RemovingANeverLoadedIdLogsAndChangesNothing) {
    Done done;
    mgr->LoadScene(301, Into(done));
    Frames(1);
    // Clears the entry of the load above, so that an empty list shows the failed removal told
    // nobody.
    heard.clear();
    mgr->RemoveScene(77);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not find the scene: 77"), 1);
    EXPECT_TRUE(heard.empty()) << "no listener told";
    EXPECT_EQ(mgr->GetNameByAssetId(301), "home");
    ASSERT_NE(mgr->GetSceneRoot("home"), nullptr);
    EXPECT_TRUE(mgr->GetSceneRoot("home")->activeSelf());
}

}  // namespace
