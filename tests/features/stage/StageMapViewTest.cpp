// The 2D chapter map "uilevel_map" on its committed templates, with the server on 127.0.0.1: the
// map assets by chapter kind and their one-time load, the chapter and stage it opens on and the
// scroll to that stage, the info bar of Normal and Activity chapters, the star chests (preview,
// claim through the real codec, the reply's items) and the page dots' jumps.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/SceneDump.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "features/activity/ActivityInnerLinkButtonStatus.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/social/SocialFixture.h"
#include "features/stage/Stage3DMap_UIRoot.h"
#include "features/stage/StageMapMove.h"
#include "features/stage/StageMapView.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/StageMap_UIRoot.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/widgets/GameActor.h"

namespace socialtest {
namespace {

using client::StageMap_UIRoot;
using client::StageMapView;

std::string StageMapViewFile(const std::string& relative) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "data" / "Assets" / relative);
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

// Normal chapters 1 to 3 are open (1 cleared, 2 begun), chapter 4 is not; Activity chapter 90
// has one stage. Chapter 1's chests need 10, 20 and 30 stars; the server counts 20 and chest 1
// was claimed.
class StageMapViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(StageMapView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StageMapView>(); });
        AddDialog(51, StageMapView::VIEW_NAME);
        AddDialog(52, "uicommon_collectionconfirm");
        AddDialog(53, "uistage_entry");
        const std::string map1 = StageMapViewFile("ui/prefabs/UI_ChapterMap_Common_1.json");
        const std::string map2 = StageMapViewFile("ui/prefabs/UI_ChapterMap_Common_2.json");
        ASSERT_FALSE(map1.empty());
        mViews->Asset(11692, "template", "ui/prefabs/UI_ChapterMap_Common_1.json", map1,
                      "assets/allresources/ui/prefabs/ui_chaptermap_common_1.prefab");
        mViews->Asset(11693, "template", "ui/prefabs/UI_ChapterMap_Common_2.json", map2,
                      "assets/allresources/ui/prefabs/ui_chaptermap_common_2.prefab");
        // Chapters 3 and the Activity one reuse the first layout under their own names.
        mViews->Asset(11694, "template", "ui/prefabs/UI_ChapterMap_Common_3.json", map1,
                      "assets/allresources/ui/prefabs/ui_chaptermap_common_3.prefab");
        mViews->Asset(11695, "template", "ui/prefabs/UI_ChapterMap_Activity_1.json", map1,
                      "assets/allresources/ui/prefabs/ui_chaptermap_activity_1.prefab");
        mViews->Template(static_cast<int>(StageMapView::kStageEffectAssetId), "StageEffectProto");
    }
    void AddRows() override {
        // CHAPTER: 2 id, 3 order, 4 type, 5 title, 7 stages, 16 chests, 17 their stars.
        auto& chapters = mTables->Table("chapter.bytes");
        chapters.AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {5, 1301u}, {7, UInt32s{11, 12, 13}}, {16, UInt32s{1, 2, 3}}, {17, UInt32s{10, 20, 30}}});
        chapters.AddRow({{2, 2u}, {3, 2u}, {4, 1u}, {5, 1302u}, {7, UInt32s{21, 22}}, {16, UInt32s{1}}, {17, UInt32s{5}}});
        chapters.AddRow({{2, 3u}, {3, 3u}, {4, 1u}, {5, 1303u}, {7, UInt32s{31, 32}}});
        chapters.AddRow({{2, 4u}, {3, 4u}, {4, 1u}, {5, 1304u}, {7, UInt32s{41}}});
        chapters.AddRow({{2, 90u}, {3, 1u}, {4, 2u}, {7, UInt32s{91}}});
        chapters.AddRow({{2, 95u}, {3, 1u}, {4, 3u}, {7, UInt32s{96}}});
        // BATTLE: 2 id, 3 order, 4 predecessor, 5 name, 7 type (1 story).
        auto& stages = mTables->Table("battle.bytes");
        for (auto [id, order, pre, type] : {std::tuple{11u, 1u, 0u, 0u}, {12u, 2u, 11u, 0u}, {13u, 3u, 12u, 1u}, {21u, 1u, 13u, 0u},
                                            {22u, 2u, 21u, 0u}, {31u, 1u, 21u, 0u}, {32u, 2u, 31u, 0u}, {41u, 1u, 32u, 0u}, {91u, 1u, 0u, 0u}, {96u, 1u, 0u, 0u}})
            stages.AddRow({{2, id}, {3, order}, {4, pre}, {5, 1310u + id}, {7, type}});
        // CHEST: 2 id, 4-6 rewards.
        mTables->Table("chest.bytes").AddRow({{2, 1u}, {4, UInt32s{6, 6}}, {5, UInt32s{4, 5}}, {6, UInt32s{100, 5}}});
        mTables->Table("chest.bytes").AddRow({{2, 2u}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{200}}});
        mTables->Table("chest.bytes").AddRow({{2, 3u}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{300}}});
        mTables->Text(1301, "Spring").Text(1302, "Summer").Text(1303, "Autumn").Text(1321, "Opening").Text(1322, "Rush");
        mTables->Text(179, "Claim").Text(273, "Claimed").Text(309, "More soon");
    }
    void SetUp() override {
        SocialTest::SetUp();
        pb::PBTollgateRecordACK records;
        for (auto [stage, star] : {std::tuple{11u, 3u}, {12u, 3u}, {13u, 3u}, {21u, 2u}}) {
            records.tollgates.push_back(std::make_shared<pb::PBTollgateRecordData>());
            records.tollgates.back()->id = stage;
            records.tollgates.back()->star = star;
            records.tollgates.back()->times = 1;
        }
        ASSERT_TRUE(Deliver(records));
        pb::PBChapterRecordACK chapters;
        chapters.list.push_back(std::make_shared<pb::PBChapterRecordData>());
        chapters.list.back()->id = 1;
        chapters.list.back()->total_star = 20;
        chapters.list.back()->award_index = {1};
        ASSERT_TRUE(Deliver(chapters));
    }
    void TearDown() override {
        engine::AssetStore::SetLoadFrames(0);
        UIPaths::SetDialogFactory(StageMapView::VIEW_NAME, nullptr);
        TimerManager::GetInstance()->Destory();
        FeatureHooks::Install();  // the page-status recorder
        SocialTest::TearDown();
    }
    // The two-state picture each page dot was given.
    std::map<engine::GameObject*, bool> mPageStatus;
    StageMapView* OpenMap(std::any param) {
        ui()->Show(StageMapView::VIEW_NAME, std::move(param));
        StageMapView* view = Open<StageMapView>(StageMapView::VIEW_NAME);
        Wait([] { return false; }, 0.5f);
        return view;
    }
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
    static std::string Label(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The map in the middle page holder and its scroll.
    static engine::GameObject* MiddleMap(StageMapView* view, uint32_t sceId) {
        return Find(view->gameObject(), "MapRoot_" + std::to_string(sceId));
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    static engine::GameObject* Chest(StageMapView* view, int k) { return view->GetItem("ChestIcon_" + std::to_string(k)); }
};

TEST_F(StageMapViewTest, MapAssetsAreNamedByChapterKindAndOrder) {
    struct Case {
        uint32_t type, order;
        const char* name;
    };
    for (const Case& c : {Case{1, 3, "assets/allresources/ui/prefabs/UI_ChapterMap_Common_3.prefab"},
                          Case{2, 1, "assets/allresources/ui/prefabs/UI_ChapterMap_Activity_1.prefab"},
                          Case{3, 12, "assets/allresources/ui/prefabs/UI_ChapterMap_Character_12.prefab"}, Case{4, 1, ""}, Case{0, 1, ""}})
        EXPECT_EQ(StageMap_UIRoot::GetStageMapAssetName(c.type, c.order), c.name) << c.type << ":" << c.order;
}

TEST_F(StageMapViewTest, OpeningWithoutAStageShowsTheNewestOpenChapterAtItsFirstUnclearedStage) {
    StageMapView* view = OpenMap(std::any());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetStageMap_UIRoot()->GetStageMapMove()->GetNowMiddleIndex(), 2);
    engine::GameObject* map = MiddleMap(view, 3);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Shown(map));
    // Stage 31 (node 1) sits 200 above the bottom of a 2000 map in a 1460 window: centring it
    // would lift the map's bottom above the window's, so the map stops at (2000 - 1460) / 2.
    engine::GameObject* scroll = Find(map, "Map");
    EXPECT_FLOAT_EQ(scroll->transform()->localPosition().y, 270.0f);
    // Node 1 open, node 2 locked (31 not cleared), node 3 has no stage.
    EXPECT_TRUE(Shown(Find(map, "LevelNode1")));
    EXPECT_FALSE(Shown(Find(map, "LevelNode2")));
    EXPECT_FALSE(Shown(Find(map, "LevelNode3")));
    ASSERT_NE(view->GetEffectObj(), nullptr);
    EXPECT_EQ(view->GetEffectObj()->transform()->parent()->gameObject(), Find(map, "LevelNode1"));
    // Normal chapters show the dots (four chapters, open or not) and the chests.
    EXPECT_TRUE(Shown(view->GetItem("PagesNode")));
    EXPECT_TRUE(Shown(view->GetItem("ChestNode")));
}

