/*
 * Opens the quick battle's use-item box through its static Show functions, presses its buttons and
 * compares what the caller is told. The fixture's caller turns an answer into a short line holding
 * the button, the check box and whether the box was still queued, so one string comparison covers
 * the order of closing and answering too. A test opens the box, lets two frames pass so that the
 * buttons are registered, and only then clicks. The last two tests cover the form that takes a
 * text id, which goes to the common message box, and a parameter of a foreign type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/stage/UIQuickBattleUseItemMsgBox.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxView.h"

namespace uitest {
namespace {

using namespace client;
using Box = UIQuickBattleUseItemMsgBox;

class QuickUseBoxTest : public DialogTest {
protected:
    // An answer becomes a line such as "yes unchecked closed". The last word is read from the
    // manager's queue during the callback, so "closed" shows that the box had left the queue
    // before the caller heard.
    struct Caller {
        std::vector<std::string> answers;
        void OnAnswer(std::shared_ptr<QuickBattleUseItemMsgBoxReturn> r) {
            const bool open = UIManager::GetInstance()->IsInQueue(Box::VIEW_NAME);
            answers.push_back(std::string(r->Operation ? "yes" : "no") + (r->ToggleState ? " checked" : " unchecked") +
                              (open ? " open" : " closed"));
        }
    };

    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(Box::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<Box>(); });
        AddDialog(44, Box::VIEW_NAME);
        AddDialog(5, MsgBoxView::VIEW_NAME);
        mTables->Text(49, "Yes").Text(50, "No").Text(51, "Use one ticket?");
        // Comes last, after the factory, the dialog rows and the texts have been added.
        Start();
    }
    Box* OpenBox(const std::string& yes, const std::string& no, const std::string& check) {
        Box::Show("Use a ticket?", Box::ResultDelegate::Method(&caller, &Caller::OnAnswer), true, yes, no, check);
        Box* box = Open<Box>(Box::VIEW_NAME);
        StepUntil([] { return false; }, 2);  // the first-frame step registers the buttons
        return box;
    }

    // The delegate holds this object's address, so it lives in the fixture and outlasts the boxes
    // that answer to it.
    Caller caller;
};

TEST_F(QuickUseBoxTest, EmptyLabelsGiveTheDefaultTextsAndAnEmptyCheckLabelKeepsTheTemplates) {
    struct Row {
        const char* yes;
        const char* no;
        const char* check;
        const char* shownYes;
        const char* shownNo;
        const char* shownCheck;
    };
    // Empty button labels fall back to texts 49 and 50. The check label has no text row here; its
    // default is what the template already holds.
    const Row rows[] = {
        {"", "", "", "Yes", "No", "Do not ask again"},
        {"Use", "Keep", "Skip next time", "Use", "Keep", "Skip next time"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yes);
        Box* box = OpenBox(row.yes, row.no, row.check);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box, "MainText"), "Use a ticket?");
        EXPECT_EQ(TextOf(box, "text_button_yes"), row.shownYes);
        EXPECT_EQ(TextOf(box, "text_button_no"), row.shownNo);
        EXPECT_EQ(TextOf(box, "starCountTips"), row.shownCheck);
        ui()->Close(Box::VIEW_NAME);
        // The next round waits until this box is gone, so it does not read the labels of the old
        // one.
        StepUntil([&] { return !IsOpen(Box::VIEW_NAME); });
    }
}

TEST_F(QuickUseBoxTest, TheAnswerCarriesTheCheckBoxAsThePlayerLeftItAndComesAfterTheClose) {
    Box* box = OpenBox("", "", "");
    ASSERT_NE(box, nullptr);
    // The template's check box starts on; untouched, the answer says unchecked.
    box->GetItem("Toggle")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
    Click(box, "ButtonYes");
    EXPECT_EQ(caller.answers, (std::vector<std::string>{"yes unchecked closed"}));
    StepUntil([&] { return !IsOpen(Box::VIEW_NAME); });

    box = OpenBox("", "", "");
    ASSERT_NE(box, nullptr);
    auto* toggle = box->GetItem("Toggle")->GetComponent<engine::Toggle>();
    // Flipping first guarantees a change whatever state the template starts in; the second call
    // then leaves the box on. Unlike SetIsOnWithoutNotify above, these calls report the change, so
    // the answer says checked.
    toggle->SetIsOn(!toggle->isOn());
    toggle->SetIsOn(true);
    Click(box, "ButtonNo");
    EXPECT_EQ(caller.answers.back(), "no checked closed");
}

// The check box as the player sees it: a tap on its line ticks it, the tick drawn in its box; a
// second tap clears it, the tick gone; the answer carries what the box last showed.
TEST_F(QuickUseBoxTest, ATapOnTheCheckBoxShowsItsTickAndASecondTakesItAway) {
    // The taps below go to screen positions, so the screen gets a definite size before the box is
    // laid out.
    engine::Screen::SetResolution(1080, 1920);
    Box* box = OpenBox("", "", "");
    ASSERT_NE(box, nullptr);
    auto* toggle = box->GetItem("Toggle")->GetComponent<engine::Toggle>();
    ASSERT_NE(toggle->graphic(), nullptr) << "a tick";
    engine::GameObject* tick = toggle->graphic()->gameObject();
    engine::PointerDriver finger;
    // A tap is sent only when the wanted state differs from the current one. The rounds end on
    // true, which the answer after the loop must repeat as "checked".
    for (const bool on : {false, true, false, true}) {
        SCOPED_TRACE(on);
        if (on != toggle->isOn()) {
            StepUntil([] { return false; }, 12);
            finger.Tap(toggle->gameObject());
        }
        StepUntil([] { return false; }, 8);  // the tick fades in or out over 0.1 s
        ASSERT_EQ(toggle->isOn(), on);
        // The check fails a tick drawn while off or missing while on.
        EXPECT_EQ(featuretest::ControlsWithoutState(box->gameObject()), std::vector<std::string>{});
        if (on) {
            EXPECT_EQ(featuretest::WhyNotSeen(tick), "") << "the tick shows whole";
        }
    }
    Click(box, "ButtonYes");
    EXPECT_EQ(caller.answers, (std::vector<std::string>{"yes checked closed"}));
}

TEST_F(QuickUseBoxTest, TheTextFormOpensTheCommonMessageBoxInstead) {
    int answers = 0;
    // The overload with a text id takes a plain yes or no delegate and has no check box to report.
    Box::Show(51u, DelegateUtils::BoolDelegate([&answers](bool) { ++answers; }), true, "Use", "");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    EXPECT_FALSE(IsOpen(Box::VIEW_NAME));
    auto* param = std::any_cast<MsgBoxView::ParamData>(&View(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->mMsg, "Use one ticket?");
    EXPECT_EQ(param->mYesStr, "Use");
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    EXPECT_EQ(answers, 1);
}

TEST_F(QuickUseBoxTest, AnotherKindOfParameterClosesWithAnError) {
    // Show accepts whatever parameter it is given; the wrong type is noticed when the button is
    // pressed, not before.
    ui()->Show(Box::VIEW_NAME, std::string("not a box"));
    Box* box = Open<Box>(Box::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    StepUntil([] { return false; }, 2);
    // Clearing here leaves the click as the one source of the error counted below.
    ClearConsole();
    Click(box, "ButtonYes");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not Convert to ParamData!"), 1);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(Box::VIEW_NAME); }));
    EXPECT_TRUE(caller.answers.empty());
}

}  // namespace
}  // namespace uitest
