// The cafe's visit component: the own visit data and the visited cafe's reply as they arrive from
// a game server on 127.0.0.1, the likes, prayers and rewards written into them, the pray card's
// visit bonus from the tables, and the friend stand-ins the visit views read.
#include <gtest/gtest.h>

#include <optional>

#include "config/tables/rows/CafeSceneTables.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/model/CoffeeBuildVisitLoadingParam.h"
#include "features/player/CCardData.h"
#include "features/card/CardFilter.h"
#include "features/social/FriendModel.h"
#include "features/social/FriendMsgProxy.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/framework/UILogicView.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace cafetest;
using UInts = testsupport::UInt32s;
using Area = pb::PBCafeData::Area;
using Visit = pb::PBVisitInitNOTIFY;

// The table rows below give this timer a window from 2000-01-01 to 2100-01-01, open on all seven
// weekdays, so a limited row that names it counts whenever the tests run. The other timer closed
// on 2000-01-02, so its row must be ignored.
constexpr uint32_t kRunningTimer = 8;
constexpr uint32_t kEndedTimer = 9;

// Tests send messages through Deliver and then look at three things: the data the component holds,
// the refresh events recorded by Raised, and the queued tips. Nothing delivers the own visit data
// up front. A test that needs it calls Init first, and several tests leave it out to check the
// state before login data arrives.
class VisitModuleTest : public CafeTest {
protected:
    // Qualities are 5 for cards 100 and 400, 4 for card 200 and 3 for card 300. The bonus cases
    // and the picker test both depend on this spread, so changing a quality here shifts their
    // expected numbers.
    void AddTables(testsupport::TableFixture& tables) override {
        // CHARACTER: 2 id, 7 quality.
        for (auto [id, quality] : {std::pair{100u, 5u}, std::pair{200u, 4u}, std::pair{300u, 3u}, std::pair{400u, 5u}})
            tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, id).UInt32(7, quality).UInt32(8, 3);
        // Values are in thousandths: the bonus test expects 30 to become 0.03 for a quality 4 card
        // and the next row's 50 to become 0.05 for quality 5. Quality 3 has no such row and gives
        // 0.
        tables.Table("global.bytes").AddRow({{2, 174u}, {3, 30u}});
        tables.Table("global.bytes").AddRow({{2, 175u}, {3, 50u}});
        // SOCIAL_PRIZE: 2 id, 3 total_num_demand; no row for a fourth reward.
        for (auto [id, demand] : {std::pair{1u, 10u}, std::pair{2u, 60u}, std::pair{3u, 70u}})
            tables.Table("social_prize.bytes").AddRow().UInt32(2, id).UInt32(3, demand);
        // SOCIAL_LIMITCARD: 2 id, 3 timer_id, 4 card_id, 5 value; always, ended, running.
        tables.Table("social_limitcard.bytes").AddRow().UInt32(2, 1).UInt32(3, 0).UInt32List(4, {100, 200}).UInt32(5, 30);
        // This row shares card 100 with the always-on row. If its timer were ignored, card 100
        // would get 30 + 70 = 0.10 extra instead of 0.03, and card 400 would get 0.07 instead of
        // 0.
        tables.Table("social_limitcard.bytes").AddRow().UInt32(2, 2).UInt32(3, kEndedTimer).UInt32List(4, {100, 400}).UInt32(5, 70);
        // Card 200 is also in the first row, so its extra is the sum 30 + 20 = 50, or 0.05. Card
        // 500 has no character row, yet it still belongs in the list of limited card ids.
        tables.Table("social_limitcard.bytes").AddRow().UInt32(2, 3).UInt32(3, kRunningTimer).UInt32List(4, {500, 200}).UInt32(5, 20);
        const UInts everyDay{1, 2, 3, 4, 5, 6, 7};
        tables.Table("timer.bytes").AddRow().UInt32(2, kRunningTimer).UInt32List(3, everyDay)
            .UInt32List(4, {2000, 1, 1, 0, 0, 0}).UInt32List(5, {2100, 1, 1, 0, 0, 0});
        tables.Table("timer.bytes").AddRow().UInt32(2, kEndedTimer).UInt32List(3, everyDay)
            .UInt32List(4, {2000, 1, 1, 0, 0, 0}).UInt32List(5, {2000, 1, 2, 0, 0, 0});
        // One area with one place, its lock model and a sofa.
        tables.Table("cafe.bytes").AddRow({{2, 1u}, {3, 701u}, {5, 1u}, {7, UInts{0}}, {8, UInts{0}}, {9, UInts{0}}});
        // The place starts from its lock ornament 500. The visit reply puts ornament 600 there
        // instead, so finding 600 proves that the visited layout was applied and not the table's
        // default.
        tables.Table("place.bytes").AddRow({{2, 10u}, {3, std::string("P10")}, {5, 1u}, {11, 500u}});
        tables.Table("ornament.bytes").AddRow({{2, 500u}, {5, std::string("Lock")}, {16, 7000u}});
        tables.Table("ornament.bytes").AddRow({{2, 600u}, {5, std::string("Sofa")}, {16, 7100u}});
        tables.Text(622, "Liked").Text(646, "Pray card set").Text(649, "Prayed").Text(701, "Garden");
    }

    // Looked up afresh on each call, so a test never keeps a stale pointer to the component.
    std::shared_ptr<CoffeeBuildModuleVisit> VisitPart() { return mCafe->GetModuleComponent<CoffeeBuildModuleVisit>(); }
    // Reading the pending tips does not remove them, so the list grows over a test and a later
    // check sees the earlier tips too.
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }

    static std::shared_ptr<pb::PBVisitRec> Rec(uint64_t timestamp, const std::string& uid = "u") {
        auto r = std::make_shared<pb::PBVisitRec>();
        r->timestamp = timestamp;
        r->uid = uid;
        return r;
    }
    static std::shared_ptr<pb::PBInterview> Counter(int32_t id, int32_t val) {
        auto c = std::make_shared<pb::PBInterview>();
        c->id = id;
        c->interviewVal = val;
        return c;
    }
    // The sid names one copy the player holds and the id names the character row. Two cards may
    // share an id under different sids, and the tests use this to tell lookups by copy from
    // lookups by kind.
    static std::shared_ptr<pb::PBItem> Card(uint32_t sid, uint32_t id) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = sid;
        item->itemType = 1;
        item->id = id;
        item->num = 1;
        item->itemCard = std::make_shared<pb::PBItemCard>();
        return item;
    }
    // The timestamps of the own visit records, in the order held.
    std::vector<uint64_t> Stamps() {
        // Needs the own visit data: without a prior Init the held pointer is null and this would
        // dereference it.
        std::vector<uint64_t> out;
        for (const auto& r : VisitPart()->GetPBVisitInitNOTIFY()->recs) out.push_back(r->timestamp);
        return out;
    }
    void Init(const Visit& data) { Deliver(data); }
    // Each call delivers a newly built reply, which replaces the held one. Flags that an earlier
    // like or prayer wrote into the old reply are therefore gone afterwards. The cafe has no
    // areas, so this is not enough for checking places.
    void VisitCafe(const std::string& uid, bool liked = false) {
        pb::PBCafeVisitGetACK ack;
        ack.uid = uid;
        ack.cafe = std::make_shared<pb::PBCafeVisitData>();
        ack.cafe->liked = liked;
        Deliver(ack);
    }
};