TEST_F(StageMapViewTest, AClearedStageIsCentredAndMarkedAndItsNodesShowStarsAndKinds) {
    StageMapView* view = OpenMap(std::any(12u));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetStageMap_UIRoot()->GetStageMapMove()->GetNowMiddleIndex(), 0);
    engine::GameObject* map = MiddleMap(view, 1);
    ASSERT_NE(map, nullptr);
    // Node 2 lies at the map's middle: centring it puts the map at 0.
    EXPECT_FLOAT_EQ(Find(map, "Map")->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(view->GetEffectObj()->transform()->parent()->gameObject(), Find(map, "LevelNode2"));
    EXPECT_TRUE(Shown(view->GetEffectObj()));
    EXPECT_EQ(view->GetInputStageId(), 0u);
    engine::GameObject* battle = Find(map, "LevelNode1");
    EXPECT_EQ(Label(Find(battle, "LevelText")), "Opening");
    EXPECT_TRUE(Shown(Find(battle, "BattleNode")));
    EXPECT_FALSE(Shown(Find(battle, "StoryNode")));
    for (const char* star : {"Left", "Middle", "Right"}) EXPECT_TRUE(Shown(Find(battle, star))) << star;
    engine::GameObject* story = Find(map, "LevelNode3");
    EXPECT_TRUE(Shown(Find(story, "StoryNode")));
    EXPECT_FALSE(Shown(Find(story, "BattleNode")));
    // The chests: 1 claimed, 2 claimable at 20, 3 locked showing its 30; the bar's total 9.
    EXPECT_TRUE(Shown(Find(Chest(view, 1), "AlreadyReceive")));
    EXPECT_FALSE(Shown(Find(Chest(view, 1), "CanReceive")));
    EXPECT_TRUE(Shown(Find(Chest(view, 2), "CanReceive")));
    EXPECT_FALSE(Shown(Find(Chest(view, 2), "CanNotReceive")));
    EXPECT_TRUE(Shown(Find(Chest(view, 3), "CanNotReceive")));
    EXPECT_EQ(Label(Find(Find(Chest(view, 3), "CanNotReceive"), "ValueText")), "30");
    EXPECT_EQ(Label(Find(Chest(view, 0), "ValueText")), "9");
}

