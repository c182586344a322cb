// The call option view on its committed template: the buttons of a CHOICE row's answers (an
// answer without an event hidden), the mark of an answer chosen in an earlier play, the question
// before such an answer is chosen again while another was never tried, and the report that
// reaches the conversation player before the view closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_OptionsMsgProxy.h"
#include "features/phone/FaceTime_OptionsView.h"
#include "features/phone/FaceTime_OptionsViewParam.h"
#include "features/phone/PhoneFixture.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxView.h"

namespace uitest {
namespace {

using namespace client;
namespace pb = tvrprotocol;

class CallOptionsViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        // The view is made by name through this factory. TearDown sets it back to null, so the
        // registration does not outlast the test.
        UIPaths::SetDialogFactory(FaceTime_OptionsView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<FaceTime_OptionsView>(); });
        AddDialog(2807, FaceTime_OptionsView::VIEW_NAME);
        // The question before a repeated choice appears in a message box, so that dialog needs an
        // entry of its own beside the options view.
        AddDialog(5, MsgBoxView::VIEW_NAME);
        phonetest::AddPhoneTables(*mTables, {6, 40, 1});
        // CHOICE 2: answers 1 (event 70) and 2 (event 71); answer 3 without anything; answer 4
        // with a label but no event.
        mTables->Table("choice.bytes").AddRow({{2, 2u}, {3, 9701u}, {4, 70u}, {6, 9702u}, {7, 71u}, {12, 9704u}});
        // Line 701 of call 5 offers CHOICE 2.
        mTables->Table("content.bytes").AddRow({{2, 701u}, {3, 50u}, {4, 3u}, {5, 1u}, {6, 2u}, {7, 9501u}});
        // Answer 3 has no label. Text 437 is the question asked before an answer is chosen again.
        mTables->Text(9701, "Yes").Text(9702, "No").Text(9704, "Never").Text(437, "Choose this again?");
        // Comes last, once the dialogs, tables and texts are all in place.
        Start();
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(FaceTime_OptionsView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // Call 5's answers to its line 701, as the server keeps them.
    void Answered(std::vector<uint32_t> answers) {
        auto record = phonetest::Record(52, 5, 2, 100, 701, true);
        for (uint32_t aid : answers) record->records.push_back(phonetest::Answer(701, aid, 1, 0));
        auto notify = std::make_shared<pb::PBFMRecordsNOTIFY>();
        notify->list = {record};
        ModelManager::GetRequired<FaceTimeModel>()->OnPBFMRecordsNOTIFY(notify);
    }
    // Call Answered first, so that the earlier answers are known when the view draws its marks.
    FaceTime_OptionsView* OpenOptions() {
        auto param = std::make_shared<FaceTime_OptionsViewParam>();
        param->storyType = 52;
        param->choice = 2;
        param->storyId = 5;
        param->contentId = 701;
        param->callback = DelegateUtils::Int2Delegate([this](int eventId, int index) {
            mReports.emplace_back(eventId, index);
            // Noted inside the callback, because once the click has returned it is too late to
            // tell whether the report or the close came first.
            mOpenAtReport = IsOpen(FaceTime_OptionsView::VIEW_NAME);
        });
        // The std::any holds the shared_ptr itself. any_cast demands the exact type, so passing
        // the bare object or a pointer to a base class would not be recognised.
        ui()->Show(FaceTime_OptionsView::VIEW_NAME, std::any(param));
        return Open<FaceTime_OptionsView>(FaceTime_OptionsView::VIEW_NAME);
    }
    // True only if the item, and the child if one is named, exists and is active together with all
    // its parents. A missing object counts as not shown, the same as a hidden one.
    static bool Shown(UIDialog* view, const std::string& button, const std::string& child = "") {
        engine::GameObject* go = view->GetItem(button);
        if (go && !child.empty()) go = Global::GetGameObjectNoErrorLog(go, child);
        return go && go->activeInHierarchy();
    }
    static std::string LabelOf(UIDialog* view, const std::string& button) {
        engine::GameObject* text = Global::GetGameObjectNoErrorLog(view->GetItem(button), "Text");
        return text && text->GetComponent<engine::Text>() ? text->GetComponent<engine::Text>()->text() : "<none>";
    }

    std::vector<std::pair<int, int>> mReports;
    bool mOpenAtReport = false;
};

TEST_F(CallOptionsViewTest, AnswersWithoutAnEventAreHiddenAndAFirstChoiceIsReportedBeforeTheClose) {
    Answered({});
    FaceTime_OptionsView* view = OpenOptions();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view, "ButtonOption1"));
    EXPECT_TRUE(Shown(view, "ButtonOption2"));
    EXPECT_FALSE(Shown(view, "ButtonOption3"));
    EXPECT_FALSE(Shown(view, "ButtonOption4")) << "a label without an event";
    EXPECT_EQ(LabelOf(view, "ButtonOption1"), "Yes");
    EXPECT_EQ(LabelOf(view, "ButtonOption2"), "No");
    EXPECT_FALSE(Shown(view, "ButtonOption1", "Image_love"));
    EXPECT_FALSE(Shown(view, "ButtonOption2", "Image_love"));

    Click(view, "ButtonOption2");
    // The pair is the event and the number of the answer, counted from 1: the second answer
    // carries event 71.
    EXPECT_EQ(mReports, (std::vector<std::pair<int, int>>{{71, 2}}));
    EXPECT_TRUE(mOpenAtReport) << "the report comes before the close";
    // The close takes some engine steps to complete, unlike the report, which is there as soon as
    // the click returns.
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(FaceTime_OptionsView::VIEW_NAME); }));
    EXPECT_FALSE(IsOpen(MsgBoxView::VIEW_NAME)) << "a first play asks nothing";
}

