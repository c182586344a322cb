// The cafe model, its business component, the cafe proxy and the cafe configuration. Records come
// from a game server on 127.0.0.1, through the socket, the network manager's dispatch and the
// handlers the proxy registered; the model's notifications go into the test journal.
#include <gtest/gtest.h>

#include "core/TimeUtil.h"
#include "features/cafe/CafeFixture.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopOpened.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TutorialRows.h"
#include "ui/framework/UILogicView.h"
#include "ui/widgets/MsgBoxItemImage.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"
#include "support/ServerRedDots.h"

namespace {

using namespace cafetest;
using CoffeeBuildFoodType = CoffeeBuildConfig::FoodType;
using SortType = CoffeeBuildConfig::SortType;

// The fixture adds the table rows from which the numbers expected in the tests are worked out.
// Several tests share one rhythm: bring the model into a state, clear the journal so that setup
// notices do not count, act, then compare the journal with an exact list. Leaving out the clear
// would make the notices raised during setup show up in that list.
class CoffeeBuildTest : public CafeTest {
protected:
    // The argument called level is stored in equipmentId, so callers pass a row id from
    // equipment.bytes, 11 or 12. The group must be 1 to hit the single line in egroup.bytes; the
    // replies test passes 4 on purpose to miss it.
    static std::shared_ptr<pb::PBCafeEquipment> Machine(int32_t group, int32_t level, int32_t recipe) {
        auto m = std::make_shared<pb::PBCafeEquipment>();
        m->eGroupId = group;
        m->equipmentId = level;
        m->recipeId = recipe;
        return m;
    }