TEST_F(StageMapViewTest, AnActivityStageShowsItsChapterWithoutDotsOrChests) {
    StageMapView* view = OpenMap(std::any(91u));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTollgateType(), client::TollgateType::Activity);
    EXPECT_NE(MiddleMap(view, 90), nullptr);
    EXPECT_FALSE(Shown(view->GetItem("PagesNode")));
    EXPECT_FALSE(Shown(view->GetItem("ChestNode")));
    // A link of another kind changes nothing.
    auto other = std::make_shared<client::InnerLinkAtomItem>(client::InnerLinkType::BATTLE_MAIN, 0u);
    other->LinkType = 99;
    view->Init(std::any(other));
    EXPECT_EQ(view->GetTollgateType(), client::TollgateType::Activity);
}

TEST_F(StageMapViewTest, AMapIsLoadedOnceWhetherItArrivesAtOnceOrFramesLater) {
    StageMapView* view = OpenMap(std::any());
    ASSERT_NE(view, nullptr);
    StageMap_UIRoot* root = view->GetStageMap_UIRoot();
    for (int frames : {0, 3}) {
        SCOPED_TRACE(frames);
        engine::AssetStore::SetLoadFrames(frames);
        const uint32_t sceId = frames == 0 ? 1u : 2u;
        engine::GameObject* holder = root->GetStageMap_UI_GameObjects()->UILevel_Stage2.get();
        int answers = 0;
        StageMap_UIRoot::InstantiateStageMapFinishCallback count([&answers](engine::GameObject*, uint32_t) { ++answers; });
        // Without a callback nothing loads; the two requests with one make one load and one answer.
        EXPECT_EQ(root->GetStageMapObjs(sceId, holder, StageMap_UIRoot::InstantiateStageMapFinishCallback()), nullptr);
        root->GetStageMapObjs(sceId, holder, count);
        root->GetStageMapObjs(sceId, holder, count);
        ASSERT_TRUE(Wait([&] { return root->GetStageMapObjs(sceId, holder, StageMap_UIRoot::InstantiateStageMapFinishCallback()); }, 5));
        Wait([] { return false; }, 0.5f);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(Count(engine::SceneDump::Text(), "+ MapRoot_" + std::to_string(sceId) + " ["), 1);
        // Cached: a later request answers from the cache and loads nothing.
        EXPECT_NE(root->GetStageMapObjs(sceId, holder, count), nullptr);
        Wait([] { return false; }, 0.3f);
        EXPECT_EQ(answers, 1);
    }
    // A chapter without a map asset, or unknown, loads nothing.
    EXPECT_EQ(root->GetStageMapObjs(4, nullptr, StageMap_UIRoot::InstantiateStageMapFinishCallback([](engine::GameObject*, uint32_t) {})), nullptr);
    EXPECT_EQ(root->GetStageMapObjs(777, nullptr, StageMap_UIRoot::InstantiateStageMapFinishCallback([](engine::GameObject*, uint32_t) {})), nullptr);
    Wait([] { return false; }, 0.3f);
    EXPECT_EQ(Count(engine::SceneDump::Text(), "+ MapRoot_4 ["), 0);
}

