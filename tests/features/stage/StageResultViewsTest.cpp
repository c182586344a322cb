// The stage result screens "uistage_victoryresult" and "uistage_loseresult" on their committed
// templates, with the server on 127.0.0.1: stars and score, which of leave, next and again a won
// stage offers and where they lead, the heroine's model, the advice line and buttons of a loss.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/Journal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/charactermodel/SampleModels.h"
#include "features/dating/AccompanyModule.h"
#include "features/player/UserDataModel.h"
#include "features/social/SocialFixture.h"
#include "features/stage/StageResultUI_CharacterNode.h"
#include "features/stage/StageResult_FailView.h"
#include "features/stage/StageResult_SuccessView.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "support/Stepping.h"
#include "support/TempDir.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "support/ModuleLocks.h"

namespace socialtest {
namespace {

// Chapter 1 holds 101, 102 and the story 103; chapter 2 holds 201 (whose first clear drops a
// type of GLOBAL 110) and 202, the last stage of all.
class StageResultViewsTest : public SocialTest {
protected:
    // Each dialog name is tied to a factory that adds its view component to the object it is
    // given. UIPaths keeps these factories under the name outside the fixture, so TearDown sets
    // both back to null.
    void AddViews() override {
        UIPaths::SetDialogFactory(StageResult_SuccessView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StageResult_SuccessView>(); });
        UIPaths::SetDialogFactory(StageResult_FailView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StageResult_FailView>(); });
        AddDialog(46, StageResult_SuccessView::VIEW_NAME);
        AddDialog(47, StageResult_FailView::VIEW_NAME);
    }
    // The rows are picked so that each stage gives another answer on the victory screen: 101 leads
    // on to 102, 102 has auto_next 0, 103 is the story, 201 has the drop that holds, and 202 has
    // nothing after it. Changing one cell can turn an expected row in several tests.
    void AddRows() override {
        mTables->Table("chapter.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {7, UInt32s{101, 102, 103}}});
        // The outings locked: their entry shows its lock tip.
        testsupport::AddModuleRow(*mTables, 5, testsupport::kLockedModuleLevel);
        // With the level of the locked module row put in for {0}, this becomes "Outings from level
        // 999", the tip that the Reminder_3 row of the loss test expects.
        mTables->Text(ModuleOpenModel::kTextLevelLocked, "Outings from level {0}");
        mTables->Table("chapter.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 1u}, {7, UInt32s{201, 202}}});
        // BATTLE: 2 id, 3 order, 4 predecessor, 7 type, 25 drop, 31 auto_next.
        mTables->Table("battle.bytes").AddRow({{2, 101u}, {3, 1u}, {25, 1u}, {31, 1u}});
        // Stage 103 follows in the chapter, yet auto_next 0 keeps the victory screen from offering
        // it: leave is shown in place of next.
        mTables->Table("battle.bytes").AddRow({{2, 102u}, {3, 2u}, {4, 101u}, {25, 1u}, {31, 0u}});
        mTables->Table("battle.bytes").AddRow({{2, 103u}, {3, 3u}, {4, 102u}, {7, 1u}, {25, 1u}, {31, 1u}});
        // The only stage on drop 2. Its predecessor 103 is the last stage of chapter 1, so the
        // order of stages runs on across the chapters.
        mTables->Table("battle.bytes").AddRow({{2, 201u}, {3, 1u}, {4, 103u}, {25, 2u}, {31, 1u}});
        mTables->Table("battle.bytes").AddRow({{2, 202u}, {3, 2u}, {4, 201u}, {25, 1u}, {31, 1u}});
        // DROP: 2 id, 3 first-clear types, 8 every-clear types; GLOBAL 110: the types that hold.
        mTables->Table("drop.bytes").AddRow({{2, 1u}, {3, UInt32s{6}}, {8, UInt32s{6}}});
        // Type 9 is a first-clear type here and is also listed in GLOBAL 110, so a first clear of
        // 201 hides the again button. The every-clear type 6 is not in that list, so from the
        // second clear on the button is back.
        mTables->Table("drop.bytes").AddRow({{2, 2u}, {3, UInt32s{9}}, {8, UInt32s{6}}});
        mTables->Table("global.bytes").AddRow({{2, 110u}, {5, UInt32s{9}}});
        // Text 386 is the title shown for a role without a name. Texts 38 to 40 are the advice
        // lines of a loss: a draw of 1 gives 38 and a draw of 3 gives 40.
        mTables->Text(386, "Chef").Text(38, "Advice one").Text(39, "Advice two").Text(40, "Advice three");
        // The heroine's model from the sample files, as her model and her talking portrait.
        Live2DComponent::RegisterComponentType();
        // An ASSERT that fails here leaves only AddRows, not the whole test, so later failures in
        // the same run may just follow from the missing file.
        const std::string heroine = testsupport::SourceFile("data/Assets/live2d/nvzhu/NvZhu.json");
        ASSERT_FALSE(heroine.empty()) << "QVN_SOURCE_DIR is not set";
        // Both asset ids get the same bytes under different paths. The picture cannot tell them
        // apart, so the tests check AssetID() to see that the talking portrait was asked for.
        mViews->Asset(static_cast<int>(Live2DComponent::HEROINE_ASSET_ID), "template", "live2d/nvzhu/NvZhu.json", heroine);
        mViews->Asset(static_cast<int>(Live2DComponent::HEROINE_TALK_ASSET_ID), "template", "live2d/nvzhu/NvZhuTalk.json", heroine);
        // The path is the name the model is asked for by, the file is where it lies on disk, and
        // the two can differ: "NvZhu.moc" is read from "NvZhu.moc.bytes". The first entry spells
        // out std::tuple so that the bare braces after it take the same type.
        for (auto [path, type, file] : {std::tuple{"NvZhu.moc", "bytes", "NvZhu.moc.bytes"}, {"NvZhu.model.json", "bytes", "NvZhu.model.json"},
                                        {"F01.exp.json", "bytes", "F01.exp.json"}, {"Idle_01.mtn", "bytes", "motions/Idle_01.mtn"}}) {
            const std::string where = std::string("live2d/nvzhu/") + file;
            const std::string bytes = testsupport::SourceFile("data/Assets/" + where);
            ASSERT_FALSE(bytes.empty()) << where;
            mViews->PathAsset(std::string("Live2D/NvZhu/") + path, type, where, bytes);
        }
        for (const std::string& texture : testsupport::SampleModelTextures())
            mViews->PathAsset("Live2D/NvZhu/" + texture, "texture", "live2d/nvzhu/NvZhu.1024/" + texture + ".json",
                              testsupport::SourceFile("data/Assets/live2d/nvzhu/NvZhu.1024/" + texture + ".json"));
    }
    void SetUp() override {
        Live2DRender::ResetPool();
        SocialTest::SetUp();
        // Stage 102 has 101 as its predecessor, so this record opens it. It has to come after the
        // base SetUp, as it goes into the stage model.
        Record(101, 1);
        // An empty hook, so a battle entered by a button goes nowhere beyond the stage model.
        TollgateModel::sEnterBattleHook.Install([](uint32_t) {});
        // Stands in for the growth bar and notes each call in mBars: a gain of 15 on an object
        // named Slider becomes "heroine +15 on Slider". Without a slider the note ends after the
        // number.
        StageResultUI_CharacterNode::sPlayCharactorHook.Install([this](uint32_t exp, engine::GameObject* slider, engine::GameObject*) {
            mBars.push_back("heroine +" + std::to_string(exp) + (slider ? " on " + slider->name() : ""));
        });
        testsupport::Journal::Clear();
        // The buttons drop taps within 1 s of the last accepted one, counted from the clock's start.
        Wait([] { return false; }, 1.1f);
    }
    void TearDown() override {
        // The loss test installs a source that holds a reference to its own local variable. It is
        // dropped here and not at the end of that test, because a failed ASSERT would skip the end
        // and leave the reference dangling.
        StageResult_Fail_UIRoot::sAdviceSource = {};
        for (const char* name : {StageResult_SuccessView::VIEW_NAME, StageResult_FailView::VIEW_NAME}) UIPaths::SetDialogFactory(name, nullptr);
        TimerManager::GetInstance()->Destory();
        SocialTest::TearDown();
        Live2DRender::ResetPool();
    }
    static std::shared_ptr<TollgateModel> Model() { return ModelManager::GetRequired<TollgateModel>(); }
    // The times given are the stage's new total and not an addition: a record of 2 followed by one
    // of 1 makes the stage count as a first clear again, which the button table relies on.
    static void Record(uint32_t stage, uint32_t times) {
        auto record = std::make_shared<pb::PBTollgateRecordData>();
        record->id = stage;
        record->times = times;
        record->star = 3;
        Model()->AddTollgate(record);
    }
    // Score 120 and exp 15 are fixed, and the tests look for these figures in ScoreText,
    // GrowthValue and mBars. Change them together.
    static std::shared_ptr<pb::PBBattleServingACK> Reply(bool won, uint32_t star) {
        auto reply = std::make_shared<pb::PBBattleServingACK>();
        reply->succeed = won;
        reply->star = star;
        reply->score = 120;
        reply->exp = 15;
        return reply;
    }
    // The reply travels as the view's parameter, as a shared_ptr inside std::any. The condition
    // below is never true, so the stepping runs to its limit of 5 and gives the view time to fill
    // in. The result may be null, which callers assert on first.
    template <class View>
    View* ShowResult(std::shared_ptr<pb::PBBattleServingACK> reply) {
        ui()->Show(View::VIEW_NAME, std::any(std::move(reply)));
        View* view = Open<View>(View::VIEW_NAME);
        StepUntil([] { return false; }, 5);
        return view;
    }
    // Waits until the view is really gone, so the next ShowResult in a loop does not meet the old
    // one still closing.
    void CloseResult(const char* name) {
        ui()->Close(name);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(name); }));
    }
    // Looks at the item's own active flag, not at its parents'. An item that is not found reads as
    // not shown.
    static bool Shown(UIDialog* view, const char* name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    static std::vector<float> Stars(UIDialog* view) {
        std::vector<float> out;
        for (const char* star : {"Star_1", "Star_2", "Star_3"}) out.push_back(view->GetItem(star)->GetComponent<engine::Slider>()->value());
        return out;
    }
    // The map's bag as "battleId, preBattleId, isShowEntry", "none" without the map.
    static std::string MapBag() {
        // The pointer form of any_cast gives null for another type instead of throwing, so a map
        // opened with a plain id or an empty pointer reads "other" and fails the comparison with a
        // clear text.
        UILogicView* map = UIManager::GetInstance()->FindView(TollgateModel::MAP_VIEW_NAME);
        if (!map) return "none";
        const auto* bag = std::any_cast<std::shared_ptr<Bundle>>(&map->externParam);
        if (!bag || !*bag) return "other";
        return std::to_string((*bag)->GetValue<uint32_t>("battleId")) + ", " + std::to_string((*bag)->GetValue<uint32_t>("preBattleId")) +
               ", " + ((*bag)->GetValue<bool>("isShowEntry") ? "true" : "false");
    }
    // Two taps in the same frame on the named button.
    static void DoubleTap(UIDialog* view, const char* name) {
        // The handler is called directly, with no frame between the two calls, so the second tap
        // surely falls within the second in which the button drops taps.
        auto* click = view->GetItem(name)->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        click->OnPointerClick(data);
        click->OnPointerClick(data);
    }
    std::vector<std::string> mBars;
};