    // A row is given as pairs of column number and value, and column 2 holds the id by which the
    // row is found. Changing a value here moves the expected results in tests far below, so look
    // for the id before editing a row.
    void AddTables(testsupport::TableFixture& tables) override {
        // A new player's tutorial waiting for an equipment unlock (CafeUnLockItem 8).
        testsupport::AddTutorialWaitingForAck(tables.Table("trigger.bytes"), tables.Table("tutorial.bytes"), 8);
        {
            // The main view is looked up by its name and answers with columns 2, 8 and 9, here
            // 501, 11 and 12. UICafe_OrderStats_New gets no row, because the view id test needs
            // that lookup to fail.
            auto& t = tables.Table("uiconfig.bytes");
            t.AddRow({{2, 501u}, {3, std::string("UICafe_Main")}, {8, 11u}, {9, 12u}});
            t.AddRow({{2, 502u}, {3, std::string("uicafe_mainbar")}, {8, 13u}, {9, 14u}});
        }
        {
            auto& t = tables.Table("global.bytes");
            // Rows 131 and 132 hold one item type and one item id, while 133 holds a list of
            // amounts. GetGlobalSingleCost repeats the pair for each amount, which gives three
            // costs of type 3 and id 1001 with amounts 1, 2 and 4.
            t.AddRow({{2, 131u}, {3, 3u}});
            t.AddRow({{2, 132u}, {3, 1001u}});
            t.AddRow({{2, 133u}, {5, testsupport::UInt32s{1, 2, 4}}});
            // These three lists are read side by side: types 3 and 4, ids 10 and 11, but a single
            // amount 5. The missing second amount is what makes GetGlobalCost stop after one entry
            // and log an error.
            t.AddRow({{2, 140u}, {5, testsupport::UInt32s{3, 4}}});
            t.AddRow({{2, 141u}, {5, testsupport::UInt32s{10, 11}}});
            t.AddRow({{2, 142u}, {5, testsupport::UInt32s{5}}});
            t.AddRow({{2, 108u}, {3, 7u}});
            t.AddRow({{2, 163u}, {3, 9u}});
        }
        // Popular event 5: dish type 2 (+10%), tag 77 (+20%), group 999 and a rule of type 0 never match here.
        {
            auto& t = tables.Table("popular.bytes");
            // A rule is read down columns 7, 8 and 9: its type, the value to match and its share
            // of the price. The last rule has type 0 but value 2, the same number as the matching
            // dish type, so treating type 0 as a dish type would add another 90% and fail the
            // price test.
            t.AddRow({{2, 5u},
                     {7, testsupport::UInt32s{1, 2, 3, 0}},
                     {8, testsupport::UInt32s{2, 77, 999, 2}},
                     {9, testsupport::Floats{0.1f, 0.2f, 0.5f, 0.9f}}});
            // Event 7 exists but has no rule lists, which tests a different path from event 9, for
            // which there is no row.
            t.AddRow({{2, 7u}});
        }
        {
            auto& t = tables.Table("food.bytes");
            // Both dishes cost 100, so a surcharge reads directly as a percentage. Dish 101
            // carries tag 77 and dish 201 has no tag column.
            t.AddRow({{2, 101u}, {7, 100u}, {8, testsupport::UInt32s{77}}});
            t.AddRow({{2, 201u}, {7, 100u}});
        }
        {
            auto& t = tables.Table("fgroup.bytes");
            // The dish type sits on the group and not on the food: group 10 makes dish 101 type 2,
            // group 20 makes dish 201 type 3. Dish 201 therefore misses both the type rule and the
            // tag rule of event 5.
            t.AddRow({{2, 10u}, {3, testsupport::UInt32s{101}}, {4, 2u}});
            t.AddRow({{2, 20u}, {3, testsupport::UInt32s{201}}, {4, 3u}});
        }
        tables.Table("egroup.bytes").AddRow({{2, 1u}, {3, testsupport::UInt32s{11, 12}}});
        {
            auto& t = tables.Table("equipment.bytes");
            t.AddRow({{2, 11u}, {4, 1u}});
            t.AddRow({{2, 12u}, {4, 2u}});
        }
        tables.Text(575, "Saved").Text(411, "Popular");
    }
};

TEST_F(CoffeeBuildTest, AFreshModelHasItsStartingState) {
    EXPECT_EQ(mCafe->GetClientOrientation(), ClientOrientation::Portrait);
    EXPECT_EQ(mCafe->GetVisitState(), CoffeeBuildVisitState::Self);
    EXPECT_TRUE(mCafe->GetIsCanPopWindow());
    EXPECT_FALSE(mCafe->GetPBCafeData());
    // Taking from an empty queue gives a std::any without a value instead of failing, so callers
    // have to test has_value before they cast.
    EXPECT_FALSE(mCafe->DequeueCafePopQueue().has_value());
    EXPECT_FALSE(mCafe->DequeueCafeGlobalPopQueue().has_value());
    EXPECT_TRUE(mCafe->GetModuleComponent<CoffeeBuildModuleManage>());
    // The lookup by name must reach the same object as the typed accessor, or script and C++ would
    // work on different components. An unknown name gives null, which the caller has to check.
    EXPECT_EQ(mCafe->GetModuleComponent_Lua("CoffeeBuildModuleBusiness"), Business());
    EXPECT_EQ(mCafe->GetModuleComponent_Lua("CoffeeBuildModuleNone"), nullptr);
    EXPECT_TRUE(Calls({"CoffeeBuildModule "}).empty()) << "dequeuing raises nothing";
}

// While the shop is open the pop-up flag is down, and closing the shop raises it again. The test
// opens the shop with a caller's callback and then without one, since the flag must come back in
// both cases.
TEST_F(CoffeeBuildTest, TheShopHoldsBackPopUpsUntilItClosesThenTheCallerHears) {
    int closed = 0;
    mCafe->EnterShopWithOrientation(ShopCategory::Ornament, 3, [&] { ++closed; });
    EXPECT_EQ(shoptest::OpenedShop(), "ShopModel.Enter(4, 3)");
    EXPECT_FALSE(mCafe->GetIsCanPopWindow()) << "no pop-up over the shop";
    EXPECT_TRUE(shoptest::CloseOpenedShop());
    EXPECT_TRUE(mCafe->GetIsCanPopWindow());
    EXPECT_EQ(closed, 1);

    // With no callback from the caller there must still be one handed to the shop, because it is
    // the close that lifts the pop-up block. Passing the null straight on would leave
    // GetIsCanPopWindow false after the shop has gone.
    mCafe->EnterShopWithOrientation(ShopCategory::Ornament, 0, nullptr);
    EXPECT_FALSE(mCafe->GetIsCanPopWindow());
    EXPECT_TRUE(shoptest::CloseOpenedShop()) << "the cafe's own callback";
    EXPECT_TRUE(mCafe->GetIsCanPopWindow()) << "no close callback given";
}

// Module 1 is locked here, as no test step has opened it. The visit state is set to Friend
// beforehand so that a change to Self, which a successful Enter makes, would be noticed.
TEST_F(CoffeeBuildTest, EnteringALockedCafeSendsNothingButRecordsTheClick) {
    mCafe->SetVisitState(CoffeeBuildVisitState::Friend);
    mCafe->Enter(true);
    // The condition stays false, so the loop runs for its whole time and gives a wrongly sent
    // request the chance to leave. The fence after it comes before the look at Frames, since an
    // empty list checked too early would prove nothing.
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeGetREQ").empty());
    EXPECT_EQ(mCafe->GetVisitState(), CoffeeBuildVisitState::Friend);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), 1u) << "the lock tip";
    EXPECT_FALSE(ModelManager::GetRequired<ModuleOpenModel>()->GetClickEffectBool(1)) << "no highlight on a locked cafe";
}

