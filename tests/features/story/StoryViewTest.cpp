// The story view on its committed template, opened through the view manager: taps finish the
// typing or move on, rows without a line move on by themselves, the menu's skip and back, and the
// end of the story with its callbacks and the tutorial's messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/UniformStoryData.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/SceneDump.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Toggle.h"
#include "engine/base/Time.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/story/StoryActionGenerator.h"
#include "features/story/StoryInputBlink.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryView.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/BkgAotoFit.h"
#include "features/tutorial/TutorialModel.h"
#include "support/TutorialRows.h"

namespace uitest {
namespace {

using namespace client;
using Story::StoryView;
using BagPtr = std::shared_ptr<Bundle>;

// The two lines are long enough to be still typing when a test taps, and they differ, so a test
// can tell whose text is in the box.
constexpr const char* kLine1 = "The cafe is quiet this early in the morning, before the doors open.";
constexpr const char* kLine2 = "Ready for another busy day at the counter with all the regulars?";
constexpr const char* kLong =
    "The first customers came in with the rain, shook their umbrellas by the door and asked for something warm, "
    "and by the time the kettle sang the whole room was talking about the new cake in the window, the one with "
    "the strawberries on top that nobody had tasted yet, and whether it would last until the afternoon rush.";

class StoryViewTest : public DialogTest {
protected:
    // The tables have to be complete before Start at the end, as the models and the view work from
    // them. The message box is added as well because the skip button asks through it before it
    // ends the story.
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(UIPaths::UI_STORY, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<StoryView>(); });
        StoryInputBlink::RegisterComponent();  // the template's prompt blinker
        AddDialog(166, UIPaths::UI_STORY);
        AddDialog(40, MsgBoxView::VIEW_NAME);
        // A new player's tutorial waiting for a story's end (WaitFinishDialogue 31).
        testsupport::AddTutorialTrigger(mTables->Table("trigger.bytes"), {.id = 1, .begin = 1, .end = 2, .force = true});
        testsupport::AddTutorialSteps(mTables->Table("tutorial.bytes"),
                                      {{.order = 1, .step = 1, .type = 31}, {.order = 2, .step = 1, .type = 26, .single = "3"}});
        // "S": two lines in the box without a name (layout 1). "N": a row without a line, then one.
        mTables->Table("story.bytes").AddRow({{2, 1u}, {3, "S"}, {4, 1u}, {5, 1u}, {9, 501u}, {17, 1u}});
        // Column 3 holds the story id, 4 the row's place in the story and 9 the text id. Column 17
        // is the window id and 18 the place of the box. A column that is left out counts as 0, so
        // the first row of "N" has no line.
        mTables->Table("story.bytes").AddRow({{2, 2u}, {3, "S"}, {4, 2u}, {5, 1u}, {9, 502u}, {17, 1u}});
        mTables->Table("story.bytes").AddRow({{2, 3u}, {3, "N"}, {4, 1u}});
        mTables->Table("story.bytes").AddRow({{2, 4u}, {3, "N"}, {4, 2u}, {5, 1u}, {9, 501u}});
        // "W": frames by window id (0, 9, 3) and box places (0, 1, an unknown 5). "Q": a short line.
        // "G": a long line in frame "bkg_1".
        mTables->Table("story.bytes").AddRow({{2, 5u}, {3, "W"}, {4, 1u}, {5, 1u}, {9, 501u}});
        mTables->Table("story.bytes").AddRow({{2, 6u}, {3, "W"}, {4, 2u}, {5, 1u}, {9, 502u}, {17, 9u}, {18, 1u}});
        mTables->Table("story.bytes").AddRow({{2, 7u}, {3, "W"}, {4, 3u}, {5, 1u}, {9, 501u}, {17, 3u}, {18, 5u}});
        mTables->Table("story.bytes").AddRow({{2, 8u}, {3, "Q"}, {4, 1u}, {5, 1u}, {9, 503u}, {17, 1u}});
        mTables->Table("story.bytes").AddRow({{2, 9u}, {3, "G"}, {4, 1u}, {5, 1u}, {9, 504u}, {17, 1u}});
        mTables->Text(501, kLine1).Text(502, kLine2).Text(503, "Hi.").Text(504, kLong).Text(76, "Skip the rest?");
        Start();
    }

