// The popularity node of the main bar and the trend details "PopTendencyNode": texts, the window
// countdown, build mode, the activation button and its countdown to the trend's end. The present
// moment is set through the server time stamp over a frozen device clock.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/TimeUtil.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/PopularDetailTips.h"
#include "features/cafe/views/PopularNodeItem.h"
#include "ui/framework/UILogicView.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;

// The device clock stands still at this value, so the present moment is set by the server time
// stamp and moves on only as the tests step.
constexpr int64_t kDevice = 1800000000;
// 2027-06-10, 05:00 UTC: one hour left of the window 12 to 14 (UTC+8); 07:00 UTC is outside it.
constexpr uint32_t k0500 = 1812603600, k0700 = 1812610800;

// Fixture for both views of the trend. Status puts the server's answer into the business model,
// from which the node reads it, while the tips get the same answer handed over through Init.
class PopularityTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("global.bytes").AddRow({{2, 30u}, {5, UInt32s{12, 14}}});
        // POPULAR: 2 id, 3 txt_popular_name, 4 txt_popular_info, 5 txt_popular_hint.
        tables.Table("popular.bytes").AddRow({{2, 5u}, {3, 9005u}, {4, 9006u}, {5, 9007u}});
        tables.Text(374, "No trend").Text(409, "Activate").Text(9005, "Spicy week").Text(9006, "Hot dishes sell").Text(9007, "Add chili");
    }
    // The clock is frozen before the base set-up so that nothing there runs on real time. The
    // server stamp is set last and is the moment each test starts from, unless the test sets
    // another.
    void SetUp() override {
        TimeUtil::SetDeviceClock([] { return kDevice; });
        CafeViewTest::SetUp();
        TimeUtil::SetServerTimestamp(k0500);
    }
    // The node hangs under the dialog's object and refers to the dialog, so it goes before the
    // base fixture takes the dialog down. The clock settings are static and are put back last, or
    // they would reach the next test.
    void TearDown() override {
        if (mNode) mNode->Destory();
        mNode.reset();
        if (mTipsObj) engine::DestroyImmediate(mTipsObj);
        CafeViewTest::TearDown();
        TimeUtil::SetDeviceClock({});
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(kDevice));
    }

    // Passes the status through the model as an arriving message would and returns the same
    // object, so that a test can compare it or hand it to Init. The end time is narrowed to 32
    // bits, which k0500 + 90 still fits.
    std::shared_ptr<pb::PBCafeBusinessStatusACK> Status(int32_t offered, bool active, int32_t current, int64_t endsAt) {
        auto ack = std::make_shared<pb::PBCafeBusinessStatusACK>();
        ack->popular_ia = offered;
        ack->active = active;
        ack->cur_popular = current;
        ack->popular_time = static_cast<int32_t>(endsAt);
        mCafe->GetModuleComponent<CoffeeBuildModuleBusiness>()->UpdateBusinessStatusACK(ack);
        return ack;
    }
    // The children are created before the item, which is handed the finished node. Tests call
    // Status first, so the node has a trend to show from the start.
    void MakeNode() {
        engine::GameObject* node = Child(mDialogObj, "MainPopularNode");
        Child(node, "Bg");
        Label(node, "Label");
        Label(node, "TimeRemaining");
        mNode = std::make_unique<PopularNodeItem>(node, mDialog);
    }
    std::string NodeText(const char* name) { return TextOf(Find(mNode->GetParent(), name)); }
    PopularDetailTips* MakeTips() {
        // Created on its own and not under the dialog, which is why TearDown destroys it
        // separately.
        mTipsObj = engine::GameObject::Create("PopTendencyNode");
        Child(mTipsObj, "BackBg");
        for (const char* name : {"TitleText", "ContentText", "InfoText", "TimeText"}) Label(mTipsObj, name);
        Label(Child(mTipsObj, "button_popular"), "text_button_update");
        return mTipsObj->AddComponent<PopularDetailTips>();
    }
    std::string TipsText(const char* name) { return TextOf(Find(mTipsObj, name)); }
    engine::GameObject* Button() { return Find(mTipsObj, "button_popular"); }
    // Being shown and taking taps are separate states: an active trend leaves the button visible
    // but not interactable.
    bool ButtonEnabled() { return Button()->GetComponent<EventTriggerClick>()->interactable(); }

    std::unique_ptr<PopularNodeItem> mNode;
    engine::GameObject* mTipsObj = nullptr;
};

TEST_F(PopularityTest, TheNodeNamesTheTrendOnOfferAndCountsDownTheWindow) {
    Status(5, false, 0, 0);
    MakeNode();
    EXPECT_TRUE(mNode->GetParent()->activeSelf());
    EXPECT_EQ(NodeText("Label"), "Spicy week");
    EXPECT_EQ(NodeText("TimeRemaining"), "01:00:00");
    // The timer ticks as a whole second of the window goes by.
    ASSERT_TRUE(Step([this] { return NodeText("TimeRemaining") != "01:00:00"; }, 1.5f));
    const std::string ticked = NodeText("TimeRemaining");
    // Either second is accepted, since a fraction is cut off: 3598.9 seconds left print as
    // 00:59:58.
    EXPECT_TRUE(ticked == "00:59:59" || ticked == "00:59:58") << ticked;
}

