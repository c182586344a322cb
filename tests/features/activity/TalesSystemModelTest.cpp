// The tales book model through the game server: the book as the server sends it, the answers by
// position and index, the task order, and the two claims the proxy sends.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "features/activity/TalesSystemModel.h"
#include "features/activity/TalesSystemMsgProxy.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"

namespace socialtest {
namespace {

// Delivers tales books built by hand to the model through the social fixture and checks its
// answers about tasks, cells and box rewards. A book is sent whole and takes the place of the one
// before, so a test can go through many cases by delivering one after another. The listener added
// in set-up keeps each event's number together with its payload, because claim replies hand their
// message to the views while a book event carries nothing. The last test covers the outgoing side,
// where the proxy sends the claims and the replies leave the stored book unchanged.
constexpr uint32_t kTalesBook = 41;
// The messages carry a status as a plain number while the model answers with the enum, so these
// constants are for building messages and the checks compare against the enum itself.
constexpr auto kCan = static_cast<uint32_t>(RewardStatusType::CanReceive);
constexpr auto kCannot = static_cast<uint32_t>(RewardStatusType::CanNotReceive);
constexpr auto kDone = static_cast<uint32_t>(RewardStatusType::AlreadyReceive);
constexpr auto kLate = static_cast<uint32_t>(RewardStatusType::TimeLimit);

class TalesSystemModelTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        Tales()->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            // Events are kept in order of arrival with their payload, so tests can check both by
            // index. An event whose type is not exactly int32_t is left out.
            if (const auto* v = std::any_cast<int32_t>(&ty)) mTalesEvents.emplace_back(*v, param);
        });
    }
    std::shared_ptr<TalesSystemModel> Tales() { return ModelManager::GetRequired<TalesSystemModel>(); }

    static std::shared_ptr<pb::PBTGird> TalesCell(uint32_t x, uint32_t y, uint32_t id, uint32_t active) {
        auto c = std::make_shared<pb::PBTGird>();
        std::tie(c->x, c->y, c->id, c->active) = std::make_tuple(x, y, id, active);
        return c;
    }
    // A box reward stands on the edge of the grid, where one coordinate is 0: (2, 0) is the reward
    // of row 2 and (0, 3) that of column 3. Cells count their rows and columns from 1.
    static std::shared_ptr<pb::PBTReward> TalesBox(uint32_t x, uint32_t y, uint32_t id, uint32_t active) {
        auto r = std::make_shared<pb::PBTReward>();
        std::tie(r->x, r->y, r->id, r->active) = std::make_tuple(x, y, id, active);
        return r;
    }
    // Icon and group are fixed fillers that no check here reads; the tests vary the id and the
    // status.
    static std::shared_ptr<pb::PBTales> TalesTask(uint32_t id, uint32_t active) {
        auto t = std::make_shared<pb::PBTales>();
        t->id = id;
        t->icon = 3;
        t->group = 2;
        t->active = active;
        return t;
    }
    // Sends the three lists as one book with a fixed id. A list passed as empty really empties
    // that part of the model, since nothing is merged with the earlier book.
    void GiveBook(std::vector<std::shared_ptr<pb::PBTGird>> cells, std::vector<std::shared_ptr<pb::PBTReward>> boxes,
                  std::vector<std::shared_ptr<pb::PBTales>> tasks) {
        pb::PBTBookInfoACK ack;
        ack.tbook = std::make_shared<pb::PBTBook>();
        ack.tbook->id = kTalesBook;
        ack.tbook->gird_list = std::move(cells);
        ack.tbook->reward_list = std::move(boxes);
        ack.tbook->tales_list = std::move(tasks);
        ASSERT_TRUE(Deliver(ack));
    }
    // Walks the model's own count and index lookup, so the result is the sorted order and not the
    // order in which the server listed the tasks.
    std::vector<uint32_t> TaskOrder() {
        std::vector<uint32_t> ids;
        for (uint32_t i = 0; i < Tales()->GetTaskCount(); ++i) ids.push_back(Tales()->GetTaskIdByIndex(i));
        return ids;
    }

    std::vector<std::pair<int32_t, std::any>> mTalesEvents;
};

