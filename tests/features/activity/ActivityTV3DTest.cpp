// The room's TV with its remote: the promotions shown (valid ones, highest id first), the scroll
// to the next one, the zoom and the remote's buttons, drag paging with its spring back, the click
// locks, and the selection's refusals.
#include <gtest/gtest.h>

#include "config/tables/rows/ActivityTables.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/StageTables.h"
#include "engine/PointerDriver.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/input/EventData.h"
#include "features/activity/ActivityTV3D.h"
#include "features/activity/TVComp.h"
#include "features/activity/TVControllerView.h"
#include "features/charactermodel/Live2DRender.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "features/story/StoryImageEffects.h"
#include "features/social/SocialFixture.h"
#include "support/RowFields.h"
#include "ui/framework/UIPaths.h"

namespace socialtest {
namespace {

// Shared by the BATTLE row and promotion 2, so that the refusal can look up the stage's name.
constexpr uint32_t kTvStage = 20101;

class ActivityTV3DTest : public SocialTest {
protected:
    void TearDown() override {
        // The factory is registered through a static call and would outlive the fixture, so it is
        // taken out again here.
        client::UIPaths::SetDialogFactory(TVControllerView::VIEW_NAME, nullptr);
        SocialTest::TearDown();
    }
    void AddViews() override {
        client::UIPaths::SetDialogFactory(TVControllerView::VIEW_NAME, [](engine::GameObject* go) -> client::UIDialog* {
            return go->AddComponent<TVControllerView>();
        });
        AddDialog(8160, TVControllerView::VIEW_NAME);
        // One small picture for each pic_id used by the promotions; the tests recognise the
        // picture on show by these ids.
        for (int id : {9001, 9002, 9003})
            mViews->Asset(id, "texture", "ui/tv_" + std::to_string(id) + ".json", R"({"width": 4, "height": 4})");
    }
    void AddRows() override {
        using tvrtemplate::PROMOTION;
        // Looks columns up by field name, so the rows do not depend on the column numbers.
        auto f = [](const char* name) { return testsupport::FieldNumber<PROMOTION>(name); };
        // Goes through the virtual Promotions(), so a derived fixture changes the promotions and
        // keeps all the other rows.
        for (const Promo& p : Promotions())
            mTables->Table("promotion.bytes")
                .AddRow({{f("type"), 1u}, {f("id"), p.id}, {f("pic_id"), p.pic}, {f("req_level"), p.level},
                         {f("battle_id"), p.battle}, {f("act_link"), std::string("4")}, {f("timer_ID"), p.timer}});
        // TIMER 77 ended long ago: its promotion is never shown.
        mTables->Table("timer.bytes").AddRow({{2, 77u}, {4, UInt32s{2001, 1, 1, 0, 0, 0}}, {5, UInt32s{2001, 1, 2, 0, 0, 0}}});
        mTables->Table("activity.bytes").AddRow({{testsupport::FieldNumber<tvrtemplate::ACTIVITY>("id"), 1u}});
        using tvrtemplate::BATTLE;
        mTables->Table("battle.bytes").AddRow({{testsupport::FieldNumber<BATTLE>("id"), kTvStage},
                                               {testsupport::FieldNumber<BATTLE>("txt_language_list"), 9101u}});
        // The refusal texts are templates: 510 takes the story's name for {0} and the stage's for
        // {1}, which gives "Clear Main story Stage A".
        mTables->Text(509, "Reach level {0}").Text(510, "Clear {0} {1}").Text(557, "Main story").Text(9101, "Stage A");
    }
    struct Promo {
        uint32_t id, pic, level, battle, timer;
    };
    // The ids are deliberately out of order, so that showing 3, 2, 1 proves a sort. 3 asks for
    // level 5, 2 for a cleared stage, and 4 hangs on the ended timer 77.
    virtual std::vector<Promo> Promotions() { return {{1, 9001, 1, 0, 0}, {3, 9003, 5, 0, 0}, {2, 9002, 1, kTvStage, 0}, {4, 9001, 1, 0, 77}}; }

