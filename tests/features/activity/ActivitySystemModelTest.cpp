// The index of the activities from the ACTIVITY and TIMER tables: the open ones, the activity
// screen's tabs, the slogans, the red dots and the points shops' stored marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/rows/ActivityTables.h"
#include "core/ModelManager.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/social/SocialFixture.h"

namespace socialtest {
namespace {

using client::ActivitySystemModel;

// 2026-06-01 00:00 UTC; timers: 1 runs through 2026, 2 ran in 2025, 3 began 2026-03-01 (UTC+8).
constexpr int64_t kActivityNow = 1780272000;
// TIMER row ids. The ACTIVITY rows below refer to them in column 12 (standard period) and column
// 13 (redeem period).
constexpr uint32_t kActivityRunning = 1;
constexpr uint32_t kActivityEnded = 2;
constexpr uint32_t kActivityBeganMarch = 3;
// Start of timer 3 in Unix seconds: midnight of 2026-03-01 in UTC+8 is 16:00 UTC on 2026-02-28.
// The stored visit time is a float, whose step at this size is 128 s; this value is a multiple of
// 128 and so exact.
constexpr float kActivityMarchStart = 1772294400.0f;

class ActivitySystemModelTest : public SocialTest {
protected:
    // A column left out of a row matters as much as one given: without column 12 an activity
    // counts as open, and without column 13 it stays listed on its tab.
    void AddRows() override {
        // TIMER: 2 id, 3 weekdays, 4 start, 5 end (UTC+8).
        const UInt32s everyDay{1, 2, 3, 4, 5, 6, 7};
        mTables->Table("timer.bytes").AddRow({{2, kActivityRunning}, {3, everyDay}, {4, UInt32s{2026, 1, 1, 0, 0, 0}}, {5, UInt32s{2027, 1, 1, 0, 0, 0}}});
        mTables->Table("timer.bytes").AddRow({{2, kActivityEnded}, {3, everyDay}, {4, UInt32s{2025, 1, 1, 0, 0, 0}}, {5, UInt32s{2025, 12, 31, 0, 0, 0}}});
        mTables->Table("timer.bytes").AddRow({{2, kActivityBeganMarch}, {3, everyDay}, {4, UInt32s{2026, 3, 1, 0, 0, 0}}, {5, UInt32s{2027, 1, 1, 0, 0, 0}}});
        // ACTIVITY: 2 id, 3 tab name, 4 type_order, 5 act_order, 8 ui_prefab, 10 slogan, 11 if_show_slogan,
        // 12 standard timer, 13 redeem timer. Activity 8's own period is over; it stays listed.
        auto& rows = mTables->Table("activity.bytes");
        rows.AddRow({{2, 5u}, {3, 930u}, {4, 3u}, {5, 1u}, {8, 4405u}, {10, 941u}, {11, 1u}, {12, kActivityBeganMarch}});
        rows.AddRow({{2, 6u}, {3, 931u}, {4, 1u}, {5, 4u}, {10, 942u}, {11, 1u}});
        // Has a slogan id but no if_show_slogan flag, so it must be missing from the slogans
        // although it is open. Its act_order 9 against activity 5's 1 settles the order within tab
        // 3.
        rows.AddRow({{2, 7u}, {3, 932u}, {4, 3u}, {5, 9u}, {10, 943u}, {12, kActivityRunning}});
        rows.AddRow({{2, 8u}, {3, 933u}, {4, 2u}, {5, 2u}, {11, 1u}, {12, kActivityEnded}, {13, kActivityRunning}});
        // Both periods are over and it is the sole row with type_order 4, so tab 4 must not appear
        // at all.
        rows.AddRow({{2, 9u}, {4, 4u}, {5, 1u}, {12, kActivityEnded}, {13, kActivityEnded}});
        // The first text mixes a CR LF with a bare LF, so both kinds of line break have to be
        // removed for the slogan to become "xyz".
        mTables->Text(941, "x\r\ny\nz").Text(942, "Summer fair");
    }
    void SetUp() override {
        mNow = kActivityNow;
        SocialTest::SetUp();
        // Set again so that each test starts at this time, whatever value the base set-up left in
        // mNow.
        mNow = kActivityNow;
    }
    static std::shared_ptr<ActivitySystemModel> Activities() { return client::ModelManager::GetRequired<ActivitySystemModel>(); }
    static std::shared_ptr<client::UserPrefsModel> Prefs() { return client::ModelManager::GetRequired<client::UserPrefsModel>(); }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // membership.
    static std::vector<uint32_t> Ids(const std::vector<tvrtemplate::ACTIVITY*>& rows) {
        std::vector<uint32_t> ids;
        for (const auto* row : rows) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(ActivitySystemModelTest, OpenActivitiesFollowTheirStandardTimerAndTheTabsTheirRedeemTimer) {
    auto model = Activities();
    // 5 runs on timer 3, 7 on timer 1, and 6 has no timer. 8 and 9 drop out because this list goes
    // by column 12, even though 8 can still be redeemed.
    EXPECT_EQ(Ids(model->GetOpenActivity()), (std::vector<uint32_t>{5, 6, 7})) << "table order; no timer is always open";
    EXPECT_TRUE(model->IsValidActivity(6));
    EXPECT_FALSE(model->IsValidActivity(8)) << "its own period is over";
    EXPECT_FALSE(model->IsValidActivity(99));
    EXPECT_TRUE(model->IsCanShowActivityButton());
    EXPECT_EQ(model->GetActivityBundleIdByActivityId(5), 4405u);
    EXPECT_EQ(model->GetActivityBundleIdByActivityId(99), 0u);

    EXPECT_EQ(model->GetTabCount(), 0) << "empty until the first rebuild";
    // The tabs are a snapshot: they change when ResetData runs, not when the clock moves or the
    // model is created. The open list above needed no such call.
    model->ResetData();
    // type_order 3, 1, 3, 2 give tabs 3, 2, 1; tab 3 lists the greater act_order first.
    ASSERT_EQ(model->GetTabCount(), 3);
    EXPECT_EQ(model->GetTabIdByTabIndex(0), 3u);
    EXPECT_EQ(model->GetTabIdByTabIndex(1), 2u);
    EXPECT_EQ(model->GetTabIdByTabIndex(2), 1u);
    // An index outside the list on either side gives id 0 instead of failing.
    EXPECT_EQ(model->GetTabIdByTabIndex(3), 0u);
    EXPECT_EQ(model->GetTabIdByTabIndex(-1), 0u);
    EXPECT_EQ(model->GetActivityCountByTabId(3), 2);
    EXPECT_EQ(model->GetActivityIdByTabIdAndIndex(3, 0), 7u);
    EXPECT_EQ(model->GetActivityIdByTabIdAndIndex(3, 1), 5u);
    EXPECT_EQ(model->GetActivityIdByTabIdAndIndex(3, 2), 0u);
    EXPECT_EQ(model->GetActivityIdByTabIdAndIndex(4, 0), 0u) << "9 left its redeem period: no tab";
    EXPECT_EQ(model->GetActivityIndexByTabIdAndActivityId(3, 5), 1);
    // 0 is also the index of a tab's first entry, so this result alone does not show that an
    // activity is on the tab; IsExistActivity tells whether it is listed.
    EXPECT_EQ(model->GetActivityIndexByTabIdAndActivityId(3, 6), 0) << "not on the tab";
    EXPECT_EQ(model->GetTabLanguageIdByTabId(3), 932u) << "the name of the tab's first activity";
    EXPECT_EQ(model->GetTabLanguageIdByTabId(4), 0u);
    EXPECT_TRUE(model->IsExistActivity(8)) << "listed though not open";
    EXPECT_FALSE(model->IsExistActivity(9));
    EXPECT_EQ(model->GetDefaultId(), 7u);

    // At 2027-01-01 08:00 (UTC+8) timer 1 is over: activity 8 leaves its tab.
    mNow = 1798761600 + 3600;
    // The standard periods of 5 and 7 have ended by now too, but neither has a redeem timer, so
    // both stay listed. Only tab 2 empties, which leaves tabs 3 and 1.
    model->ResetData();
    EXPECT_EQ(model->GetActivityCountByTabId(2), 0);
    EXPECT_EQ(model->GetTabCount(), 2);
    EXPECT_EQ(model->GetDefaultId(), 7u);
}

TEST_F(ActivitySystemModelTest, SlogansAreTheOpenOnesInDescendingIdOnOneLineEach) {
    // 6 comes before 5. 7 lacks the flag, and 8 has the flag but is not open.
    EXPECT_EQ(Activities()->GetFlyTextDes(), (std::vector<std::string>{"Summer fair", "xyz"}));
}

TEST_F(ActivitySystemModelTest, TheEntryDotShowsBeforeAFirstVisitAndForAnActivityBegunSinceTheLastOne) {
    auto model = Activities();
    Prefs()->SetKeyRedDot_Activity(-1);
    EXPECT_TRUE(model->IsShowRedPoint()) << "never opened: any open activity shows the dot";
    // Falls between the starts of timer 1 (January) and timer 3 (March), so of the open activities
    // with a timer only 5 is newer than the visit.
    Prefs()->SetKeyRedDot_Activity(kActivityMarchStart - 1000);
    EXPECT_TRUE(model->IsShowRedPoint()) << "activity 5 began after the last visit";
    Prefs()->SetKeyRedDot_Activity(static_cast<float>(kActivityNow));
    EXPECT_FALSE(model->IsShowRedPoint()) << "nothing new and nothing to exchange";
    // Tab 2 holds only activity 8, which is listed for redeeming but no longer open.
    EXPECT_FALSE(model->IsShowRedPointByTab(2)) << "only open activities count for a tab";
}

TEST_F(ActivitySystemModelTest, StoredMarksLoadOnlyWellFormedPiecesOfOpenActivitiesAndAreStoredBack) {
    // Pieces read activity-shop-mark. In turn: a good one, one part, two parts, four parts, a
    // well-formed one of the closed activity 8, and one for the open activity 5 whose mark is no
    // number.
    Prefs()->SetKeyPrefsKeyRedDot_ActivityBonusShop("7-3-120;x;7-4;8-1-2-3;8-1-2;5-2-x;");
    auto model = Activities();
    model->Init();
    EXPECT_EQ(model->GetBonusShopPrefs(7, 3), 120u);
    EXPECT_EQ(model->GetBonusShopPrefs(8, 1), 0u) << "activity 8 is no longer open";
    // Loading also writes the cleaned list back, so the dropped pieces are gone from the
    // preferences before any mark is set.
    EXPECT_EQ(Prefs()->KeyPrefsKeyRedDot_ActivityBonusShop(), "7-3-120;");
    // A change is made in place and stored; a new pair goes behind.
    model->SetBonusShopPrefs(7, 3, 5);
    EXPECT_EQ(Prefs()->KeyPrefsKeyRedDot_ActivityBonusShop(), "7-3-5;");
    // A mark of 0 is stored like any other. The getter returns 0 for an unknown pair too, so only
    // the stored string shows the difference.
    model->SetBonusShopPrefs(7, 4, 0);
    model->SetBonusShopPrefs(6, 1, 9);
    EXPECT_EQ(Prefs()->KeyPrefsKeyRedDot_ActivityBonusShop(), "7-3-5;7-4-0;6-1-9;");
    EXPECT_EQ(model->GetBonusShopPrefs(6, 1), 9u);
}

}  // namespace
}  // namespace socialtest