// With answer 1 taken earlier and answer 2 never, choosing 1 again first brings up a question. No
// leaves the options open and reports nothing; yes reports and closes. Answers 3 and 4 cannot be
// chosen and do not count as untried.
TEST_F(CallOptionsViewTest, AnAnswerChosenBeforeAsksAgainWhileAnotherWasNeverTried) {
    Answered({1});
    FaceTime_OptionsView* view = OpenOptions();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view, "ButtonOption1", "Image_love"));
    EXPECT_FALSE(Shown(view, "ButtonOption2", "Image_love"));

    Click(view, "ButtonOption1");
    ASSERT_TRUE(StepUntil([this] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    std::any box = ui()->FindView(MsgBoxView::VIEW_NAME)->externParam;
    // The pointer form of any_cast returns null on a wrong type instead of throwing, so the
    // assertion can stop the test before the value is read.
    ASSERT_NE(std::any_cast<MsgBoxView::ParamData>(&box), nullptr);
    EXPECT_EQ(std::any_cast<MsgBoxView::ParamData>(&box)->mMsg, "Choose this again?");
    EXPECT_TRUE(AnswerQueuedBox<MsgBoxView>(false));
    // The condition never holds, so the engine runs on for the given 6 steps, which gives a report
    // or close that should not come the time to show up.
    StepUntil([] { return false; }, 6);
    EXPECT_TRUE(mReports.empty()) << "no keeps the options";
    EXPECT_TRUE(IsOpen(FaceTime_OptionsView::VIEW_NAME));

    // The refusal is not remembered: the same click asks once more.
    Click(view, "ButtonOption1");
    EXPECT_TRUE(AnswerQueuedBox<MsgBoxView>(true));
    EXPECT_TRUE(StepUntil([this] { return !mReports.empty(); }));
    EXPECT_EQ(mReports, (std::vector<std::pair<int, int>>{{70, 1}}));
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(FaceTime_OptionsView::VIEW_NAME); }));
}

// Answers 1 and 2 are the ones that can be chosen, and both were taken. With nothing new left to
// suggest, the click reports straight away and no box opens.
TEST_F(CallOptionsViewTest, OnceEveryAnswerWasTriedAnyChoiceIsReportedAtOnce) {
    Answered({1, 2});
    FaceTime_OptionsView* view = OpenOptions();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonOption1");
    EXPECT_EQ(mReports, (std::vector<std::pair<int, int>>{{70, 1}}));
    EXPECT_FALSE(IsOpen(MsgBoxView::VIEW_NAME));
}

TEST_F(CallOptionsViewTest, AThreadsParameterOrAMissingRowShowsNothingAndTheProxyTakesNoRecord) {
    auto param = std::make_shared<FaceTime_OptionsViewParam>();
    // Any type other than a call's 52 will do here. The story, line and callback are left unset as
    // well.
    param->storyType = 55;
    param->choice = 2;
    ui()->Show(FaceTime_OptionsView::VIEW_NAME, std::any(param));
    FaceTime_OptionsView* view = Open<FaceTime_OptionsView>(FaceTime_OptionsView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LabelOf(view, "ButtonOption1"), "") << "only a call's answers are drawn";
    // Called directly, since no answers were drawn that a click could choose.
    view->OnButtonOptionCallBack(1);
    EXPECT_TRUE(IsOpen(FaceTime_OptionsView::VIEW_NAME)) << "no SELECT 2 and no callback: nothing happens";

    auto proxy = MsgProxyManager::GetRequired<FaceTime_OptionsMsgProxy>();
    proxy->Register();
    EXPECT_TRUE(proxy->GetRegisteredTypeNames().empty());
    // A null message with an empty parameter must be tolerated and answered with 0.
    EXPECT_EQ(proxy->OnReceiveACK(nullptr, false, std::any()), 0.0f);
}

}  // namespace
}  // namespace uitest