TEST_F(TalesSystemModelTest, WithoutABookEveryQueryGivesItsNeutralAnswer) {
    // Run twice, before any reply and after an empty one, so both states must give the same
    // answers: false, zero, null or None, without a crash on the absent book.
    auto check = [this] {
        EXPECT_FALSE(Tales()->IsShowRedPoint());
        EXPECT_EQ(Tales()->GetTalesId(), 0u);
        EXPECT_EQ(Tales()->GetTaskCount(), 0u);
        EXPECT_EQ(Tales()->GetGirdCount(), 0u);
        EXPECT_EQ(Tales()->GetHorizontalCount(), 0u);
        EXPECT_EQ(Tales()->GetVerticalCount(), 0u);
        EXPECT_EQ(Tales()->GetTaskIdByIndex(0), 0u);
        EXPECT_EQ(Tales()->GetPBTalesByTaskId(1), nullptr);
        EXPECT_EQ(Tales()->GetRewardStatusByTaskId(1), RewardStatusType::None);
        EXPECT_EQ(Tales()->GetPBTGirdByIndex(0), nullptr);
        EXPECT_EQ(Tales()->GetGirdStatusByPos(1, 1), RewardStatusType::None);
        EXPECT_EQ(Tales()->GetBoxRewardStatusByPos(1, 0), RewardStatusType::None);
        EXPECT_EQ(Tales()->GetBoxRewardIdByPos(1, 0), 0u);
        EXPECT_EQ(Tales()->GetGirdRewardId(0, 1), 0u);
        EXPECT_FALSE(Tales()->IsCanReceiveBoxRewardByGirdPos(0));
        EXPECT_FALSE(Tales()->IsCanReceiveBoxRewardByBoxPos(1, 1));
    };
    check();
    // A book reply that carries no book leaves the model without one and tells no view.
    ASSERT_TRUE(Deliver(pb::PBTBookInfoACK()));
    check();
    EXPECT_TRUE(mTalesEvents.empty());
}

TEST_F(TalesSystemModelTest, TheRedDotFollowsTasksAndBoxRewardsButNotStampCells) {
    struct Case {
        const char* what;
        uint32_t cell, box, task;
        bool shown;
    };
    // Just one status per row is claimable, apart from the last row, which has none. The first row
    // shows that a claimable cell does not light the dot by itself.
    for (const Case& c : std::vector<Case>{{"only a stamp cell is claimable", kCan, kCannot, kDone, false},
                                           {"a task is claimable", kCannot, kDone, kCan, true},
                                           {"a box reward is claimable", kDone, kCan, kCannot, true},
                                           {"nothing is claimable", kDone, kLate, kLate, false}}) {
        GiveBook({TalesCell(1, 1, 5, c.cell)}, {TalesBox(1, 0, 9, c.box)}, {TalesTask(1, c.task)});
        EXPECT_EQ(Tales()->IsShowRedPoint(), c.shown) << c.what;
    }
}

TEST_F(TalesSystemModelTest, TasksSortClaimableFirstThenByStatusAndEachBookReplacesTheLast) {
    GiveBook({}, {}, {TalesTask(10, kDone), TalesTask(11, kCan), TalesTask(12, kCannot), TalesTask(13, kLate), TalesTask(14, kCan)});
    const std::vector<uint32_t> order = TaskOrder();
    ASSERT_EQ(order.size(), 5u);
    // Tasks 11 and 14 share a status, and their order between themselves is not fixed, so either
    // one may come first.
    EXPECT_TRUE((order[0] == 11 && order[1] == 14) || (order[0] == 14 && order[1] == 11)) << order[0] << " " << order[1];
    // After the claimable tasks come the one not yet receivable, the one already received and the
    // one out of time, in that order.
    EXPECT_EQ((std::vector<uint32_t>{order[2], order[3], order[4]}), (std::vector<uint32_t>{12, 10, 13}));
    EXPECT_EQ(Tales()->GetTaskIdByIndex(5), 0u) << "an index equal to the count";
    EXPECT_EQ(Tales()->GetTalesId(), kTalesBook);
    EXPECT_EQ(Tales()->GetRewardStatusByTaskId(13), RewardStatusType::TimeLimit);
    ASSERT_EQ(mTalesEvents.size(), 1u);
    EXPECT_EQ(mTalesEvents[0].first, static_cast<int32_t>(TalesSystemModelType::PBTBookInfoACK));
    // The book event has no payload; a listener has to ask the model for the new contents.
    EXPECT_FALSE(mTalesEvents[0].second.has_value());

    GiveBook({}, {}, {TalesTask(20, kCannot)});
    EXPECT_EQ(TaskOrder(), (std::vector<uint32_t>{20}));
    // Task 10 belonged to the first book, and finding nothing shows that the second replaced it.
    EXPECT_EQ(Tales()->GetPBTalesByTaskId(10), nullptr);
}

