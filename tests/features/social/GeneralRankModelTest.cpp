// The ranking model through the game server: throttled requests, replies routed by the ranking
// group's type, and the player's own position.
#include <gtest/gtest.h>

#include "config/tables/rows/RankingTables.h"
#include "features/social/GeneralRankModel.h"
#include "features/social/RankModel.h"
#include "features/social/RankMsgProxy.h"
#include "features/social/SocialFixture.h"

namespace socialtest {
namespace {

// Ranking groups: 10 general, 11 general with wide tiers, 20 activity; 30 has no row.
constexpr uint32_t kGeneral = 10;
// Its amounts of 100 and 1000 leave room to test the status on both sides of each border.
constexpr uint32_t kWide = 11;
constexpr uint32_t kRankModelActivity = 20;
// Ranking 5 refers to this group, so the tests can reach a ranking whose own row exists while its
// group's row does not.
constexpr uint32_t kNoGroup = 30;

// Two kinds of id meet here: the model's methods take the id of a GENERALRANK row, while the
// messages carry the id of a ranking group. Ranking 1, for example, is requested and answered as
// group 10.
class GeneralRankModelTest : public SocialTest {
protected:
    void AddRows() override {
        // RANKING_GROUP: 2 id, 3 ranking_type, 7 default_amount, 8 rank_amount, 13 ranking_member.
        auto& groups = mTables->Table("ranking_group.bytes");
        // Member 6 is listed without a RANKING row on purpose, so the tier list has a gap to skip.
        groups.AddRow({{2, kGeneral}, {3, 0u}, {7, 3u}, {8, 10u}, {13, UInt32s{5, 6, 7}}});
        groups.AddRow({{2, kWide}, {3, 0u}, {7, 100u}, {8, 1000u}});
        groups.AddRow({{2, kRankModelActivity}, {3, 1u}, {7, 3u}, {8, 10u}});
        // RANKING: 2 id, 3 range; 6 has no row.
        mTables->Table("ranking.bytes").AddRow({{2, 5u}, {3, UInt32s{1}}});
        mTables->Table("ranking.bytes").AddRow({{2, 7u}, {3, UInt32s{2, 5}}});
        // GENERALRANK: 2 id, 5 ranking_id; rows 1 and 2 both show group 10.
        auto& ranks = mTables->Table("generalrank.bytes");
        ranks.AddRow({{2, 1u}, {5, kGeneral}});
        ranks.AddRow({{2, 2u}, {5, kGeneral}});
        ranks.AddRow({{2, 3u}, {5, kWide}});
        ranks.AddRow({{2, 4u}, {5, kRankModelActivity}});
        ranks.AddRow({{2, 5u}, {5, kNoGroup}});
        // RANK_TAB: 2 id, 4 rank_id.
        mTables->Table("rank_tab.bytes").AddRow({{2, 8u}, {4, UInt32s{3, 1}}});
        mTables->Table("rank_tab.bytes").AddRow({{2, 7u}, {4, UInt32s{2}}});
    }
    // The base set-up runs first, and only then is the model fetched to add the delegate.
    void SetUp() override {
        SocialTest::SetUp();
        Ranks()->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            const auto* v = std::any_cast<int32_t>(&ty);
            // The pointer casts yield null for another type. An event whose type is not an int32_t
            // is left out, and one whose parameter is not a uint32_t is recorded with 0 in place
            // of the ranking id.
            const auto* id = std::any_cast<uint32_t>(&param);
            if (v) mRankEvents.emplace_back(*v, id ? *id : 0u);
        });
    }

    std::shared_ptr<GeneralRankModel> Ranks() { return ModelManager::GetRequired<GeneralRankModel>(); }