// The test follows one entry in two halves. Enter switches the state to Self and sends the request
// but does not open the main bar; the reply then stores the record, queues the business summary,
// lifts the pop-up block and opens the bar.
TEST_F(CoffeeBuildTest, EnteringAnOpenCafeAsksForItsRecordAndTheReplyFillsTheModelAndOpensTheMainBar) {
    testsupport::LockModule(1, false);
    mCafe->SetVisitState(CoffeeBuildVisitState::Friend);
    mCafe->Enter(false);
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeGetREQ").empty(); }));
    EXPECT_EQ(mCafe->GetVisitState(), CoffeeBuildVisitState::Self);
    EXPECT_FALSE(ModelManager::GetRequired<ModuleOpenModel>()->GetClickEffectBool(1)) << "not entered by a click";
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("uicafe_mainbar"));

    testsupport::Journal::Clear();
    // The dot is given a count of 2 and the pop-up flag is lowered just before the reply. Both
    // would otherwise already have the values expected afterwards, and the checks could pass
    // without the reply doing anything.
    testsupport::PushServerRedDot(101, 2);
    mCafe->SetIsCanPopWindow(false);
    pb::PBCafeGetACK ack;
    ack.cafe = std::make_shared<pb::PBCafeData>();
    ack.cafe->level = 4;
    ack.business = std::make_shared<pb::PBCafeBusiness>();
    ack.business->income = 250;
    Deliver(ack);
    ASSERT_TRUE(mCafe->GetPBCafeData());
    EXPECT_EQ(mCafe->GetPBCafeData()->level, 4);
    // The order matters: 0 comes with the cafe record and 21 with the queued summary, so whoever
    // reacts to 21 finds the record already in the model. 21 is also what EnqueueCafePopQueue
    // raises in the tutorial test.
    EXPECT_EQ(Calls({"CoffeeBuild"}), (std::vector<std::string>{"CoffeeBuildModule 0", "CoffeeBuildModule 21"}));
    EXPECT_EQ(testsupport::ServerRedDot(101), 0) << "the cafe data clears the popularity dot";
    const std::any summary = mCafe->DequeueCafePopQueue();
    // The pointer form of any_cast gives null when the stored type differs, which the assertion
    // below can report. The type must match exactly, shared_ptr included; asking for a plain
    // PBCafeBusiness would not find it.
    const auto* business = std::any_cast<std::shared_ptr<pb::PBCafeBusiness>>(&summary);
    ASSERT_NE(business, nullptr);
    EXPECT_EQ((*business)->income, 250u);
    EXPECT_TRUE(mCafe->GetIsCanPopWindow());
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uicafe_mainbar"));

    // A reply without a summary queues nothing and still opens the main bar.
    mCafe->Exit();
    // The loop runs on for a moment after Exit, before the second reply arrives, so that leaving
    // has time to take effect and the main bar found at the end belongs to that reply.
    Step([] { return false; }, 0.1f);
    pb::PBCafeGetACK bare;
    bare.cafe = std::make_shared<pb::PBCafeData>();
    Deliver(bare);
    EXPECT_FALSE(mCafe->DequeueCafePopQueue().has_value());
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uicafe_mainbar"));
}

// During a tutorial both queues accept a level-up and drop other entries, so nothing unrelated
// opens over the guide. CheckTutorial(1, {}) puts the player into the tutorial and
// CheckTutorial(0, {}) takes him out again.
TEST_F(CoffeeBuildTest, InATutorialOnlyTheLevelUpIsQueued) {
    auto levelUp = std::make_shared<CafeUpgradeSuccessUIParamData>();
    levelUp->oldLevel = 2;
    levelUp->newLevel = 3;
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    // Five entries are offered and two are kept. The summary and the empty entry vanish without a
    // notice, so the journal shows a single 21 for the cafe queue and a single 22 for the global
    // queue.
    mCafe->EnqueueCafePopQueue(std::any(std::make_shared<pb::PBCafeBusiness>()));
    mCafe->EnqueueCafePopQueue(std::any());
    mCafe->EnqueueCafePopQueue(std::any(levelUp));
    mCafe->EnqueueCafeGlobalPopQueue(std::any(std::make_shared<pb::PBCafeBusiness>()));
    mCafe->EnqueueCafeGlobalPopQueue(std::any(levelUp));
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 21", "CoffeeBuildModule 22"}));
    const std::any first = mCafe->DequeueCafePopQueue();
    ASSERT_NE(std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&first), nullptr);
    // This form of any_cast throws on a wrong type, so it comes after the pointer form has
    // confirmed what the entry holds.
    EXPECT_EQ(std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(first)->newLevel, 3u);
    EXPECT_FALSE(mCafe->DequeueCafePopQueue().has_value());
    EXPECT_TRUE(mCafe->DequeueCafeGlobalPopQueue().has_value());
    EXPECT_FALSE(mCafe->DequeueCafeGlobalPopQueue().has_value());

    // Outside the tutorial anything is queued, first in first out.
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
    // The summary that was refused a moment ago now goes in ahead of the level-up. Taking both out
    // again shows that it was kept and that the order of entry was kept too.
    mCafe->EnqueueCafePopQueue(std::any(std::make_shared<pb::PBCafeBusiness>()));
    mCafe->EnqueueCafePopQueue(std::any(levelUp));
    const std::any a = mCafe->DequeueCafePopQueue();
    const std::any b = mCafe->DequeueCafePopQueue();
    EXPECT_NE(std::any_cast<std::shared_ptr<pb::PBCafeBusiness>>(&a), nullptr);
    EXPECT_NE(std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&b), nullptr);
}

