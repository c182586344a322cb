// The 3D chapter map "UILevel_3DMap" on its committed template, chapter scenes, stage models and
// info node, with the server on 127.0.0.1: what it preloads, where the map is placed and turned,
// the move from a finished stage to the next and the view opened on arrival, taps through the
// drag area onto the stage models, chapter changes by scene, the chapter list, the chests, and the
// ways in through TollgateModel::Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "engine/PointerDriver.h"
#include "engine/base/AssetManifest.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/social/SocialFixture.h"
#include "features/stage/Stage3DMapView.h"
#include "features/stage/Stage3DMap_UIRoot.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/StageEntryView.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/widgets/ThreeStatusNormalButton.h"

namespace socialtest {
namespace {

using client::Stage3DMapView;

constexpr int32_t kMap3DChapter1Scene = 18141, kMap3DChapter2Scene = 18142;

std::string Map3DFile(const std::string& relative) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "data" / "Assets" / relative);
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

// Normal chapter 1 (stages 11, 12 battles, 13 a battle) on the scene whose points lie at 0, 30,
// 60 and 90 degrees; chapter 2 (21 a battle, 22 a story) and 3 (31) on the one at 0, 35 and 70;
// Player chapter 95 (96). 11 and 12 are cleared; the server counts 20 stars for chapter 1 and
// chest 1 claimed.
class Stage3DMapViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(Stage3DMapView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<Stage3DMapView>(); });
        AddDialog(61, Stage3DMapView::VIEW_NAME);
        AddDialog(62, "uicommon_collectionconfirm");
        UIPaths::SetDialogFactory("uistage_entry", [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<client::StageEntryView>(); });
        AddDialog(63, "uistage_entry");
        AddDialog(64, "ui_msgbox");
        mViews->Asset(Stage3DMapView::UILevel_NodeModel, "template", "ui/UILevel_NodeModel.json", Map3DFile("ui/UILevel_NodeModel.json"),
                      "assets/allresources/ui/uilevel_nodemodel.prefab");
        mViews->Asset(kMap3DChapter1Scene, "scene", "scenes/level_chapter_1.json", Map3DFile("scenes/level_chapter_1.json"),
                      "assets/allresources/scenes/level_chapter_1.unity");
        mViews->Asset(kMap3DChapter2Scene, "scene", "scenes/level_chapter_2.json", Map3DFile("scenes/level_chapter_2.json"),
                      "assets/allresources/scenes/level_chapter_2.unity");
        mViews->Asset(18143, "template", "scenes/stage_model_battle.json", Map3DFile("scenes/stage_model_battle.json"),
                      "assets/allresources/scene/stagemodel/stage_model_battle.prefab");
        mViews->Asset(18144, "template", "scenes/stage_model_story.json", Map3DFile("scenes/stage_model_story.json"),
                      "assets/allresources/scene/stagemodel/stage_model_story.prefab");
        for (auto [id, name] : {std::tuple{18145, "unlock"}, {18146, "select"}, {18147, "lock"}})
            mViews->Asset(id, "sprite", std::string("ui/stagemap/chapter_") + name + ".png", Map3DFile(std::string("ui/stagemap/chapter_") + name + ".png"));
    }
    void AddRows() override {
        // CHAPTER: 2 id, 3 order, 4 type, 5 title, 7 stages, 10 scene, 14/15 models, 16 chests, 17 their stars.
        auto& chapters = mTables->Table("chapter.bytes");
        chapters.AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {5, 1301u}, {7, UInt32s{11, 12, 13}}, {10, 18141u}, {14, 18143u}, {15, 18144u},
                         {16, UInt32s{1, 2, 3}}, {17, UInt32s{10, 20, 30}}});
        chapters.AddRow({{2, 2u}, {3, 2u}, {4, 1u}, {5, 1302u}, {7, UInt32s{21, 22}}, {10, 18142u}, {14, 18143u}, {15, 18144u}});
        chapters.AddRow({{2, 3u}, {3, 3u}, {4, 1u}, {5, 1303u}, {7, UInt32s{31}}, {10, 18142u}, {14, 18143u}, {15, 18144u}});
        chapters.AddRow({{2, 95u}, {3, 1u}, {4, 3u}, {7, UInt32s{96}}, {10, 18142u}, {14, 18143u}, {15, 18144u}});
        // BATTLE: 2 id, 3 order, 4 predecessor, 5 name, 7 type (1 story).
        auto& stages = mTables->Table("battle.bytes");
        for (auto [id, order, pre, type] : {std::tuple{11u, 1u, 0u, 0u}, {12u, 2u, 11u, 0u}, {13u, 3u, 12u, 0u}, {21u, 1u, 13u, 0u},
                                            {22u, 2u, 21u, 1u}, {31u, 1u, 22u, 0u}, {96u, 1u, 0u, 0u}})
            stages.AddRow({{2, id}, {3, order}, {4, pre}, {5, 1310u + id}, {7, type}});
        mTables->Table("chest.bytes").AddRow({{2, 1u}, {4, UInt32s{6, 6}}, {5, UInt32s{4, 5}}, {6, UInt32s{100, 5}}});
        mTables->Table("chest.bytes").AddRow({{2, 2u}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{200}}});
        mTables->Table("chest.bytes").AddRow({{2, 3u}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{300}}});
        mTables->Text(1301, "Spring").Text(1302, "Summer").Text(1303, "Autumn").Text(1321, "Opening").Text(1323, "Third").Text(1332, "Night talk");
        mTables->Text(270, "Watch {0}?").Text(34, "Stage locked").Text(179, "Claim").Text(273, "Claimed");
    }
    void SetUp() override {
        SocialTest::SetUp();
        Clear({{11u, 3u}, {12u, 2u}});
        pb::PBChapterRecordACK chapters;
        chapters.list.push_back(std::make_shared<pb::PBChapterRecordData>());
        chapters.list.back()->id = 1;
        chapters.list.back()->total_star = 20;
        chapters.list.back()->award_index = {1};
        ASSERT_TRUE(Deliver(chapters));
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(Stage3DMapView::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory("uistage_entry", nullptr);
        TimerManager::GetInstance()->Destory();
        SocialTest::TearDown();
    }
    // The server's records of these stages, each with its stars.
    void Clear(std::vector<std::pair<uint32_t, uint32_t>> cleared) {
        pb::PBTollgateRecordACK records;
        for (auto [stage, star] : cleared) {
            records.tollgates.push_back(std::make_shared<pb::PBTollgateRecordData>());
            records.tollgates.back()->id = stage;
            records.tollgates.back()->star = star;
            records.tollgates.back()->times = 1;
        }
        ASSERT_TRUE(Deliver(records));
    }
    Stage3DMapView* OpenMap(std::any param) {
        ModelManager::GetRequired<TollgateModel>()->Enter(std::move(param));
        Stage3DMapView* view = Open<Stage3DMapView>(Stage3DMapView::VIEW_NAME);
        if (view) Wait([view] { return view->GetScenarioData() != nullptr; }, 3);
        return view;
    }
    static std::shared_ptr<client::Bundle> Bag(uint32_t battle, uint32_t pre, bool entry) {
        auto bag = std::make_shared<client::Bundle>();
        bag->SetValue("battleId", battle).SetValue("preBattleId", pre).SetValue("isShowEntry", entry);
        return bag;
    }
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static client::Stage3DMap_UI_GameObjects* Nodes(Stage3DMapView* view) { return view->GetStageMap_UIRoot()->GetStageMap_UI_GameObjects(); }
    // The ground's turn about x, in (-180, 180].
    static float Turn(Stage3DMapView* view) {
        engine::GameObject* ground = Nodes(view)->Scene_level_Ground.get();
        if (!ground) {
            ADD_FAILURE() << "no ground";
            return -999;
        }
        float x = ground->transform()->localEulerAngles().x;
        while (x > 180) x -= 360;
        return x;
    }
    static float ContentY(Stage3DMapView* view) { return Nodes(view)->scrollRect->content()->localPosition().y; }
    static engine::GameObject* Point(const std::string& name) { return engine::GameObject::Find(name); }
    static engine::GameObject* InfoNode(const std::string& point) { return Find(Point(point), "InfoNode"); }
    static uint32_t ChapterId(Stage3DMapView* view) {
        return view->GetScenarioData() && view->GetScenarioData()->GetTemplate() ? view->GetScenarioData()->GetTemplate()->id : 0;
    }
    static engine::GameObject* Chest(Stage3DMapView* view, int k) { return view->GetItem("ChestIcon_" + std::to_string(k)); }
};