    // The uid "role-1" is the player's own in these tests; any other uid stands for somebody else.
    static std::shared_ptr<pb::PBRoleRank> Entry(const std::string& uid, uint32_t rank, uint32_t score = 0) {
        auto e = std::make_shared<pb::PBRoleRank>();
        e->user = Friend(uid);
        e->rank = rank;
        e->score = score;
        return e;
    }
    // The side list comes before the top list in the arguments, the reverse of what one might
    // expect, so a call with a single list fills only the side.
    static std::shared_ptr<pb::PBRankInfoACK> Info(uint32_t group, std::vector<std::shared_ptr<pb::PBRoleRank>> side,
                                                   std::vector<std::shared_ptr<pb::PBRoleRank>> top = {}) {
        auto ack = std::make_shared<pb::PBRankInfoACK>();
        ack->id = group;
        ack->top = std::move(top);
        ack->side = std::move(side);
        return ack;
    }
    // Any name other than PBRankInfoREQ reads the friend ranking requests. The ids returned are
    // group ids, not ranking ids.
    std::vector<uint32_t> SentIds(const std::string& proto) {
        std::vector<uint32_t> out;
        if (proto == "PBRankInfoREQ")
            for (const auto& r : Sent<pb::PBRankInfoREQ>(proto)) out.push_back(r->id);
        else
            for (const auto& r : Sent<pb::PBFriendRankREQ>(proto)) out.push_back(r->id);
        return out;
    }

    std::vector<std::pair<int32_t, uint32_t>> mRankEvents;
};

TEST_F(GeneralRankModelTest, TheGroupsTypeComesFromItsRowAndIsNoneWithout) {
    EXPECT_EQ(RankModel::GetRankModelType(kGeneral), RankModelType::General);
    EXPECT_EQ(RankModel::GetRankModelType(kRankModelActivity), RankModelType::Activity);
    EXPECT_EQ(RankModel::GetRankModelType(kNoGroup), RankModelType::None);
}

TEST_F(GeneralRankModelTest, RequestsAreThrottledSixtySecondsPerRankingAndRange) {
    Ranks()->SendRankDataRequest(1, GeneralRankRangeType::Server);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    EXPECT_EQ(SentIds("PBRankInfoREQ"), (std::vector<uint32_t>{kGeneral}));

    // The friends range runs its own throttle; another ranking too.
    Ranks()->SendRankDataRequest(1, GeneralRankRangeType::Friends);
    ASSERT_TRUE(WaitSent<pb::PBFriendRankREQ>("PBFriendRankREQ", 1));
    EXPECT_EQ(SentIds("PBFriendRankREQ"), (std::vector<uint32_t>{kGeneral}));

    // After 59 seconds both repeated requests for ranking 1 are still held back. Ranking 3 has not
    // been asked for yet, so it goes out and brings the server requests to 2.
    mNow += 59;
    Ranks()->SendRankDataRequest(1, GeneralRankRangeType::Server);
    Ranks()->SendRankDataRequest(1, GeneralRankRangeType::Friends);
    Ranks()->SendRankDataRequest(3, GeneralRankRangeType::Server);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 2));
    EXPECT_EQ(SentIds("PBRankInfoREQ"), (std::vector<uint32_t>{kGeneral, kWide}));
    EXPECT_EQ(SentIds("PBFriendRankREQ"), (std::vector<uint32_t>{kGeneral}));

    // The sixtieth second completes the wait: a request exactly 60 seconds after the last one is
    // sent.
    mNow += 1;
    Ranks()->SendRankDataRequest(1, GeneralRankRangeType::Server);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 3));
    EXPECT_EQ(SentIds("PBRankInfoREQ"), (std::vector<uint32_t>{kGeneral, kWide, kGeneral}));
    // The time is kept under ranking id 1, not group id 10, so two rankings that show the same
    // group are throttled separately.
    EXPECT_EQ(Ranks()->RankCD_Server().at(1), mNow);
}

TEST_F(GeneralRankModelTest, ARankingWithoutARowSendsNothingAndRecordsNoTime) {
    Ranks()->SendRankDataRequest(99, GeneralRankRangeType::Server);
    Ranks()->SendRankDataRequest(99, GeneralRankRangeType::Friends);
    // The value 7 stands for a range the model does not handle. The row of ranking 1 exists, so
    // here it is the range alone that stops the request.
    Ranks()->SendRankDataRequest(1, static_cast<GeneralRankRangeType>(7));
    // The fence request shows the earlier ones would have arrived first.
    Ranks()->SendRankDataRequest(3, GeneralRankRangeType::Server);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    EXPECT_EQ(SentIds("PBRankInfoREQ"), (std::vector<uint32_t>{kWide}));
    EXPECT_TRUE(SentIds("PBFriendRankREQ").empty());
    // A request that was not sent must leave no time behind, or it would start a 60-second wait
    // for nothing.
    EXPECT_EQ(Ranks()->RankCD_Server().count(99), 0u);
    EXPECT_TRUE(Ranks()->RankCD_Friends().empty());
}

