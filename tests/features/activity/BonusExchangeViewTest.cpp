// The exchange dialog on its committed template, on a client logged in to a game server on
// 127.0.0.1: the largest count from the tokens and the limit, the count buttons and their holds,
// the price, the exchanges left, the request and the reply that closes it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "features/activity/BonusExchangeView.h"
#include "features/activity/BonusSystemModel.h"
#include "features/player/UserDataModel.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/LongPress.h"

namespace socialtest {
namespace {

using engine::GameObject;

// These ids only have to agree with one another: the same group goes into the table row, the
// pushed records and the bundle, and a mismatch would leave the dialog without its rows.
constexpr uint32_t kExchangeActivity = 7;
constexpr uint32_t kExchangeGroup = 70;
constexpr uint32_t kPointItem = 501;
constexpr uint32_t kTokenItem = 502;
// Entries: 1 costs 3 tokens with a daily limit of 10; 2 costs 3 tokens, no limit; 3 costs no
// tokens (4 points shown), limit 5 that never resets; 4 costs 3 tokens, weekly limit 3; 5 costs
// no tokens and has no limit.
constexpr uint32_t kTokenPrice = 3;

// Fixture that feeds the dialog from three sides: table rows, a bag entry for the tokens and
// pushed records for the exchanges done. Tests set these up, open the dialog with a bundle, then
// click template nodes by name and read back the labels or the requests the server received.
class BonusExchangeViewTest : public SocialTest {
protected:
    void AddViews() override {
        // The factory registration outlives a single test, which is why TearDown sets it back to
        // nullptr.
        UIPaths::SetDialogFactory(BonusExchangeView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<BonusExchangeView>(); });
        AddDialog(3801, BonusExchangeView::VIEW_NAME);
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
        // The three texts tell the limit cycles apart: entry 3 has no cycle and reads "Left: 4",
        // entry 1 (cycle 1) reads "Left today: 2" and entry 4 (cycle 2) reads "Left this week: 0".
        mTables->Text(244, "Left: {0}").Text(246, "Left today: {0}").Text(247, "Left this week: {0}");
    }
    void AddRows() override {
        // BONUS_MAIN: 2 id, 6 point item, 7 token item, 8 members. BONUS: 2 id, 4 bonus_amount,
        // 5 token_amount, 6-8 reward (type, id, amount), 9 limit_count, 10 limit_cycle.
        mTables->Table("bonus_main.bytes")
            .AddRow({{2, kExchangeGroup}, {6, kPointItem}, {7, kTokenItem}, {8, UInt32s{1, 2, 3, 4, 5}}});
        auto& bonus = mTables->Table("bonus.bytes");
        bonus.AddRow({{2, 1u}, {4, 2u}, {5, kTokenPrice}, {6, 6u}, {7, 1u}, {8, 100u}, {9, 10u}, {10, 1u}});
        bonus.AddRow({{2, 2u}, {4, 2u}, {5, kTokenPrice}, {6, 6u}, {7, 1u}, {8, 100u}});
        // Its bonus_amount is 4 where the other rows have 2, so a cost of "4" can only come from
        // this row's points. Column 5 is left out, which is what makes it free of tokens.
        bonus.AddRow({{2, 3u}, {4, 4u}, {6, 6u}, {7, 1u}, {8, 100u}, {9, 5u}});
        bonus.AddRow({{2, 4u}, {4, 2u}, {5, kTokenPrice}, {6, 6u}, {7, 1u}, {8, 100u}, {9, 3u}, {10, 2u}});
        bonus.AddRow({{2, 5u}, {4, 2u}, {6, 6u}, {7, 1u}, {8, 100u}});
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(BonusExchangeView::VIEW_NAME, nullptr);
        SocialTest::TearDown();
    }