TEST_F(Stage3DMapViewTest, PreloadsTheChaptersSceneTheNodeAssetsAndTheOpenChaptersModels) {
    struct Case {
        const char* what;
        std::any param;
        int32_t scene;  // 0: none
        bool empty;
    };
    auto link = [](client::InnerLinkType type, uint32_t param) { return std::make_shared<client::InnerLinkAtomItem>(type, param); };
    auto other = link(client::InnerLinkType::BATTLE_MAIN, 11);
    other->LinkType = 99;
    const std::vector<Case> cases = {
        {"no parameter: the newest open Normal chapter", std::any(), kMap3DChapter1Scene, false},
        {"a stage id", std::any(22u), kMap3DChapter2Scene, false},
        {"an unknown stage", std::any(777u), 0, false},
        {"a chapter link", std::any(link(client::InnerLinkType::BATTLE_SCEID, 2)), kMap3DChapter2Scene, false},
        {"a stage link", std::any(link(client::InnerLinkType::BATTLE_MAIN, 21)), kMap3DChapter2Scene, false},
        {"a link of another kind", std::any(other), 0, true},
    };
    Stage3DMapView probe;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = probe.GetPreloadList(c.param);
        if (c.empty) {
            EXPECT_TRUE(list.empty());
            continue;
        }
        std::vector<std::pair<int32_t, engine::AssetKind>> got;
        for (const auto& d : list) got.emplace_back(d.assetId, d.assetType);
        std::vector<std::pair<int32_t, engine::AssetKind>> want;
        if (c.scene) want.emplace_back(c.scene, engine::AssetKind::Scene);
        for (int32_t id : {11191, 82, 10805}) want.emplace_back(id, engine::AssetKind::Template);
        // Only chapter 1 is open (its time window, level and first stage allow entry): its story and battle models.
        want.emplace_back(18144, engine::AssetKind::Template);
        want.emplace_back(18143, engine::AssetKind::Template);
        EXPECT_EQ(got, want);
    }
    // A link whose parameter is 0 gets the newest open stage or chapter written into it.
    auto main = link(client::InnerLinkType::BATTLE_MAIN, 0);
    auto chapter = link(client::InnerLinkType::BATTLE_SCEID, 0);
    probe.GetPreloadList(std::any(main));
    probe.GetPreloadList(std::any(chapter));
    EXPECT_EQ(main->Param, 13u);
    EXPECT_EQ(chapter->Param, 1u);
}