TEST_F(GeneralRankModelTest, RepliesAreStoredUnderTheFirstRowOfTheirGroupAndOnlyGeneralOnes) {
    // Activity, unknown group and a general group's reward reply: none reaches this model.
    ASSERT_TRUE(Deliver(*Info(kRankModelActivity, {Entry("role-1", 1)})));
    ASSERT_TRUE(Deliver(*Info(kNoGroup, {Entry("role-1", 1)})));
    // The reward reply names a general group, so it is the kind of message and not the group that
    // keeps it out of the stored data.
    pb::PBRankRewardACK reward;
    reward.id = kGeneral;
    ASSERT_TRUE(Deliver(reward));
    EXPECT_TRUE(Ranks()->RankData_Server().empty());
    EXPECT_TRUE(mRankEvents.empty());

    // Rankings 1 and 2 both show group 10, and the reply names only the group. It is stored once,
    // under the first matching row, and the event carries that ranking id too.
    ASSERT_TRUE(Deliver(*Info(kGeneral, {Entry("role-1", 2, 50)})));
    ASSERT_EQ(Ranks()->RankData_Server().size(), 1u);
    ASSERT_EQ(Ranks()->RankData_Server().count(1), 1u);
    EXPECT_EQ(Ranks()->RankData_Server().at(1)->side.at(0)->score, 50u);
    EXPECT_EQ(mRankEvents, (std::vector<std::pair<int32_t, uint32_t>>{{0, 1u}}));

    // The friends reply is converted to the same form as a server reply: its list becomes the top
    // list and the side list stays empty.
    pb::PBFriendRankACK friends;
    friends.id = kGeneral;
    friends.list = {Entry("f-1", 1), Entry("role-1", 2)};
    ASSERT_TRUE(Deliver(friends));
    ASSERT_EQ(Ranks()->RankData_Friends().count(1), 1u);
    const auto& stored = Ranks()->RankData_Friends().at(1);
    EXPECT_EQ(stored->id, kGeneral);
    ASSERT_EQ(stored->top.size(), 2u);
    EXPECT_EQ(stored->top[0]->user->uid.value_or(""), "f-1");
    EXPECT_TRUE(stored->side.empty());
    EXPECT_EQ(mRankEvents.back(), (std::pair<int32_t, uint32_t>{1, 1u}));
    // In the friends range the player is found in the top list, whereas the server range searches
    // only the side list. The index is 0 because there is no side list to count in.
    ASSERT_NE(Ranks()->GetMyRankInfo(1, GeneralRankRangeType::Friends), nullptr);
    EXPECT_EQ(Ranks()->GetMyRankInfo(1, GeneralRankRangeType::Friends)->rank, 2u);
    EXPECT_EQ(Ranks()->GetMySideRankIndex(1, GeneralRankRangeType::Friends), 0);
}

TEST_F(GeneralRankModelTest, TheOwnEntryIsTheLastMatchInTheSideListNeverInTheTop) {
    EXPECT_EQ(Ranks()->GetMyRankInfo(1, GeneralRankRangeType::Server), nullptr);
    EXPECT_EQ(Ranks()->GetMySideRankIndex(1, GeneralRankRangeType::Server), -1);

    // The handler is called directly, without the trip through the server. The scores tell the
    // three own entries apart: 1 and 2 in the side list, 3 in the top list, and the last side
    // entry wins.
    Ranks()->OnPBRankInfoACK(Info(kGeneral, {Entry("role-1", 7, 1), Entry("x", 8), Entry("role-1", 9, 2)},
                                  {Entry("role-1", 1, 3)}));
    auto mine = Ranks()->GetMyRankInfo(1, GeneralRankRangeType::Server);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->score, 2u);

    // The player appears only in the top list, which counts as not found: no entry and status 2.
    // The index is 0 here, while -1 is kept for a ranking with no reply stored.
    Ranks()->OnPBRankInfoACK(Info(kGeneral, {}, {Entry("role-1", 1)}));
    EXPECT_EQ(Ranks()->GetMyRankInfo(1, GeneralRankRangeType::Server), nullptr);
    EXPECT_EQ(Ranks()->GetMySideRankIndex(1, GeneralRankRangeType::Server), 0);
    EXPECT_EQ(Ranks()->GetMyRankStatus(1, GeneralRankRangeType::Server), 2u);
}