    // Opens the story with both callbacks counted, so a test can check that an ending called the
    // right one and called it once. Whether quitting is allowed is passed on separately: the quit
    // callback is given in either case.
    StoryView* Play(const std::string& id, bool canQuit = false) {
        StoryView::BagCallback finish([this](BagPtr) { ++finished; });
        StoryView::BagCallback quit([this](BagPtr) { ++quitted; });
        StoryView::Show(Story::StorySourceType::None, 0, std::vector<std::string>{id}, finish, canQuit, quit);
        return Open<StoryView>(UIPaths::UI_STORY);
    }
    static std::string Words(StoryView* view) {
        engine::GameObject* box = view->GetItem(StoryView::DLGBOX_NAME_N);
        engine::GameObject* go = box ? view->GetItem(box, "m_text_words") : nullptr;
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Calls the click handler directly and runs no frame, so two taps in a row fall into the same
    // moment. Tests that depend on the exact time of a tap need this.
    static void Tap(StoryView* view) {
        engine::PointerEventData data;
        view->GetItem(StoryView::NEXT_BUTTON_PATH)->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    }
    // Success means that the row's whole tree has ended, including the wait behind the line. A
    // fully typed text alone is not enough, so tests wait for this before the tap that is to leave
    // the row.
    bool WaitRowDone(StoryView* view) {
        return StepUntil([view] { return view->LastStatus() == BevTree::RunningStatus::Success; }, 120);
    }
    int finished = 0;
    int quitted = 0;
};

TEST_F(StoryViewTest, ShowWithoutAnIdFinishesAtOnce) {
    // Without an id there is nothing to show, so no dialog is opened. The finish callback still
    // runs, within the call itself, so a caller that waits for the story's end is not left
    // hanging.
    StoryView::Show(Story::StorySourceType::None, 0, std::vector<std::string>{}, StoryView::BagCallback([this](BagPtr) { ++finished; }),
                    false, {});
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StoryView.Show: storyId IsNullOrEmpty."), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(IsOpen(UIPaths::UI_STORY));
}

TEST_F(StoryViewTest, TheConsolesBagOpensTheStoryByASingleValidatedId) {
    auto bag = std::make_shared<Bundle>();
    // The console gives a single string where the view works with a list of ids. Show converts it
    // in place, so after the call the caller's own bag holds a list under the same key.
    bag->SetValue("storyId", std::string("S")).SetValue("debug_mode", true);
    StoryView::Show(bag);
    EXPECT_EQ(bag->GetValue<std::vector<std::string>>("storyId"), (std::vector<std::string>{"S"})) << "the caller's bag";
    StoryView* view = Open<StoryView>(UIPaths::UI_STORY);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_curr()->event_id, "S");
    EXPECT_FALSE(view->GetItem("m_btn_back")->activeSelf());
    ui()->Close(UIPaths::UI_STORY);
    // The next part must start without the dialog open, otherwise its last check could be about
    // the view opened first.
    ASSERT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));

    auto none = std::make_shared<Bundle>();
    // The id "0" counts as no story, so the converted list is empty. Here the end comes some
    // frames later and not within the call, which is why the test steps until the callback has run
    // once.
    none->SetValue("storyId", std::string("0")).SetValue("finishCallback", StoryView::BagCallback([this](BagPtr) { ++finished; }));
    StoryView::Show(none);
    EXPECT_TRUE(none->GetValue<std::vector<std::string>>("storyId").empty());
    ASSERT_TRUE(StepUntil([this] { return finished == 1; }, 30)) << "no row: the story ends at once";
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));
}

