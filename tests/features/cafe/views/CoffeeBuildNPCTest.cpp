// The cafe's customers: seat groups and placement (a dialog whose loads answer with models built
// here), and one customer's state machine on the stepped clock: sitters, walkers on a waypoint
// path, taps, hiding and an animator in transition.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/GuestTables.h"
#include "core/SimpleStateManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/WaypointMover.h"
#include "engine/animation/WaypointPath.h"
#include "engine/base/Random.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Collider.h"
#include "features/cafe/model/CoffeeBuildAreaData.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildNPCAttachment.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "support/BundlePackage.h"

namespace cafetest {
namespace {

using testsupport::Floats;
using testsupport::Strings;
using testsupport::UInt32s;

// Ties the asset definition written by DefineModel to the model that LoadingCafeDialog hands out.
// Both have to use this id, or the load is answered with a null asset.
constexpr int32_t kGirlAsset = 7101;

// Triggers a, b, c, walk, slow and the nod's three, each entering its state from any state or
// from itself; "slow" enters through a transition of 0.3 s. Bools for the seat locations.
std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = engine::AnimatorController::Create("customer");
    auto clip = [](const char* name, float length) {
        // The length is what the tests rely on: it sets how long one full cycle of a state lasts.
        auto k = engine::AnimationClip::Create(name);
        k->SetLength(length);
        return k;
    };
    c->AddState("idle", clip("idle", 1));
    const std::vector<std::pair<const char*, float>> states = {{"a", 0.5f},        {"b", 0.5f},        {"c", 0.5f},
                                                               {"walk", 0.5f},     {"slow", 1.0f},     {"nod_start", 0.25f},
                                                               {"nod_loop", 0.25f}, {"nodEnd", 0.25f}};
    for (const auto& [name, length] : states) {
        c->AddState(name, clip(name, length));
        c->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
        // Left without a source state, this transition can be taken from any state once its
        // trigger is set.
        engine::AnimatorStateTransition any;
        any.to = name;
        any.conditions.push_back({engine::AnimatorConditionMode::If, name, 0});
        // The blend time has to be set before the copy below, so that the self transition gets it
        // too.
        if (std::string(name) == "slow") any.duration = 0.3f;
        c->AddTransition(any);
        // Lets a trigger restart the state that is already playing. An action holding the single
        // animation "a" needs this to replay it, and so does a nod tapped twice.
        engine::AnimatorStateTransition self = any;
        self.from = name;
        c->AddTransition(self);
    }
    for (const char* location : {"barstool", "chair", "sofa", "mpj", "serve"})
        c->AddParameter(location, engine::AnimatorControllerParameterType::Bool);
    return c;
}

// A dialog whose asset loads wait until the test completes them with the models it holds.
class LoadingCafeDialog : public UICoffeeBuild {
public:
    void LoadAssetAsync(int32_t assetId, AssetLoader::LoadAssetCallback callback, engine::AssetKind, std::any param) override {
        // The callback and its parameter are captured by value because they run long after this
        // call has returned.
        pending.push_back([this, assetId, callback, param] {
            // The model is looked up when the load completes, not when it is requested. An id
            // without a model is answered with a null asset instead of being dropped.
            auto it = models.find(assetId);
            engine::Object* asset = it == models.end() ? nullptr : it->second;
            for (const auto& c : callback.callables())
                if (c.IsCallable()) c.fn(assetId, asset, param);
        });
    }
    void Complete() {
        // The list is moved out before it runs, because a callback may request another load. That
        // load lands in the emptied list and waits for the next Complete, and the loop does not
        // walk a vector that is growing.
        auto run = std::move(pending);
        pending.clear();
        for (auto& f : run) f();
    }
    std::map<int32_t, engine::GameObject*> models;
    std::vector<std::function<void()>> pending;
};

class CustomerTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // Stage 1101 of chapter 11 (CHAPTER: 2 id, 3 order, 4 type, 7 stages; BATTLE: 2 id).
        tables.Table("chapter.bytes").AddRow({{2, 11u}, {3, 1u}, {4, 1u}, {7, UInt32s{1101}}});
        tables.Table("battle.bytes").AddRow({{2, 1101u}});
        // NPCACTION: 2 id, 3 modle_id, 4 walk_speed.
        auto& action = tables.Table("npcaction.bytes");
        // Three states of 0.5 s, so one pass of this action takes about 1.5 s.
        action.AddRow({{2, 1u}, {3, Strings{"a", "b", "c"}}});
        action.AddRow({{2, 2u}, {3, Strings{"a"}}});
        action.AddRow({{2, 3u}, {3, Strings{"a", "b"}}});
        // No other table here names this row. The tap test recognises it by its three animation
        // names.
        action.AddRow({{2, 9u}, {3, Strings{"nod_start", "nod_loop", "nodEnd"}}});
        action.AddRow({{2, 12u}, {3, Strings{"walk"}}, {4, 2.0f}});
        action.AddRow({{2, 13u}, {3, Strings{"walk"}}, {4, 1.0f}});
        // PATHACTION: 2 id, 3 path_name, 4 idle_action, 5 walk_action.
        auto& path = tables.Table("pathaction.bytes");
        // The two lists run in parallel, one entry for each leg. Entry 0 pauses with row 2 and
        // then walks with row 12, which stands in for the 0; entry 1 pauses with row 2 and walks
        // with row 13 at speed 1.
        path.AddRow({{2, 5u}, {3, "path_a"}, {4, UInt32s{2, 2}}, {5, UInt32s{0, 13}}});
        path.AddRow({{2, 6u}, {3, "path_missing"}, {4, UInt32s{0, 0}}, {5, UInt32s{0, 0}}});
        // GSEAT: 2 id, 3 area_id, 4 seat_id, 5 gguest_id, 6 server_id.
        auto& gseat = tables.Table("gseat.bytes");
        // The four rows cover four outcomes: two seats that get filled, a guest group of 0 that
        // seats nobody, group 14 held back by a stage, and group 12 in the locked area.
        gseat.AddRow({{2, 10u}, {3, 1u}, {4, UInt32s{1, 2}}, {5, UInt32s{7}}});
        gseat.AddRow({{2, 11u}, {3, 1u}, {4, UInt32s{3}}, {5, UInt32s{0}}});
        gseat.AddRow({{2, 14u}, {3, 1u}, {4, UInt32s{4}}, {5, UInt32s{8}}});
        gseat.AddRow({{2, 12u}, {3, 2u}, {4, UInt32s{5}}, {5, UInt32s{8}}});
        // GGUEST: 2 id, 3 amount, 4 modle_id, 6 path_action_id, 7 action_idle, 8 is_click.
        auto& gguest = tables.Table("gguest.bytes");
        gguest.AddRow({{2, 7u}, {3, 4u}, {4, Strings{"girl", "girl", "girl", "girl"}}, {6, UInt32s{0}}, {7, UInt32s{1}}, {8, 1u}});
        gguest.AddRow({{2, 8u}, {3, 1u}, {4, Strings{"girl"}}, {6, UInt32s{0}}, {7, UInt32s{2}}});
        // SEAT: 2 id, 3 node, 4 seat_type, 5 place_id.
        auto& seat = tables.Table("seat.bytes");
        // Type "2" is the index of "chair" in the location names, which the seating test expects
        // back. The node names must match those MakeCafe creates.
        for (uint32_t i = 1; i <= 5; ++i) seat.AddRow({{2, i}, {3, "Seat_" + std::to_string(i)}, {4, "2"}});
        // CAFE: 2 id, 10 lock_place, 11 lock_model. GLOBAL 201: the stage that opens group 14.
        tables.Table("cafe.bytes").AddRow({{2, 1u}, {10, "Area_1"}, {11, 8801u}});
        tables.Table("cafe.bytes").AddRow({{2, 2u}, {10, "Area_2"}, {11, 8802u}});
        tables.Table("global.bytes").AddRow({{2, 201u}, {3, 1101u}});
    }
    void SetUp() override {
        CafeTest::SetUp();
        // Makes the manager take the first choice in every draw, and the seed below fixes the
        // engine's own random numbers, so a run can be repeated.
        CoffeeBuildNPCManager::GetInstance()->SetRandomSource([](int) { return 0; });
        engine::Random::InitState(3);
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test, so its customers and the random
        // source are dropped before the objects they refer to are destroyed.
        CoffeeBuildNPCManager::GetInstance()->Clear();
        CoffeeBuildNPCManager::GetInstance()->SetRandomSource(nullptr);
        if (mDialogObj) engine::DestroyImmediate(mDialogObj);
        // An owned object may already be gone by now, for example a customer placed under a seat
        // that was destroyed earlier in this loop.
        for (engine::GameObject* go : mOwned)
            if (engine::IsAlive(go)) engine::DestroyImmediate(go);
        CoffeeBuildCameraManager::DeleteSelf();
        CafeTest::TearDown();
    }
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent)
            go->transform()->SetParent(parent->transform(), false);
        else
            mOwned.push_back(go);
        return go;
    }
    // A customer model: body animator, props, a renderer below, a collider and a mover.
    engine::GameObject* Model(const std::string& name) {
        engine::GameObject* go = Node(name);
        go->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller());
        go->AddComponent<CoffeeBuildNPCAttachment>();
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::WaypointMover>();
        // The body is the one child of the model, so tests can reach it as child 0.
        Node("Body", go)->AddComponent<engine::MeshRenderer>();
        return go;
    }
    // A path of three waypoints one unit apart along +x, the last turned to face -x.
    engine::GameObject* Path(engine::GameObject* under) {
        engine::GameObject* path = Node("path_a", under);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* p = Node("wp" + std::to_string(i), path);
            p->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
            // The yaw is given to waypoint 1, the middle one. The walker test expects the customer
            // to face 90 degrees on arriving there.
            if (i == 1) p->transform()->SetLocalEulerAngles({0, 90, 0});
        }
        // Added after the loop, so the component finds all three waypoints in place as children.
        path->AddComponent<engine::WaypointPath>();
        return path;
    }
    // Builds a customer directly, without the manager or a load. The actions go in before Seat
    // because the customer is already in a state when this returns, and tests check that state at
    // once.
    CoffeeBuildNPCItem* Customer(const std::vector<uint32_t>& walk, const std::vector<uint32_t>& idle, bool click = true) {
        engine::GameObject* seat = Node("Seat");
        auto* item = Model("customer")->AddComponent<CoffeeBuildNPCItem>();
        item->SetActions(walk, idle);
        item->Seat("chair", seat->transform(), false, click);
        return item;
    }
    // The cafe dialog (loads answered by LoadingCafeDialog) over a scene with the customer seats,
    // a waypoint path and one camera; area 1 unlocked, area 2 locked.
    void MakeCafe() {
        mDialogObj = engine::GameObject::Create("uicafe_mainbar");
        for (const char* name : {"HudTitle", "OrderHudContainer", "PanelContainer"}) Node(name, mDialogObj);
        mDialog = mDialogObj->AddComponent<LoadingCafeDialog>();
        engine::GameObject* girl = Model("girl");
        // The model serves as the loaded asset and is not a customer itself, so it stays inactive
        // in the scene.
        girl->SetActive(false);
        mDialog->models[kGirlAsset] = girl;
        mRoot = Node("SceneRoot");
        Node("Cam_1", mRoot)->AddComponent<engine::Camera>();
        engine::GameObject* npc = Node("npc_node", mRoot);
        for (int i = 1; i <= 5; ++i) Node("Seat_" + std::to_string(i), npc);
        Path(mRoot);
        // Locks the area with id 2 and unlocks the others. Seat group 12 belongs to that area and
        // must therefore stay empty.
        for (const auto& area : mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->GetCoffeeBuildAreaDataList())
            area->SetServerLockData(area->GetTId() == 2);
    }
    // Requests the models but does not deliver them. A test can act between this call and
    // Complete, such as registering a listener or destroying the scene.
    void Enter() {
        mScene = std::make_shared<CoffeeBuildSceneView>(mRoot, mDialog, nullptr, nullptr);
        mScene->SetData();
        mDialog->SetCoffeeBuildSceneView(mScene);
    }
    // The model's asset id comes from the asset definitions, as the bundle index gives it.
    void DefineModel() {
        std::filesystem::create_directories(mPackaged + "/Assets");
        // An empty manifest has to be on disk before Init runs. The bundle written next supplies
        // the one definition the tests need.
        std::ofstream(mPackaged + "/Assets/manifest.json") << R"({"assets": []})";
        testsupport::BundlePackage(mPackaged).Def(kGirlAsset, "assets/allresources/scene/npcprefab/girl.prefab", "npc.ab").Write();
        ResourceManager* res = ResourceManager::GetInstance();
        res->SetInitFinishCallback(ResultDelegate([](bool) {}));
        res->Init();
        Step([res] { return res->IsInited(); }, 1.0f);
        // A failed assertion leaves this helper but not the test that called it, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(res->IsInited());
    }
    // The names of the animations started, each with the time it started, while stepping.
    std::vector<std::pair<std::string, float>> Watch(CoffeeBuildNPCItem* item, float seconds) {
        std::vector<std::pair<std::string, float>> seen;
        float t = 0;
        Step([&] {
            // An entry is added when the name differs from the last one, so an animation that
            // restarts itself is not seen. Times are counted in steps of 0.05 s and can be off by
            // about one step.
            if (seen.empty() || seen.back().first != item->State()) seen.emplace_back(item->State(), t);
            t += 0.05f;
            return false;
        }, seconds);
        return seen;
    }

    engine::GameObject* mDialogObj = nullptr;
    LoadingCafeDialog* mDialog = nullptr;
    engine::GameObject* mRoot = nullptr;
    std::shared_ptr<CoffeeBuildSceneView> mScene;
    std::vector<engine::GameObject*> mOwned;
};