    // The TV on a child of the activity entry, the room camera with its zoom clip.
    ActivityTV3D* MakeTv() {
        // The object names and their nesting must match the path given to InitCam below, and the
        // clip's name must match its second argument.
        engine::GameObject* root = engine::GameObject::Create("SceneRoot");
        engine::GameObject* camer = engine::GameObject::Create("camer");
        camer->transform()->SetParent(root->transform());
        engine::GameObject* cam = engine::GameObject::Create("center_Camera");
        cam->transform()->SetParent(camer->transform());
        mCamera = cam->AddComponent<engine::Animation>();
        mCamera->AddClip(engine::AnimationClip::Create("MainWindowTv", 1.0f), "MainWindowTv");
        engine::GameObject* entry = engine::GameObject::Create("button_activity");
        engine::GameObject* screen = engine::GameObject::Create("TV");
        screen->transform()->SetParent(entry->transform());
        screen->AddComponent<Story::UIImageScrollSwitch>();
        auto* tv = screen->AddComponent<ActivityTV3D>();
        tv->InitCam("SceneRoot/camer/center_Camera", "MainWindowTv");
        // Records each zoom notice in order, true for in and false for out, so that a repeated
        // notice shows up as an extra entry.
        tv->OnCameraZoomIn = DelegateUtils::BoolDelegate([this](bool in) { mZooms.push_back(in); });
        // The tests start from a TV at rest. The wait's result is not checked, so a scroll that
        // hangs shows up in the test's own expectations.
        Wait([tv] { return !tv->IsScrolling(); }, 3);
        return tv;
    }
    static std::vector<uint32_t> Ids(ActivityTV3D* tv) {
        std::vector<uint32_t> ids;
        for (const auto& row : tv->ShowList()) ids.push_back(row->id);
        return ids;
    }
    // Plays a whole gesture with no waiting in between: press at x 500, a move to half of dx, a
    // move to the full dx, release. A negative dx drags to the left.
    static void Drag(ActivityTV3D* tv, float dx) {
        engine::PointerEventData data;
        data.pressPosition = {500, 500};
        data.position = {500, 500};
        tv->OnBeginDrag(data);
        data.position = {500 + dx / 2, 500};
        tv->OnDrag(data);
        data.position = {500 + dx, 500};
        tv->OnDrag(data);
        tv->OnEndDrag(data);
    }
    // Gives "" when the box is closed, has no view yet or carries another type of parameter: the
    // pointer form of any_cast returns null on a mismatch instead of throwing. This lets a test
    // poll until the text is there.
    std::string BoxText() {
        if (!IsOpen(MsgBoxOkView::VIEW_NAME) || !View(MsgBoxOkView::VIEW_NAME)) return "";
        const auto* data = std::any_cast<MsgBoxOkView::ParamData>(&View(MsgBoxOkView::VIEW_NAME)->externParam);
        return data ? data->mMsg : "";
    }
    // Ends with the remote open and the click lock over. A failed ASSERT leaves only this helper,
    // so the calling test runs on.
    void ZoomIn(ActivityTV3D* tv) {
        tv->OnClickMe();
        ASSERT_TRUE(Wait([] { return TVControllerView::instant() != nullptr; }, 3));
        // The condition is never true, so this is a plain delay. It must outlast the 1.2 s after a
        // zoom in which clicks are ignored.
        Wait([] { return false; }, 1.3f);
    }