TEST_F(VisitModuleTest, VisitRecordsAreHeldOldestFirstAndNewOnesAreSortedIn) {
    Visit data;
    // Delivered out of order on purpose, because the component has to sort the records itself.
    data.recs = {Rec(30), Rec(10), Rec(20)};
    Init(data);
    EXPECT_EQ(Stamps(), (std::vector<uint64_t>{10, 20, 30}));
    auto raised = Raised<std::shared_ptr<Visit>>(CoffeeBuildRefreshType::OnPBVisitInitDataUpdate);
    ASSERT_EQ(raised.size(), 1u);
    // Pointer equality: the event carries the very object the component holds, so listeners see
    // later changes made to it.
    EXPECT_EQ(raised[0], VisitPart()->GetPBVisitInitNOTIFY());

    pb::PBVisitRecAddNOTIFY added;
    // 15 belongs between 10 and 20. Simply appending the new record would leave it last and break
    // the order the first message set up.
    added.recs = {Rec(15)};
    Deliver(added);
    EXPECT_EQ(Stamps(), (std::vector<uint64_t>{10, 15, 20, 30}));
    EXPECT_EQ(Raised<std::shared_ptr<Visit>>(CoffeeBuildRefreshType::OnPBVisitLikeDataUpdate).size(), 1u);
    // Timestamps are compared as unsigned 64-bit numbers.
    added.recs = {Rec(0xFFFFFFFF00000000ull)};
    // Read as a signed number this stamp would be -4294967296 and sort to the front, and cut to
    // its low 32 bits it would be 0. Both mistakes would leave 30 at the back.
    Deliver(added);
    EXPECT_EQ(Stamps().back(), 0xFFFFFFFF00000000ull);
}