// For dish 101 event 5 adds 10% for its type and 20% for its tag, both of the base price 100: 10 +
// 20 = 30, and the full price is 130. Shares add up and do not compound, which would have given
// 132. The constructor takes the food id first and the group id second.
TEST_F(CoffeeBuildTest, ThePopularSurchargeAddsEachMatchingRulesShareOfTheBasePrice) {
    CoffeeBuildFoodData matched(101, 10);  // type 2, tag 77, price 100
    CoffeeBuildFoodData unmatched(201, 20);
    EXPECT_EQ(mCafe->GetPopularAddPrice(&matched), 0u) << "no status reply yet";
    Business()->UpdateBusinessStatusACK(Status(5));
    EXPECT_EQ(mCafe->GetPopularAddPrice(&matched), 30u);
    EXPECT_EQ(matched.GetFoodPriceWithPopular(), 130u);
    EXPECT_EQ(mCafe->GetPopularAddPrice(&unmatched), 0u);
    EXPECT_EQ(unmatched.GetFoodPriceWithPopular(), 100u);
    // Going from event 5 to 9 and then 7 also shows that the surcharge follows the latest status
    // reply: the 30 from before must not linger when the new event has no row or no rules.
    Business()->UpdateBusinessStatusACK(Status(9));
    EXPECT_EQ(mCafe->GetPopularAddPrice(&matched), 0u) << "no POPULAR row 9";
    Business()->UpdateBusinessStatusACK(Status(7));
    EXPECT_EQ(mCafe->GetPopularAddPrice(&matched), 0u) << "a row without rules";
}

