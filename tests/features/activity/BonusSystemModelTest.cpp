// The activities' bonus model through the game server: exchange counts and their changes, which
// entries show and in which order, and the activity ranking that the ranking proxy hands it.
#include <gtest/gtest.h>

#include <vector>

#include "config/tables/rows/ActivityTables.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/BonusSystemMsgProxy.h"
#include "features/social/GeneralRankModel.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"

namespace socialtest {
namespace {

// Builds a small set of table rows, sends server messages to the client through the social
// fixture, and checks what the bonus model then answers and which events it raises. The rows
// decide which groups and entries are open and how they sort, while the delivered messages supply
// the exchange counts and rankings. Listeners added in set-up write event numbers into two
// vectors, one for this model and one for the general ranking model, so a test can tell where a
// reply went. The vectors start empty for each test and are not cleared inside one, so an
// expectation on them covers the whole test up to that point.
constexpr uint32_t kActivity = 7;
constexpr uint32_t kGroup = 70;
// Ranking groups: 80 of the activity, 81 general.
constexpr uint32_t kActivityRanking = 80;
constexpr uint32_t kGeneralRanking = 81;
// Timers: 1 runs now, 2 ended a year ago.
constexpr uint32_t kRunning = 1;
constexpr uint32_t kStopped = 2;

class BonusSystemModelTest : public SocialTest {
protected:
    void AddRows() override {
        // TIMER: 2 id, 3 weekdays, 4 start, 5 end (UTC+8).
        mTables->Table("timer.bytes").AddRow({{2, kRunning}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}},
                                             {4, UInt32s{2025, 1, 1, 0, 0, 0}}, {5, UInt32s{2027, 1, 1, 0, 0, 0}}});
        // Both rows list all seven weekdays, so the dates alone decide. A clock inside the first
        // window, from 2025 to the start of 2027, is past the end of this one.
        mTables->Table("timer.bytes").AddRow({{2, kStopped}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}},
                                             {4, UInt32s{2024, 1, 1, 0, 0, 0}}, {5, UInt32s{2024, 12, 31, 0, 0, 0}}});
        // ACTIVITY: 2 id, 13 redeem timer (over), 14 clear timer (running), 15 groups.
        mTables->Table("activity.bytes").AddRow({{2, kActivity}, {13, kStopped}, {14, kRunning}, {15, UInt32s{kGroup, 71, 72}}});
        // BONUS_MAIN: 2 id, 4 if_bonus, 8 members, 9 timer; 71 has stopped, 72 has no row.
        mTables->Table("bonus_main.bytes").AddRow({{2, kGroup}, {4, 1u}, {8, UInt32s{1, 2, 3, 4, 5, 6}}});
        mTables->Table("bonus_main.bytes").AddRow({{2, 71u}, {4, 1u}, {9, kStopped}});
        // BONUS: 2 id, 3 order, 9 limit, 11 always_show, 12 timer, 13 show_countdown. 1 is limited to
        // 2 exchanges with the smallest order; 4 and 5 have a stopped timer, 5 shows its countdown;
        // 6 has a running timer; member 3 has no row.
        auto& bonus = mTables->Table("bonus.bytes");
        // The order numbers differ from the id order on purpose of the checks: by order the rows
        // run 1, 4, 5, 6, 2. Dropping 4 for its stopped timer gives 1, 5, 6, 2, while a sort by id
        // would give 1, 2, 5, 6.
        bonus.AddRow({{2, 1u}, {3, 1u}, {9, 2u}});
        bonus.AddRow({{2, 2u}, {3, 5u}});
        bonus.AddRow({{2, 4u}, {3, 2u}, {12, kStopped}});
        bonus.AddRow({{2, 5u}, {3, 3u}, {12, kStopped}, {13, 1u}});
        bonus.AddRow({{2, 6u}, {3, 4u}, {12, kRunning}});
        // RANKING_GROUP: 2 id, 3 type, 13 tiers; RANKING: 2 id, 3 range.
        mTables->Table("ranking_group.bytes").AddRow({{2, kActivityRanking}, {3, 1u}, {13, UInt32s{31, 32}}});
        // Type 0 here against type 1 for group 80, and no tiers. The tests expect replies for the
        // two groups to end up in different models.
        mTables->Table("ranking_group.bytes").AddRow({{2, kGeneralRanking}, {3, 0u}});
        // A range with one number stands for that rank alone, so this tier takes rank 3 and not 4.
        // The next row's 11 and 0 mean rank 11 and everything after it, with 0 as the open end.
        mTables->Table("ranking.bytes").AddRow({{2, 31u}, {3, UInt32s{3}}});
        mTables->Table("ranking.bytes").AddRow({{2, 32u}, {3, UInt32s{11, 0}}});
        // GENERALRANK: 2 id, 5 group.
        mTables->Table("generalrank.bytes").AddRow({{2, 1u}, {5, kGeneralRanking}});
    }
    void SetUp() override {
        SocialTest::SetUp();
        // The listeners are added after the base set-up, so events raised during it are not
        // recorded. The pointer form of any_cast gives null for another type instead of throwing,
        // so an event whose type is not exactly int32_t is skipped silently.
        Bonus()->AddDelegate("test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mBonusEvents.push_back(*v);
        });
        ModelManager::GetRequired<GeneralRankModel>()->AddDelegate("test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mGeneralEvents.push_back(*v);
        });
    }

    std::shared_ptr<BonusSystemModel> Bonus() { return ModelManager::GetRequired<BonusSystemModel>(); }
    static std::shared_ptr<pb::PBBonusRecord> Record(uint32_t group, uint32_t bonus, uint32_t amount) {
        auto r = std::make_shared<pb::PBBonusRecord>();
        r->main_id = group;
        r->bonus_id = bonus;
        r->amount = amount;
        return r;
    }
    // Gives the ids in the order the model returns its rows, so one comparison checks both the
    // filtering and the sorting.
    std::vector<uint32_t> Shown() {
        std::vector<uint32_t> ids;
        for (const auto* row : Bonus()->GetSortBonusList(kActivity, kGroup)) ids.push_back(row->id);
        return ids;
    }
    static std::shared_ptr<pb::PBRoleRank> Entry(const std::string& uid, uint32_t rank) {
        auto e = std::make_shared<pb::PBRoleRank>();
        e->user = Friend(uid);
        e->rank = rank;
        return e;
    }
    // Delivers a complete ranking for group 80. It returns void because ASSERT_TRUE needs that,
    // and a failed assertion leaves this helper but not the calling test.
    void GiveRanking(std::vector<std::shared_ptr<pb::PBRoleRank>> top, std::vector<std::shared_ptr<pb::PBRoleRank>> side,
                     bool reward = false) {
        pb::PBRankInfoACK ack;
        ack.id = kActivityRanking;
        ack.top = std::move(top);
        ack.side = std::move(side);
        ack.reward = reward;
        ASSERT_TRUE(Deliver(ack));
    }

    // Numbers the tests expect here: 0 for an activity info push, 1 for a record push, 2 for an
    // exchange reply, 3 for a ranking and 4 for a ranking reward reply.
    std::vector<int32_t> mBonusEvents;
    std::vector<int32_t> mGeneralEvents;
};