TEST_F(Stage3DMapViewTest, EveryAssetItPreloadsIsInTheCommittedPackageOfItsKind) {
    // What the running client loads: a preload missing from data/ logs a bundle error at each opening.
    engine::AssetManifest committed;
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_TRUE(committed.Load((std::filesystem::path(source ? source : ".") / "data" / "Assets" / "manifest.json").string()));
    Stage3DMapView probe;
    for (const std::any& param : {std::any(), std::any(22u)})
        for (const client::LoadAssetDesc& desc : probe.GetPreloadList(param)) {
            const engine::AssetEntry* entry = committed.FindById(desc.assetId);
            ASSERT_NE(entry, nullptr) << "asset " << desc.assetId;
            EXPECT_EQ(entry->kind, desc.assetType) << "asset " << desc.assetId;
        }
}

TEST_F(Stage3DMapViewTest, OpenedClosedAndOpenedAgainItLoadsItsChapterSceneAgain) {
    // A full-screen view beneath, as the lobby is in the client: closing the map destroys it.
    ui()->Show("uimall_main", std::any());
    ASSERT_TRUE(StepUntil([this] { return View("uimall_main") && View("uimall_main")->uiDialog(); }));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Stage3DMapView* view = OpenMap(std::any(11u));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Wait([view] { return Nodes(view)->Scene_level_Ground.get() != nullptr; }, 3));
        EXPECT_NEAR(Turn(view), -10.0f, 0.01f);
        EXPECT_TRUE(Shown(Point("Point000")));
        ui()->Close(Stage3DMapView::VIEW_NAME);
        // The scene goes with the view.
        ASSERT_TRUE(Wait([] { return engine::GameObject::Find("scene_level", true) == nullptr; }, 3));
    }
    for (const char* fault : {"couldn't be loaded", "can't be loaded", "LoadSceneAync", "Scene to unload is invalid", "DDDDDDDD"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, fault), 0) << fault;
}

