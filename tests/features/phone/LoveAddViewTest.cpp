// The affection gain view on its committed template and a stepped clock: the gain text, the
// multiplier count-up, the favour bar and its level-up panel, the timed close, the finish
// callback, and a reopening that leaves nothing of the first sequence running.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "features/phone/Facetime_OptionLoveAddMsgProxy.h"
#include "features/phone/Facetime_OptionLoveAddView.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
namespace pb = tvrprotocol;

// Plays the affection gain view on hand-stepped frames and checks what it shows at each stage
// until it closes. A test may put a character's total into the model with Favor, then opens the
// view with a Bundle built by Gain, and Run moves engine frames and timers together. The total has
// to be set before the opening, because the bundle carries only the gain: with a total of 35 and a
// gain of 10 the bar starts from 25. Dialog factories and models outlive a single test, so
// TearDown clears both.
class LoveAddViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        // The factory stays registered under the view's name until TearDown replaces it with
        // nullptr.
        UIPaths::SetDialogFactory(Facetime_OptionLoveAddView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<Facetime_OptionLoveAddView>(); });
        AddDialog(2806, Facetime_OptionLoveAddView::VIEW_NAME);
        // Favour levels: 1 below 10, 2 below 30, 3 below 60, 4 (the top) from 60. The bar takes
        // 1 s; the steps come at 0.5, 1, 0.7 and 2 s (the bar has run before the close), the
        // effect goes at 0.5 s.
        mTables->Table("global.bytes").AddRow({{2, 14u}, {5, testsupport::UInt32s{10, 30, 60}}});
        // Rows 58 to 63 hold the times in the order given above: bar, four steps, effect. The step
        // times count from the opening and not from the step before, so step 3 (0.7 s) comes ahead
        // of step 2 (1 s) and the view closes at 2 s, not at 4.2 s.
        const std::pair<uint32_t, float> times[] = {{58, 1.0f}, {59, 0.5f}, {60, 1.0f}, {61, 0.7f}, {62, 2.0f}, {63, 0.5f}};
        for (const auto& [row, seconds] : times) mTables->Table("global.bytes").AddRow({{2, row}, {4, seconds}});
        mTables->Table("people.bytes").AddRow({{2, 2u}, {3, 8002u}, {7, 702u}});
        mTables->Text(282, "Affection +").Text(297, "Max").Text(8002, "Ren");
        Start();
    }
    // The favour total lives in a model and not in the view, so the models are cleared here to
    // keep one test's total out of the next.
    void TearDown() override {
        UIPaths::SetDialogFactory(Facetime_OptionLoveAddView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // Steps 0.05 s frames with the timers for that long of game time, or until done.
    bool Run(float seconds, const std::function<bool()>& done = [] { return false; }) {
        // A limit in real time, apart from the game time counted by t, so that slow frames end the
        // loop instead of holding up the test run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The 0.001 absorbs the rounding of repeated 0.05 additions: Run(0.7f) makes 14 frames,
        // and a sum that lands just under 0.7 does not add a fifteenth.
        for (float t = 0; t < seconds - 0.001f && std::chrono::steady_clock::now() < deadline; t += 0.05f) {
            // Tested before the step, so a condition that already holds costs no frame.
            if (done()) return true;
            engine::Engine::Step(0.05f);
            TimerManager::GetInstance()->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Looks once more after the last frame, which the loop itself has not tested. With the
        // default condition the result is false, so calls that only pass time ignore it.
        return done();
    }
    // Hands the notification straight to the model, with no server involved. The value is the
    // character's total with the gain already in it, and the message is a whole list, so a later
    // call replaces the earlier total.
    void Favor(int32_t people, int32_t value) {
        auto notify = std::make_shared<pb::PBFavorNOTIFY>();
        auto favor = std::make_shared<pb::PBFavor>();
        favor->id = people;
        favor->val = value;
        notify->favor = {favor};
        ModelManager::GetRequired<Contacts_IndividualInfoModel>()->OnPBFavorNOTIFY(notify);
    }
    Facetime_OptionLoveAddView* OpenWith(std::shared_ptr<Bundle> bundle) {
        ui()->Show(Facetime_OptionLoveAddView::VIEW_NAME, std::any(bundle));
        return Open<Facetime_OptionLoveAddView>(Facetime_OptionLoveAddView::VIEW_NAME);
    }
    // A person of 0 names no character, which suits the tests that look only at the gain text.
    // Both numbers are stored explicitly as uint32_t.
    static std::shared_ptr<Bundle> Gain(uint32_t value, uint32_t people = 0) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<uint32_t>("value", value).SetValue<uint32_t>("peopleId", people);
        return bundle;
    }
    bool Closed() { return !IsOpen(Facetime_OptionLoveAddView::VIEW_NAME); }
    static std::string Label(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Gives -1 when there is no slider, a value outside the 0 to 1 that the checks expect, so a
    // missing bar cannot pass for an empty one.
    float Bar(Facetime_OptionLoveAddView* view) {
        auto* slider = view->GetItem("Slider") ? view->GetItem("Slider")->GetComponent<engine::Slider>() : nullptr;
        return slider ? slider->value() : -1;
    }
};

TEST_F(LoveAddViewTest, APlainGainShowsItsTextAndClosesWhenTheLastStepHasRun) {
    Facetime_OptionLoveAddView* view = OpenWith(Gain(7));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "option_love_add_Text"), "Affection +7");
    EXPECT_TRUE(Global::IsItemShow(view->GetItem("NormalFavorNode")));
    EXPECT_FALSE(Global::IsItemShow(view->GetItem("LoveAddBg")));
    // Past step 1 at 0.5 s. With the 1.1 s further down the view has run 1.8 s, just short of its
    // close, and the last wait reaches 2.3 s.
    Run(0.7f);
    EXPECT_TRUE(Global::IsItemShow(view->GetItem("LoveAddBg"))) << "step 1 shows the gain";
    EXPECT_FALSE(Global::IsItemShow(view->GetItem("UpValue"))) << "no multiplier";
    Run(1.1f);
    EXPECT_FALSE(Closed()) << "step 4 is due at 2 s";
    EXPECT_TRUE(Run(0.5f, [&] { return Closed(); }));
}