TEST_F(PopularityTest, OutsideEveryWindowTheNodeShowsZeroForOneUpdateThenHides) {
    // 07:00 UTC is 15:00 in UTC+8, an hour after the window's end, so no time remains.
    TimeUtil::SetServerTimestamp(k0700);
    Status(5, false, 0, 0);
    MakeNode();
    EXPECT_TRUE(mNode->GetParent()->activeSelf());
    EXPECT_EQ(NodeText("TimeRemaining"), "00:00:00");
    ASSERT_TRUE(Step([this] { return !mNode->GetParent()->activeSelf(); }, 0.2f));
}

TEST_F(PopularityTest, BuildModeOrNoTrendHidesTheNodeWithText374) {
    Status(5, false, 0, 0);
    MakeNode();
    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, CoffeeBuildConfig::BuildMode::Build);
    // The test asks for the reset itself after writing the mode to the blackboard, in both
    // directions.
    mNode->ResetActiveState();
    EXPECT_FALSE(mNode->GetParent()->activeSelf());
    EXPECT_EQ(NodeText("Label"), "No trend");
    EXPECT_EQ(NodeText("TimeRemaining"), "");
    mDialog->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode, CoffeeBuildConfig::BuildMode::Normal);
    mNode->ResetActiveState();
    EXPECT_TRUE(mNode->GetParent()->activeSelf());
    Status(0, false, 0, 0);  // the server's next status reaches the node through the model
    EXPECT_FALSE(mNode->GetParent()->activeSelf());
}

TEST_F(PopularityTest, TappingTheNodeOpensTheDetailsWithTheStatus) {
    auto ack = Status(5, false, 0, 0);
    MakeNode();
    Press(Find(mNode->GetParent(), "Bg"));
    UILogicView* view = UIManager::GetInstance()->FindView("PopTendencyNode");
    ASSERT_NE(view, nullptr);
    const auto* param = std::any_cast<std::shared_ptr<pb::PBCafeBusinessStatusACK>>(&view->externParam);
    ASSERT_NE(param, nullptr);
    // Compares the pointers: the details receive the very status object held by the model, not a
    // copy.
    EXPECT_EQ(*param, ack);
}

TEST_F(PopularityTest, RemainingTimesPrintAsHoursMinutesSecondsWithDaysInFront) {
    // 3725 is 3600 + 2 * 60 + 5, and 90000 is a day of 86400 plus one hour. The day part appears
    // only from a full day on, as 86399 shows.
    const std::pair<uint32_t, const char*> cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {90000, "1.01:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PopularNodeItem::RemindTimeText(seconds), text);
    // A tick brings its seconds as a float in an any: 90.7 is cut to 90, and a negative or empty
    // value reads as zero.
    EXPECT_EQ(PopularNodeItem::TickText(std::any(90.7f)), "00:01:30");
    EXPECT_EQ(PopularNodeItem::TickText(std::any(-3.0f)), "00:00:00");
    EXPECT_EQ(PopularNodeItem::TickText(std::any()), "00:00:00");
}

TEST_F(PopularityTest, ATrendOnOfferButNotActiveOffersTheButtonAndItSendsTheActivation) {
    auto ack = Status(5, false, 0, 0);
    PopularDetailTips* tips = MakeTips();
    tips->Init(ack);
    EXPECT_EQ(TipsText("TitleText"), "Spicy week");
    EXPECT_EQ(TipsText("ContentText"), "Hot dishes sell");
    EXPECT_EQ(TipsText("InfoText"), "Add chili");
    EXPECT_EQ(TipsText("TimeText"), "01:00:00");
    EXPECT_TRUE(Button()->activeSelf());
    EXPECT_TRUE(ButtonEnabled());
    EXPECT_EQ(TipsText("text_button_update"), "Activate");
    Press(Button());
    // The request is sent asynchronously, so the test steps for up to five seconds until a frame
    // of that name has gone out.
    ASSERT_TRUE(Step([this] { return !Frames("PBCafePopularEQR").empty(); }, 5.0f));
}

TEST_F(PopularityTest, AnActiveTrendTurnsTheButtonIntoADisabledCountdownThatHidesOnceItsEndIsPast) {
    // The current trend is the one on offer, and it ends 90 seconds from now, which gives the
    // 00:01:30 on the button.
    auto ack = Status(5, true, 5, k0500 + 90);
    PopularDetailTips* tips = MakeTips();
    tips->Init(ack);
    EXPECT_TRUE(Button()->activeSelf());
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(TipsText("text_button_update"), "00:01:30");
    ASSERT_TRUE(Step([this] { return TipsText("text_button_update") != "00:01:30"; }, 1.5f));
    // The tick comes as the 89th second is crossed; the float clock may land just under it.
    const std::string ticked = TipsText("text_button_update");
    EXPECT_TRUE(ticked == "00:01:29" || ticked == "00:01:28") << ticked;
    // One second past the end. The update is called directly, so the test does not have to step
    // through the remaining time.
    TimeUtil::SetServerTimestamp(k0500 + 91);
    tips->UpdateRemindTime({});
    EXPECT_FALSE(Button()->activeSelf());
}

TEST_F(PopularityTest, WithoutARecordTheDetailsSay374AndLeaveTheButton) {
    PopularDetailTips* tips = MakeTips();
    // An empty any stands for no status at all: the title falls back to text 374, the other texts
    // are blanked, and the button keeps the active state it was created with.
    tips->Init(std::any());
    EXPECT_EQ(TipsText("TitleText"), "No trend");
    EXPECT_EQ(TipsText("ContentText"), "");
    EXPECT_EQ(TipsText("TimeText"), "");
    EXPECT_TRUE(Button()->activeSelf());
}

}  // namespace
}  // namespace cafetest