TEST_F(Stage3DMapViewTest, OpeningPlacesTheMapOnTheStageAndDrawsEveryPointAndInfoNode) {
    Stage3DMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(ChapterId(view), 1u);
    // The largest angle shown is 60 (stage 13, the first not cleared): 50 degrees of turn over
    // 1000 units. Stage 11 at 0 degrees lies 10 before the range: turned to -10, content 200 up.
    EXPECT_NEAR(Turn(view), -10.0f, 0.01f);
    EXPECT_NEAR(ContentY(view), 200.0f, 0.1f);
    const float h = view->GetStageMap_UIRoot()->GetMapScrollRectHeight();
    EXPECT_GT(h, 0.0f);
    EXPECT_NEAR(Nodes(view)->scrollRect->content()->rect().height, 1000.0f + h, 0.1f);
    // Stages 11 to 13 are open; the point after them waits for the whole chapter.
    for (const char* point : {"Point000", "Point001", "Point002"}) {
        EXPECT_TRUE(Shown(Point(point))) << point;
        engine::GameObject* model = Find(Point(point), std::string(point) + "_Model");
        ASSERT_NE(model, nullptr) << point;
        EXPECT_EQ(Find(model, "icon")->GetComponent<engine::BoxCollider>()->size(), engine::Vector3(4, 4, 4));
        EXPECT_NEAR(InfoNode(point)->transform()->localScale().x, 0.03f, 1e-6f);
    }
    EXPECT_FALSE(Shown(Point("Point003")));
    // Info nodes: stage 11 shows its name and three stars, stage 12 two.
    engine::GameObject* first = InfoNode("Point000");
    auto label = [](engine::GameObject* go) { return go ? go->GetComponent<engine::Text>()->text() : "<none>"; };
    EXPECT_EQ(label(Find(first, "LevelText")), "Opening");
    EXPECT_TRUE(Shown(Find(first, "BattleNode")));
    EXPECT_FALSE(Shown(Find(first, "StoryNode")));
    EXPECT_FALSE(Shown(Find(first, "NextSce")));
    engine::GameObject* second = InfoNode("Point001");
    EXPECT_TRUE(Shown(Find(second, "Middle")));
    EXPECT_FALSE(Shown(Find(second, "Right")));
    // The info nodes face the screen whatever the ground's turn.
    Wait([] { return false; }, 0.1f);
    const engine::Quaternion camera = Nodes(view)->mapCamera->transform()->localRotation();
    const engine::Quaternion node = first->transform()->rotation();
    EXPECT_NEAR(std::fabs(camera.x * node.x + camera.y * node.y + camera.z * node.z + camera.w * node.w), 1.0f, 1e-4f);
    // The Normal chapter shows its info bar and chapter list button.
    EXPECT_TRUE(Shown(view->GetItem("UI_InfoNode")));
    EXPECT_TRUE(Shown(view->GetItem("Button")));
}