// Three kinds of notice arrive while no own visit data is held. Each must survive the null, create
// no data of its own, and still raise its event once. Listeners of these events therefore have to
// accept a null payload.
TEST_F(VisitModuleTest, NoticesBeforeTheOwnVisitDataChangeNothingButAreRaisedWithNone) {
    pb::PBVisitRecAddNOTIFY added;
    added.recs = {Rec(15)};
    Deliver(added);
    pb::PBInterviewUpdateNOTIFY counters;
    counters.interview = {Counter(1, 5)};
    Deliver(counters);
    pb::PBVisitGetBonusACK bonus;
    bonus.id = 1;
    Deliver(bonus);
    EXPECT_FALSE(VisitPart()->GetPBVisitInitNOTIFY());
    for (auto type : {CoffeeBuildRefreshType::OnPBVisitLikeDataUpdate, CoffeeBuildRefreshType::OnPBVisitInterviewDataUpdate,
                      CoffeeBuildRefreshType::OnPBVisitinteractionBonusFlagUpdate}) {
        auto raised = Raised<std::shared_ptr<Visit>>(type);
        ASSERT_EQ(raised.size(), 1u) << static_cast<int>(type);
        EXPECT_EQ(raised[0], nullptr);
    }
    // The reward check has to answer false without data, as a view may ask before the first visit
    // message arrives.
    EXPECT_FALSE(VisitPart()->IsHaveVisitReward());
}