// A gain of 10 at 1.5 ends as 15. The multiplier appears at 0.5 s and stands for a second, the
// count takes another second, and those two seconds push the close from 2 s to 4 s.
TEST_F(LoveAddViewTest, AMakeUpMultiplierShowsItselfThenCountsTheGainUpAndDelaysTheRest) {
    auto bundle = Gain(10);
    bundle->SetValue<float>("makeup_multiple", 1.5f);
    Facetime_OptionLoveAddView* view = OpenWith(bundle);
    ASSERT_NE(view, nullptr);
    engine::GameObject* panel = view->GetItem("UICompany_MakeUpFavorNode");
    ASSERT_TRUE(Global::IsItemShow(panel));
    EXPECT_FALSE(Global::IsItemShow(view->GetItem("NormalFavorNode")));
    engine::GameObject* gain = Global::GetGameObjectNoErrorLog(panel, "CommonText");
    // The trailing space belongs to the node's name in the template; without it the lookup asks
    // for a different node.
    engine::GameObject* multiple = Global::GetGameObjectNoErrorLog(panel, "MultipleText ");
    EXPECT_EQ(Label(gain), "Affection +10");
    Run(0.7f);
    EXPECT_EQ(Label(multiple), "1.5");
    EXPECT_TRUE(Global::IsItemShow(multiple));
    EXPECT_EQ(Label(gain), "Affection +10") << "the multiplier shows for a second first";
    // The count-up runs from 1.5 s to 2.5 s, in whole numbers.
    std::vector<std::string> shown;
    // The condition returns false on purpose: it is used as a probe that sees the label before
    // each frame and notes every change, from 0.7 s to 2.6 s, just after the count ends.
    Run(1.9f, [&] {
        if (shown.empty() || shown.back() != Label(gain)) shown.push_back(Label(gain));
        return false;
    });
    EXPECT_EQ(shown.back(), "Affection +15");
    for (const std::string& s : shown) EXPECT_EQ(s.find('.'), std::string::npos) << s;
    // Step 4 at 2 + 2 s.
    Run(1.1f);
    // 3.7 s after the opening; the next wait runs to 4.5 s.
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(Run(0.8f, [&] { return Closed(); }));
}