TEST_F(StageMapViewTest, ChestsPreviewWhenHeldAndAClaimableOneIsClaimedThroughTheServer) {
    StageMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    engine::GameObject* preview = view->GetItem("ChestRewardsParent");
    // Held: the claimed chest previews its two rewards and says so; the locked one its stars.
    view->onLongPressRewardEnterCallback(Chest(view, 1));
    EXPECT_TRUE(Shown(preview));
    EXPECT_EQ(Label(view->GetItem("countText")), "Claimed");
    view->onLongPressRewardCanelCallback(Chest(view, 1));
    EXPECT_FALSE(Shown(preview));
    view->onLongPressRewardEnterCallback(Chest(view, 3));
    EXPECT_EQ(Label(view->GetItem("countText")), "9/30");
    view->onLongPressRewardCanelCallback(Chest(view, 3));
    // A claimable chest shows no preview.
    view->onLongPressRewardEnterCallback(Chest(view, 2));
    EXPECT_FALSE(Shown(preview));
    // Tapped: locked and claimed chests send nothing, the claimable one its chapter order and number.
    view->OnButtonChestIconCallBack(Chest(view, 3));
    view->OnButtonChestIconCallBack(Chest(view, 1));
    view->OnButtonChestIconCallBack(Chest(view, 2));
    ASSERT_TRUE(WaitSent<pb::PBChapterRewardREQ>("PBChapterRewardREQ", 1));
    auto req = Sent<pb::PBChapterRewardREQ>("PBChapterRewardREQ").front();
    EXPECT_EQ(req->id, 1u);
    EXPECT_EQ(req->index, 2u);
    // The reply's items open the collection view; the chests redraw from the record then.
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
    auto bag = std::any_cast<std::shared_ptr<client::Bundle>>(ui()->FindView("uicommon_collectionconfirm")->externParam);
    auto items = bag->GetValue<std::vector<std::shared_ptr<pb::PBItemDis>>>("list_pbitemdis");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->num, 200u);
    EXPECT_TRUE(Shown(Find(Chest(view, 2), "AlreadyReceive")));
}