TEST_F(TalesSystemModelTest, CellsAndBoxRewardsAreFoundByPositionWhateverTheirOrder) {
    // 2 row rewards and 3 column rewards, listed out of order; a second entry at (1, 0) loses.
    GiveBook({TalesCell(2, 3, 56, kDone), TalesCell(1, 1, 51, kCannot), TalesCell(2, 3, 99, kCan)},
             {TalesBox(0, 3, 73, kCannot), TalesBox(1, 0, 71, kCan), TalesBox(2, 0, 72, kDone), TalesBox(0, 1, 74, kDone),
              TalesBox(0, 2, 75, kLate), TalesBox(1, 0, 99, kCannot)},
             {});
    // Counts the entries as sent, so the second cell at (2, 3) is included, as is the repeated box
    // at (1, 0) in the two counts below.
    EXPECT_EQ(Tales()->GetGirdCount(), 3u);
    EXPECT_EQ(Tales()->GetHorizontalCount(), 6u);
    EXPECT_EQ(Tales()->GetVerticalCount(), 6u);
    // An index is a place in a grid four columns wide, counted row by row from 0: row 2, column 3
    // gives (2 - 1) * 4 + (3 - 1) = 6. Two cells claim that place and the first one listed, 56, is
    // returned.
    auto cell6 = Tales()->GetPBTGirdByIndex(6);
    ASSERT_NE(cell6, nullptr) << "index 6 is row 2, column 3";
    EXPECT_EQ(cell6->id, 56u);
    // The cell at (1, 1) is second in the list, so getting 51 and not 56 shows that the index is
    // not a list position.
    EXPECT_EQ(Tales()->GetPBTGirdByIndex(0)->id, 51u);
    EXPECT_EQ(Tales()->GetPBTGirdByIndex(4), nullptr) << "index 4 is row 2, column 1";
    EXPECT_EQ(Tales()->GetPBTGirdByIndex(-1), nullptr);
    // The status comes from cell 56 as well; the later cell 99 at the same place would have given
    // CanReceive.
    EXPECT_EQ(Tales()->GetGirdStatusByPos(2, 3), RewardStatusType::AlreadyReceive);
    EXPECT_EQ(Tales()->GetBoxRewardStatusByPos(1, 0), RewardStatusType::CanReceive);
    EXPECT_EQ(Tales()->GetBoxRewardIdByPos(1, 0), 71u);
    // Takes the coordinates of a box reward, not of a cell: (0, 3) is the reward of column 3.
    EXPECT_EQ(Tales()->GetGirdRewardId(0, 3), 73u);
    EXPECT_EQ(Tales()->GetBoxRewardStatusByPos(3, 0), RewardStatusType::None);
    EXPECT_EQ(Tales()->GetBoxRewardIdByPos(3, 0), 0u);
}

TEST_F(TalesSystemModelTest, BothStripCountsAreTheNumberOfAllBoxRewards) {
    GiveBook({}, {TalesBox(1, 0, 1, kCannot), TalesBox(2, 0, 2, kCannot), TalesBox(0, 1, 3, kCannot), TalesBox(0, 2, 4, kCannot),
                  TalesBox(0, 3, 5, kCannot)},
             {});
    // Two row rewards and three column rewards give 5 for both counts, not 2 and 3.
    EXPECT_EQ(Tales()->GetHorizontalCount(), 5u);
    EXPECT_EQ(Tales()->GetVerticalCount(), 5u);
}

TEST_F(TalesSystemModelTest, ACellHintsAClaimWhenItsRowOrColumnRewardIsClaimable) {
    // Cell 6 stands at row 2, column 3: its rewards sit at (2, 0) and (0, 3).
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<pb::PBTReward>> boxes;
        bool hint;
    };
    const std::vector<Case> cases = {
        {"row reward claimable, no column reward", {TalesBox(2, 0, 1, kCan)}, true},
        {"column reward claimable, no row reward", {TalesBox(0, 3, 1, kCan)}, true},
        {"row claimed, column claimable", {TalesBox(2, 0, 1, kDone), TalesBox(0, 3, 2, kCan)}, true},
        {"neither claimable", {TalesBox(2, 0, 1, kCannot), TalesBox(0, 3, 2, kDone)}, false},
        {"only other lines claimable", {TalesBox(1, 0, 1, kCan), TalesBox(0, 4, 2, kCan)}, false},
        {"no rewards", {}, false},
    };
    // The books carry no cells at all, so the hint is worked out from the index and the box
    // rewards alone.
    for (const Case& c : cases) {
        GiveBook({}, c.boxes, {});
        EXPECT_EQ(Tales()->IsCanReceiveBoxRewardByGirdPos(6), c.hint) << c.what;
    }
}