TEST_F(CustomerTest, SeatGroupsAreKeptForTheirServerAndTheFirstRowWinsOtherwise) {
    auto row = [](uint32_t id, uint32_t server) {
        auto r = std::make_shared<tvrtemplate::GSEAT>();
        r->id = id;
        r->seat_id = {30, 31};
        r->server_id = server;
        return r;
    };
    CoffeeBuildNPCManager::SeatGroups groups;
    // Both rows claim the same seats, 30 and 31, so one of them has to give way. Server 3 has its
    // own row, 21; server 5 has none and falls back to row 20, the first.
    groups.Set(20, row(20, 0));
    groups.Set(21, row(21, 3));
    auto* manager = CoffeeBuildNPCManager::GetInstance();
    for (const auto& [server, kept] : std::vector<std::pair<int32_t, uint32_t>>{{3, 21}, {5, 20}}) {
        const auto result = manager->FilterSeatGroups(groups, server);
        ASSERT_EQ(result.size(), 1u) << server;
        EXPECT_EQ(result.begin()->first, kept) << server;
    }
    // Two ports from different ranges lead to the same server number.
    EXPECT_EQ(CoffeeBuildNPCManager::ServerNumberOfPort(10003), 3);
    EXPECT_EQ(CoffeeBuildNPCManager::ServerNumberOfPort(8003), 3);
}