TEST_F(Stage3DMapViewTest, DraggingTurnsTheGroundWithinTheOpenRangeAndAFewDegreesBeyond) {
    Stage3DMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    engine::RectTransform* content = Nodes(view)->scrollRect->content();
    struct Case {
        float contentY, turn;
    };
    // 20 units per degree from -10 at 200; the range ends at 60 - 10 + 5.7 and -5.7.
    for (const Case& c : {Case{0, 0}, Case{-400, 20}, Case{-10000, 55.7f}, Case{10000, -5.7f}}) {
        SCOPED_TRACE(c.contentY);
        engine::Vector3 at = content->localPosition();
        at.y = c.contentY;
        content->SetLocalPosition(at);
        view->OnMouseTouchCallBack(0);
        EXPECT_NEAR(Turn(view), c.turn, 0.01f);
    }
    // A finger dragging down over the map turns it towards the later stages.
    view->OnMouseTouchCallBack(0);
    content->SetLocalPosition({content->localPosition().x, 200, 0});
    view->OnMouseTouchCallBack(0);
    const float before = Turn(view);
    engine::PointerDriver finger;
    finger.Drag({640, 500}, {640, 200}, 6);
    EXPECT_GT(Turn(view), before + 1.0f);
}

TEST_F(Stage3DMapViewTest, AfterABattleTheMapTurnsToTheNextBattleStageAndOpensItsEntry) {
    Stage3DMapView* view = OpenMap(std::any(Bag(13, 12, true)));
    ASSERT_NE(view, nullptr);
    // The map shows the finished stage 12 (30 - 10 = 20 degrees of turn, content 400 down) with
    // stage 13's info node hidden; stage 12's first star plays before anything moves.
    EXPECT_NEAR(Turn(view), 20.0f, 0.01f);
    EXPECT_NEAR(ContentY(view), -400.0f, 0.1f);
    EXPECT_FALSE(Shown(InfoNode("Point002")));
    EXPECT_FALSE(view->IsMoving());
    // Then the content moves for 2 s under the input lock, turning the ground to stage 13.
    ASSERT_TRUE(Wait([&] { return view->IsMoving(); }, 1));
    EXPECT_TRUE(Shown(view->GetItem("FullScreenLockEvent")));
    EXPECT_FALSE(Wait([&] { return !view->IsMoving(); }, 1.8f));
    ASSERT_TRUE(Wait([&] { return !view->IsMoving(); }, 1));
    EXPECT_NEAR(Turn(view), 50.0f, 0.01f);
    EXPECT_NEAR(ContentY(view), -1000.0f, 0.1f);
    EXPECT_TRUE(Shown(InfoNode("Point002")));
    EXPECT_FALSE(IsOpen("uistage_entry"));
    // Stage 13's info node plays its pop, then the entry opens with the lock gone.
    ASSERT_TRUE(Wait([&] { return IsOpen("uistage_entry"); }, 2));
    EXPECT_EQ(std::any_cast<uint32_t>(ui()->FindView("uistage_entry")->externParam), 13u);
    EXPECT_FALSE(Shown(view->GetItem("FullScreenLockEvent")));
}