// The popular id of a reply is compared with that of the reply before it. Going from some to none
// raises 47, from none to some 46, and a switch between two events such as 5 to 7 raises neither.
// 11 follows in each case, after the start or end notice.
TEST_F(CoffeeBuildTest, StatusRepliesRaisePopularStartAndEndOnlyOnAChangeBetweenNoneAndSome) {
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    struct Case {
        int32_t popular;
        std::vector<std::string> events;
        bool clearsMarks;
    };
    // The rows form one sequence on the same model, so each expectation depends on the row before
    // it. Reordering them or adding one in the middle changes what the later rows must say.
    const std::vector<Case> cases = {
        {5, {"CoffeeBuildModule 11"}, false},  // the first reply never starts or ends an event
        {0, {"CoffeeBuildModule 47", "CoffeeBuildModule 11"}, true},
        {5, {"CoffeeBuildModule 46", "CoffeeBuildModule 11"}, true},
        {7, {"CoffeeBuildModule 11"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popular);
        testsupport::Journal::Clear();
        // The read mark is set again before each reply, so its state afterwards tells what this
        // reply did. Marks are cleared when an event starts or ends and survive the first reply
        // and the change from 5 to 7.
        prefs->SetMenuReadState(CoffeeBuildFoodType::Drink, true);
        auto ack = Status(c.popular);
        Business()->UpdateBusinessStatusACK(ack);
        EXPECT_EQ(Calls({"CoffeeBuildModule "}), c.events);
        EXPECT_EQ(Business()->GetPBCafeBusinessStatusACK(), ack);
        EXPECT_EQ(prefs->GetMenuReadState(CoffeeBuildFoodType::Drink), !c.clearsMarks);
    }
}

// A notice needs a cafe record to write into. Before there is one it is dropped whole: no
// notification goes out and the component's own gold stays 0 as well.
TEST_F(CoffeeBuildTest, BusinessNoticesWriteTheTillIntoTheCafeRecordOnceThereIsOne) {
    pb::PBCafeBusinessStatusNotify early;
    early.current_gold = 5;
    Deliver(early);
    EXPECT_TRUE(Calls({"CoffeeBuildModule "}).empty()) << "dropped before any cafe record";
    EXPECT_EQ(Business()->GetCurrentGold(), 0);

    // Setting the record raises a notice of its own, so the journal is cleared after this line and
    // not before it.
    mCafe->SetPBCafeData(std::make_shared<pb::PBCafeData>());
    testsupport::Journal::Clear();
    pb::PBCafeBusinessStatusNotify notice;
    notice.current_gold = 1200;
    notice.current_exp = 30;
    Deliver(notice);
    EXPECT_EQ(Business()->GetCurrentGold(), 1200);
    EXPECT_EQ(Business()->GetCurrentSaveExp(), 30);
    // The gold is kept in two places, the business component and the cafe record, and one notice
    // must update both or readers of the two would disagree.
    EXPECT_EQ(mCafe->GetPBCafeData()->current_gold, 1200);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 12"}));

    testsupport::Journal::Clear();
    // A payment is announced with 13 and not with 12, and an empty record is enough to trigger it.
    pb::PBCafeCustomerPayNotify pay;
    Deliver(pay);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 13"}));
}

// Each row sends one record through the proxy and names the notices it must cause. The model is
// shared between rows, so a row starts from whatever the rows above left behind.
TEST_F(CoffeeBuildTest, RepliesAndNoticesReachTheirComponents) {
    struct Case {
        // The record is built by a function when its row is run, and it is returned as the base
        // type so that one loop can deliver them all. WireName still gives the real message name
        // for the trace.
        std::function<std::shared_ptr<pb::Message>()> make;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        // Empty records change no place; the base-build tests follow real ones through the proxy.
        {[] { return std::make_shared<pb::PBCafeDecorSaveACK>(); },
         {}},
        {[] { return std::make_shared<pb::PBCafeReplaceDecorACK>(); },
         {}},
        {[] { return std::make_shared<pb::PBCafeDecorUnlockNOTIFY>(); },
         {}},
        {[] { return std::make_shared<pb::PBCafePropertyUpdateNOTIFY>(); },
         {"CoffeeBuildModule 23"}},
        {[] { return std::make_shared<pb::PBCafeSaveMenuACK>(); },
         {"CoffeeBuildModule 10"}},
        {[] {
             auto r = std::make_shared<pb::PBCafeUpgradeEquipmentACK>();
             r->equipment = Machine(1, 12, 0);
             return r;
         },
         {"CoffeeBuildModule 6"}},
        {[] {
             auto r = std::make_shared<pb::PBCafeRecipeResearchACK>();
             r->equipment = Machine(1, 12, 20);
             return r;
         },
         {"CoffeeBuildModule 9"}},
        {[] {
             // This is the same reply as the upgrade above except for the group, 4 instead of 1.
             // With no such line in the tables the reply is ignored, so 6 is not raised.
             auto r = std::make_shared<pb::PBCafeUpgradeEquipmentACK>();
             r->equipment = Machine(4, 12, 0);
             return r;
         },
         {}},  // a line without a record
        {[] { return std::make_shared<pb::PBOrderRefreshACK>(); }, {"CoffeeBuildModule 33"}},
        {[] { return std::make_shared<pb::PBOrderAddNotify>(); }, {"CoffeeBuildModule 28"}},
        {[] { return std::make_shared<pb::PBOrderRemoveNotify>(); }, {}},  // no record of that id
        {[] { return std::make_shared<pb::PBFoodUpgradeACK>(); }, {"CoffeeBuildModule 38"}},
        {[] { return std::make_shared<pb::PBVisitInitNOTIFY>(); }, {"CoffeeBuildModule 41"}},
        {[] { return std::make_shared<pb::PBVisitRecAddNOTIFY>(); }, {"CoffeeBuildModule 42"}},
        {[] { return std::make_shared<pb::PBCafeFoodReadACK>(); }, {}},
        {[] { return std::make_shared<pb::PBLeaveOrderSysACK>(); }, {}},
    };
    for (const Case& c : cases) {
        auto record = c.make();
        SCOPED_TRACE(std::string(record->WireName()));
        testsupport::Journal::Clear();
        Deliver(*record);
        // The friend and tutorial models are watched too, so an empty list also says that nothing
        // leaked into them.
        EXPECT_EQ(Calls({"CoffeeBuildModule", "FriendModel", "TutorialModel"}), c.calls);
    }
}

// Two replies are followed beyond the cafe model: a saved menu into the player data, and an
// equipment unlock into the tutorial, once without a running tutorial and once with it.
TEST_F(CoffeeBuildTest, AMenuSaveReachesThePlayerDataAndAnEquipmentUnlockTellsTheTutorialOnlyInATutorial) {
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
    auto slot = std::make_shared<pb::PBCafeMenuFood>();
    slot->type = 2;
    slot->fGroupId = 10;
    init->menu = {slot};
    user->OnPBFoodInitNOTIFY(init);
    pb::PBCafeSaveMenuACK save;
    // The saved slot has the same type 2 as the one from the init record but group 20 instead of
    // 10. A list that still has one entry shows that the slot was replaced by type and not
    // appended.
    save.succeed.push_back(std::make_shared<pb::PBCafeMenuFood>());
    save.succeed[0]->type = 2;
    save.succeed[0]->fGroupId = 20;
    Deliver(save);
    ASSERT_EQ(user->GetPBFoodMenuList().size(), 1u);
    EXPECT_EQ(user->GetPBFoodMenuList()[0]->fGroupId, 20);

    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        auto model = ModelManager::GetRequired<TutorialModel>();
        // The tutorial model outlives a pass of this loop, so it is reset before the next one is
        // prepared.
        model->Reset();
        auto done = std::make_shared<pb::TutorialTriggerState>();
        done->trigger_id = 1;
        done->trigger_state = 3;
        // The pass without a tutorial reports trigger 1 with the state set above, while the
        // tutorial pass reports no states, which leaves the tutorial from the tables free to
        // begin. BeginTutorial has to succeed before the unlock arrives, or there would be nothing
        // to take it.
        model->CheckTutorial(tutorial ? 1 : 0, tutorial ? std::vector<std::shared_ptr<pb::TutorialTriggerState>>{}
                                                        : std::vector<std::shared_ptr<pb::TutorialTriggerState>>{done});
        if (tutorial) {
            ASSERT_TRUE(model->BeginTutorial());
        }
        testsupport::Journal::Clear();
        // The raised events are collected separately from the journal. Without this clear the
        // second pass would still hold the event of the first and find {1, 1} instead of {1}.
        mRaised.clear();
        pb::PBCafeUnlockEquipmentACK unlock;
        unlock.equipment = Machine(1, 11, 0);
        Deliver(unlock);
        EXPECT_EQ(Calls({"CoffeeBuildModule "}), std::vector<std::string>{"CoffeeBuildModule 5"});
        EXPECT_EQ(model->GetTutorialID(), tutorial ? 2u : 0u) << "only a running tutorial takes the unlock";
        // The event carries the group of the machine, 1, and not its equipment id, 11.
        EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentUnlocked), std::vector<uint32_t>{1});
        auto machine = mCafe->GetModuleComponent<CoffeeBuildModuleEquipment>()->GetEquipmentData(1);
        ASSERT_TRUE(machine);
        EXPECT_EQ(machine->GetPBCafeEquipment()->equipmentId, 11) << "the reply's record is the machine's now";
        auto researching = Machine(1, 11, 20);
        // The research ends 600 seconds from now, so time is left to be paid for. The zero cost
        // therefore comes from the missing price row and not from research that is already over.
        researching->endTimestamp = static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp() + 600);
        machine->SetEquipment(researching);
        EXPECT_EQ(machine->GetCostToFireTime(), 0.0f) << "no price row here";
    }
}