TEST_F(CustomerTest, EnteringSeatsTheGroupsOfUnlockedAreasAndGroupFourteenWaitsForItsStage) {
    ASSERT_NO_FATAL_FAILURE(DefineModel());
    MakeCafe();
    auto* manager = CoffeeBuildNPCManager::GetInstance();
    std::vector<int> counts;
    Enter();
    // Registered before the loads complete, so the listener hears the count after each customer:
    // 1, then 2.
    manager->RegisterNpcItemCount(DelegateUtils::IntDelegate([&counts](int n) { counts.push_back(n); }));
    mDialog->Complete();
    // Group 10: guest group 7 of amount 4 over 2 seats makes 2; group 11 ([0]) none; group 14
    // waits for stage 1101; group 12 sits in the locked area 2.
    std::vector<CoffeeBuildNPCItem*> items = manager->GetNPCItemList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    for (CoffeeBuildNPCItem* item : items) {
        EXPECT_EQ(item->seatGroupId, 10u);
        EXPECT_EQ(item->guestGroupId, 7u);
        EXPECT_EQ(item->GetLocation(), "chair");
        EXPECT_TRUE(item->GetAnimator()->GetBool("chair"));
        // A companion is another member of the same seat group. With two seats filled each
        // customer has one, and the checks below make sure that it is not the customer itself.
        EXPECT_EQ(item->GetCompanions().size(), 1u);
        const std::string seat = item->transform()->parent()->gameObject()->name();
        EXPECT_TRUE(seat == "Seat_1" || seat == "Seat_2") << seat;
    }
    EXPECT_EQ(items[0]->GetCompanions()[0], items[1]);
    EXPECT_EQ(items[1]->GetCompanions()[0], items[0]);

    // With the stage cleared group 14 comes too.
    auto cleared = std::make_shared<tvrprotocol::PBTollgateRecordData>();
    cleared->id = 1101;
    ModelManager::GetRequired<TollgateModel>()->AddTollgate(cleared);
    ASSERT_TRUE(ModelManager::GetRequired<TollgateModel>()->IsCompleteByStageId(1101));
    // Destroying the scene view also empties the manager's list and drops its listeners. The
    // second entry therefore starts from nothing.
    mScene->Destory();
    EXPECT_TRUE(manager->GetNPCItemList().empty());
    // Emptied so that the later check proves the old listener was not called again, although three
    // customers were added.
    counts.clear();
    Enter();
    mDialog->Complete();
    items = manager->GetNPCItemList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->seatGroupId, 14u);
    EXPECT_TRUE(counts.empty()) << "listeners go with Clear";

    // Hiding them all at once.
    manager->SetNPCVisible(false);
    // The manager's switch has to reach every customer, including the one from group 14.
    for (CoffeeBuildNPCItem* item : items) EXPECT_FALSE(item->GetIsRunning());
    manager->SetNPCVisible(true);
    for (CoffeeBuildNPCItem* item : items) EXPECT_TRUE(item->GetIsRunning());
    // The scene view goes before TearDown destroys the dialog and the root it was built on.
    mScene->Destory();
    mScene.reset();
}