TEST_F(StageMapViewTest, APageDotHeldOrPressedLongEnoughJumpsToAnOpenChapter) {
    StageMapView::sPageStatusHook.Install([this](engine::GameObject* node, bool open) { mPageStatus[node] = open; });
    StageMapView* view = OpenMap(std::any());
    ASSERT_NE(view, nullptr);
    client::StageMapMove* move = view->GetStageMap_UIRoot()->GetStageMapMove();
    engine::GameObject* content = Find(view->GetItem("Page"), "Content");
    ASSERT_NE(content, nullptr);
    auto dot = [&](const char* name) { return Find(content, name); };
    ASSERT_NE(dot("0"), nullptr);
    // The dots show which chapters are open, through their two-state pictures.
    auto statusOf = [&](const char* name) -> std::optional<bool> {
        auto* status = dot(name)->GetComponentInChildren<client::ActivityInnerLinkButtonStatus>(true);
        auto it = status ? mPageStatus.find(status->gameObject()) : mPageStatus.end();
        return it == mPageStatus.end() ? std::nullopt : std::optional<bool>(it->second);
    };
    EXPECT_EQ(statusOf("0"), true);
    EXPECT_EQ(statusOf("3"), false);
    engine::PointerEventData data;
    // Entered and left before 0.3 s: no jump.
    client::EventTriggerListener* first = client::EventTriggerListener::GetEventTrigger(dot("0"));
    first->OnPointerEnter(data);
    EXPECT_EQ(Label(Find(dot("0"), "PageText")), "Spring");
    EXPECT_TRUE(Shown(Find(dot("0"), "PointerNode")));
    Wait([] { return false; }, 0.15f);
    first->OnPointerExit(data);
    EXPECT_FALSE(Shown(Find(dot("0"), "PointerNode")));
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(move->GetNowMiddleIndex(), 2);
    // Held for 0.3 s: the jump to chapter 1.
    first->OnPointerEnter(data);
    ASSERT_TRUE(Wait([&] { return move->GetNowMiddleIndex() == 0; }, 3));
    first->OnPointerExit(data);
    // Pressed on dot 1: the jump after 0.2 s; the closed chapter 4 never jumps.
    client::EventTriggerListener::GetEventTrigger(dot("1"))->OnPointerDown(data);
    ASSERT_TRUE(Wait([&] { return move->GetNowMiddleIndex() == 1; }, 3));
    client::EventTriggerListener::GetEventTrigger(dot("1"))->OnPointerExit(data);
    Wait([] { return false; }, 1.0f);
    client::EventTriggerListener::GetEventTrigger(dot("3"))->OnPointerDown(data);
    Wait([] { return false; }, 1.5f);
    EXPECT_EQ(move->GetNowMiddleIndex(), 1);
}

