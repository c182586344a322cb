// The familiar guests' model and proxy through the loopback server: records to guests, the
// familiar level and the story states they give, the pushes and replies, and the story report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/cafe/CafeFixture.h"
#include "config/tables/rows/GuestTables.h"
#include "features/cafe/model/FGuestModel.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using S = GusetStoryStatus;

// Feeds visitor records to the guest model, through delivered messages or AddOrReplaceGuest, and
// checks the guests, story states and events that come out. AddTables fills the config rows, then
// fetches the model and registers a delegate that collects its events in mEvents. Visitor builds
// the incoming records and Events reduces the collected events to their types in order of arrival.
// Several tests keep a guest pointer across later messages and so rely on the model updating that
// object in place.
class FGuestModelTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FVISITOR: 2 id, 3 people_id, 5 unlock_fam, 6 unlock_order, 7 unlock_story, 11-15 story names.
        tables.Table("fvisitor.bytes").AddRow({{2, 3u}, {3, 30u}, {5, UInt32s{10, 30, 60}}, {6, UInt32s{301, 302, 303}},
                                               {7, testsupport::Strings{"s1", "s2", "s3"}}, {11, 811u}, {12, 812u}, {13, 813u}});
        // Guest 7 has no unlock columns and no story names, which makes it the empty-list case.
        tables.Table("fvisitor.bytes").AddRow({{2, 7u}, {3, 70u}});
        tables.Table("people.bytes").AddRow({{2, 30u}, {3, 830u}});
        // Only 302 and 303 of guest 3's orders get a row; 301 has none, so a lookup at level index
        // 0 would find no order row.
        tables.Table("vorder.bytes").AddRow({{2, 302u}, {3, 840u}, {9, 2u}, {10, 1u}});
        tables.Table("vorder.bytes").AddRow({{2, 303u}, {3, 841u}});
        tables.Text(811, "First cup").Text(812, "Rain").Text(813, "Farewell").Text(830, "Mina");
        mGuests = ModelManager::GetRequired<FGuestModel>();
        mGuests->AddDelegate("events", [this](int32_t type, std::any param) { mEvents.emplace_back(type, std::move(param)); });
    }
    void TearDown() override {
        mGuests.reset();
        CafeTest::TearDown();
    }
    // step is passed as a raw number, so a test can also send a value the model does not know,
    // such as 9. With no order given, orderinfo stays null, which is not the same as an order with
    // an empty id.
    static std::shared_ptr<pb::FVisitor> Visitor(uint32_t id, uint32_t familiarity, uint32_t step, std::vector<uint32_t> read = {},
                                                 const char* order = nullptr) {
        auto v = std::make_shared<pb::FVisitor>();
        v->id = id;
        v->familiarity = familiarity;
        v->step = step;
        v->storys = std::move(read);
        if (order) {
            v->orderinfo = std::make_shared<pb::PBOrderData>();
            v->orderinfo->id = std::string(order);
        }
        return v;
    }
    std::vector<int32_t> Events() {
        std::vector<int32_t> out;
        for (const auto& [type, param] : mEvents) out.push_back(type);
        return out;
    }

    std::shared_ptr<FGuestModel> mGuests;
    std::vector<std::pair<int32_t, std::any>> mEvents;
};