TEST_F(CustomerTest, ASeatGroupOfNobodyNeverDrawsACustomerAndLateLoadsMakeNothing) {
    ASSERT_NO_FATAL_FAILURE(DefineModel());
    MakeCafe();
    Enter();
    auto* manager = CoffeeBuildNPCManager::GetInstance();
    mScene->Destory();  // the scene goes before its models arrive
    // The loads now answer with a real model, but the place for it is gone. The warning counted
    // below shows that a callback did run, so the empty list is not just the result of nothing
    // having been requested.
    mDialog->Complete();
    EXPECT_TRUE(manager->GetNPCItemList().empty());
    EXPECT_GE(ConsoleCount(engine::LogType::Warning, "-------root null-----------"), 1);
    mScene.reset();
}

TEST_F(CustomerTest, ASitterPlaysEachAnimationForOneFullCycleAndReplaysItsIdleAction) {
    // A walk entry of 0 means no path, which makes this customer a sitter. Idle row 1 supplies
    // "a", "b" and "c".
    CoffeeBuildNPCItem* item = Customer({0}, {1});
    EXPECT_EQ(item->GetActionType(), NPCActionType::Idle);
    EXPECT_EQ(item->GetCurrentStateId(), CoffeeBuildNPCStatesId::NPCStateRandomAction);
    EXPECT_EQ(item->State(), "a");
    // Six starts need at least five full cycles of 0.5 s, which is 2.5 s. The rest is room for the
    // steps lost at each change.
    const auto seen = Watch(item, 3.2f);
    std::vector<std::string> names;
    for (const auto& [name, at] : seen) names.push_back(name);
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    for (size_t i = 1; i < 6; ++i) {
        const float lasted = seen[i].second - seen[i - 1].second;
        // The small tolerance covers the rounding from adding up 0.05. The upper bound of 0.65
        // allows up to three steps of delay between the end of a cycle and the next start.
        EXPECT_GE(lasted, 0.5f - 1e-3f) << i;  // one full cycle of a 0.5 s state
        EXPECT_LE(lasted, 0.65f) << i;
    }
}