    // The player's tokens: one bag entry, its count changed in place later on.
    void GiveTokens(uint32_t tokens) {
        // Later calls edit the object already handed to the model and send no notice, so a test
        // can change the tokens behind an open dialog's back.
        if (mTokens) {
            mTokens->num = tokens;
            return;
        }
        mTokens = std::make_shared<pb::PBItem>();
        mTokens->sid = 90;
        mTokens->itemType = 205;
        mTokens->id = kTokenItem;
        mTokens->num = tokens;
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({mTokens});
    }
    std::shared_ptr<pb::PBItem> mTokens;
    void GiveTimes(uint32_t bonusId, uint32_t times) {
        pb::PBBonusRecordNOTIFY push;
        push.activity_id = kExchangeActivity;
        push.bonus = std::make_shared<pb::PBBonusRecord>();
        push.bonus->main_id = kExchangeGroup;
        push.bonus->bonus_id = bonusId;
        // This number is set against the entry's limit: 8 pushed for entry 1 leaves 2 of its 10.
        push.bonus->amount = times;
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(Deliver(push));
    }
    // The group can be overridden so that a test can name one that has no row.
    BonusExchangeView* OpenExchange(uint32_t bonusId, uint32_t group = kExchangeGroup) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("activityId", kExchangeActivity).SetValue("bonusMainId", group).SetValue("bonusId", bonusId);
        UIManager::GetInstance()->Show(BonusExchangeView::VIEW_NAME, bundle);
        return Open<BonusExchangeView>(BonusExchangeView::VIEW_NAME);
    }
    void CloseExchange() {
        UIManager::GetInstance()->Close(BonusExchangeView::VIEW_NAME);
        // Waits for the dialog to be gone, so that a second OpenExchange in the same test starts
        // from a closed one.
        StepUntil([&] { return !IsOpen(BonusExchangeView::VIEW_NAME); });
    }
    static std::string Num(BonusExchangeView* view) {
        GameObject* box = view->GetItem("MultipleItemPurchase");
        GameObject* inner = box && box->transform()->childCount() > 0 ? box->transform()->GetChild(0)->gameObject() : nullptr;
        GameObject* text = inner ? Global::GetGameObjectNoErrorLog(inner, "Text") : nullptr;
        auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static std::string Cost(BonusExchangeView* view) {
        GameObject* count = Global::GetGameObjectNoErrorLog(view->GetItem("CostNode"), "Count");
        auto* label = count ? count->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Reads the node's own active flag, not that of its parents; a missing node counts as hidden.
    static bool Shown(BonusExchangeView* view, const std::string& name) {
        GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    // Each tuple is activity, group, entry, count. Comparing the whole list checks the order and
    // the number of requests as well as their contents.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> ExchangeRequests() {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> out;
        for (const auto& r : Sent<pb::PBBonusMainREQ>("PBBonusMainREQ")) out.emplace_back(r->activity_id, r->main_id, r->bonus_id, r->amount);
        return out;
    }
    // The (from, to, step) a hold starting now is given.
    static std::tuple<int32_t, int32_t, int32_t> HoldRange(LongPress* press) {
        // Calls the last registered callback directly, as a starting hold would. With no callback
        // the step is 0, which matches no range the tests expect.
        if (press->GetParams.callables().empty()) return {0, 0, 0};
        return press->GetParams.callables().back().fn();
    }
    static LongPress* HoldOn(BonusExchangeView* view, const std::string& name) {
        GameObject* go = view->GetItem(name);
        return go ? go->GetComponent<LongPress>() : nullptr;
    }
};

// The 15 tokens pay for 5 exchanges at 3 each, and the smaller of that and what the limit leaves
// wins: entry 1 has 10 - 8 = 2 left, so 2. Entry 4 was done 4 times against a limit of 3, and the
// result must stop at 0 rather than go negative or wrap around.
TEST_F(BonusExchangeViewTest, TheLargestCountIsWhatTheTokensAndTheLimitBothAllow) {
    GiveTokens(5 * kTokenPrice);
    GiveTimes(1, 8);
    GiveTimes(2, 40);
    GiveTimes(3, 1);
    GiveTimes(4, 4);
    struct Case {
        const char* what;
        uint32_t bonusId;
        int32_t largest;
        std::string openNum, openCost;
        bool limitShown;
        std::string limitText;
    };
    // The opening cost is the opening count times the unit price: 1 x 3 tokens for entries 1 and
    // 2, 1 x 4 points for entry 3, and 0 x 3 for entry 4, which opens at 0.
    const std::vector<Case> cases = {
        {"tokens for 5, 2 left of a daily 10", 1, 2, "1", "3", true, "Left today: 2"},
        {"tokens for 5, no limit whatever was done", 2, 5, "1", "3", false, ""},
        {"no token cost: the limit's 4 left, priced in points", 3, 4, "1", "4", true, "Left: 4"},
        {"done above a weekly limit of 3", 4, 0, "0", "0", true, "Left this week: 0"},
    };
    for (const Case& c : cases) {
        BonusExchangeView* view = OpenExchange(c.bonusId);
        ASSERT_NE(view, nullptr) << c.what;
        EXPECT_EQ(view->GetMaxCanBuyNum(), c.largest) << c.what;
        EXPECT_EQ(Num(view), c.openNum) << c.what;
        EXPECT_EQ(Cost(view), c.openCost) << c.what;
        EXPECT_EQ(Shown(view, "LimitedText"), c.limitShown) << c.what;
        if (c.limitShown) {
            EXPECT_EQ(TextOf(view, "LimitedText"), c.limitText) << c.what;
        }
        CloseExchange();
    }
}

// The largest count is 2 here, so three clicks on plus go 1, 2, 2, 2 and two on minus go 2, 1, 1.
// Max then returns to 2, which is the count the request must carry.
TEST_F(BonusExchangeViewTest, PlusAndMaxStopAtTheLargestCountAndMinusAtOne) {
    GiveTokens(5 * kTokenPrice);
    GiveTimes(1, 8);
    BonusExchangeView* view = OpenExchange(1);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonPlus");
    Click(view, "ButtonPlus");
    Click(view, "ButtonPlus");
    EXPECT_EQ(Num(view), "2");
    EXPECT_EQ(Cost(view), std::to_string(2 * kTokenPrice)) << "2 x the token price";
    Click(view, "ButtonMinus");
    Click(view, "ButtonMinus");
    EXPECT_EQ(Num(view), "1");
    Click(view, "ButtonMax");
    EXPECT_EQ(Num(view), "2");
    Click(view, "Button");
    ASSERT_TRUE(WaitSent<pb::PBBonusMainREQ>("PBBonusMainREQ", 1));
    EXPECT_EQ(ExchangeRequests(), (std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>>{{kExchangeActivity, kExchangeGroup, 1, 2}}));
    EXPECT_TRUE(IsOpen(BonusExchangeView::VIEW_NAME)) << "it waits for the reply";
}

TEST_F(BonusExchangeViewTest, ALargestCountOfZeroShowsZeroUntilPlusOrMaxSetOneAndConfirmSendsWhatIsShown) {
    GiveTokens(2);  // less than one exchange
    BonusExchangeView* view = OpenExchange(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Num(view), "0");
    EXPECT_EQ(Cost(view), "0");
    // Confirming at 0 still sends a request, with a count of 0; it is the first of the two
    // expected below.
    Click(view, "Button");
    // Plus goes to 1 although the largest count is 0, so its lower bound of one takes precedence
    // here.
    Click(view, "ButtonPlus");
    EXPECT_EQ(Num(view), "1");
    Click(view, "Button");
    // Max has to be tried from a displayed 0 too, and the count is already 1, so the dialog is
    // opened afresh.
    CloseExchange();
    view = OpenExchange(1);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMax");
    EXPECT_EQ(Num(view), "1");
    ASSERT_TRUE(WaitSent<pb::PBBonusMainREQ>("PBBonusMainREQ", 2));
    EXPECT_EQ(ExchangeRequests(), (std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>>{
                                      {kExchangeActivity, kExchangeGroup, 1, 0}, {kExchangeActivity, kExchangeGroup, 1, 1}}));
}

// Entry 2 has no limit, so only the tokens bound it: 15 / 3 = 5. Two clicks on plus bring the
// count from 1 to 3, where both holds start.
TEST_F(BonusExchangeViewTest, HoldsRunFromTheCountToOneOrToTheLargestCount) {
    GiveTokens(5 * kTokenPrice);
    BonusExchangeView* view = OpenExchange(2);
    ASSERT_NE(view, nullptr);
    LongPress* minus = HoldOn(view, "ButtonMinus");
    LongPress* plus = HoldOn(view, "ButtonPlus");
    ASSERT_NE(minus, nullptr);
    ASSERT_NE(plus, nullptr);
    Click(view, "ButtonPlus");
    Click(view, "ButtonPlus");
    EXPECT_EQ(HoldRange(minus), std::make_tuple(3, 1, -1));
    EXPECT_EQ(HoldRange(plus), std::make_tuple(3, 5, 1));
    // The widget reports each step; the count and the price follow.
    ASSERT_FALSE(plus->OnValueChange.callables().empty());
    // Stands in for a timed hold by handing the view's own handler the value 5.
    plus->OnValueChange.callables().back().fn(view->GetItem("ButtonPlus"), 5);
    EXPECT_EQ(Num(view), "5");
    EXPECT_EQ(Cost(view), std::to_string(5 * kTokenPrice));
    // Tokens spent meanwhile: the next hold reads the largest count again.
    GiveTokens(kTokenPrice);
    // 3 tokens now allow one exchange while the count still shows 5, giving (5, 1, 1). A bound
    // remembered from opening would still give 5 as the end.
    EXPECT_EQ(HoldRange(plus), std::make_tuple(5, 1, 1)) << "from above the bound, the widget changes nothing";
}

// No tokens are given, and entry 5 has neither a token price nor a limit to divide or subtract.
// The largest count falls back to 1, so plus has nowhere to go.
TEST_F(BonusExchangeViewTest, AnEntryWithoutAPriceOrALimitIsExchangedOneAtATime) {
    BonusExchangeView* view = OpenExchange(5);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMaxCanBuyNum(), 1);
    Click(view, "ButtonPlus");
    EXPECT_EQ(Num(view), "1");
    EXPECT_EQ(Cost(view), "2") << "the point item and bonus_amount";
    EXPECT_FALSE(Shown(view, "LimitedText"));
}

TEST_F(BonusExchangeViewTest, AnyExchangeReplyShowsItsItemsThenClosesTheDialog) {
    GiveTokens(5 * kTokenPrice);
    ASSERT_NE(OpenExchange(1), nullptr);
    // Another kind of notice leaves it open.
    GiveTimes(2, 1);
    EXPECT_TRUE(IsOpen(BonusExchangeView::VIEW_NAME));
    // No activity, group or entry is filled in, so the dialog has to react to the reply's arrival,
    // not to matching ids.
    pb::PBBonusMainACK ack;
    ack.items.push_back(std::make_shared<pb::PBItemDis>());
    ack.items.back()->category = 6;
    ack.items.back()->id = 77;
    ack.items.back()->num = 3;
    ASSERT_TRUE(Deliver(ack));
    // Waits for the dialog as well as its view, because the parameter is read from the dialog.
    ASSERT_TRUE(Wait([&] { return View(UICommonCollectionConfirm::VIEW_NAME) && View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog(); }, 5));
    std::any param = View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog()->GetInitParam();
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the next
    // assertion covers both a wrong type and an empty pointer.
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    auto items = (*bundle)->GetValue<std::vector<std::shared_ptr<pb::PBItemDis>>>("list_pbitemdis");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->id, 77u);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(BonusExchangeView::VIEW_NAME); }));
}

// Each round lacks a different row: entry 9 is missing from an existing group, then entry 1 exists
// but group 99 does not. Each round also closes the dialog through a different background.
TEST_F(BonusExchangeViewTest, ABundleWithoutRowsLeavesTheButtonsIdleAndTheBackgroundsClose) {
    GiveTokens(5 * kTokenPrice);
    for (auto [bonusId, group] : std::vector<std::pair<uint32_t, uint32_t>>{{9, kExchangeGroup}, {1, 99}}) {
        BonusExchangeView* view = OpenExchange(bonusId, group);
        ASSERT_NE(view, nullptr);
        // The count is compared with whatever was shown on opening, since no row determines a
        // number here.
        const std::string before = Num(view);
        Click(view, "ButtonPlus");
        Click(view, "ButtonMax");
        Click(view, "Button");
        EXPECT_EQ(Num(view), before) << bonusId << " of " << group;
        Click(view, bonusId == 9 ? "Bg" : "AllBg");
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(BonusExchangeView::VIEW_NAME); }));
    }
    // An absent request cannot be waited for, so the client runs 10 more steps and the requests
    // are fenced before the list is read.
    StepUntil([] { return false; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(ExchangeRequests().empty());
}

}  // namespace
}  // namespace socialtest