TEST_F(StoryViewTest, RowPositionsAreScaledToTheFittedNodesSize) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->AutoFit_Background);
    const engine::Vector2 design = view->AutoFit_Background->DesignSize();
    const engine::Rect rect = dynamic_cast<engine::RectTransform*>(view->GetItem(StoryView::BACKGROUND_PATH)->transform())->rect();
    using G = Story::StoryActionGenerator;
    // Each axis is scaled on its own by the node's actual size over its design size. With a design
    // width of 1000 and an actual width of 1200, for example, an x of 100 becomes 120.
    engine::Vector2 fitted = G::GetAutoFitPosition(view, {100, 200}, Story::PosRelativeTo::Background);
    EXPECT_FLOAT_EQ(fitted.x, 100 * rect.width / design.x);
    EXPECT_FLOAT_EQ(fitted.y, 200 * rect.height / design.y);
    EXPECT_FLOAT_EQ(G::GetAutoFitPosition(view, {100, 200}, Story::PosRelativeTo::RolePicture).x,
                    100 * dynamic_cast<engine::RectTransform*>(view->GetItem(StoryView::ROLE_IMAGE_PATH)->transform())->rect().width /
                        view->AutoFit_RolePicture->DesignSize().x);
    // A design size of zero would make the scaling divide by zero, so the position is then passed
    // through as it is.
    view->AutoFit_Background->SetDesignSize({0, 0});
    fitted = G::GetAutoFitPosition(view, {100, 200}, Story::PosRelativeTo::Background);
    EXPECT_EQ(fitted.x, 100) << "a design size of 0: the raw position";
    EXPECT_EQ(fitted.y, 200);
}

TEST_F(StoryViewTest, ATapWhileTypingCompletesTheLineAndASecondMovesOn) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(Words(view), kLine1) << "still typing";
    EXPECT_NE(engine::SceneDump::Text().find("DialogBox_3_NoName"), std::string::npos);
    // The first click fills in the line and must not leave the row as well. The second one comes
    // after the row is done and moves to row 2, and isClickNext is then 1.
    Click(view, StoryView::NEXT_BUTTON_PATH);
    EXPECT_EQ(Words(view), kLine1);
    EXPECT_EQ(view->m_curr()->dialog_id, 1u);
    ASSERT_TRUE(WaitRowDone(view));
    EXPECT_EQ(view->m_curr()->dialog_id, 1u) << "a finished line waits for a tap";
    Click(view, StoryView::NEXT_BUTTON_PATH);
    EXPECT_EQ(view->m_curr()->dialog_id, 2u);
    EXPECT_EQ(view->isClickNext, 1u);
}

TEST_F(StoryViewTest, TheNextButtonIgnoresASecondTapWithinATenthOfASecond) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    Click(view, StoryView::NEXT_BUTTON_PATH);
    ASSERT_TRUE(WaitRowDone(view));
    // Six frames are about 0.2 seconds, which takes the test past the time in which the click
    // above would still block the button. The first tap below is therefore accepted, and the
    // second falls into the blocked time that it starts.
    StepUntil([] { return false; }, 6);
    Tap(view);
    Tap(view);  // would finish the second line's typing
    EXPECT_EQ(view->m_curr()->dialog_id, 2u);
    // A line completed by the second tap would be on screen by now, so the check after these two
    // frames would see the full text.
    StepUntil([] { return false; }, 2);
    EXPECT_NE(Words(view), kLine2) << "the second tap was ignored";
}

TEST_F(StoryViewTest, ARowWithoutALineMovesOnByItself) {
    StoryView* view = Play("N");
    ASSERT_NE(view, nullptr);
    // No tap is made in this test, so the step to row 2 comes from the row itself. Row 2 has a
    // line, and auto-next must be off again, or the line would pass without being read.
    ASSERT_TRUE(StepUntil([view] { return view->m_curr() && view->m_curr()->dialog_id == 2u; }, 60));
    EXPECT_FALSE(view->IsAutoNext()) << "the line waits";
}