TEST_F(CustomerTest, AWalkerPausesAtTheStartWalksRowTwelveForALegOfZeroAndArrivesAtWaypointOne) {
    Path(Node("Scene"));
    MakeCafe();
    Enter();  // the path is looked up under the scene view's root
    CoffeeBuildNPCItem* item = Customer({5}, {});
    EXPECT_TRUE(item->IsHaveWalkAction());
    EXPECT_EQ(item->GetCurrentStateId(), CoffeeBuildNPCStatesId::NPCStateRandomAction);  // the pause of idle entry 0
    // The pause is one cycle of "a", 0.5 s long, so the walk has to begin within the second
    // allowed.
    ASSERT_TRUE(Step([item] { return item->GetCurrentStateId() == CoffeeBuildNPCStatesId::NPCStateWalkAction; }, 1.0f));
    engine::WaypointMover* mover = item->GetNpcSplineMove();
    EXPECT_EQ(item->GetPlayingAction()->id, 12u);  // walk entry 0 plays row 12
    EXPECT_FLOAT_EQ(mover->speed, 2.0f);
    EXPECT_EQ(mover->currentPoint(), 0);
    EXPECT_EQ(item->GetWalkIndex(), 0) << "the start of the path raises no arrival";
    // The waypoints are one unit apart and the speed is 2, so this leg takes about 0.5 s.
    ASSERT_TRUE(Step([item] { return item->GetWalkIndex() == 1; }, 1.0f));
    EXPECT_EQ(mover->currentPoint(), 1);
    EXPECT_EQ(item->GetCurrentStateId(), CoffeeBuildNPCStatesId::NPCStateRandomAction);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_NEAR(item->transform()->eulerAngles().y, 90.0f, 0.01f);  // turned as the waypoint is

    // Hidden while walking: the mover and the animations stand still, taps do not reach it.
    ASSERT_TRUE(Step([item] { return item->GetCurrentStateId() == CoffeeBuildNPCStatesId::NPCStateWalkAction; }, 1.0f));
    item->SetVisible(false);
    EXPECT_FLOAT_EQ(mover->speed, 0.0f);
    EXPECT_FLOAT_EQ(item->GetAnimator()->speed(), 0.0f);
    EXPECT_FALSE(item->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(item->transform()->GetChild(0)->gameObject()->activeSelf());
    item->SetVisible(true);
    // The speed must come back from the action now playing, not from the first leg or from the 0
    // set while hidden.
    EXPECT_FLOAT_EQ(mover->speed, item->GetPlayingAction()->walk_speed);
    EXPECT_FLOAT_EQ(item->GetAnimator()->speed(), 1.0f);
    EXPECT_TRUE(item->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(CustomerTest, ATapNodsOnlyWhenClickableAndRestartsARunningNod) {
    CoffeeBuildNPCItem* quiet = Customer({0}, {2}, false);
    quiet->OnButtonClick(nullptr);
    // With clicking turned off, the tap leaves the customer in the state it was in.
    EXPECT_EQ(quiet->GetCurrentStateId(), CoffeeBuildNPCStatesId::NPCStateRandomAction);

    CoffeeBuildNPCItem* item = Customer({0}, {2});
    item->OnButtonClick(nullptr);
    EXPECT_EQ(item->GetCurrentStateId(), CoffeeBuildNPCStatesId::NPCStateClickAction);
    // The nod starts at once, without waiting for the running "a" to finish its cycle.
    EXPECT_EQ(item->State(), "nod_start");
    ASSERT_TRUE(Step([item] { return item->State() == "nod_loop"; }, 1.0f));
    item->OnButtonClick(nullptr);
    EXPECT_EQ(item->State(), "nod_start") << "the nod starts again";
    // A whole nod is three states of 0.25 s, about 0.75 s, after which the customer goes back to
    // its idle action.
    ASSERT_TRUE(Step([item] { return item->GetCurrentStateId() == CoffeeBuildNPCStatesId::NPCStateRandomAction; }, 2.0f));
    EXPECT_EQ(item->State(), "a");
}

TEST_F(CustomerTest, AnActionStartedDuringATransitionSkipsItsFirstAnimation) {
    CoffeeBuildNPCItem* item = Customer({0}, {2});
    engine::Animator* body = item->GetAnimator();
    body->SetTrigger("slow");
    // A step of no time lets the animator act on the trigger while staying at the very start of
    // the 0.3 s blend. The assertion below makes sure the test really begins inside a transition.
    body->StepTime(0);
    ASSERT_TRUE(body->IsInTransition(0));
    std::vector<int> flags;
    auto row = std::make_shared<tvrtemplate::NPCACTION>();
    row->id = 3;
    row->modle_id = {"a", "b"};
    item->SetAndPlayAction(row, DelegateUtils::IntDelegate([&flags](int f) { flags.push_back(f); }), true);
    // The callback hears about the transition during the call itself, and just once.
    EXPECT_EQ(flags, (std::vector<int>{CoffeeBuildNPCItem::kInTransition}));
    const auto seen = Watch(item, 1.5f);
    std::vector<std::string> names;
    for (const auto& [name, at] : seen) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"})) << "the earlier 'a' was the idle action's; this action's starts at b";
    // The state "slow" lasts 1 s, so "b" may not start earlier. The limit is one 0.05 s step lower
    // because of how Watch counts time.
    EXPECT_GE(seen[1].second, 0.95f) << "after the running state's full cycle";
}

TEST_F(CustomerTest, ASitterWhoseIdleRowsAreAllMissingStaysIdleLoggedOnce) {
    CoffeeBuildNPCItem* item = Customer({0}, {99});
    // Runs a number of steps, so an error logged on every update would push the counts below above
    // 1.
    Step([] { return false; }, 0.3f);
    // Nothing was ever started, so there is no animation name to report.
    EXPECT_EQ(item->State(), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "stays idle"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "------------------------------ 99"), 1);
}

}  // namespace
}  // namespace cafetest