TEST_F(VisitModuleTest, CountersUpdateOnlyTheHeldIdsAndRewardsFollowTheFlagsAndDemands) {
    Visit data;
    data.interview = {Counter(1, 40), Counter(2, 20)};
    data.interactionBonusFlag = {true, false, false};
    Init(data);
    pb::PBInterviewUpdateNOTIFY counters;
    // Id 2 is held and goes from 20 to 25. Id 9 is not held, so its 99 is dropped and cannot
    // inflate the total that rewards are measured against.
    counters.interview = {Counter(2, 25), Counter(9, 99)};
    Deliver(counters);
    const auto& held = VisitPart()->GetPBVisitInitNOTIFY()->interview;
    ASSERT_EQ(held.size(), 2u) << "an unknown id is not added";
    EXPECT_EQ(held[1]->interviewVal, 25);
    EXPECT_EQ(Raised<std::shared_ptr<Visit>>(CoffeeBuildRefreshType::OnPBVisitInterviewDataUpdate).size(), 1u);

    // 40 + 25 = 65 against the next reward's demand.
    struct Case {
        const char* what;
        std::vector<bool> flags;
        std::vector<int32_t> counters;
        bool available;
    };
    // The first flag that is still false picks the reward to test, counted from 1: {true, true,
    // false} means reward 3 with demand 70. The counters are summed and the reward is available
    // when the total reaches the demand, so 65 fails and 70 passes. An empty flag list or a
    // missing table row means no reward, however high the total. In the last case 0x7FFFFFFF + 1
    // becomes -2147483648, which is below the demand of 10.
    const std::vector<Case> cases = {
        {"reward 2 demands 60", {true, false, false}, {40, 25}, true},
        {"reward 3 demands 70", {true, true, false}, {40, 25}, false},
        {"exactly the demand", {true, true, false}, {40, 30}, true},
        {"all collected", {true, true, true}, {400, 250}, false},
        {"no flags", {}, {400}, false},
        {"no row for reward 4", {true, true, true, false}, {400}, false},
        {"a negative total", {false}, {-5}, false},
        {"a sum past the int range wraps negative", {false}, {0x7FFFFFFF, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The held message is edited in place with no notice sent, so the answer must be worked
        // out from the current data on each call. Caching it inside the component would break
        // these cases.
        auto visit = VisitPart()->GetPBVisitInitNOTIFY();
        visit->interactionBonusFlag = c.flags;
        visit->interview.clear();
        for (size_t i = 0; i < c.counters.size(); ++i) visit->interview.push_back(Counter(static_cast<int32_t>(i + 1), c.counters[i]));
        EXPECT_EQ(VisitPart()->IsHaveVisitReward(), c.available);
    }
}

TEST_F(VisitModuleTest, ACollectedRewardSetsItsFlagOnlyForAnIdInsideTheFlags) {
    Visit data;
    data.interactionBonusFlag = {false, false};
    Init(data);
    // Reward ids count from 1 while the flags count from 0, so with two flags the ids 0 and 3 lie
    // just outside at either end. Id 2 sets index 1. The flags build up over the loop, which is
    // why the last step, id 1, expects both to be set.
    for (auto [id, flags] : {std::pair{0, std::vector<bool>{false, false}}, std::pair{3, std::vector<bool>{false, false}},
                             std::pair{2, std::vector<bool>{false, true}}, std::pair{1, std::vector<bool>{true, true}}}) {
        SCOPED_TRACE(id);
        pb::PBVisitGetBonusACK bonus;
        bonus.id = id;
        Deliver(bonus);
        EXPECT_EQ(VisitPart()->GetPBVisitInitNOTIFY()->interactionBonusFlag, flags);
    }
    // Four replies, four events: ids outside the flags change nothing but are still announced.
    EXPECT_EQ(Raised<std::shared_ptr<Visit>>(CoffeeBuildRefreshType::OnPBVisitinteractionBonusFlagUpdate).size(), 4u);
}

TEST_F(VisitModuleTest, AVisitReplySwitchesToTheVisitAppliesItsPlacesAndOpensTheLoadingViewThatEntersTheCafe) {
    pb::PBCafeVisitGetACK ack;
    ack.uid = "u-5";
    ack.sceneFrom = "CF";
    ack.cafe = std::make_shared<pb::PBCafeVisitData>();
    auto area = std::make_shared<Area>();
    area->id = 1;
    area->places.push_back(std::make_shared<Area::Place>());
    // Place 10 belongs to area 1 in the tables, and both ids must match those rows for the
    // ornament to land on a known place.
    area->places[0]->id = 10;
    area->places[0]->ornamentId = 600;
    ack.cafe->areas = {area};
    Deliver(ack);

    ASSERT_TRUE(VisitPart()->GetPBCafeVisitGetACK());
    EXPECT_EQ(VisitPart()->GetPBCafeVisitGetACK()->uid, "u-5");
    // The state has to change as part of handling the reply, because the loading view and the
    // place data below already belong to the visited cafe.
    EXPECT_EQ(mCafe->GetVisitState(), CoffeeBuildVisitState::Friend);
    auto place = mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->GetCoffeeBuildPlaceDataByPlaceId(10);
    ASSERT_TRUE(place && place->GetOrnament());
    EXPECT_EQ(place->GetOrnament()->id, 600u) << "the visited cafe's places are shown";

    UILogicView* loading = UIManager::GetInstance()->FindView("UICafe_Visit_Loading");
    ASSERT_NE(loading, nullptr);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly, so the view has to be opened with a shared_ptr to this parameter class.
    const auto* param = std::any_cast<std::shared_ptr<CoffeeBuildVisitLoadingParam>>(&loading->externParam);
    ASSERT_NE(param, nullptr);
    EXPECT_TRUE((*param)->isAutoClose);
    ASSERT_TRUE((*param)->callBack);
    // The reply only opens the loading view. The main bar must wait for the callback, and without
    // this check the later queue test could pass for the wrong reason.
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("uicafe_mainbar"));
    // Set to false so that finding true after the callback shows that the callback itself allows
    // pop-ups again.
    mCafe->SetIsCanPopWindow(false);
    // Emptied so that the count of 1 below covers only what the callback logs.
    ClearConsole();
    // Plays the part of the loading view when it finishes: entering the cafe hangs on this
    // callback and not on the reply.
    Global::SafelyInvoke((*param)->callBack);
    EXPECT_EQ(Errors("--------------------EnterAfterMsg--------------------"), 1);
    EXPECT_TRUE(mCafe->GetIsCanPopWindow());
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uicafe_mainbar"));
}

TEST_F(VisitModuleTest, ALikeCountsOnceAndOnlyForTheVisitedCafe) {
    pb::PBVisitLikeOtherACK like;
    like.uid = "u-5";
    // With no visit reply there is no cafe to mark. The empty event list checked further down
    // covers this delivery as well as the one for the wrong uid.
    Deliver(like);  // no visit yet
    VisitCafe("u-5");
    like.uid = "u-6";
    Deliver(like);
    EXPECT_FALSE(VisitPart()->GetPBCafeVisitGetACK()->cafe->liked);
    EXPECT_TRUE(Raised<std::shared_ptr<pb::PBCafeVisitGetACK>>(CoffeeBuildRefreshType::OnPBVisitLikeOtherUpdate).empty());
    like.uid = "u-5";
    Deliver(like);
    // The repeat finds the cafe already liked and must stay silent, so the event and the tip are
    // each expected once for two identical replies.
    Deliver(like);
    EXPECT_TRUE(VisitPart()->GetPBCafeVisitGetACK()->cafe->liked);
    EXPECT_EQ(Raised<std::shared_ptr<pb::PBCafeVisitGetACK>>(CoffeeBuildRefreshType::OnPBVisitLikeOtherUpdate).size(), 1u);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Liked"});
}

TEST_F(VisitModuleTest, AFreePrayerUsesTheVisitedCafesAndASpecialOneTheOwn) {
    // Without the record it writes into, a prayer reply logs and changes nothing.
    pb::PBVisitPrayOtherACK pray;
    // Both kinds are tried with nothing held. A free prayer writes into the visit reply and a
    // special one into the own visit data, so each meets a different missing record.
    pray.isFree = true;
    Deliver(pray);
    pray.isFree = false;
    Deliver(pray);
    EXPECT_TRUE(Raised<std::shared_ptr<pb::PBCafeVisitGetACK>>(CoffeeBuildRefreshType::OnPBVisitPrayOtherUpdate).empty());
    EXPECT_TRUE(Tips().empty());

    Init(Visit());
    VisitCafe("u-5");
    pray.uid = "u-5";
    pray.isFree = true;
    Deliver(pray);
    EXPECT_TRUE(VisitPart()->GetPBCafeVisitGetACK()->cafe->isPrayForFree);
    EXPECT_FALSE(VisitPart()->GetPBVisitInitNOTIFY()->prayed);
    // Visiting again brings a fresh reply whose free flag is unset. Without it the flag from the
    // free prayer would still be true and the check after the special prayer would fail.
    VisitCafe("u-5");
    pray.isFree = false;
    Deliver(pray);
    EXPECT_FALSE(VisitPart()->GetPBCafeVisitGetACK()->cafe->isPrayForFree);
    EXPECT_TRUE(VisitPart()->GetPBVisitInitNOTIFY()->prayed);
    auto raised = Raised<std::shared_ptr<pb::PBCafeVisitGetACK>>(CoffeeBuildRefreshType::OnPBVisitPrayOtherUpdate);
    ASSERT_EQ(raised.size(), 2u);
    // The special prayer changes the own visit data, yet its event still carries the visit reply,
    // so a listener reads both kinds from the same payload type.
    EXPECT_EQ(raised[1], VisitPart()->GetPBCafeVisitGetACK()) << "raised with the visit reply";
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Prayed", "Prayed"}));
}

TEST_F(VisitModuleTest, SettingThePrayCardTakesThePlayersCardAndAnUnknownOneClearsIt) {
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto owned = Card(7, 100);
    // The reply carries nothing but a sid, so the card must already be among the player's items
    // for the lookup to find it.
    user->OnPBItemAdd({owned});
    pb::PBVisitPrayCardSetACK set;
    set.sid = 7;
    Deliver(set);  // before the own visit data: logged, nothing kept
    EXPECT_GT(Errors("OnPBVisitPrayCardSetACK"), 0);
    EXPECT_TRUE(Raised<std::shared_ptr<pb::PBItem>>(CoffeeBuildRefreshType::OnPlayerSetPrayCard).empty());

    Init(Visit());
    struct Case {
        int32_t sid;
        std::shared_ptr<pb::PBItem> card;
        bool logged;
    };
    // The card is set again between the two clearing cases. Otherwise the null after sid 99 could
    // be left over from sid 0. Sid 0 is the quiet way to clear the card, while a sid the player
    // does not hold clears it too but logs an error.
    for (const Case& c : {Case{7, owned, false}, Case{0, nullptr, false}, Case{7, owned, false}, Case{99, nullptr, true}}) {
        SCOPED_TRACE(c.sid);
        ClearConsole();
        // Earlier events are dropped so that each reply is compared with exactly one event,
        // including a null payload when the card is cleared.
        mRaised.clear();
        set.sid = c.sid;
        Deliver(set);
        // Compares pointers: the held pray card is the player's own item and not a copy built from
        // the message.
        EXPECT_EQ(VisitPart()->GetPBVisitInitNOTIFY()->prayCard, c.card);
        EXPECT_EQ(Raised<std::shared_ptr<pb::PBItem>>(CoffeeBuildRefreshType::OnPlayerSetPrayCard),
                  std::vector<std::shared_ptr<pb::PBItem>>{c.card});
        EXPECT_EQ(Errors("no card with sid 99") > 0, c.logged);
    }
    // One tip for each of the four replies, also for the two that clear the card. The reply that
    // came before Init left none.
    EXPECT_EQ(Tips().size(), 4u);
    EXPECT_EQ(Tips()[0], "Pray card set");
}

TEST_F(VisitModuleTest, ThePrayCardsBonusComesFromItsQualityAndTheRunningLimitedRows) {
    auto user = ModelManager::GetRequired<UserDataModel>();
    user->OnPBItemAdd({Card(1, 100), Card(2, 200), Card(3, 300), Card(4, 400)});
    EXPECT_EQ(VisitPart()->GetTotalVisitAddPercent(), 0.0f) << "no visit data";
    Init(Visit());
    EXPECT_EQ(VisitPart()->GetTotalVisitAddPercent(), 0.0f) << "no pray card";
    // Card 200 stands in two active rows but appears once. Card 500 comes from the running row.
    EXPECT_EQ(VisitPart()->GetSocialLimitCardIdList(), (std::vector<uint32_t>{100, 200, 500}))
        << "the ended row's cards are not limited";

    struct Case {
        std::shared_ptr<pb::PBItem> card;
        float base, extra;
    };
    // Card 100: quality 5 (50), the always-on row (30); the ended row's 70 adds nothing.
    const std::vector<Case> cases = {
        {Card(1, 100), 0.05f, 0.03f},
        {Card(2, 200), 0.03f, 0.03f + 0.02f},
        {Card(3, 300), 0.0f, 0.0f},
        {Card(4, 400), 0.05f, 0.0f},
        {Card(88, 100), 0.0f, 0.03f},  // a card the player does not hold gives no base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card->sid);
        VisitPart()->GetPBVisitInitNOTIFY()->prayCard = c.card;
        // EXPECT_EQ on floats is exact, so the expected extra of card 200 is written as a sum of
        // two shares and not as 0.05f, which may differ in the last bit.
        EXPECT_EQ(VisitPart()->GetBaseVisitAddPercent(), c.base);
        EXPECT_EQ(VisitPart()->GetExtraVisitAddPercent(), c.extra);
        EXPECT_EQ(VisitPart()->GetTotalVisitAddPercent(), c.base + c.extra);
    }
    VisitPart()->GetPBVisitInitNOTIFY()->prayCard = Card(1, 100);
    // 0.05 + 0.03 need not equal the literal 0.08f bit for bit, so this check allows a small
    // rounding difference.
    EXPECT_FLOAT_EQ(VisitPart()->GetTotalVisitAddPercent(), 0.08f);
}

TEST_F(VisitModuleTest, ThePickerOffersOneCardPerIdAboveQualityThreeThroughItsFilterWhichEachCafeDataClears) {
    // Sids 1 and 5 are two copies of card 100, so the picker must fold them into one entry. Card
    // 300 has quality 3 and is left out, which leaves 100 and 200.
    ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({Card(1, 100), Card(2, 300), Card(3, 200), Card(5, 100)});
    auto ids = [this] {
        std::vector<uint32_t> out;
        for (const auto& card : VisitPart()->GetPlayerSetShowCardData()) out.push_back(card->GetID());
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<uint32_t>{100, 200}));
    ASSERT_TRUE(VisitPart()->GetCardFilter());
    // The vector is built as one element of value 4, not as the pair 1 and 4. It restricts the
    // list to quality 4, so card 200 stays and card 100 drops out.
    VisitPart()->GetCardFilter()->SetFilterAndSortAllParam(nullptr, nullptr, std::make_shared<std::vector<uint32_t>>(1, 4u), nullptr,
        CardBagSortType::Sort_Quality_Down);
    EXPECT_EQ(ids(), std::vector<uint32_t>{200});
    pb::PBCafeDataNOTIFY full;
    full.cafe = std::make_shared<pb::PBCafeData>();
    Deliver(full);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{100, 200})) << "full cafe data clears the filter";
    // Set again because the cafe data has just cleared it. Without this the visit would have
    // nothing left to clear.
    VisitPart()->GetCardFilter()->SetFilterAndSortAllParam(nullptr, nullptr, std::make_shared<std::vector<uint32_t>>(1, 4u), nullptr,
        CardBagSortType::Sort_Quality_Down);
    VisitCafe("u-5");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{100, 200})) << "so does a visit";
}