TEST_F(StoryViewTest, TheLastTapFinishesTheStoryAndTellsTheTutorial) {
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // The tutorial must be waiting at its first step, the one for a story's end, before the story
    // starts. Only then does the end of the story have a step to complete.
    tutorial->CheckTutorial(1, {});
    ASSERT_TRUE(tutorial->BeginTutorial());
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    // Each row takes two clicks, one to fill in the line and one to leave it. The last click of
    // the second round finds no further row and ends the story, so the callback has already run
    // when the loop is over.
    for (int row = 0; row < 2; ++row) {
        Click(view, StoryView::NEXT_BUTTON_PATH);
        ASSERT_TRUE(WaitRowDone(view));
        testsupport::Journal::Clear();
        Click(view, StoryView::NEXT_BUTTON_PATH);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(quitted, 0);
    EXPECT_EQ(tutorial->GetTutorialID(), 2u) << "the story's end completed the tutorial's step";
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));
}

TEST_F(StoryViewTest, BackIsOfferedOnlyWhenTheCallerAllowsQuitting) {
    StoryView* view = Play("S", false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetItem("m_btn_back")->activeSelf());
    // Hiding the button is not the only guard: the model refuses to quit as well, so a call from
    // elsewhere does not reach the quit callback either.
    view->m_model()->Quit();
    EXPECT_EQ(quitted, 0);
    ui()->Close(UIPaths::UI_STORY);
    ASSERT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));

    view = Play("S", true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetItem("m_btn_back")->activeSelf());
    Click(view, "m_btn_back");
    EXPECT_EQ(quitted, 1);
    EXPECT_EQ(finished, 0) << "quitting is not finishing";
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));
}

TEST_F(StoryViewTest, SkipAsksThenEndsTheStoryWithTheFinishCallback) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    Click(view, "m_btn_skip");
    EXPECT_TRUE(view->IsPaused());
    ASSERT_TRUE(IsOpen(MsgBoxView::VIEW_NAME));
    // The dialog's parameters are read from the open view, and the pointer form of any_cast gives
    // null if they have another type. The answer is then given through the box's own callback, as
    // a press on its confirm button would.
    auto* box = std::any_cast<MsgBoxView::ParamData>(&ui()->FindView(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "Skip the rest?");
    Global::SafelyInvoke(box->callback, true);
    // The story pauses while the question is open, so no row moves on behind the box. After a yes
    // the rest is skipped, and as no choice is left in this story, it ends with the finish
    // callback.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UI_STORY); }));
}

TEST_F(StoryViewTest, ATapDuringTheTrailingWaitLeavesTheRowWhenTheWaitEnds) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    Click(view, StoryView::NEXT_BUTTON_PATH);  // completes the line; the 0.2 s wait follows
    // Four frames at thirty a second are about 0.13 seconds, less than the wait of 0.2, so the tap
    // below falls into the wait.
    StepUntil([] { return false; }, 4);
    ASSERT_NE(view->LastStatus(), BevTree::RunningStatus::Success) << "still waiting";
    // The tap does not cut the wait short. It sets auto-next, so the row stays at 1 for now and is
    // left as soon as the wait is over.
    Tap(view);
    EXPECT_TRUE(view->IsAutoNext());
    EXPECT_EQ(view->m_curr()->dialog_id, 1u);
    ASSERT_TRUE(StepUntil([view] { return view->m_curr()->dialog_id == 2u; }, 30)) << "no further tap";
}

TEST_F(StoryViewTest, TurningAutoPlayOnLeavesAFinishedRow) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    Click(view, StoryView::NEXT_BUTTON_PATH);
    ASSERT_TRUE(WaitRowDone(view));
    engine::GameObject* autoButton = view->GetItem("m_btn_auto");
    ASSERT_TRUE(autoButton->activeSelf()) << "shown by the line";
    // The row is already done, so nothing further would happen in it to trigger the next one.
    // Switching the toggle on must therefore move on at once, besides storing the setting.
    autoButton->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(view->m_model()->AutoPlay());
    EXPECT_EQ(view->m_curr()->dialog_id, 2u);
    // The setting is kept in the player preferences, beyond the life of this view. Left on, it
    // would make later stories move on without a tap.
    view->m_model()->SetAutoPlay(false);
}