TEST_F(StageResultViewsTest, StarsFillByTheCountAndTheHeroinesGainRuns) {
    struct Row {
        uint32_t star;
        std::vector<float> sliders;
    };
    // Sliders fill from the left, one for each star: 2 gives 1, 1, 0. A count of 7 is beyond the
    // three sliders and simply fills them all.
    const Row rows[] = {{0, {0, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}}, {7, {1, 1, 1}}};
    Model()->SetSelectStageId(101);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.star);
        auto* view = ShowResult<StageResult_SuccessView>(Reply(true, row.star));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Stars(view), row.sliders);
        EXPECT_EQ(TextOf(view, "ScoreText"), "120");
        EXPECT_EQ(TextOf(view, "GrowthValue"), "15");
        EXPECT_EQ(TextOf(view, "PlayerName"), "Mira");
        CloseResult(StageResult_SuccessView::VIEW_NAME);
    }
    // Four rows, four showings: the gain runs once for each time the screen opens.
    EXPECT_EQ(mBars.size(), 4u);
    EXPECT_EQ(mBars[0], "heroine +15 on Slider");
}

TEST_F(StageResultViewsTest, AWonStageOffersLeaveNextAndAgainAsItsNextStageAndDropAllow) {
    struct Row {
        const char* what;
        uint32_t stage;
        uint32_t times;
        bool leave, next, again;
    };
    // In each row leave and next exclude each other. The order matters, since records stay for the
    // rows after: 101 must come first, while 102 has no record yet, because the second row clears
    // 102 and would take the next button from 101. The two rows for 201 differ only in the count:
    // 2 plays allow again, 1 play is the first clear of drop 2 and does not.
    const Row rows[] = {
        {"next not cleared", 101, 1, false, true, true},
        {"auto_next 0", 102, 1, true, false, true},
        {"next already cleared", 201, 2, true, false, true},
        {"first clear of a holding drop", 201, 1, true, false, false},
        {"no next stage", 202, 1, true, false, true},
    };
    // Clears the stage after 201 up front, so both rows for 201 find their next stage done and
    // offer leave.
    Record(202, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Record(row.stage, row.times);
        Model()->SetSelectStageId(row.stage);
        auto* view = ShowResult<StageResult_SuccessView>(Reply(true, 3));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view, "ButtonLeave"), row.leave);
        EXPECT_EQ(Shown(view, "ButtonNext"), row.next);
        EXPECT_EQ(Shown(view, "ButtonAgain"), row.again);
        CloseResult(StageResult_SuccessView::VIEW_NAME);
    }
}