TEST_F(FGuestModelTest, ThresholdsGiveTheFamiliarLevelAndTheStoryStates) {
    pb::PBFVisitorInfoListNotify list;
    list.visitors = {Visitor(3, 45, 0, {}), Visitor(7, 99, 0)};
    Deliver(list);
    auto mina = mGuests->GetFGuestData(3);
    ASSERT_NE(mina, nullptr);
    // The index counts from zero: 45 reaches the thresholds 10 and 30 but not 60, so it is 1.
    // Index 3 lies past the last threshold and asks for 0.
    EXPECT_EQ(mina->GetFamiliarIndex(), 1);
    EXPECT_EQ(mina->GetRequiredFamiliar(2), 60u);
    EXPECT_EQ(mina->GetRequiredFamiliar(3), 0u);
    EXPECT_FALSE(mina->IsMaxFamiliar());
    ASSERT_EQ(mina->StoryList.size(), 3u);
    EXPECT_EQ(mina->StoryList[0]->Status(), S::Story);
    EXPECT_EQ(mina->StoryList[1]->Status(), S::Story) << "step None, unread";
    EXPECT_EQ(mina->StoryList[2]->Status(), S::Lock);
    EXPECT_EQ(mina->GetStoryName(1), "Rain");
    // The level index also picks the current story and order: index 1 gives "s2" and order 302.
    EXPECT_EQ(mina->GetCurentStory(), "s2");
    ASSERT_NE(mina->GetCurrentVorder(), nullptr);
    EXPECT_EQ(mina->GetCurrentVorder()->id, 302u);
    // An empty unlock_fam: no level, every story locked, no order row, and at its top.
    auto seven = mGuests->GetFGuestData(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetFamiliarIndex(), -1);
    EXPECT_EQ(seven->GetCurrentVorder(), nullptr);
    EXPECT_TRUE(seven->IsMaxFamiliar());

    struct Case {
        uint32_t step;
        std::vector<uint32_t> read;
        S s0, s1;
    };
    // Story 0 lies below the current level, so only the read list decides it, whatever the step.
    // Story 1 is the current one: when unread it follows the step, with 0 giving Story, 1 Order, 2
    // Completed and the unknown 9 Lock.
    const Case cases[] = {
        {0, {1}, S::Completed, S::Story}, {0, {1, 2}, S::Completed, S::Completed}, {1, {}, S::Story, S::Order},
        {2, {}, S::Story, S::Completed},  {9, {}, S::Story, S::Lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        mGuests->AddOrReplaceGuest(Visitor(3, 45, c.step, c.read));
        // mina was fetched before the loop, so these checks also need each replacement to reach
        // the existing guest object.
        EXPECT_EQ(mina->StoryList[0]->Status(), c.s0);
        EXPECT_EQ(mina->StoryList[1]->Status(), c.s1);
    }
    EXPECT_EQ(mGuests->FGuestList().size(), 2u) << "replaced, not added";
}

TEST_F(FGuestModelTest, ReadStoriesCountFromOneAndADuplicateKeepsTheSecondRecord) {
    pb::PBFVisitorInfoListNotify list;
    list.visitors = {Visitor(3, 10, 0, {9}), Visitor(3, 70, 0, {1, 3})};
    Deliver(list);
    ASSERT_EQ(mGuests->FGuestList().size(), 1u);
    auto mina = mGuests->GetFGuestData(3);
    EXPECT_EQ(mina->Familiarity, 70u);
    // Story numbers arrive counted from one and are kept as zero-based indexes, so {1, 3} becomes
    // {0, 2}. The 9 of the first record leaves no trace, because the lists are not merged.
    EXPECT_EQ(mina->ReadStorys, (std::vector<uint32_t>{0, 2}));
    EXPECT_TRUE(mina->IsRead(0));
    EXPECT_FALSE(mina->IsRead(1));
    EXPECT_TRUE(mina->IsRead(2));
    EXPECT_TRUE(mina->IsMaxFamiliar());
    // Familiarity 70 passes all three thresholds, so every story is open; indexes 0 and 2 are
    // read, which leaves index 1 to count.
    EXPECT_EQ(mGuests->SpecialStoryCount(), 1u) << "story 1 only";
    // The whole list raises a single event, not one for each record.
    EXPECT_EQ(Events(), (std::vector<int32_t>{0}));
}

TEST_F(FGuestModelTest, PushesAndRepliesChangeTheGuestsAndRaiseTheirEvents) {
    pb::PBFVisitorUnlockNotify unlock;
    unlock.visitors = Visitor(3, 45, 1, {1}, "o-1");
    Deliver(unlock);
    auto mina = mGuests->GetFGuestData(3);
    ASSERT_NE(mina, nullptr);
    ASSERT_NE(mina->OrderDataData, nullptr);
    EXPECT_EQ(mGuests->SpecialOrderCount(), 1u);
    EXPECT_EQ(mGuests->GetSpecialOrderList().front(), mina->OrderDataData);

    // An unknown guest's new order adds nothing and still tells.
    pb::PBFVisitorCreateNewNotify unknown;
    unknown.visitors = Visitor(9, 1, 1, {}, "o-9");
    Deliver(unknown);
    EXPECT_EQ(mGuests->FGuestList().size(), 1u);

    // A familiarity push changes nothing but the familiarity: same order record, same row.
    auto order = mina->OrderDataData;
    pb::PBFVisitorUpdateFamNotify fam;
    // This record also carries step 0 and no order; taking those over would end the order state
    // and lose the order record.
    fam.visitors = Visitor(3, 65, 0);
    Deliver(fam);
    EXPECT_EQ(mina->Familiarity, 65u);
    EXPECT_EQ(mina->Status, FGuestStatus::Order);
    EXPECT_EQ(mina->OrderDataData, order);
    // At 65 the level index has moved on to 2, whose order is 303, yet the running order keeps the
    // row 302 it started with.
    EXPECT_EQ(order->GetVorder()->id, 302u);

    // The completed order's id is the one before the reply, which carries the next order.
    pb::PBFVisitorCompleteOrderACK done;
    done.visitor = Visitor(3, 65, 2, {1}, "o-2");
    Deliver(done);
    ASSERT_FALSE(mEvents.empty());
    EXPECT_EQ(mEvents.back().first, 4);
    const auto* sid = std::any_cast<std::string>(&mEvents.back().second);
    ASSERT_NE(sid, nullptr);
    // The handler has to read the old id before it applies the reply, since the update overwrites
    // the same order record with "o-2".
    EXPECT_EQ(*sid, "o-1");
    EXPECT_EQ(mina->OrderDataData->GetSId(), "o-2") << "the same record, updated";
    EXPECT_EQ(mina->OrderDataData, order);
    // In order of delivery: unlock 1, new order 2 (raised even for the unknown guest), familiarity
    // 6, completed order 4.
    EXPECT_EQ(Events(), (std::vector<int32_t>{1, 2, 6, 4}));
}

TEST_F(FGuestModelTest, AGuestInOrderWithoutAnOrderRecordIsLeftOutOfTheList) {
    mGuests->AddOrReplaceGuest(Visitor(3, 45, 1));
    mGuests->AddOrReplaceGuest(Visitor(8, 45, 1, {}, "o-8"));  // no FVISITOR row
    // Both guests are at step 1, but neither may appear: the first has no order record and the
    // second was sent with one but has no config row. The count has to agree with the list, not
    // with the number of guests at that step.
    EXPECT_TRUE(mGuests->GetSpecialOrderList().empty());
    EXPECT_EQ(mGuests->SpecialOrderCount(), 0u);
}

TEST_F(FGuestModelTest, EveryFinishedPlaySendsTheStoryNumberCountedFromOne) {
    mGuests->AddOrReplaceGuest(Visitor(3, 45, 0));
    auto mina = mGuests->GetFGuestData(3);
    mGuests->PlayFGuestStory(mina, 1);
    // The callback takes the zero-based story index. Calling it twice shows that a repeat is not
    // filtered out: each call sends its own request.
    FGuestModel::OnFGuestStoryCompleteCallback(mina, 1);
    FGuestModel::OnFGuestStoryCompleteCallback(mina, 1);
    // The requests travel through the loopback server, so the test steps until both have arrived
    // before decoding them.
    ASSERT_TRUE(StepUntilEvent([&] { return Frames("PBFVisitorCompleteStoryREQ").size() == 2; }));
    for (const auto& frame : Frames("PBFVisitorCompleteStoryREQ")) {
        auto req = pb::Decode<pb::PBFVisitorCompleteStoryREQ>(frame->payload.value());
        ASSERT_TRUE(req.Ok());
        EXPECT_EQ(req.value->id, 3u);
        EXPECT_EQ(req.value->storyid, 2u);
    }
    // The reply sets the read list and nothing else.
    pb::PBFVisitorCompleteStoryACK ack;
    // Familiarity 99 and step 2 differ from what the guest holds, so the check on familiarity
    // would fail if the reply were applied as a full record. Story number 2 ends up as index 1.
    ack.visitor = Visitor(3, 99, 2, {2});
    Deliver(ack);
    EXPECT_EQ(mina->Familiarity, 45u);
    EXPECT_EQ(mina->ReadStorys, (std::vector<uint32_t>{1}));
}

}  // namespace