// Handlers are called directly, without the socket, with a null record and then with a record of
// the wrong type. Both must leave the models alone and return 0. The message says null, yet it is
// the wrong type that logs it in the first seven rows, while a null record stays silent.
TEST_F(CoffeeBuildTest, EveryHandlerAnswersZeroAndOnlySevenLogAForeignRecord) {
    using Handler = float (CoffeeBuildMsgProxy::*)(const CoffeeBuildMsgProxy::Payload&, bool, const std::any&);
    struct Case {
        const char* name;
        Handler handler;
        bool logs;
    };
    using P = CoffeeBuildMsgProxy;
    const std::vector<Case> cases = {
        {"PBCafeGetACK", &P::OnPBCafeGetACK, true},
        {"PBCafeDecorSaveACK", &P::OnPBCafeDecorSaveACK, true},
        {"PBCafeReplaceDecorACK", &P::OnPBCafeReplaceDecorACK, true},
        {"PBCafeSaveMenuACK", &P::OnPBCafeSaveMenuACK, true},
        {"PBCafeBusinessStatusACK", &P::OnPBCafeBusinessStatusACK, true},
        {"PBCafeBusinessStatusNotify", &P::OnPBCafeBusinessStatusNotify, true},
        {"PBCafeCustomerPayNotify", &P::OnPBCafeCustomerPayNotify, true},
        {"PBCafePropertyUpdateNOTIFY", &P::OnPBCafePropertyUpdateNOTIFY, false},
        {"PBCafeDecorUnlockNOTIFY", &P::OnPBCafeDecorUnlockNOTIFY, false},
        {"PBCafePopularACK", &P::OnPBCafePopularACK, false},
        {"PBCafeUnlockEquipmentACK", &P::OnPBCafeUnlockEquipmentACK, false},
        {"PBOrderInfoNotify", &P::OnPBOrderInfoNotify, false},
        {"PBOrderAddNotify", &P::OnPBOrderAddNotify, false},
        {"PBFoodUnlockACK", &P::OnPBFoodUnlockACK, false},
        {"PBVisitRecAddNOTIFY", &P::OnPBVisitRecAddNOTIFY, false},
        {"PBVisitPrayOtherACK", &P::OnPBVisitPrayOtherACK, false},
        {"PBCafeGetGoldACK", &P::OnPBCafeGetGoldACK, false},
    };
    auto proxy = MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>();
    // A request is used as the foreign record because no handler in the table expects one.
    const auto foreign = std::make_shared<pb::PBCafeGetREQ>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Journal::Clear();
        ClearConsole();
        EXPECT_EQ(((*proxy).*c.handler)(nullptr, false, {}), 0.0f);
        // The count has to be taken before the foreign record goes in, since the next call adds to
        // the same console.
        EXPECT_EQ(Errors("----------protocol == null----------- "), 0) << "a missing record is silent";
        EXPECT_EQ(((*proxy).*c.handler)(foreign, false, {}), 0.0f);
        EXPECT_EQ(Errors("----------protocol == null----------- "), c.logs ? 1 : 0);
        EXPECT_TRUE(Calls({"CoffeeBuild", "FriendModel", "RedDotModel", "TutorialModel"}).empty());
    }
    EXPECT_FALSE(mCafe->GetPBCafeData());
}