TEST_F(TalesSystemModelTest, ByBoxPositionTheFirstRewardMatchingEitherCoordinateDecides) {
    GiveBook({}, {TalesBox(0, 3, 1, kCannot), TalesBox(2, 0, 2, kCan)}, {});
    struct Case {
        int32_t x, y;
        bool result;
    };
    // Boxes are tried in list order, (0, 3) and then (2, 0), and the first with an equal x or an
    // equal y settles the answer. For (2, 3) the column box matches on y and is not claimable, so
    // the result is false although the row box would be. For (2, 1) the first box matches on
    // neither, the second matches on x, and the result is true.
    for (const Case& c : std::vector<Case>{{2, 3, false}, {2, 1, true}, {5, 3, false}, {-1, -1, false}, {2, -1, true}, {7, 7, false}})
        EXPECT_EQ(Tales()->IsCanReceiveBoxRewardByBoxPos(c.x, c.y), c.result) << c.x << ", " << c.y;
}

TEST_F(TalesSystemModelTest, ClaimsGoOutThroughTheProxyAndTheirRepliesLeaveTheBookAsItWas) {
    GiveBook({}, {TalesBox(1, 0, 71, kCan)}, {TalesTask(11, kCan)});
    // Drops the event of the book just delivered, so that indexes 0 and 1 below belong to the two
    // claim replies.
    mTalesEvents.clear();
    auto proxy = MsgProxyManager::GetRequired<TalesSystemMsgProxy>();
    proxy->SendTaskRewardGet(kTalesBook, 11);
    proxy->SendBoxRewardGet(kTalesBook, 1, 0);
    // Both waits are asserted before the sent lists are indexed, since [0] on an empty list is
    // undefined behaviour.
    ASSERT_TRUE(WaitSent<pb::PBTRewardGetREQ>("PBTRewardGetREQ", 1));
    ASSERT_TRUE(WaitSent<pb::PBTBookRewardREQ>("PBTBookRewardREQ", 1));
    auto task = Sent<pb::PBTRewardGetREQ>("PBTRewardGetREQ")[0];
    EXPECT_EQ(std::make_tuple(task->tbook_id, task->tales_id), std::make_tuple(kTalesBook, 11u));
    auto box = Sent<pb::PBTBookRewardREQ>("PBTBookRewardREQ")[0];
    EXPECT_EQ(std::make_tuple(box->tbook_id, box->x, box->y), std::make_tuple(kTalesBook, 1u, 0u));

    pb::PBTRewardGetACK taskAck;
    taskAck.tbook_id = kTalesBook;
    taskAck.tales_id = 11;
    taskAck.ret = 0;
    taskAck.love = 30;
    ASSERT_TRUE(Deliver(taskAck));
    pb::PBTBookRewardACK boxAck;
    boxAck.tbook_id = kTalesBook;
    boxAck.x = 1;
    boxAck.ret = 5;
    ASSERT_TRUE(Deliver(boxAck));
    // A successful reply does not mark the task as received; the status stays until the server
    // sends another book.
    EXPECT_EQ(Tales()->GetRewardStatusByTaskId(11), RewardStatusType::CanReceive) << "until the next book";
    EXPECT_EQ(Tales()->GetBoxRewardStatusByPos(1, 0), RewardStatusType::CanReceive);
    ASSERT_EQ(mTalesEvents.size(), 2u);
    EXPECT_EQ(mTalesEvents[0].first, static_cast<int32_t>(TalesSystemModelType::PBTRewardGetACK));
    // The payload must be held as exactly this shared pointer type, or any_cast gives null. The
    // assertion then stops the test before the pointer is used.
    const auto* gotTask = std::any_cast<std::shared_ptr<pb::PBTRewardGetACK>>(&mTalesEvents[0].second);
    ASSERT_NE(gotTask, nullptr);
    EXPECT_EQ((*gotTask)->love, 30u);
    EXPECT_EQ(mTalesEvents[1].first, static_cast<int32_t>(TalesSystemModelType::PBTBookRewardACK));
    const auto* gotBox = std::any_cast<std::shared_ptr<pb::PBTBookRewardACK>>(&mTalesEvents[1].second);
    ASSERT_NE(gotBox, nullptr);
    EXPECT_EQ((*gotBox)->ret, 5u) << "a failed claim is passed on unchanged";
}

}  // namespace
}  // namespace socialtest