TEST_F(StageMapViewTest, ArrowsTurnThePageAStageTapOpensItsEntryAndBackCloses) {
    StageMapView* view = OpenMap(std::any(11u));
    ASSERT_NE(view, nullptr);
    client::StageMapMove* move = view->GetStageMap_UIRoot()->GetStageMapMove();
    // The second page holder is the first's copy, drawn before it in the same parent.
    engine::GameObject* first = view->GetItem("UILevel_Stage1");
    engine::GameObject* second = view->GetStageMap_UIRoot()->GetStageMap_UI_GameObjects()->UILevel_Stage2.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "UILevel_Stage2");
    EXPECT_EQ(second->transform()->parent(), first->transform()->parent());
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 0);
    // The left arrow on the first chapter does nothing; the right one turns to chapter 2.
    Click(view, "LeftArrow");
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(move->GetNowMiddleIndex(), 0);
    Click(view, "RightArrow");
    ASSERT_TRUE(Wait([&] { return move->GetNowMiddleIndex() == 1; }, 3));
    ASSERT_TRUE(Wait([&] { return MiddleMap(view, 2) != nullptr; }, 3));
    // The page that slid out hides chapter 1's map; chapter 2's is the only map shown.
    ASSERT_TRUE(Wait([&] { return !Shown(MiddleMap(view, 1)) && Shown(MiddleMap(view, 2)); }, 3));
    EXPECT_NE(MiddleMap(view, 1)->transform()->parent(), MiddleMap(view, 2)->transform()->parent());
    // A tap on stage 21's icon opens its entry.
    engine::GameObject* icon = Find(Find(MiddleMap(view, 2), "LevelNode1"), "LevelIcon");
    ASSERT_NE(icon, nullptr);
    auto* click = icon->GetComponent<client::EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    Wait([] { return false; }, 0.5f);
    engine::PointerEventData data;
    click->OnPointerClick(data);
    EXPECT_TRUE(IsOpen("uistage_entry"));
    Click(view, "ButtonBack");
    EXPECT_TRUE(Wait([&] { return !IsOpen(StageMapView::VIEW_NAME); }, 3));
}

TEST_F(StageMapViewTest, TheThreeDimensionalMapsInfoBarDrawsTheChestsAndHidesForOtherChapterKinds) {
    // A bare layout: the chapter list button and the info bar with its chests.
    auto child = [](engine::GameObject* parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    };
    engine::GameObject* root = engine::GameObject::Create("UILevel_3DMap");
    engine::GameObject* button = child(root, "Button");
    engine::GameObject* info = child(root, "UI_InfoNode");
    engine::GameObject* chests = child(info, "ChestNode");
    child(child(chests, "ChestIcon_0"), "ValueText")->AddComponent<engine::Text>();
    for (const char* name : {"ChestIcon_1", "ChestIcon_2", "ChestIcon_3"}) {
        engine::GameObject* chest = child(chests, name);
        child(chest, "CanReceive");
        child(chest, "AlreadyReceive");
        child(child(chest, "CanNotReceive"), "ValueText")->AddComponent<engine::Text>();
    }
    client::Stage3DMap_UIRoot layout(root);
    auto* tree = client::ModelManager::GetRequired<client::TollgateModel>()->GetTollgateDataRoot();
    layout.SetScenarioData(tree->GetSingleScenarioData(1));
    layout.SetScenarioData(nullptr);  // ignored
    layout.RefeshShowUI();
    EXPECT_TRUE(Shown(button));
    EXPECT_TRUE(Shown(info));
    EXPECT_TRUE(Shown(Find(Find(chests, "ChestIcon_1"), "AlreadyReceive")));
    EXPECT_TRUE(Shown(Find(Find(chests, "ChestIcon_2"), "CanReceive")));
    engine::GameObject* third = Find(chests, "ChestIcon_3");
    EXPECT_TRUE(Shown(Find(third, "CanNotReceive")));
    EXPECT_EQ(Label(Find(Find(third, "CanNotReceive"), "ValueText")), "30");
    EXPECT_EQ(Label(Find(Find(chests, "ChestIcon_0"), "ValueText")), "9");
    layout.SetTollgateType(client::TollgateType::Player);
    layout.SetScenarioData(tree->GetSingleScenarioData(95));
    layout.RefeshShowUI();
    EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(Shown(info));
}

}  // namespace
}  // namespace socialtest