TEST_F(CoffeeBuildTest, RequestsCarryTheirArguments) {
    auto proxy = MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>();
    proxy->SendPBCafeRecipeResearchREQ(3, 44);
    proxy->SendPBOrderBuyTimesREQ(2);
    proxy->SendPBCafeVisitGetREQ("uid-9", CoffeeBuildConfig::VisitFromCoffee);
    // The last request sent is the one waited for, so that the two sent before it can be expected
    // in Frames as well.
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeVisitGetREQ").empty(); }));
    ASSERT_EQ(Frames("PBCafeRecipeResearchREQ").size(), 1u);
    // The bytes that reached the server are decoded again, so the check covers the order of the
    // arguments: group 3 and recipe 44 would come out swapped if the proxy mixed them up.
    auto research = pb::Decode<pb::PBCafeRecipeResearchREQ>(Frames("PBCafeRecipeResearchREQ")[0]->payload.value());
    ASSERT_TRUE(research.Ok());
    EXPECT_EQ(std::tuple(research.value->eGroupId, research.value->recipeId), std::tuple(3, 44));
    auto buy = pb::Decode<pb::PBOrderBuyTimesREQ>(Frames("PBOrderBuyTimesREQ").at(0)->payload.value());
    ASSERT_TRUE(buy.Ok());
    EXPECT_EQ(buy.value->count, 2u);
    auto visit = pb::Decode<pb::PBCafeVisitGetREQ>(Frames("PBCafeVisitGetREQ")[0]->payload.value());
    ASSERT_TRUE(visit.Ok());
    // Both fields are optional in the message, and comparing with a filled optional also requires
    // that they were sent. The origin VisitFromCoffee travels as the text CF.
    EXPECT_EQ(visit.value->uid, std::optional<std::string>("uid-9"));
    EXPECT_EQ(visit.value->sceneFrom, std::optional<std::string>("CF"));
}

// One number is cast to both enums, and 0 stands for no name. The values 0 and 6 lie outside the
// range, while 5 is a dish type with the names 265 and 391 but has no name as a sort type.
TEST_F(CoffeeBuildTest, TextIdHelpersGiveTheNamesOfDishAndSortTypes) {
    struct Case {
        int32_t value;
        uint32_t food, menu, sort;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0}, {1, 261, 387, 366}, {4, 264, 390, 369}, {5, 265, 391, 0}, {6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CoffeeBuildConfig::GetFoodTypeNameByFoodType(static_cast<CoffeeBuildFoodType>(c.value)), c.food);
        EXPECT_EQ(CoffeeBuildConfig::GetFoodTypeNameByFoodTypeMenu(static_cast<CoffeeBuildFoodType>(c.value)), c.menu);
        EXPECT_EQ(CoffeeBuildConfig::GetSortTypeNameByFoodType(static_cast<SortType>(c.value)), c.sort);
    }
    EXPECT_EQ(CoffeeBuildConfig::GetSortTypeNameByFoodType(SortType::CateGory), 0u);
    // Level shares the text id 369 with the value 4 in the table above, whereas CateGory has no
    // name and gives 0.
    EXPECT_EQ(CoffeeBuildConfig::GetSortTypeNameByFoodType(SortType::Level), 369u);
}