TEST_F(BonusSystemModelTest, CountsStartAtZeroAndAnEmptyInfoPushKeepsThem) {
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 1), 0u);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{1, 5, 6, 2})) << "all shown entries available, by order";

    pb::PBActivityInfoNOTIFY info;
    auto activity = std::make_shared<pb::PBActivity>();
    activity->activity_id = kActivity;
    activity->bonuses.push_back(Record(kGroup, 2, 4));
    info.list.push_back(activity);
    ASSERT_TRUE(Deliver(info));
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 2), 4u);

    ASSERT_TRUE(Deliver(pb::PBActivityInfoNOTIFY()));
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 2), 4u);
    // The empty push raises the event too, although it changes no count.
    EXPECT_EQ(mBonusEvents, (std::vector<int32_t>{0, 0}));
}

TEST_F(BonusSystemModelTest, ARecordPushAddsAnUnknownActivityThenUpdatesInPlace) {
    pb::PBBonusRecordNOTIFY push;
    push.activity_id = kActivity;
    push.bonus = Record(kGroup, 1, 1);
    ASSERT_TRUE(Deliver(push));
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 1), 1u);
    // One exchange out of two leaves entry 1 available, so it keeps its first place.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{1, 5, 6, 2}));

    // A second record for the same entry: exchanged its limit of 2, it sorts after every
    // available entry although its order is the smallest.
    push.bonus = Record(kGroup, 1, 2);
    ASSERT_TRUE(Deliver(push));
    // The pushed amount replaces the stored one: 1 followed by 2 gives 2, not 3.
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 1), 2u);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{5, 6, 2, 1}));
    // Another entry of the known activity is appended to it.
    push.bonus = Record(kGroup, 2, 9);
    ASSERT_TRUE(Deliver(push));
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 2), 9u);
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 1), 2u);
    EXPECT_EQ(mBonusEvents, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(BonusSystemModelTest, OpenGroupsAndTheOtherQueriesFollowTheRows) {
    std::vector<uint32_t> groups;
    // Despite its name the method returns the rows of the open groups, not a count.
    for (const auto* row : Bonus()->GetBonusMainListCountByActivityId(kActivity)) groups.push_back(row->id);
    EXPECT_EQ(groups, std::vector<uint32_t>{kGroup}) << "71 has stopped, 72 has no row";
    EXPECT_TRUE(Bonus()->GetBonusMainListCountByActivityId(99).empty());
    // Counts the ids in the group's members column, including 3, which has no row, and 4, whose
    // timer has stopped. That is why it gives 6 where the sorted list has 4 entries.
    EXPECT_EQ(Bonus()->GetExchangeItemCountByBonusMainId(kGroup), 6u);
    // Both flags start at the opposite of the expected result, so the checks pass only if the call
    // writes both.
    bool isBonus = false, isToken = true;
    Bonus()->SetBonusStatus(kGroup, isBonus, isToken);
    EXPECT_TRUE(isBonus);
    EXPECT_FALSE(isToken);
    EXPECT_FALSE(Bonus()->IsShowRedPoint(kActivity, kGroup, 2)) << "no limit: never a badge in a points-only group";
}

TEST_F(BonusSystemModelTest, AnActivityRankingReachesTheModelAndTheTierHoldingTheOwnRankOpens) {
    // The player missing from the list: rank 0, index -1, no tier.
    GiveRanking({Entry("a", 1), Entry("b", 2)}, {Entry("b", 2), Entry("c", 3)});
    EXPECT_EQ(mBonusEvents, std::vector<int32_t>{3});
    EXPECT_TRUE(mGeneralEvents.empty());
    EXPECT_EQ(Bonus()->GetRankGroupId(), kActivityRanking);
    // Two top entries and two side entries make four, less the repeated b, which leaves 3. Index 3
    // is therefore the first one past the end and gives null below.
    EXPECT_EQ(Bonus()->GetPBRoleRankCount(), 3) << "the side entry of a top player is dropped";
    EXPECT_EQ(Bonus()->GetSelfRankInRankList(), 0u);
    EXPECT_EQ(Bonus()->GetSelfIndexInRankList(), -1);
    EXPECT_EQ(Bonus()->GetPBRoleRankByIndex(3), nullptr);
    EXPECT_FALSE(Bonus()->IsCanReceiveRankReward(0, kActivity));
    EXPECT_FALSE(Bonus()->IsCanReceiveRankReward(1, kActivity));

    struct Case {
        uint32_t rank;
        bool tier3, tierFrom11;
    };
    // The ranks probe the tier edges: 3 is the whole first tier, 4 falls in the gap between the
    // tiers, 11 opens the second and 250 shows that it has no upper end.
    for (const Case& c : {Case{3, true, false}, Case{4, false, false}, Case{11, false, true}, Case{250, false, true}}) {
        SCOPED_TRACE(c.rank);
        GiveRanking({Entry("a", 1)}, {Entry("role-1", c.rank)});
        // The index is the place in the joined list, not the rank: one top entry comes first, so
        // the player is at 1 whether ranked 3 or 250.
        EXPECT_EQ(Bonus()->GetSelfIndexInRankList(), 1);
        EXPECT_EQ(Bonus()->IsCanReceiveRankReward(0, kActivity), c.tier3);
        EXPECT_EQ(Bonus()->IsCanReceiveRankReward(1, kActivity), c.tierFrom11);
        EXPECT_FALSE(Bonus()->IsAlreadyReceiveRankReward(1, kActivity));
        EXPECT_FALSE(Bonus()->IsCanReceiveRankReward(2, kActivity)) << "no such tier";
    }
    // Received already: the tier says so instead.
    GiveRanking({}, {Entry("role-1", 12)}, true);
    // Rank 12 lies in the second tier, so without the reward flag this would be true, as it was
    // for rank 11.
    EXPECT_FALSE(Bonus()->IsCanReceiveRankReward(1, kActivity));
    EXPECT_TRUE(Bonus()->IsAlreadyReceiveRankReward(1, kActivity));
}

TEST_F(BonusSystemModelTest, RewardRepliesReachTheModelOnlyForActivityGroups) {
    pb::PBRankRewardACK reward;
    reward.id = kGeneralRanking;
    ASSERT_TRUE(Deliver(reward));
    EXPECT_TRUE(mBonusEvents.empty()) << "a general group's reward reply is dropped";
    // The same message with another group id now gets through, so the id alone decides.
    reward.id = kActivityRanking;
    ASSERT_TRUE(Deliver(reward));
    EXPECT_EQ(mBonusEvents, std::vector<int32_t>{4});
    // A general group's ranking goes to the ranking screen's model, not here.
    pb::PBRankInfoACK info;
    info.id = kGeneralRanking;
    ASSERT_TRUE(Deliver(info));
    // Still the single 4 from the reward reply, so the general ranking added nothing here.
    EXPECT_EQ(mBonusEvents, std::vector<int32_t>{4});
    EXPECT_EQ(mGeneralEvents, std::vector<int32_t>{0});
}

TEST_F(BonusSystemModelTest, TheExchangeRequestAndReplyGoThroughTheProxy) {
    MsgProxyManager::GetRequired<BonusSystemMsgProxy>()->SendPBBonusMainREQ(kActivity, kGroup, 2, 3);
    // Asserted before the sent list is read, since front() on an empty list is undefined
    // behaviour.
    ASSERT_TRUE(WaitSent<pb::PBBonusMainREQ>("PBBonusMainREQ", 1));
    auto req = Sent<pb::PBBonusMainREQ>("PBBonusMainREQ").front();
    EXPECT_EQ(std::vector<uint32_t>({req->activity_id, req->main_id, req->bonus_id, req->amount}),
              (std::vector<uint32_t>{kActivity, kGroup, 2, 3}));
    pb::PBBonusMainACK ack;
    ack.activity_id = kActivity;
    ASSERT_TRUE(Deliver(ack));
    EXPECT_EQ(mBonusEvents, std::vector<int32_t>{2});
    // In these tests counts change through the info and record pushes, so the reply by itself
    // leaves the entry at zero.
    EXPECT_EQ(Bonus()->GetAlreadyExchangeTimes(kActivity, kGroup, 2), 0u) << "the reply stores nothing";
}

}  // namespace
}  // namespace socialtest