TEST_F(GeneralRankModelTest, TheSideIndexCountsFromTheLowestRankSeenBeforeThePlayer) {
    struct Case {
        std::vector<uint32_t> ranks;
        size_t player;
        int32_t index;
    };
    // The index is the own rank minus a minimum that starts at 99999: 50 - 48 gives 2, and a
    // player in first place gives 0. Ranks of 120000 never lower the minimum, so the last case
    // gives 20002.
    const Case cases[] = {
        {{48, 49, 50, 51, 52}, 2, 2},
        {{1, 2, 3}, 0, 0},
        {{120000, 120001}, 1, 120001 - 99999},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<pb::PBRoleRank>> side;
        for (size_t i = 0; i < c.ranks.size(); ++i) side.push_back(Entry(i == c.player ? "role-1" : "o", c.ranks[i]));
        Ranks()->OnPBRankInfoACK(Info(kGeneral, side));
        EXPECT_EQ(Ranks()->GetMySideRankIndex(1, GeneralRankRangeType::Server), c.index) << c.ranks.front();
    }
}

TEST_F(GeneralRankModelTest, TheStatusComparesTheOwnRankWithTheGroupsAmounts) {
    // Both borders are inclusive. Up to the default amount of 100 the status is 0, up to the rank
    // amount of 1000 it is 1, and beyond that it is 2.
    const std::pair<uint32_t, uint32_t> cases[] = {{100, 0}, {101, 1}, {1000, 1}, {1001, 2}};
    for (const auto& [rank, status] : cases) {
        Ranks()->OnPBRankInfoACK(Info(kWide, {Entry("role-1", rank)}));
        EXPECT_EQ(Ranks()->GetMyRankStatus(3, GeneralRankRangeType::Server), status) << rank;
    }
    // No friends reply has been stored, yet the friends range gives 0. An unknown range or a
    // ranking without a row gives 2, the same as a rank beyond the amounts.
    EXPECT_EQ(Ranks()->GetMyRankStatus(3, GeneralRankRangeType::Friends), 0u);
    EXPECT_EQ(Ranks()->GetMyRankStatus(3, static_cast<GeneralRankRangeType>(7)), 2u);
    EXPECT_EQ(Ranks()->GetMyRankStatus(99, GeneralRankRangeType::Server), 2u);
    // A row whose group has no row.
    EXPECT_EQ(Ranks()->GetMyRankStatus(5, GeneralRankRangeType::Server), 2u);
}

TEST_F(GeneralRankModelTest, TheTiersAndTabsAreReadOnceInTableOrder) {
    auto tiers = Ranks()->GetRankGroupItemList(kGeneral);
    ASSERT_NE(tiers, nullptr);
    std::vector<uint32_t> ids;
    for (const auto* t : *tiers) ids.push_back(t->id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{5, 7}));
    // The second call returns the very same list, so it is built once per group and shared between
    // callers.
    EXPECT_EQ(Ranks()->GetRankGroupItemList(kGeneral), tiers);
    EXPECT_EQ(Ranks()->GetRankGroupItemList(kNoGroup), nullptr);

    std::vector<uint32_t> tabs;
    for (const auto* t : Ranks()->RankTabTemplate()) tabs.push_back(t->id);
    // The rows were added as 8 and then 7, so a list sorted by id would fail here.
    EXPECT_EQ(tabs, (std::vector<uint32_t>{8, 7}));
    // Reading the tabs again must not append the rows a second time.
    EXPECT_EQ(Ranks()->RankTabTemplate().size(), 2u);
}

}  // namespace
}  // namespace socialtest
