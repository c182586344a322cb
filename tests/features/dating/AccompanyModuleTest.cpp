// The outing's model and messages: entering, the outing info by where it came from, the
// countdown on the stepped clock, the status pushes, the end reply and the purchase of outings.
#include <algorithm>

#include "features/FeatureHooks.h"
#include "features/dating/AccompanyFixture.h"

#include "config/tables/rows/DatingTables.h"
#include "core/DBItemDataBase.h"
#include "features/dating/AccompanyConfig.h"
#include "features/makeup/MakeUpModel.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"

namespace accompanytest {
namespace {

using client::AccompanyConfig;
using client::UIPaths;

// The purchase test gives the role this same level, so the playerlv row keyed by it supplies the
// outing and purchase limits.
constexpr uint32_t kModuleRoleLevel = 30;

// The rows go in through AddRows, which SetUp calls before Start and the login. Each test then
// begins logged in at level 1 with 100 spirit, and with nothing known about the outing.
class AccompanyModuleTest : public AccompanyTest {
protected:
    void AddRows() override {
        // The fields left out keep EventRow's defaults, among them the animation that never ends.
        AddEvent({.id = 1, .kind = 0, .people = 0, .vigour = 10});
        // The event of kind 2 serves the test where status 2 leads into the dress-up.
        AddEvent({.id = 2, .kind = 2, .people = 0, .vigour = 10});
        // Five purchases a day at level 30, priced 10, 20, then 50 each; twelve outings.
        mTables->Table("playerlv.bytes").AddRow({{2, kModuleRoleLevel}, {3, kModuleRoleLevel}, {15, 12u}, {16, 5u}});
        mTables->Table("global.bytes").AddRow({{2, 200u}, {5, testsupport::UInt32s{10, 20, 50}}});
        // Refresh prices by refresh count: free, then 20 and 50 of resource 4.
        mTables->Table("global.bytes").AddRow({{2, 41u}, {5, testsupport::UInt32s{0, 6, 6}}});
        // Rows 41, 42 and 43 are parallel lists indexed by the refresh count: item type, item id,
        // amount. Index 1 reads as 20 of item 4 of type 6.
        mTables->Table("global.bytes").AddRow({{2, 42u}, {5, testsupport::UInt32s{0, 4, 4}}});
        // The 7 at index 0 stands beside type 0, which names no item. It shows that the amount is
        // still read when there is nothing to pay with.
        mTables->Table("global.bytes").AddRow({{2, 43u}, {5, testsupport::UInt32s{7, 20, 50}}});
    }
};

TEST_F(AccompanyModuleTest, EnterAsksWhenTheFeatureIsOpenAndTheReplyStartsTheScreens) {
    // The first argument goes out as the request's reqfrom. The second marks an entry by the
    // button, which acknowledges the highlight checked below.
    Module()->Enter(0, true);
    auto sent = WaitSent<pb::PBGetAccompanyInfoREQ>("PBGetAccompanyInfoREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->reqfrom, 0u);
    EXPECT_TRUE(client::ModelManager::GetRequired<client::ModuleOpenModel>()->GetClickEffectBool(5))
        << "entered by its button: the highlight is acknowledged";

    // GiveInfo leaves reqfrom at 0, a lobby entry, so the reply opens the root view and puts the
    // machine in the state numbered by its status, here 1.
    GiveInfo(1, {1});
    ASSERT_NE(Open<client::UIAccompany>(UIPaths::UiAccompany), nullptr);
    EXPECT_EQ(StateId(), 1);
    EXPECT_EQ(Module()->GetCurrentState(), 1u);
    EXPECT_NE(Open<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main), nullptr);

    // A closed feature asks nothing but still reports the touch.
    testsupport::LockModule(5, true);
    testsupport::Journal::Clear();
    Module()->Enter(1, false);
    Wait(0.3f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    // The total still holds the request of the first entry, so 1 means that the locked entry added
    // none.
    EXPECT_EQ(SentCount("PBGetAccompanyInfoREQ"), 1u);
    EXPECT_EQ(client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents().size(), 1u) << "the lock tip";
}

TEST_F(AccompanyModuleTest, TheOutingInfoActsByWhereTheRequestCameFrom) {
    struct Case {
        const char* name;
        uint32_t reqfrom;
        uint32_t status;
        bool opens;
        bool tip;
    };
    // Status 4 is an outing under way. It opens the screens for a lobby entry but turns a link
    // away with a tip, while origin 2 does neither whatever the tips or screens were before.
    const Case cases[] = {
        {"a lobby entry with an outing under way", 0, 4, true, false},
        {"a link while none is under way", 1, 1, true, false},
        {"a link while one is under way", 1, 4, false, true},
        {"any other origin", 2, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui()->Close(UIPaths::UiAccompany);
        Wait(0.2f);
        // No case sends status 6, so finding it afterwards proves that the info left the current
        // state alone.
        Module()->SetCurrentState(6);
        const size_t tipsBefore = Tips().size();
        GiveInfo(c.status, {1}, c.reqfrom);
        ASSERT_NE(Module()->GetPBGetAccompanyInfoACK(), nullptr);
        // The info is stored even when the request is turned away. Other tests rely on this and
        // use origin 2 to hand over data without opening a screen.
        EXPECT_EQ(Module()->GetPBGetAccompanyInfoACK()->reqfrom, c.reqfrom);
        EXPECT_EQ(IsOpen(UIPaths::UiAccompany), c.opens);
        EXPECT_EQ(Module()->GetCurrentState(), c.opens ? c.status : 6u);
        const std::vector<std::string> tips = Tips();
        // Tips pile up from case to case, so the growth is compared and not the total.
        EXPECT_EQ(tips.size() - tipsBefore, c.tip ? 1u : 0u);
        if (c.tip) {
            EXPECT_EQ(tips.back(), "Busy");
        }
    }
}

// Both pushes leave left_time at zero, so the status alone decides whether an end request follows.
TEST_F(AccompanyModuleTest, AStatusPushWithNoTimeLeftEndsOnlyARunningOuting) {
    pb::PBAccompanyStatusNOTIFY waiting;
    waiting.status = 3;
    Push(waiting);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBEndAccompanyREQ"), 0u);
    // Listeners are told of the zero even though this status does not end the outing.
    EXPECT_EQ(mLeft, std::vector<uint32_t>{0});
    EXPECT_EQ(Module()->GetCurStatus(), 3u);

    pb::PBAccompanyStatusNOTIFY running;
    running.status = 4;
    Push(running);
    auto sent = WaitSent<pb::PBEndAccompanyREQ>("PBEndAccompanyREQ");
    ASSERT_EQ(sent.size(), 1u);
    // Finish way 2 is what the module sends when the time has run out, here at once and in the
    // countdown test after the last tick.
    EXPECT_EQ(sent[0]->finish_way, 2u);
}

TEST_F(AccompanyModuleTest, TheCountdownTicksEachSecondAndEndsTheOutingWithNoScreenOpen) {
    pb::PBAccompanyStatusNOTIFY running;
    running.status = 4;
    running.left_time = 90;
    Push(running);
    ASSERT_FALSE(mLeft.empty());
    EXPECT_EQ(mLeft.front(), 90u);
    EXPECT_FALSE(IsOpen(UIPaths::UiAccompany));
    // A new left time replaces the running countdown instead of adding a second one.
    Module()->OnLeftTimeUpdate(90);
    // Dropping the values reported so far leaves just the ticks of the restarted countdown to
    // compare.
    mLeft.clear();
    Wait(3.1f);
    ASSERT_GE(mLeft.size(), 3u);
    // Two countdowns running side by side would repeat values, such as 89, 89, 88, and fail here.
    EXPECT_EQ(std::vector<uint32_t>(mLeft.begin(), mLeft.begin() + 3), (std::vector<uint32_t>{89, 88, 87}));
    EXPECT_EQ(Module()->GetClientLefetime(), mLeft.back());
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBEndAccompanyREQ"), 0u);
    // About 87 seconds remain, so 95 on the simulated clock is enough. The fixture answers
    // heartbeats meanwhile, which keeps the session up.
    Wait([&] { return SentCount("PBEndAccompanyREQ") > 0; }, 95);
    // The extra two seconds give a second end request time to show up before the count is checked.
    Wait(2);
    auto sent = WaitSent<pb::PBEndAccompanyREQ>("PBEndAccompanyREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->finish_way, 2u);
}

TEST_F(AccompanyModuleTest, ATimeLeftBeyondTheTimersRangeCountsDownFromItsTop) {
    // 2^32 - 1 seconds does not fit a float timer to the second: each record's countdown starts
    // at 2^20 s instead, logged once, and ticks down from there a second at a time.
    constexpr uint32_t kTop = 1048576;
    // Each push brings the oversized time through a different message. The end reply needs result
    // 2, the time mismatch, because that is the result that restarts the countdown.
    const std::function<void()> pushes[] = {
        [this] {
            pb::PBAccompanyStatusNOTIFY r;
            r.status = 4;
            r.left_time = 4294967295u;
            Push(r);
        },
        [this] {
            pb::PBEnterAccompanyACK r;
            r.left_time = 4294967295u;
            Push(r);
        },
        [this] {
            pb::PBEndAccompanyACK r;
            r.result = 2;
            r.left_time = 4294967295u;
            Push(r);
        },
    };
    const char* fields[] = {"PBAccompanyStatusNOTIFY.left_time", "PBEnterAccompanyACK.left_time", "PBEndAccompanyACK.left_time"};
    for (size_t i = 0; i < std::size(pushes); ++i) {
        SCOPED_TRACE(fields[i]);
        // Console and times are cleared for each message, so the single log line and the first
        // value belong to this push and not to the one before.
        ClearConsole();
        mLeft.clear();
        pushes[i]();
        ASSERT_FALSE(mLeft.empty());
        EXPECT_EQ(mLeft.front(), kTop);
        EXPECT_EQ(Logged(fields[i]), 1);
        Wait(2.1f);
        // A tick a second over the 2.4 s since the push (entering the running state may repeat
        // the first value).
        EXPECT_GE(mLeft.back(), kTop - 3);
        // Two ticks give 1048574 and three give 1048573. Both are accepted, since the push itself
        // takes part of a second.
        EXPECT_LE(mLeft.back(), kTop - 2);
        // Read backwards the values must not fall, so in time order they may repeat but not rise.
        // A countdown left over from the previous message would mix in lower values and break
        // this.
        EXPECT_TRUE(std::is_sorted(mLeft.rbegin(), mLeft.rend()));
        EXPECT_EQ(Module()->GetClientLefetime(), mLeft.back());
    }
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBEndAccompanyREQ"), 0u) << "no countdown ended";
}

TEST_F(AccompanyModuleTest, RepliesMoveTheStatusAndTheScreens) {
    std::vector<std::string> dressUpEntries;
    // The hook stands in for the dress-up and records its arguments, so the test can check the
    // entry without opening that feature.
    client::MakeUpModel::sClickUIOnModuleOpenHook.Install([&dressUpEntries](bool isClickUI, uint32_t module) {
        dressUpEntries.push_back(std::string(isClickUI ? "true" : "false") + ", " + std::to_string(module));
    });
    GiveInfo(2, {2}, 0, 2);
    ASSERT_NE(Open<client::UIAccompany>(UIPaths::UiAccompany), nullptr);
    EXPECT_EQ(StateId(), 2);
    EXPECT_EQ(dressUpEntries, std::vector<std::string>{"false, 4"}) << "the dress-up entered";
    client::FeatureHooks::Install();
    // A make-up reply of another status than 3 goes straight to that state.
    pb::PBEndMakeupACK makeup;
    makeup.status = 4;
    Push(makeup);
    EXPECT_EQ(StateId(), 4);
    EXPECT_EQ(Module()->GetCurrentState(), 4u);

    // An accepted give-up raises the end first, then sets status 1; a time mismatch restarts the
    // countdown; a state mismatch takes the server's status.
    std::vector<std::pair<int32_t, uint32_t>> seen;
    // The listener notes the kind of each refresh in order. A parameter that is not a uint32_t is
    // noted as 999, which none of the expected states equals.
    Module()->AddDelegate("order", [&](int32_t ty, std::any param) {
        const auto* state = std::any_cast<uint32_t>(&param);
        seen.emplace_back(ty, state ? *state : 999u);
    });
    pb::PBEndAccompanyACK giveUp;
    giveUp.finish_way = 3;
    Push(giveUp);
    // Later refreshes may follow, so just the first two are compared. The assertion guards the
    // indexing below.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, static_cast<int32_t>(client::AccompanyModuleRefreshType::EndAccompany));
    EXPECT_EQ(seen[1], std::make_pair(static_cast<int32_t>(client::AccompanyModuleRefreshType::UpdateState), 1u));
    pb::PBEndAccompanyACK mismatch;
    mismatch.result = 3;
    // The server's status 5 replaces the 1 that the give-up had set.
    mismatch.status = 5;
    Push(mismatch);
    EXPECT_EQ(Module()->GetCurrentState(), 5u);
    EXPECT_EQ(Logged("客户端服务器状态不匹配提示"), 1);
    // The listener holds a reference to a local vector, so it has to go before the test returns.
    Module()->RemoveDelegate("order");

    // An end story without rewards sets status 1 and is still raised.
    bool raised = false;
    Module()->AddDelegate("end", [&](int32_t ty, std::any) {
        // The flag latches: refreshes of other kinds raised by the same reply cannot clear it.
        raised = raised || ty == static_cast<int32_t>(client::AccompanyModuleRefreshType::EndStoryFinish);
    });
    Push(pb::PBEndStoryFinishACK());
    EXPECT_TRUE(raised);
    EXPECT_EQ(Module()->GetCurrentState(), 1u);
    Module()->RemoveDelegate("end");
}

TEST_F(AccompanyModuleTest, TheCurrentEventIsTheLastSetOutsEvenAfterANewInfo) {
    EXPECT_EQ(Module()->GetCurrentEventId(), 0u);
    // With no set-out so far, the current event comes from the info's event_id, here 2.
    GiveInfo(1, {1}, 2, 2);
    EXPECT_EQ(Module()->GetCurrentEventId(), 2u);
    pb::PBAccompanySetoutACK setout;
    setout.event_id = 1;
    Push(setout);
    // The same info again names event 2, but the set-out's event 1 now takes precedence.
    GiveInfo(1, {1}, 2, 2);
    EXPECT_EQ(Module()->GetCurrentEventId(), 1u);
}

TEST_F(AccompanyModuleTest, PurchasesCostTheNextPricesAndTheLastBeyondTheList) {
    // SetUp left the role at level 1, so the level has to change before limits are read from the
    // row for level 30.
    SetRole(kModuleRoleLevel, 0);
    struct Case {
        uint32_t bought;
        int32_t asked;
        uint32_t cost;
    };
    // With 2 bought, 3 more cost 50 + 50 + 50 = 150; with none bought, 2 cost 10 + 20 = 30. Once
    // all five are used the cost is 0, yet 4 bought and 3 asked still gives 150, so the amount
    // asked is not cut to what is left.
    for (const Case& c : {Case{2, 3, 150}, Case{0, 2, 30}, Case{5, 1, 0}, Case{0, 0, 0}, Case{4, 3, 150}}) {
        SCOPED_TRACE("bought " + std::to_string(c.bought) + ", asked " + std::to_string(c.asked));
        pb::PBGetAccompanyInfoACK info;
        info.reqfrom = 2;
        info.buy_times = c.bought;
        Push(info);
        EXPECT_EQ(Module()->CalcCostItemCount(c.asked), c.cost);
    }
    EXPECT_EQ(Module()->GetMaxCampanyTimes(), 12u);
    // This depends on the last case of the loop: 4 of the 5 daily purchases are used, which leaves
    // 1. Reordering the cases changes the result.
    EXPECT_EQ(Module()->GetCanBuyTimes(), 1u);

    // A buy-times reply before any info only tells the listeners.
    client::ModelManager::ClearAll();
    bool told = false;
    Module()->AddDelegate("times", [&](int32_t ty, std::any) {
        told = told || ty == static_cast<int32_t>(client::AccompanyModuleRefreshType::UpdateAccompanyTimes);
    });
    pb::PBAccompanyBuyTimesACK bought;
    bought.available_times = 4;
    Push(bought);
    EXPECT_TRUE(told);
    // The reply's available_times does not create an info; listeners must cope with there being
    // none.
    EXPECT_EQ(Module()->GetPBGetAccompanyInfoACK(), nullptr);
    // Without an info, buying asks for one outing at once.
    Module()->TryBuyAccompanyTimes();
    auto sent = WaitSent<pb::PBAccompanyBuyTimesREQ>("PBAccompanyBuyTimesREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->buy_amount, 1u);
    Module()->RemoveDelegate("times");
}

TEST_F(AccompanyModuleTest, RefreshPricesAndFramesByTheirTables) {
    struct Case {
        uint32_t times;
        bool item;
        uint32_t num;
    };
    // A count beyond the lists, such as 9, takes the last entry, so it costs the same 50 as a
    // count of 2.
    for (const Case& c : {Case{0, false, 7}, Case{1, true, 20}, Case{2, true, 50}, Case{9, true, 50}}) {
        SCOPED_TRACE(c.times);
        auto price = AccompanyConfig::GetCostItemDataByTimes(c.times);
        auto item = price->GetValue<std::shared_ptr<client::DBItemDataBase>>("itemData");
        EXPECT_EQ(item != nullptr, c.item);
        if (item) {
            EXPECT_EQ(item->ID, 4u);
        }
        EXPECT_EQ(price->GetValue<uint32_t>("itemNum"), c.num);
    }
    // Qualities 0 and 5 have no frame of their own, and each lookup answers 0 for them.
    for (uint32_t quality : {0u, 5u}) {
        EXPECT_EQ(AccompanyConfig::GetRarityFrame(quality), 0);
        EXPECT_EQ(AccompanyConfig::GetRarityPhotoFrame(quality), 0);
        EXPECT_EQ(AccompanyConfig::GetDialogFrame(quality), 0);
        EXPECT_EQ(AccompanyConfig::GetArrowFrame(quality), 0);
    }
    EXPECT_EQ(AccompanyConfig::GetRarityPhotoFrame(2), 3197);
    EXPECT_EQ(AccompanyConfig::GetArrowFrame(3), 3257);
}

TEST_F(AccompanyModuleTest, WithoutScreensTheMachineIsNotMovedAndAnOtherParameterBuildsNone) {
    // With no machine built yet, both calls must return without creating one.
    Module()->GotoState(2);
    Module()->ResetBattleModule();
    EXPECT_EQ(Module()->GetStateMachine(), nullptr);
    // The root view opened by name asks for the outing info, whose reply starts the screens.
    ui()->Show(UIPaths::UiAccompany, std::any());
    ASSERT_NE(Open<client::UIAccompany>(UIPaths::UiAccompany), nullptr);
    // An empty parameter opens the view but carries no outing info, so the machine has to wait for
    // the reply.
    EXPECT_EQ(Module()->GetStateMachine(), nullptr);
    auto sent = WaitSent<pb::PBGetAccompanyInfoREQ>("PBGetAccompanyInfoREQ");
    ASSERT_EQ(sent.size(), 1u);
    GiveInfo(1, {1});
    EXPECT_EQ(StateId(), 1);
    // The root view's close action tears the machine down, and the leaving state closes the board.
    View(UIPaths::UiAccompany)->LogicViewClose();
    EXPECT_EQ(Module()->GetStateMachine(), nullptr);
    EXPECT_EQ(Module()->GetUIAccompany(), nullptr);
    // The board closes over some frames, so the test waits for it, while the machine and the root
    // pointer are gone at once.
    EXPECT_TRUE(Wait([this] { return !IsOpen(UIPaths::UICompany_Main); }, 2));
}

TEST_F(AccompanyModuleTest, ARootViewReleasedUnderAnotherKeepsTheMachineAndAsksNothing) {
    GiveInfo(1, {1});
    auto* root = Open<client::UIAccompany>(UIPaths::UiAccompany);
    ASSERT_NE(root, nullptr);
    // Kept to compare identity later: a machine torn down and rebuilt could also report state 1.
    auto machine = Module()->GetStateMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(Module()->GetUIAccompany(), root);
    // What the view manager does to a view under a full-screen one.
    root->DestroyGameObject();
    Wait(0.1f);
    EXPECT_EQ(Module()->GetStateMachine(), machine);
    EXPECT_EQ(StateId(), 1);
    ASSERT_NO_FATAL_FAILURE(Fence());
    // The info was pushed here without a request, so the expected count is zero. A request would
    // mean that the released view had started over.
    EXPECT_EQ(SentCount("PBGetAccompanyInfoREQ"), 0u);
}

}  // namespace
}  // namespace accompanytest