// Auto-play as the player sees it: the button lit while the story plays by itself, plain while it
// waits for taps; a tap switches it.
TEST_F(StoryViewTest, TheAutoPlayButtonIsLitExactlyWhileAutoPlayIsOn) {
    engine::Screen::SetResolution(1080, 1920);
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    Click(view, StoryView::NEXT_BUTTON_PATH);
    ASSERT_TRUE(WaitRowDone(view));
    engine::GameObject* autoButton = view->GetItem("m_btn_auto");
    ASSERT_TRUE(autoButton->activeInHierarchy());
    auto* toggle = autoButton->GetComponent<engine::Toggle>();
    ASSERT_NE(toggle->graphic(), nullptr) << "a lit face";
    engine::PointerDriver finger;
    // The first round checks the state at the start without a tap, since the toggle is already
    // off. The next two tap it on and off again, so the stored setting ends as off.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        if (toggle->isOn() != on) finger.Tap(autoButton);
        StepUntil([] { return false; }, 8);  // the face fades over 0.1 s
        ASSERT_EQ(view->m_model()->AutoPlay(), on);
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});
        if (on) {
            EXPECT_EQ(featuretest::WhyNotSeen(toggle->graphic()->gameObject()), "") << "lit";
        }
    }
}

// The frames are all children of one node and are told apart by name. The result is null if either
// the node or the frame is not there.
engine::GameObject* Frame(StoryView* view, const std::string& name) {
    engine::GameObject* node = view->GetItem("BgTypesNode");
    return node ? view->GetItem(node, name) : nullptr;
}