TEST_F(StageResultViewsTest, LeaveOpensTheMapAtTheFocusAndTwoQuickTapsActOnce) {
    Model()->SetSelectStageId(101);
    // The focus is set apart from the selected stage on purpose: the bag must name 102, which
    // shows that leave follows the focus and not the stage just won.
    Model()->SetSelectEnterStageId(102);
    auto* view = ShowResult<StageResult_SuccessView>(Reply(true, 3));
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonLeave");
    EXPECT_EQ(MapBag(), "102, 0, false");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(StageResult_SuccessView::VIEW_NAME); }));

    // Next goes on to the next battle's entry; again reopens this one's.
    struct Row {
        const char* button;
        const char* map;
    };
    // Next names 102 with 101 as the stage before it, while again names 101 with no stage before
    // it. Both ask for the entry to be shown, which leave does not.
    for (const Row& row : {Row{"ButtonNext", "102, 101, true"}, Row{"ButtonAgain", "101, 0, true"}}) {
        SCOPED_TRACE(row.button);
        // Without this the map of the previous button would still be open, and its old bag could
        // be read as the answer to this tap.
        ui()->Close(TollgateModel::MAP_VIEW_NAME);
        view = ShowResult<StageResult_SuccessView>(Reply(true, 3));
        ASSERT_NE(view, nullptr);
        Click(view, row.button);
        EXPECT_EQ(MapBag(), row.map);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(StageResult_SuccessView::VIEW_NAME); }));
    }

    // Again on a story stage starts it at once, without the map.
    Record(102, 1);
    // Story stage 103 has 102 as its predecessor, hence the record for 102 just before.
    Model()->SetSelectStageId(103);
    view = ShowResult<StageResult_SuccessView>(Reply(true, 3));
    ASSERT_NE(view, nullptr);
    DoubleTap(view, "ButtonAgain");
    ASSERT_TRUE(WaitSent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ", 1));
    EXPECT_EQ(Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ")[0]->tollgate_id, 103u);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(StageResult_SuccessView::VIEW_NAME); }));
}

TEST_F(StageResultViewsTest, BothViewsLoadTheHeroinesTalkingModelHalfOrWholeAndPlaceIt) {
    // The component and its model appear only as loading goes on, so each link is checked for null
    // before the next one is used. The render is a parameter, which lets both views share the
    // check.
    auto loaded = [](Live2DRender* render) { return render && render->Live2DComp() && render->Live2DComp()->GetLive2DModel(); };
    // The model's files come in through the asset loads, however many frames that takes under load.
    auto frames = [this](float dt) { Frames(1, dt); };
    Model()->SetSelectStageId(101);
    auto* won = ShowResult<StageResult_SuccessView>(Reply(true, 3));
    ASSERT_NE(won, nullptr);
    Live2DRender* render = won->GetRender();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->AssetID(), Live2DComponent::HEROINE_TALK_ASSET_ID);
    // Bounded by a time cap instead of a number of frames, with steps of 1/30 s. The type and
    // position below are read only once the model is there.
    ASSERT_TRUE(testsupport::StepUntilEvent(frames, [&] { return loaded(render); }, testsupport::kEventWallCap, 1.0f / 30.0f));
    EXPECT_EQ(render->ParamType(), E_LIVE2D::HALF);
    EXPECT_FLOAT_EQ(render->GetLive2DGo()->transform()->localPosition().x, -0.9f);
    CloseResult(StageResult_SuccessView::VIEW_NAME);

    // The loss screen uses the same talking model as the victory screen, but whole instead of half
    // and at x 0.3 instead of -0.9.
    auto* lost = ShowResult<StageResult_FailView>(Reply(false, 1));
    ASSERT_NE(lost, nullptr);
    render = lost->GetRender();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->AssetID(), Live2DComponent::HEROINE_TALK_ASSET_ID);
    ASSERT_TRUE(testsupport::StepUntilEvent(frames, [&] { return loaded(render); }, testsupport::kEventWallCap, 1.0f / 30.0f));
    EXPECT_EQ(render->ParamType(), E_LIVE2D::WHOLE);
    EXPECT_FLOAT_EQ(render->GetLive2DGo()->transform()->localPosition().x, 0.3f);
}