    engine::Animation* mCamera = nullptr;
    std::vector<bool> mZooms;
};

TEST_F(ActivityTV3DTest, ValidPromotionsShowHighestIdFirstAndAdvanceWithAScroll) {
    ActivityTV3D* tv = MakeTv();
    EXPECT_EQ(Ids(tv), (std::vector<uint32_t>{3, 2, 1})) << "the ended timer's promotion is left out";
    EXPECT_EQ(tv->CurrentShowIndex(), 0);
    EXPECT_EQ(tv->imageAssetId1, 9003u) << "the first picture comes without a scroll";
    // Both slots hold the same picture at first. During a change, the first slot holds the picture
    // being left and the second the one coming in, as the checks after PlayNext show.
    EXPECT_EQ(tv->imageAssetId2, 9003u);
    tv->PlayNext();
    EXPECT_TRUE(tv->IsScrolling());
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    EXPECT_EQ(tv->CurrentShowIndex(), 1);
    EXPECT_EQ(tv->imageAssetId1, 9003u);
    EXPECT_EQ(tv->imageAssetId2, 9002u);
    tv->PlayPrev();
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    // The first PlayPrev went from index 1 back to 0; this one steps below 0 and must land on the
    // last of the three, index 2.
    tv->PlayPrev();
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    EXPECT_EQ(tv->CurrentShowIndex(), 2) << "wraps from the first to the last";
    // No call is made here: the TV's own timing moves it on, and going forward from index 2 wraps
    // to 0.
    ASSERT_TRUE(Wait([tv] { return tv->CurrentShowIndex() == 0; }, 7)) << "advances by itself after its stay";
}

TEST_F(ActivityTV3DTest, AClickZoomsInOpensTheRemoteAndItsButtonsPageSelectAndExitOnce) {
    ActivityTV3D* tv = MakeTv();
    tv->OnClickMe();
    EXPECT_TRUE(tv->IsCameraZoomedIn());
    EXPECT_EQ(mZooms, std::vector<bool>{true});
    EXPECT_TRUE(mCamera->IsPlaying("MainWindowTv"));
    EXPECT_EQ(mCamera->GetState("MainWindowTv")->speed, 1.0f);
    // While zoomed in, a click selects the promotion on show, which for promotion 3 would bring up
    // the level message. An empty box text therefore shows that the click was swallowed.
    tv->OnClickMe();
    EXPECT_EQ(BoxText(), "") << "a click within 1.2 s of the zoom does nothing";
    auto* remote = Open<TVControllerView>(TVControllerView::VIEW_NAME);
    ASSERT_NE(remote, nullptr);
    // Lets the click lock run out before the remote's buttons are used.
    Wait([] { return false; }, 1.3f);

    Click(remote, "Button_Right");
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    EXPECT_EQ(tv->CurrentShowIndex(), 1);
    Click(remote, "Button_Left");
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    EXPECT_EQ(tv->CurrentShowIndex(), 0);
    // Selects the promotion on show. The two paging steps above cancel out, so this is index 0,
    // promotion 3.
    Click(remote, "Button_Yes");
    ASSERT_TRUE(Wait([&] { return BoxText() != ""; }, 3));
    EXPECT_EQ(BoxText(), "Reach level 5") << "promotion 3 needs level 5; the role is level 2";
    ui()->Close(MsgBoxOkView::VIEW_NAME);

    Click(remote, "Button_Home");
    // A second way out, pressed while the first exit is still running. It must not add another
    // false to mZooms.
    Click(remote, "BG_Up");
    EXPECT_EQ(mZooms, (std::vector<bool>{true, false})) << "zoomed out once";
    // Zooming out plays the same clip backwards, so no second clip is needed.
    EXPECT_EQ(mCamera->GetState("MainWindowTv")->speed, -1.0f);
    EXPECT_TRUE(remote->IsExiting());
    // The remote closes some time after the exit begins, and instant() must be null once it has
    // gone.
    ASSERT_TRUE(Wait([&] { return !IsOpen(TVControllerView::VIEW_NAME); }, 3));
    EXPECT_EQ(TVControllerView::instant(), nullptr);
}

TEST_F(ActivityTV3DTest, SelectionRefusesAnUnclearedStageWithItsName) {
    ActivityTV3D* tv = MakeTv();
    ZoomIn(tv);
    // Moves to index 1, promotion 2. Its level 1 is met by the level 2 role, so the uncleared
    // stage is what refuses it.
    tv->PlayNext();
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    tv->OnClickMe();  // zoomed in: selects promotion 2
    ASSERT_TRUE(Wait([&] { return BoxText() != ""; }, 3));
    EXPECT_EQ(BoxText(), "Clear Main story Stage A");
}

TEST_F(ActivityTV3DTest, AShortDragSpringsBackAndALongerOnePages) {
    ActivityTV3D* tv = MakeTv();
    // Far beyond the paging distance, so only the missing zoom can keep the index at 0.
    Drag(tv, -200);
    EXPECT_EQ(tv->CurrentShowIndex(), 0) << "no drags before the zoom";
    ZoomIn(tv);
    // 50 units stay under the limit of 60: the index holds and the picture eases back to where it
    // was.
    Drag(tv, -50);
    EXPECT_TRUE(tv->IsLerpingPosition());
    EXPECT_EQ(tv->CurrentShowIndex(), 0);
    tv->OnClickMe();
    EXPECT_EQ(BoxText(), "") << "no click during the easing";
    ASSERT_TRUE(Wait([tv] { return !tv->IsLerpingPosition(); }, 3));
    EXPECT_EQ(tv->Progress(), 0.0f) << "sprung back to the current picture";

    Drag(tv, -80);
    // The index changes on release, before the easing has finished; Progress then catches up and
    // settles at 1, the new index.
    EXPECT_EQ(tv->CurrentShowIndex(), 1) << "past 60 units: the next page";
    // Wait for rest before the next drag, so that it starts from a settled picture.
    ASSERT_TRUE(Wait([tv] { return !tv->IsLerpingPosition(); }, 3));
    EXPECT_EQ(tv->Progress(), 1.0f);
    Drag(tv, 80);
    EXPECT_EQ(tv->CurrentShowIndex(), 0) << "to the right: the previous page";
}

class ActivityTV3DNoneTest : public ActivityTV3DTest {
protected:
    // Just the promotion on the ended timer: the table is not empty, but the show list is.
    std::vector<Promo> Promotions() override { return {{4, 9001, 1, 0, 77}}; }
};

TEST_F(ActivityTV3DNoneTest, WithoutAValidPromotionNothingShowsButClicksStillZoom) {
    ActivityTV3D* tv = MakeTv();
    EXPECT_TRUE(tv->ShowList().empty());
    // -1 stands for no current picture. Paging, clicking and dragging must all leave it so,
    // without indexing the empty list.
    EXPECT_EQ(tv->CurrentShowIndex(), -1);
    tv->PlayNext();
    EXPECT_FALSE(tv->IsScrolling());
    // Also shows that the remote opens without any promotion, since the helper waits for it.
    ZoomIn(tv);
    EXPECT_TRUE(tv->IsCameraZoomedIn());
    tv->OnClickMe();
    Drag(tv, -200);
    // Gives a message box time to open, so that the empty text below means none came and not
    // merely none yet.
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(tv->CurrentShowIndex(), -1);
}

class ActivityTV3DOneTest : public ActivityTV3DTest {
protected:
    // Level 1 and no stage or timer, so this promotion is always valid; next and previous both
    // lead back to it.
    std::vector<Promo> Promotions() override { return {{1, 9001, 1, 0, 0}}; }
};

TEST_F(ActivityTV3DOneTest, ASinglePromotionScrollsToItself) {
    ActivityTV3D* tv = MakeTv();
    tv->PlayNext();
    ASSERT_TRUE(Wait([tv] { return !tv->IsScrolling(); }, 3));
    EXPECT_EQ(tv->CurrentShowIndex(), 0);
    // A list of one still runs a full scroll, with index 0 as both its start and its end and the
    // same picture in both slots.
    EXPECT_EQ(tv->lastShowIndex, 0) << "from itself";
    EXPECT_EQ(tv->imageAssetId1, 9001u);
    EXPECT_EQ(tv->imageAssetId2, 9001u);
}

TEST_F(ActivityTV3DOneTest, TheScreenShowsModel465RenderedAt1027By768) {
    // Builds a bare screen instead of calling MakeTv: TVComp works here with just a mesh renderer
    // and a material, without the TV's paging or camera.
    engine::GameObject* screen = engine::GameObject::Create("tv_screen");
    auto* mesh = screen->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create(nullptr));
    screen->AddComponent<TVComp>();
    Wait([] { return false; }, 0.2f);
    // The cast gives null for a missing texture or another kind of texture, so the check below
    // also proves that the screen shows a render target.
    auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(mesh->material()->mainTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1027);
    EXPECT_EQ(texture->height(), 768);
    bool shown = false;
    // Looks through the renders named with 0 to 9, as the test does not assume which number was
    // taken. One match is enough.
    for (int i = 0; i < 10; ++i)
        if (engine::GameObject* go = engine::GameObject::Find("Live2DRender_" + std::to_string(i), true))
            if (auto* render = go->GetComponent<Live2DRender>()) shown = shown || render->AssetID() == 465u;
    EXPECT_TRUE(shown) << "a render of model 465";
}

}  // namespace
}  // namespace socialtest