TEST_F(Stage3DMapViewTest, AfterABattleTheMapTurnsToAStoryStageAndAsksBeforeItsStory) {
    // Chapter 2: 21 at 0 degrees is cleared, the story stage 22 at 35 is next (25 degrees of turn).
    Clear({{13u, 1u}, {21u, 1u}});
    Stage3DMapView* view = OpenMap(std::any(Bag(22, 21, true)));
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(Turn(view), 0.0f, 0.01f);
    EXPECT_FALSE(Shown(InfoNode("Point001")));
    ASSERT_TRUE(Wait([&] { return view->IsMoving(); }, 1));
    ASSERT_TRUE(Wait([&] { return !view->IsMoving(); }, 3));
    EXPECT_NEAR(Turn(view), 25.0f, 0.01f);
    EXPECT_NEAR(ContentY(view), -500.0f, 0.1f);
    EXPECT_TRUE(Shown(InfoNode("Point001")));
    // The story stage asks first, with its name; the entry never opens.
    ASSERT_TRUE(Wait([&] { return IsOpen(client::MsgBoxView::VIEW_NAME); }, 2));
    auto* box = Open<client::MsgBoxView>(client::MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    Wait([] { return false; }, 0.3f);
    EXPECT_EQ(TextOf(box, "MainText"), "Watch Night talk?");
    EXPECT_FALSE(IsOpen("uistage_entry"));
}

TEST_F(Stage3DMapViewTest, AFinishedStageOfAnotherChapterIsDroppedAndTheStageOpensAtOnce) {
    Stage3DMapView* view = OpenMap(std::any(Bag(13, 21, true)));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsMoving());
    EXPECT_NEAR(Turn(view), 50.0f, 0.01f);
    EXPECT_NEAR(ContentY(view), -1000.0f, 0.1f);
    ASSERT_TRUE(Wait([&] { return IsOpen("uistage_entry"); }, 1));
    EXPECT_EQ(std::any_cast<uint32_t>(ui()->FindView("uistage_entry")->externParam), 13u);
}

TEST_F(Stage3DMapViewTest, WithNoTurningRangeTheResultArrivesWithoutAMove) {
    // Player chapter 95 has one stage, at 0 degrees: below the 10-degree offset, so no range.
    Clear({{96u, 2u}});
    Stage3DMapView* view = OpenMap(std::any(Bag(96, 96, true)));
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(Turn(view), 0.0f, 0.01f);
    EXPECT_NEAR(ContentY(view), 0.0f, 0.1f);
    EXPECT_NEAR(Nodes(view)->scrollRect->content()->rect().height, view->GetStageMap_UIRoot()->GetMapScrollRectHeight(), 0.1f);
    EXPECT_FALSE(view->IsMoving());
    ASSERT_TRUE(Wait([&] { return IsOpen("uistage_entry"); }, 2));
    EXPECT_EQ(std::any_cast<uint32_t>(ui()->FindView("uistage_entry")->externParam), 96u);
}

TEST_F(Stage3DMapViewTest, ATapThroughTheDragAreaOnAStageModelEntersThatStage) {
    Stage3DMapView* view = OpenMap(std::any(12u));
    ASSERT_NE(view, nullptr);
    engine::Camera* camera = Nodes(view)->mapCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* icon = Find(Find(Point("Point001"), "Point001_Model"), "icon");
    ASSERT_NE(icon, nullptr);
    const engine::Vector3 at = camera->WorldToScreenPoint(icon->transform()->position());
    ASSERT_GT(at.z, 0.0f);
    Wait([] { return false; }, 0.5f);
    engine::PointerDriver finger;
    finger.Tap(engine::Vector2(at.x, at.y));
    ASSERT_TRUE(Wait([&] { return IsOpen("uistage_entry"); }, 1));
    EXPECT_EQ(std::any_cast<uint32_t>(ui()->FindView("uistage_entry")->externParam), 12u);
}

TEST_F(Stage3DMapViewTest, TheNextChapterPointLoadsTheNextScene) {
    Clear({{13u, 1u}});
    Stage3DMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(Point("Point003")));
    view->StageNodeCallback(4);  // beyond the next-chapter point: nothing
    view->StageNodeCallback(3);
    ASSERT_TRUE(Wait([&] { return ChapterId(view) == 2; }, 5));
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(ChapterId(view), 2u);
    // The new scene's first point carries stage 21, shown at its first stage not cleared.
    EXPECT_NE(Find(Point("Point000"), "Point000_Model"), nullptr);
    EXPECT_EQ(Nodes(view)->stageGameObjectDict.size(), 3u);
    EXPECT_EQ(engine::GameObject::Find("Point003"), nullptr);
}