TEST_F(LoveAddViewTest, TheFavourBarFillsRestartsOnALevelCrossingAndShowsTheLevelUp) {
    // 25 → 35: from level 2 (15 of 20) into level 3 (5 of 30).
    Favor(2, 35);
    Facetime_OptionLoveAddView* view = OpenWith(Gain(10, 2));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Run(3, [&] { return Global::IsItemShow(view->GetItem("CharacterNode")); }));

    engine::GameObject* panel = view->GetItem("CharacterNode");
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(panel, "LevelText")), "3");
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(panel, "GrowthValue")), "5/30");
    // The bar covers the last 0.25 of level 2 in half a second, about 0.025 a frame, so the
    // tolerance allows for the two frames that may have passed before it is read.
    EXPECT_NEAR(Bar(view), 0.75f, 0.06f) << "starts at the old share";
    // The first half of the second goes to the boundary (5 of the 10 gained), then the bar restarts;
    // all before the close at 2 s.
    float highest = 0;
    bool restarted = false;
    Run(1.1f, [&] {
        const float v = Bar(view);
        // Only a drop of more than half the bar counts as the restart. Falling from nearly 1 to at
        // most 5/30 clears that easily, while a small step back would not.
        if (v < highest - 0.5f) restarted = true;
        highest = std::max(highest, v);
        return false;
    });
    EXPECT_GT(highest, 0.95f);
    EXPECT_TRUE(restarted);
    EXPECT_NEAR(Bar(view), 5.0f / 30, 0.01f);
    engine::GameObject* upgrade = view->GetItem("UIiMessage_Upgrade");
    ASSERT_TRUE(Global::IsItemShow(upgrade));
    // Both panels have a node called LevelText, so each lookup starts from its own panel. Here it
    // holds the level left behind, and CurrentLevelText the one reached.
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(upgrade, "LevelText")), "2");
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(upgrade, "CurrentLevelText")), "3");
    // The close takes the running sequence with it: frames after it touch no destroyed node.
    ASSERT_TRUE(Run(2, [&] { return Closed(); }));
    Run(1.5f);
}

TEST_F(LoveAddViewTest, TheTopLevelShowsAFullBarAndItsText) {
    struct Case {
        const char* what;
        int32_t favor;
        uint32_t gain;
    };
    // The totals before the gain are 75, 50 and, for the last case, less than nothing: 70 - 90
    // would wrap round in unsigned arithmetic. The second case does move from level 3 to 4, yet
    // all three expect the same full bar.
    const Case cases[] = {{"already at the top", 80, 5}, {"landing exactly on it", 60, 10}, {"a gain larger than the favour", 70, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Favor(2, c.favor);
        Facetime_OptionLoveAddView* view = OpenWith(Gain(c.gain, 2));
        ASSERT_NE(view, nullptr);
        // Late enough for the 1 s bar to have finished and still short of the close at 2 s, after
        // which the nodes are gone.
        Run(1.85f);
        engine::GameObject* panel = view->GetItem("CharacterNode");
        EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(panel, "GrowthValue")), "Max");
        // The text is set but its node is hidden, so the label above is read from something the
        // player does not see.
        EXPECT_FALSE(Global::IsItemShow(Global::GetGameObjectNoErrorLog(panel, "GrowthValue")));
        EXPECT_FLOAT_EQ(Bar(view), 1);
        EXPECT_FALSE(Global::IsItemShow(view->GetItem("UIiMessage_Upgrade")));
        // Each case has to close its view before the next one opens it, or the next would start as
        // a reopening.
        ASSERT_TRUE(Run(1, [&] { return Closed(); }));
        Run(0.2f);
    }
}