TEST_F(CoffeeBuildTest, GlobalCostsAndViewIdsComeFromTheTables) {
    auto single = CoffeeBuildConfig::GetGlobalSingleCost(131, 132, 133);
    // The size is asserted first because the loop indexes three entries without looking again.
    ASSERT_EQ(single.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(single[i]->itemType, 3u);
        EXPECT_EQ(single[i]->id, 1001u);
        EXPECT_EQ(single[i]->num, std::vector<uint32_t>({1, 2, 4})[i]);
    }
    auto cost = CoffeeBuildConfig::GetGlobalCost(140, 141, 142);
    ASSERT_EQ(cost.size(), 1u) << "unequal lists stop at the shortest";
    EXPECT_EQ(std::tuple(cost[0]->itemType, cost[0]->id, cost[0]->num), std::tuple(3u, 10u, 5u));
    EXPECT_EQ(Errors("GetGlobalCost lists of unequal length"), 1);

    EXPECT_EQ(CoffeeBuildConfig::MainViewId(), (CoffeeBuildConfig::ViewId{501, 11, 12}));
    // A view without a row gives an id of zeros and one error in the log, so a caller gets a
    // usable value and not an exception.
    EXPECT_EQ(CoffeeBuildConfig::OrderViewId(), (CoffeeBuildConfig::ViewId{0, 0, 0}));
    EXPECT_EQ(Errors("no UICONFIG row for UICafe_OrderStats_New"), 1);
    EXPECT_FALSE(CoffeeBuildConfig::IsDebug);
}

// Both default camera ids are worked out from the model's current orientation at the time of the
// call: 1 and 7 upright, 18 and 9 in landscape. A caller that stores an id has to ask again after
// 39.
TEST_F(CoffeeBuildTest, DefaultLensesFollowTheOrientation) {
    mCafe->SetClientOrientation(ClientOrientation::Portrait);
    EXPECT_EQ(CoffeeBuildConfig::GetDefaultCameraId(), 1u);
    EXPECT_EQ(CoffeeBuildConfig::GetArrangeDefaultCameraId(), 7u);
    testsupport::Journal::Clear();
    mCafe->SetClientOrientation(ClientOrientation::Landscape);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 39"}));
    // The model passes the new orientation on to the screen manager, so the two cannot be set
    // apart through this call.
    EXPECT_EQ(ScreenManager::GetInstance()->GetCurrentClientOrientation(), ClientOrientation::Landscape);
    EXPECT_EQ(CoffeeBuildConfig::GetDefaultCameraId(), 18u);
    EXPECT_EQ(CoffeeBuildConfig::GetArrangeDefaultCameraId(), 9u);
}

TEST_F(CoffeeBuildTest, TheItemPictureBoxOpensWithACardItsQuestionAndTheAnswerCallback) {
    auto card = std::make_shared<pb::PBItem>();
    card->sid = 77;
    std::vector<bool> answers;
    // The callback only records the answers it is given, which lets the test tell a single yes
    // from none or from two.
    mCafe->ShowMsgBoxItemImage(card, DelegateUtils::BoolDelegate([&](bool yes) { answers.push_back(yes); }), 1128);
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue("UIMsgBox_ItemImage"));
    std::any param = UIManager::GetInstance()->FindView("UIMsgBox_ItemImage")->externParam;
    auto* record = std::any_cast<std::shared_ptr<MsgBoxItemImage::ParamData>>(&param);
    // Two things can go wrong here and both are checked: a parameter of another type makes the
    // cast give null, and the shared pointer inside could itself be empty.
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->mCardData, card);
    EXPECT_EQ((*record)->contentId, 1128u);
    // Calling the stored functions directly takes the place of the player's answer, so no button
    // of the view is needed.
    for (const auto& c : (*record)->callback.callables()) c.fn(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
    mCafe->CloseMsgBoxItemImage();
    // The queue is looked at after a short run of the loop, which gives the close time to finish.
    Step([] { return false; }, 0.1f);
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("UIMsgBox_ItemImage"));
}

// The board needs no server, tables or models, so this is a plain test without the cafe fixture.
TEST(TBlackBoardTest, AKeyGivesItsDefaultUntilSetAndAgainAfterClear) {
    using BuildMode = CoffeeBuildConfig::BuildMode;
    const char* key = CoffeeBuildConfig::BlackBoardKeys::BuildMode;
    TBlackBoard board;
    EXPECT_EQ(board.GetValue(key, BuildMode::Normal), BuildMode::Normal);
    board.SetValue(key, BuildMode::Build);
    EXPECT_EQ(board.GetValue(key, BuildMode::Normal), BuildMode::Build);
    board.SetValue(key, BuildMode::Normal);
    // The default passed here is Build on purpose: getting Normal back proves that the stored
    // value was read, which the same default could not show.
    EXPECT_EQ(board.GetValue(key, BuildMode::Build), BuildMode::Normal) << "one item per key, replaced";
    // Build is stored again before the clear. If Normal were still stored, the final check would
    // pass even if Clear did nothing.
    board.SetValue(key, BuildMode::Build);
    board.Clear();
    EXPECT_EQ(board.GetValue(key, BuildMode::Normal), BuildMode::Normal);
}

}  // namespace