TEST_F(Stage3DMapViewTest, APlayerChapterHidesTheInfoBarAndItsNextPointGoesNowhere) {
    Clear({{96u, 3u}});
    Stage3DMapView* view = OpenMap(std::any(96u));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTollgateType(), client::TollgateType::Player);
    EXPECT_FALSE(Shown(view->GetItem("Button")));
    EXPECT_FALSE(Shown(view->GetItem("UI_InfoNode")));
    view->StageNodeCallback(1);
    Wait([] { return false; }, 1);
    EXPECT_EQ(ChapterId(view), 95u);
}

TEST_F(Stage3DMapViewTest, TheChapterListMarksTheCurrentOpenAndLockedChaptersAndSwitchesToAnOpenOne) {
    Clear({{13u, 1u}});
    Stage3DMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    engine::GameObject* list = view->GetItem("ScrollView_NormalCircleList");
    EXPECT_FALSE(Shown(list));
    Click(view, "Button");
    ASSERT_TRUE(Shown(list));
    Wait([] { return false; }, 0.2f);
    engine::GameObject* content = Find(list, "Content");
    auto cell = [&](const char* name) { return Find(content, name); };
    ASSERT_NE(cell("2"), nullptr);
    auto status = [&](const char* name) {
        engine::GameObject* chapter = Find(cell(name), "Chapter");
        auto* button = chapter->GetComponent<client::ThreeStatusNormalButton>();
        auto sprite = chapter->GetComponent<engine::Image>()->sprite();
        if (sprite && sprite == button->Sprite_Select) return "select";
        if (sprite && sprite == button->Sprite_UnLock) return "unlock";
        if (sprite && sprite == button->Sprite_Lock) return "lock";
        return "none";
    };
    EXPECT_STREQ(status("0"), "select");
    EXPECT_STREQ(status("1"), "unlock");
    EXPECT_STREQ(status("2"), "lock");
    EXPECT_EQ(Find(cell("1"), "Text")->GetComponent<engine::Text>()->text(), "Summer");
    // The locked chapter changes nothing; the open one hides the list and loads its scene.
    view->PageNodeCallback(cell("2"));
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(ChapterId(view), 1u);
    view->PageNodeCallback(cell("1"));
    EXPECT_FALSE(Shown(list));
    ASSERT_TRUE(Wait([&] { return ChapterId(view) == 2; }, 5));
    // The button hides the list again after showing it.
    Click(view, "Button");
    Click(view, "Button");
    EXPECT_FALSE(Shown(list));
}

TEST_F(Stage3DMapViewTest, ChestsPreviewWhenHeldAndAClaimableOneIsClaimedByItsChapterOrder) {
    Stage3DMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    engine::GameObject* preview = view->GetItem("ChestRewardsParent");
    view->onLongPressRewardEnterCallback(Chest(view, 3));
    EXPECT_TRUE(Shown(preview));
    EXPECT_EQ(TextOf(view, "countText"), "5/30");
    view->onLongPressRewardCanelCallback(Chest(view, 3));
    EXPECT_FALSE(Shown(preview));
    // Chest 2 (20 stars) can be claimed: no preview; the tap claims it.
    view->onLongPressRewardEnterCallback(Chest(view, 2));
    EXPECT_FALSE(Shown(preview));
    view->OnButtonChestIconCallBack(Chest(view, 1));
    view->OnButtonChestIconCallBack(Chest(view, 2));
    ASSERT_TRUE(WaitSent<pb::PBChapterRewardREQ>("PBChapterRewardREQ", 1));
    auto req = Sent<pb::PBChapterRewardREQ>("PBChapterRewardREQ").front();
    EXPECT_EQ(req->id, 1u);
    EXPECT_EQ(req->index, 2u);
    pb::PBChapterRecordModifyNOTIFY modified;
    modified.data = std::make_shared<pb::PBChapterRecordData>();
    modified.data->id = 1;
    modified.data->total_star = 20;
    modified.data->award_index = {1, 2};
    ASSERT_TRUE(Deliver(modified));
    pb::PBChapterRewardACK ack;
    ack.id = 1;
    ack.index = 2;
    ack.items.push_back(std::make_shared<pb::PBItemDis>());
    ack.items.back()->category = 6;
    ack.items.back()->id = 4;
    ack.items.back()->num = 200;
    ASSERT_TRUE(Deliver(ack));
    ASSERT_TRUE(IsOpen("uicommon_collectionconfirm"));
    EXPECT_TRUE(Shown(Find(Chest(view, 2), "AlreadyReceive")));
}