TEST_F(LoveAddViewTest, BothMultipliersAreReportedAndShownOnTheNormalPanel) {
    auto bundle = Gain(4);
    bundle->SetValue<float>("makeup_multiple", 2.0f).SetValue<float>("charm_multiple", 1.5f);
    Facetime_OptionLoveAddView* view = OpenWith(bundle);
    ASSERT_NE(view, nullptr);
    // Having both multipliers is reported once as an error, but the view carries on and applies
    // both.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "----------策划说不会出现的情况--------------"), 1);
    EXPECT_TRUE(Global::IsItemShow(view->GetItem("NormalFavorNode")));
    // 2 × (1.5 × 4) after both multipliers (2, then 1.5) have shown.
    Run(3.7f);
    EXPECT_EQ(TextOf(view, "option_love_add_Text"), "Affection +12");
}

TEST_F(LoveAddViewTest, AReopeningMidCountLeavesNothingOfTheFirstSequence) {
    // The first closes at 2 s; the second, opened at 1 s with a multiplier, at 1 + 4 s.
    ASSERT_NE(OpenWith(Gain(7)), nullptr);
    Run(1.0f);
    auto second = Gain(10);
    second->SetValue<float>("makeup_multiple", 1.5f);
    // Shown again while still open, at 1 s. The view is looked up afresh afterwards instead of
    // relying on the first pointer.
    ui()->Show(Facetime_OptionLoveAddView::VIEW_NAME, std::any(second));
    Run(0.2f);
    Facetime_OptionLoveAddView* view = Open<Facetime_OptionLoveAddView>(Facetime_OptionLoveAddView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // Now 4.2 s after the first opening and 3.2 s after the second. The first close (2 s) would
    // have shown by now, and the second count, due to end at 3.5 s, is complete.
    Run(3.0f);
    EXPECT_FALSE(Closed()) << "the first sequence's close is gone";
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(view->GetItem("UICompany_MakeUpFavorNode"), "CommonText")), "Affection +15");
    EXPECT_TRUE(Run(1.5f, [&] { return Closed(); })) << "the second's step 4";
}

TEST_F(LoveAddViewTest, TheFinishCallbackRunsAfterStepFourOnATapAndAtAnAutomaticClose) {
    Favor(2, 5);
    int finished = 0;
    auto bundle = Gain(5, 2);
    // The callback holds a reference to the local counter, so the view has to be closed before the
    // test returns, which the wait below makes sure of.
    bundle->SetValue<bool>("isAutoFinish", true).SetValue<DelegateUtils::VoidDelegate>("finishCallback", DelegateUtils::VoidDelegate([&finished] { ++finished; }));
    Facetime_OptionLoveAddView* view = OpenWith(bundle);
    ASSERT_NE(view, nullptr);
    Run(0.6f);
    // A close request at 0.6 s, before step 4, must not run the callback. The final count of
    // exactly 1 also shows that this early request was not kept and added to the automatic one.
    view->CloseCallback(nullptr);
    EXPECT_EQ(finished, 0) << "before step 4";
    ASSERT_TRUE(Run(3, [&] { return Closed(); }));
    EXPECT_EQ(finished, 1);
}

// The view's own proxy is a shell: it takes no record and answers 0.
TEST_F(LoveAddViewTest, ItsOwnProxyTakesNoRecord) {
    auto proxy = MsgProxyManager::GetRequired<Facetime_OptionLoveAddMsgProxy>();
    // Called first, so that the empty list is the outcome of registering and not of never having
    // registered.
    proxy->Register();
    EXPECT_TRUE(proxy->GetRegisteredTypeNames().empty());
    proxy->Send();
    EXPECT_EQ(proxy->OnReceiveACK(std::make_shared<pb::PBAddFavorNOTIFY>(), false, std::any()), 0.0f);
}

}  // namespace
}  // namespace uitest