// Adds two things to the visit fixture: a server clock that moves with the stepped frames, so that
// a wait of many seconds can be tested, and a record of the friend model's full refreshes.
class FriendDataTest : public VisitModuleTest {
protected:
    static std::shared_ptr<pb::PBFriend> Friend(const std::string& uid, uint32_t visits, bool prayCard) {
        auto f = std::make_shared<pb::PBFriend>();
        f->uid = uid;
        f->interviewTimes = visits;
        if (prayCard) f->prayCard = Card(1, 100);
        return f;
    }
    static std::vector<std::string> Uids(const std::vector<std::shared_ptr<pb::PBFriend>>& list) {
        std::vector<std::string> out;
        for (const auto& f : list) out.push_back(f->uid.value_or(""));
        return out;
    }
    void SetUp() override {
        VisitModuleTest::SetUp();
        // The request throttle reads the server clock: here it runs with the stepped frames.
        TimeUtil::SetDeviceClockSeconds([] { return 1767225600.0 + engine::Time::realtimeSinceStartup(); });
        ModelManager::GetRequired<FriendModel>()->AddDelegate("test", [this](const std::any& ty, const std::any&) {
            // The delegate's events arrive as std::any. Those of another type give a null pointer
            // here and are skipped, as are values other than RefreshAll, so the length of the list
            // is the number of full refreshes.
            if (const auto* v = std::any_cast<int32_t>(&ty); v && *v == static_cast<int32_t>(FriendModelType::RefreshAll))
                mFriendChanges.push_back(*v);
        });
    }
    void TearDown() override {
        // The clock is set through a static call and would outlive this fixture, so it is put back
        // before the base class tears down.
        TimeUtil::SetDeviceClockSeconds(nullptr);
        VisitModuleTest::TearDown();
    }
    std::vector<int32_t> mFriendChanges;
};