TEST_F(StoryViewTest, TheFrameAndPlaceOfTheBoxFollowTheRow) {
    StoryView* view = Play("W");
    ASSERT_NE(view, nullptr);
    struct Case {
        uint32_t row;
        const char* frame;
        bool buttons;
        float anchorY;
        float y;
    };
    // Window ids 0, 9 and 3 lead to the frames bkg_0, bkg_1 and bkg_2, so the id is not the number
    // of the frame. Place 0 anchors the box at the bottom edge, 50 above it, and place 1 in the
    // middle, 997 below it. The first window also hides the buttons.
    const Case cases[] = {{1, "bkg_0", false, 0.0f, 50.0f}, {2, "bkg_1", true, 0.5f, -997.0f}, {3, "bkg_2", true, 0.5f, -997.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(StepUntil([&] { return view->m_curr()->dialog_id == c.row; }, 30)) << c.row;
        StepUntil([] { return false; }, 2);
        // All six frames are checked, not just the expected one, because a frame left on from the
        // row before would be drawn together with the new one.
        for (int i = 0; i <= 5; ++i) {
            const std::string name = "bkg_" + std::to_string(i);
            ASSERT_NE(Frame(view, name), nullptr) << name;
            EXPECT_EQ(Frame(view, name)->activeSelf(), name == c.frame) << "row " << c.row << " " << name;
        }
        EXPECT_EQ(view->GetItem("m_btn_auto")->activeSelf(), c.buttons) << c.row;
        EXPECT_EQ(view->GetItem("m_btn_reivew")->activeSelf(), c.buttons) << c.row;
        auto* box = dynamic_cast<engine::RectTransform*>(view->GetItem(StoryView::DIALOG_BOX_PATH)->transform());
        EXPECT_FLOAT_EQ(box->anchorMin().x, 0.5f);
        EXPECT_FLOAT_EQ(box->anchorMin().y, c.anchorY) << c.row;
        EXPECT_FLOAT_EQ(box->anchoredPosition().y, c.y) << c.row;
        // As elsewhere, one click fills in the line and the next leaves the row. After row 3 this
        // also ends the story, so the view must not be used after the loop.
        Click(view, StoryView::NEXT_BUTTON_PATH);
        ASSERT_TRUE(WaitRowDone(view));
        Click(view, StoryView::NEXT_BUTTON_PATH);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StoryView.SetDialogBoxPos: Unknown pos type 5"), 1) << "row 3 keeps row 2's place";
}

TEST_F(StoryViewTest, AShortLineShowsTheArrowWhenTypedAndEndsASecondAfterTypingBegan) {
    StoryView* view = Play("Q");
    ASSERT_NE(view, nullptr);
    // Both an absent box and an empty one are waited out, so the time is taken when the first text
    // is seen.
    ASSERT_TRUE(StepUntil([view] { return Words(view) != "" && Words(view) != "<none>"; }, 60));
    const float began = engine::Time::timeSinceLevelLoad();
    ASSERT_TRUE(StepUntil([view] { return Words(view) == "Hi."; }, 60));
    StepUntil([] { return false; }, 1);
    EXPECT_TRUE(view->GetItem(Frame(view, "bkg_1"), "TalkBoxClickArrow")->activeSelf()) << "typed: the arrow shows";
    const float frame = 1.0f / 30.0f;
    EXPECT_LT(engine::Time::timeSinceLevelLoad() - began, 0.75f) << "three characters type well within the second";
    // The check is made three frames before the second is over, at 0.9 seconds, and the row must
    // still be running. The lower limit below is two frames short, about 0.93, because the start
    // was measured from the outside and may be slightly later than the real one.
    StepUntil([began, frame] { return engine::Time::timeSinceLevelLoad() - began >= 1.0f - 3 * frame; }, 60);
    EXPECT_NE(view->LastStatus(), BevTree::RunningStatus::Success) << "typing counts for a second";
    ASSERT_TRUE(WaitRowDone(view));
    EXPECT_GE(engine::Time::timeSinceLevelLoad() - began, 1.0f - 2 * frame);
}

TEST_F(StoryViewTest, ATapWhileTheBoxFadesInChangesNothing) {
    StoryView* view = Play("S");
    ASSERT_NE(view, nullptr);
    // This goes straight to the handler while the box is still fading in. The tap is dropped and
    // not remembered: after the fade the line is typed as usual, and a new click is needed to fill
    // it in.
    Tap(view);
    StepUntil([] { return false; }, 1);
    EXPECT_NE(Words(view), kLine1) << "the first row's box fades in; the line is not filled in yet";
    StepUntil([] { return false; }, 15);
    EXPECT_NE(Words(view), kLine1) << "typing goes on after the fade";
    Click(view, StoryView::NEXT_BUTTON_PATH);
    EXPECT_EQ(Words(view), kLine1);
}

TEST_F(StoryViewTest, ALongLineGrowsItsFrameByTheHeightItsLinesNeed) {
    StoryView* view = Play("G");
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 2);
    engine::GameObject* box = view->GetItem(StoryView::DLGBOX_NAME_N);
    auto* text = view->GetItem(box, "m_text_words")->GetComponent<engine::Text>();
    auto* textRect = dynamic_cast<engine::RectTransform*>(text->transform());
    engine::TextGenerator lines;
    engine::TextGenerationSettings settings = text->GetGenerationSettings({textRect->rect().width, textRect->rect().height});
    // With overflow allowed, the generator lays out every line of the text. If it stopped at the
    // height of the area, the line count would be that of the lines that fit, and the height
    // needed would come out too small.
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    lines.Populate(kLong, settings);
    const float needed = static_cast<float>(text->fontSize()) * text->lineSpacing() * static_cast<float>(lines.lineCount());
    const float original = 240;  // the words area of the template
    ASSERT_GT(needed, original) << "the line must be longer than the area";
    auto* frame = dynamic_cast<engine::RectTransform*>(Frame(view, "bkg_1")->transform());
    // The frame grows by what the text needs beyond the area of 240. With 300 needed, for example,
    // the frame of 360 becomes 420. The assertion above makes sure that there is growth to
    // measure.
    EXPECT_FLOAT_EQ(frame->rect().height, 360 + needed - original);
}

}  // namespace
}  // namespace uitest