TEST_F(Stage3DMapViewTest, EnterOpensTheMapUnlessItNamesALockedStage) {
    // Stage 31 waits for the story stage 22: the tip, and no map.
    ModelManager::GetRequired<TollgateModel>()->Enter(std::any(31u));
    Wait([] { return false; }, 0.5f);
    EXPECT_FALSE(IsOpen(Stage3DMapView::VIEW_NAME));
    // A stage link "1,0" goes to the newest open stage and opens its entry.
    ModelManager::GetRequired<client::InnerLinkModel>()->TryJumpTo(std::make_shared<client::InnerLinkAtomItem>("1,0"));
    Stage3DMapView* view = Open<Stage3DMapView>(Stage3DMapView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return IsOpen("uistage_entry"); }, 3));
    EXPECT_EQ(std::any_cast<uint32_t>(ui()->FindView("uistage_entry")->externParam), 13u);
    EXPECT_EQ(ChapterId(view), 1u);
    ui()->Close("uistage_entry");
    ui()->Close(Stage3DMapView::VIEW_NAME);
    ASSERT_TRUE(Wait([&] { return !IsOpen(Stage3DMapView::VIEW_NAME); }, 3));
    // A chapter link shows that chapter at its first stage not cleared and opens nothing.
    view = OpenMap(std::any(std::make_shared<client::InnerLinkAtomItem>(client::InnerLinkType::BATTLE_SCEID, 1u)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ChapterId(view), 1u);
    EXPECT_NEAR(Turn(view), 50.0f, 0.01f);
    Wait([] { return false; }, 0.5f);
    EXPECT_FALSE(IsOpen("uistage_entry"));
}

// One test's whole run, set-up to tear-down, as the test program runs each of its tests in turn.
class Stage3DMapViewRun : public Stage3DMapViewTest {
public:
    void TestBody() override {}
    void Begin() { SetUp(); }
    void End() { TearDown(); }
    using Stage3DMapViewTest::Nodes;
    using Stage3DMapViewTest::OpenMap;
};

TEST(Stage3DMapViewRuns, AMapOpenWhenOneRunEndsLeavesNothingOfItsChaptersToTheNextRun) {
    {
        Stage3DMapViewRun first;
        first.Begin();
        ASSERT_NE(first.OpenMap(std::any(11u)), nullptr);
        first.End();  // the map closes with its run, whose tables go
    }
    Stage3DMapViewRun second;
    second.Begin();
    Stage3DMapView* view = second.OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetScenarioData(), nullptr);
    // The chapter is this run's row, and its scene is loaded again.
    EXPECT_EQ(view->GetScenarioData()->GetTemplate(), TemplateManager::GetInstance()->GetCHAPTERById(1));
    EXPECT_NE(Stage3DMapViewRun::Nodes(view)->Scene_level_Ground.get(), nullptr);
    second.End();
}

}  // namespace
}  // namespace socialtest