TEST_F(FriendDataTest, FriendDataIsAskedForAtMostOnceIn12SecondsAndTheKeptReplyIsUsedMeanwhile) {
    auto proxy = MsgProxyManager::GetRequired<FriendMsgProxy>();
    // Acts as the server for this test: it answers each friend data request with the same four
    // friends and ignores other messages, so the number of requests can be counted apart from the
    // replies.
    mServer.OnGameFrame([this](const testsupport::GameFrame& frame) {
        auto env = pb::Decode<pb::PBNetMsg>(frame.body);
        if (!env.Ok() || env.value->proto != "PBRequestFriendDataREQ") return;
        pb::PBRequestFriendDataACK ack;
        ack.friendList = {Friend("a", 1, false), Friend("b", 5, true), Friend("c", 3, false), Friend("d", 5, true)};
        mServer.SendFrame(Envelope(ack));
    });
    proxy->SendRequestFriendData();
    ASSERT_TRUE(Step([&] { return !mFriendChanges.empty(); }, 3));
    EXPECT_EQ(Frames("PBRequestFriendDataREQ").size(), 1u);
    EXPECT_EQ(mFriendChanges, std::vector<int32_t>{static_cast<int32_t>(FriendModelType::RefreshAll)});
    auto friends = ModelManager::GetRequired<FriendModel>();
    // Most visits first: b and d with 5, then c with 3 and a with 1. The tie between b and d keeps
    // the order of the reply.
    EXPECT_EQ(Uids(friends->FriendListCafe()), (std::vector<std::string>{"b", "d", "c", "a"}));
    // Friends with a pray card come first. After them a stands before c despite having fewer
    // visits, so this list is not ranked by most visits.
    EXPECT_EQ(Uids(friends->FriendListPray()), (std::vector<std::string>{"b", "d", "a", "c"}));

    // 10 seconds plus the 0.3 below stay inside the 12 second window, so the second call must not
    // reach the server.
    Step([] { return false; }, 10.0f);
    proxy->SendRequestFriendData();
    Step([] { return false; }, 0.3f);
    // A request may still be on its way, so the server is brought level with the client before
    // counting. Without that, the unchanged count could just mean the frame was late.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Frames("PBRequestFriendDataREQ").size(), 1u) << "within 12 seconds the kept reply answers";
    // The kept reply still raises a refresh, so a caller waiting for the event is served without a
    // new request.
    EXPECT_EQ(mFriendChanges.size(), 2u);
    // At least 10 + 0.3 + 3 = 13.3 seconds have now passed since the first request, which is
    // beyond the window.
    Step([] { return false; }, 3.0f);
    proxy->SendRequestFriendData();
    ASSERT_TRUE(StepUntilEvent([&] { return Frames("PBRequestFriendDataREQ").size() == 2; }));
    EXPECT_TRUE(Step([&] { return mFriendChanges.size() == 3; }, 2));
}

TEST_F(FriendDataTest, VisitRecordsOfFriendsRaiseTheirVisitCounts) {
    pb::PBRequestFriendDataACK ack;
    ack.friendList = {Friend("a", 1, false), Friend("b", 2, false)};
    Deliver(ack);
    pb::PBVisitRecAddNOTIFY added;
    // Friend a has two records and goes from 1 to 3, b has one and goes from 2 to 3. The uid x is
    // no friend: it is skipped and adds no entry. No own visit data has been delivered here, so
    // the counts rise without it.
    added.recs = {Rec(1, "a"), Rec(2, "x"), Rec(3, "a"), Rec(4, "b")};
    Deliver(added);
    const auto& list = ModelManager::GetRequired<FriendModel>()->FriendList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->interviewTimes, 3u);
    EXPECT_EQ(list[1]->interviewTimes, 3u);
}

}  // namespace