TEST_F(StageResultViewsTest, ALossShowsAdviceAndTheNameAndItsButtonsLeadOn) {
    uint32_t draw = 1;
    // Captured by reference, so assigning draw later changes the next advice line without
    // installing the source again.
    StageResult_Fail_UIRoot::sAdviceSource = [&draw] { return draw; };
    // A role notice with an empty name replaces the one from the fixture, which makes the title
    // fall back to "Chef".
    auto nameless = std::make_shared<pb::PBRoleInfoNOTIFY>();
    nameless->uid = "role-1";
    nameless->name = "";
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(nameless);
    Model()->SetSelectStageId(101);
    auto* view = ShowResult<StageResult_FailView>(Reply(false, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "LoseText"), "Advice one");
    EXPECT_EQ(TextOf(view, "Title"), "Chef");
    EXPECT_EQ(Stars(view), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(TextOf(view, "ScoreText"), "120");
    // A new line at every showing.
    draw = 3;
    // The view is still open here: it is shown again without a close, and must still draw a new
    // line. The text is waited for, as it need not change in the same frame.
    ui()->Show(StageResult_FailView::VIEW_NAME, std::any(Reply(false, 1)));
    view = Open<StageResult_FailView>(StageResult_FailView::VIEW_NAME);
    ASSERT_TRUE(StepUntil([&] { return TextOf(view, "LoseText") == "Advice three"; }));

    struct Row {
        const char* button;
        std::string map;
        const char* opened;
        const char* call;
    };
    // The first two buttons lead to the map, the first two reminders open a view of their own, and
    // the third opens nothing and leaves only the lock tip. A null column means that nothing of
    // that kind may be expected from the button.
    const Row rows[] = {
        {"ButtonLeave", "101, 0, false", nullptr, nullptr},
        {"ButtonAgain", "101, 0, true", nullptr, nullptr},
        {"Reminder_1", "none", StageResult_FailView::DRAW_VIEW_NAME, nullptr},
        {"Reminder_2", "none", StageResult_FailView::CARD_BAG_VIEW_NAME, nullptr},
        {"Reminder_3", "none", nullptr, "Outings from level 999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // The reminder rows expect "none", which holds only if the map opened by the button before
        // is closed first.
        ui()->Close(TollgateModel::MAP_VIEW_NAME);
        testsupport::Journal::Clear();
        // Pending tips add up over the rows, so the count before the tap marks where this row's
        // own tips begin.
        const size_t tipsBefore = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size();
        view = ShowResult<StageResult_FailView>(Reply(false, 1));
        ASSERT_NE(view, nullptr);
        StepUntil([] { return false; }, 5);
        Click(view, row.button);
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(StageResult_FailView::VIEW_NAME); }));
        EXPECT_EQ(MapBag(), row.map);
        if (row.opened) {
            EXPECT_TRUE(IsOpen(row.opened));
            ui()->Close(row.opened);
        }
        // The outing's entry asks for its module, which tips its lock.
        const std::vector<std::string> tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
        // Compares only the tips added since the count was taken. The min keeps the start within
        // the list should it have become shorter, where the range would otherwise begin past its
        // end.
        EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<std::ptrdiff_t>(std::min(tipsBefore, tips.size())), tips.end()),
                  row.call ? std::vector<std::string>{row.call} : std::vector<std::string>{});
    }

    // The outing information arriving closes an open loss.
    view = ShowResult<StageResult_FailView>(Reply(false, 1));
    ASSERT_NE(view, nullptr);
    // No button is tapped this time: the call alone plays the arrival of the information, so the
    // view can only have closed by listening to the module.
    ModelManager::GetRequired<AccompanyModule>()->InvokeDelegates(0);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(StageResult_FailView::VIEW_NAME); }));
}

}  // namespace
}  // namespace socialtest
