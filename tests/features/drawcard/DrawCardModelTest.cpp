// The card draw's model and messages through a game server on 127.0.0.1: the open pools, the draw
// decision before a request, the free-draw clock, the chest, the red dot and the server's records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "features/drawcard/DrawCardCostClass.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/drawcard/DrawCardMsgProxy.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/UserPrefsModel.h"
#include "features/shop/ShopOpened.h"
#include "features/tutorial/TutorialModel.h"
#include "support/ModuleLocks.h"
#include "support/TutorialRows.h"

namespace drawcardtest {
namespace {

using client::DrawCardModel;
using pb::PBE_DrawType;

// Calls the draw model as a view would, then checks what it answers, which requests reach the
// server and which box, tip or event follows. A test first sets the role's balances with SetRole
// (cash, coins, tickets) and the held records with PushRecords (pool, time of the free draw, draws
// made), as these decide whether a press is free, paid or refused. Sent draws are read back as
// "pool:kind", where 1 is single, 2 multiple, 3 ticket and 4 free. A sent draw blocks further
// presses until a reply arrives or SetDrawCardStatus(false) is called, so tests with several
// presses must provide one or the other.
class DrawCardModelTest : public DrawCardTest {
protected:
    // The base pools stay as they are; the tutorial rows are added for the reply test, which needs
    // a step that only a draw reply completes.
    void AddPools() override {
        DrawCardTest::AddPools();
        testsupport::AddTutorialWaitingForAck(mTables->Table("trigger.bytes"), mTables->Table("tutorial.bytes"), 3);
    }
    // "uiluckydraw"'s opening parameter: "none", "uint N", "link T,P"; "" while it is not queued.
    static std::string DrawViewParam() {
        client::UIManager* ui = client::UIManager::GetInstance();
        // This check must come before FindView, whose result is dereferenced without a test.
        if (!ui->IsInQueue(DrawCardModel::UILuckyDraw)) return "";
        const std::any& param = ui->FindView(DrawCardModel::UILuckyDraw)->externParam;
        if (!param.has_value()) return "none";
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact, so a plain int 2 would read as "other", not "uint 2".
        if (const auto* id = std::any_cast<uint32_t>(&param)) return "uint " + std::to_string(*id);
        if (const auto* link = std::any_cast<std::shared_ptr<client::InnerLinkAtomItem>>(&param); link && *link)
            return "link " + (*link)->ToString();
        return "other";
    }
};

TEST_F(DrawCardModelTest, OpenPoolsAreTheListedOnesInsideTheirTimerInIdOrder) {
    // Pool 3 is outside its time window and pool 4 is not listed, which leaves four pools at
    // positions 0 to 3. The index tests below count in this list, not in pool ids.
    EXPECT_EQ(Model()->GetOpenCardPoolIdList(), (std::vector<uint32_t>{1, 2, 5, 6}));
    // Id 0 asks whether there is an open pool at all.
    EXPECT_TRUE(Model()->IsOpen(0));
    EXPECT_TRUE(Model()->IsOpen(5));
    EXPECT_FALSE(Model()->IsOpen(3)) << "its window is closed";
    EXPECT_FALSE(Model()->IsOpen(4)) << "not listed";
    EXPECT_FALSE(Model()->IsOpen(9)) << "no row";
    EXPECT_EQ(Model()->GetOpenCardPoolMiddleIndexById(5), 2);
    // A pool that is not open gives 0, which is also the position of the first pool, so the index
    // alone cannot tell whether a pool is open.
    EXPECT_EQ(Model()->GetOpenCardPoolMiddleIndexById(3), 0);
    EXPECT_EQ(Model()->GetOpenCardPoolMiddleIdByIndex(1), 2u);
    EXPECT_EQ(Model()->GetOpenCardPoolMiddleIdByIndex(-1), 0u);
    // Four pools are open, so 4 is the first index past the end; like a negative index it gives id
    // 0.
    EXPECT_EQ(Model()->GetOpenCardPoolMiddleIdByIndex(4), 0u);
}

TEST_F(DrawCardModelTest, EnterOpensTheDrawViewOnAnOpenPoolAndOnlyWhileTheFeatureIsUnlocked) {
    struct Case {
        const char* name;
        bool unlocked;
        std::any param;
        const char* view;
    };
    // An id or link that names a pool is checked against the open pools and handed to the view
    // unchanged. The second number of a link is the pool: "3,5" opens on pool 5, while "3,3" is
    // refused. A parameter of another type is dropped, and the view opens as if none had been
    // given.
    const std::vector<Case> cases{
        {"locked", false, std::any(), ""},
        {"no parameter", true, std::any(), "none"},
        {"open pool", true, std::any(uint32_t{2}), "uint 2"},
        {"closed pool", true, std::any(uint32_t{3}), ""},
        {"hidden pool", true, std::any(uint32_t{4}), ""},
        {"link to an open pool", true, std::any(std::make_shared<client::InnerLinkAtomItem>(std::string("3,5"))), "link 3,5"},
        {"link to a closed pool", true, std::any(std::make_shared<client::InnerLinkAtomItem>(std::string("3,3"))), ""},
        {"other parameter", true, std::any(std::string("x")), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LockModule(DrawCardModel::MODULE_DRAWCARD, !c.unlocked);
        // The view of the case before has to be gone, or a refused case would read that view's
        // parameter instead of "".
        ui()->Close(DrawCardModel::UILuckyDraw);
        Steps(0.1f);
        Model()->Enter(c.param);
        EXPECT_EQ(DrawViewParam(), c.view);
    }
    // Eight cases leave one tip, so closed and hidden pools are refused silently.
    EXPECT_EQ(Tips().size(), 1u) << "only the locked feature tips, with its level";
}

TEST_F(DrawCardModelTest, WithNoPoolOpenEnterShowsText405AndOpensNothing) {
    testsupport::LockModule(DrawCardModel::MODULE_DRAWCARD, false);
    mNow = kDrawCardNow;
    // Every row of the fixture moved out of the list: only pool 3's closed window remains.
    TemplateManager::GetInstance()->GetShopById(1)->shop_show = 0;
    TemplateManager::GetInstance()->GetShopById(2)->shop_show = 0;
    TemplateManager::GetInstance()->GetShopById(5)->shop_show = 0;
    TemplateManager::GetInstance()->GetShopById(6)->shop_show = 0;
    EXPECT_FALSE(Model()->IsOpen(0));
    // With an empty list even index 0 is out of range and gives id 0.
    EXPECT_EQ(Model()->GetOpenCardPoolMiddleIdByIndex(0), 0u);
    Model()->Enter(std::any());
    EXPECT_EQ(DrawViewParam(), "");
    EXPECT_EQ(Tips(), std::vector<std::string>{"No pool"});
    EXPECT_FALSE(Model()->IsShowRedPoint()) << "no pool open";
}

TEST_F(DrawCardModelTest, TheFreeDrawIsReadyOnceItsCoolDownHasPassedStrictly) {
    EXPECT_TRUE(Model()->IsCanFreeDraw(1));
    EXPECT_FALSE(Model()->IsCanFreeDraw(5));
    EXPECT_TRUE(Model()->IsCanFreeDrawById(1)) << "no record yet";
    EXPECT_FALSE(Model()->IsCanFreeDrawById(5)) << "no free draw";
    EXPECT_EQ(Model()->GetFreeTimeCountDown(1), 0);
    PushRecords({{1, 1000, 0}});
    struct Case {
        int64_t now;
        bool ready;
        int64_t countDown;
    };
    // The cool down is 600, so a draw at 1000 ends it at 1600. At 1600 the countdown is already 0
    // but the draw is not ready until 1601, so a countdown of 0 must not be taken for readiness.
    // Later times stay at 0 and do not go negative.
    for (const Case c : {Case{1000, false, 600}, Case{1001, false, 599}, Case{1599, false, 1}, Case{1600, false, 0},
                         Case{1601, true, 0}, Case{5000, true, 0}}) {
        SCOPED_TRACE(c.now);
        mNow = c.now;
        EXPECT_EQ(Model()->IsCanFreeDrawById(1), c.ready);
        EXPECT_EQ(Model()->GetFreeTimeCountDown(1), c.countDown);
    }
    PushRecords({{1, 0, 0}});
    mNow = 1000;
    EXPECT_TRUE(Model()->IsCanFreeDrawById(1)) << "a record without a time";
}

TEST_F(DrawCardModelTest, CostsHaveThreeSlotsFilledOnlyWhereThePoolHasEveryField) {
    // A slot reads "type/id xcount -> times", and "-" stands for a null slot.
    auto slotText = [](const std::shared_ptr<client::DrawCardCostClass>& s) {
        return s ? std::to_string(s->type) + "/" + std::to_string(s->id) + " x" + std::to_string(s->count) + " -> " +
                       std::to_string(s->times)
                 : std::string("-");
    };
    auto slots = [&](uint32_t id) {
        std::vector<std::string> out;
        for (const auto& s : Model()->GetDrawCardCostInfoById(id)) out.push_back(slotText(s));
        return out;
    };
    // The slots are ticket, single and multiple, in that order. Pool 1 takes one of item 5 for one
    // draw, 100 of item 3 for one, or 900 of item 3 for ten.
    EXPECT_EQ(slots(1), (std::vector<std::string>{"6/5 x1 -> 1", "6/3 x100 -> 1", "6/3 x900 -> 10"}));
    // A missing price leaves a null in its place rather than shortening the list, so slot 1 is the
    // single draw here too. Callers must test a slot before they use it.
    EXPECT_EQ(slots(5), (std::vector<std::string>{"-", "6/3 x100 -> 1", "-"}));
    EXPECT_EQ(slots(9), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(client::DrawCardCostClass().count, 1u);
    EXPECT_EQ(client::DrawCardCostClass().times, 1u);

    // The count starts at 7 so that both writes show: 900 from a filled slot, then 0 from an empty
    // one.
    uint32_t count = 7;
    auto item = Model()->GetItemCost(1, 2, count);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemType, 6u);
    EXPECT_EQ(item->ID, 3u);
    EXPECT_EQ(count, 900u);
    EXPECT_EQ(Model()->GetItemCost(5, 0, count), nullptr);
    EXPECT_EQ(count, 0u);
    // Index 3 lies past the last slot and gives null like an empty slot.
    EXPECT_EQ(Model()->GetItemCost(1, 3, count), nullptr);
    // The slot of a reply's kind: a ticket, a free or single draw, a multiple draw.
    struct Case {
        PBE_DrawType type;
        uint32_t id, count;
    };
    // A free draw shares the slot of the single draw, so it reports 100 although nothing is paid.
    for (const Case c : {Case{PBE_DrawType::TICKET, 5, 1}, Case{PBE_DrawType::FREE, 3, 100}, Case{PBE_DrawType::SINGLE, 3, 100},
                         Case{PBE_DrawType::MULTIPLE, 3, 900}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        item = Model()->GetItemCostByServerRet(Ack(1, c.type, 0, 1), count);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ID, c.id);
        EXPECT_EQ(count, c.count);
    }
    // Unlike GetItemCost, this path returns a record and not null when there is nothing to price;
    // the zero id and count show that it is empty.
    item = Model()->GetItemCostByServerRet(nullptr, count);
    ASSERT_NE(item, nullptr) << "no reply: an empty record";
    EXPECT_EQ(item->ID, 0u);
    EXPECT_EQ(count, 0u);
}

TEST_F(DrawCardModelTest, ASingleDrawIsSentFreeWhileTheFreeDrawIsReadyAndPaidAfterwards) {
    // 1000 covers the single price of 100 as well as the multiple price of 900, so no press below
    // fails on payment.
    SetRole(1000, 0, 0);
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    // The press asked for kind 1 but kind 4 went out: the model itself turns a single draw into a
    // free one while that is ready.
    EXPECT_EQ(WaitDraws(1), std::vector<std::string>{"1:4"});
    // A second press before the reply sends nothing.
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    // The block covers the whole model and not just the pool that was drawn, so pool 5 has to wait
    // as well.
    Model()->SendPBShopDrawREQ(5, PBE_DrawType::SINGLE);
    // WaitDraws takes the total to wait for and returns all draws so far, so 0 here still yields
    // the first request.
    EXPECT_EQ(WaitDraws(0).size(), 1u);
    // The free draw is used now: the next single draw is paid.
    PushRecords({{1, static_cast<uint32_t>(mNow), 1}});
    // No reply is set up in this test, so the block has to be lifted by hand before each further
    // press.
    Model()->SetDrawCardStatus(false);
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    EXPECT_EQ(WaitDraws(2), (std::vector<std::string>{"1:4", "1:1"}));
    Model()->SetDrawCardStatus(false);
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::MULTIPLE);
    EXPECT_EQ(WaitDraws(3).back(), "1:2");
    // A view never asks for a free draw itself, nor for an unknown kind or pool.
    Model()->SetDrawCardStatus(false);
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::FREE);
    Model()->SendPBShopDrawREQ(1, static_cast<PBE_DrawType>(9));
    Model()->SendPBShopDrawREQ(9, PBE_DrawType::SINGLE);
    EXPECT_EQ(WaitDraws(0).size(), 3u);
    // These refusals are silent: no request and no box.
    EXPECT_EQ(BoxText<client::MsgBoxView>(), "<closed>");
}

TEST_F(DrawCardModelTest, AFullChestRefusesEveryKindOfDrawWithText464) {
    // Every balance is ample, so only the chest can be the reason for a refusal.
    SetRole(10000, 10000, 10);
    // Pool 1's chest is full at 10 draws; the record of 9 further down is one short.
    PushRecords({{1, 0, 10}, {2, 0, 12}});
    EXPECT_TRUE(Model()->IsCanGetBoxRewardById(1));
    EXPECT_FALSE(Model()->IsCanGetBoxRewardById(2)) << "pool 2 has no chest";
    EXPECT_EQ(Model()->GetAlreadyDrawTimes(2), 12u);
    // Pool 1's record has no time, so its free draw is ready and SINGLE would go out as a free
    // one. The full chest has to stop that as well.
    for (PBE_DrawType type : {PBE_DrawType::SINGLE, PBE_DrawType::TICKET, PBE_DrawType::MULTIPLE}) {
        SCOPED_TRACE(static_cast<int>(type));
        Model()->SendPBShopDrawREQ(1, type);
        EXPECT_EQ(BoxText<client::MsgBoxView>(), "Chest full");
        // Closes the box, so that the next kind is judged by a box of its own.
        AnswerBox(true);
    }
    EXPECT_TRUE(WaitDraws(0).empty());
    PushRecords({{1, 0, 9}});
    EXPECT_FALSE(Model()->IsCanGetBoxRewardById(1));
}

TEST_F(DrawCardModelTest, ATicketDrawNeedsTheTicketsAndNeverAsksAboutTheBonus) {
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::TICKET);
    EXPECT_EQ(BoxText<client::MsgBoxOkView>(), "Short of " + client::ItemDataManager::GetInstance()->GetItemName(6, 5));
    // The parameter has to be read while the box is still queued, thus before it is answered.
    const auto* box = std::any_cast<client::MsgBoxOkView::ParamData>(&ui()->FindView(client::MsgBoxOkView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->buttonTextId, 49u);
    // This shortage uses MsgBoxOkView and not the MsgBoxView of the other refusals, so it is
    // answered through its own type.
    uitest::AnswerQueuedBox<client::MsgBoxOkView>(true);
    EXPECT_TRUE(WaitDraws(0).empty());
    // One ticket is exactly the price, and an exact balance is enough.
    SetRole(0, 0, 1);
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::TICKET);
    EXPECT_EQ(WaitDraws(1), std::vector<std::string>{"1:3"});
}

TEST_F(DrawCardModelTest, WithABonusItemThePaidDrawAsksFirstAndTestsThePaymentOnlyAfterYes) {
    const std::string coins = client::ItemDataManager::GetInstance()->GetItemName(6, 4);
    const std::string jiban = client::ItemDataManager::GetInstance()->GetItemName(6, 6);
    struct Case {
        PBE_DrawType type;
        const char* args;  // {2}|{3}|{4}
        const char* sent;
    };
    for (const Case c : {Case{PBE_DrawType::SINGLE, "100|1|1", "2:1"}, Case{PBE_DrawType::MULTIPLE, "900|9|10", "2:2"}}) {
        SCOPED_TRACE(c.sent);
        // With no coins at all, the bonus question can only appear if it is asked before the
        // payment is tested.
        SetRole(0, 0, 0);
        // The request sent by the case before got no reply and still blocks, so without this the
        // second case would show no box.
        Model()->SetDrawCardStatus(false);
        Model()->SendPBShopDrawREQ(2, c.type);
        EXPECT_EQ(BoxText<client::MsgBoxView>(), coins + "|" + jiban + "|" + c.args) << "asked even though short";
        AnswerBox(false);
        EXPECT_EQ(BoxText<client::MsgBoxView>(), "<closed>") << "no: nothing follows";
        // Answering no leaves nothing blocked, so the same press asks again.
        Model()->SendPBShopDrawREQ(2, c.type);
        AnswerBox(true);
        EXPECT_EQ(BoxText<client::MsgBoxView>(), "Coins short") << "yes: the payment is tested";
        AnswerBox(true);
        // 1000 coins cover both the 100 and the 900, so this time yes leads to a request.
        SetRole(0, 1000, 0);
        Model()->SendPBShopDrawREQ(2, c.type);
        AnswerBox(true);
        EXPECT_EQ(WaitDraws(Draws().size() + 1).back(), c.sent);
    }
}

TEST_F(DrawCardModelTest, ShortOfCoinsIsText77WhileAnotherCurrencyLeadsToTheCashShop) {
    // A free draw used just now is still cooling down, which makes the single draw a paid one.
    PushRecords({{1, static_cast<uint32_t>(mNow), 0}});
    // One below the price of 100.
    SetRole(99, 0, 0);
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    const std::string cash = client::ItemDataManager::GetInstance()->GetItemName(6, 3);
    EXPECT_EQ(BoxText<client::MsgBoxView>(), "Short of " + cash + ", shop?");
    AnswerBox(true);
    // The link of type 6 with 2: the shop's cash category (3), page 2.
    EXPECT_EQ(shoptest::OpenedShop(), "ShopModel.Enter(3, 2)");
    EXPECT_TRUE(WaitDraws(0).empty());
    // Closes the shop, so that the last check cannot see the one opened by the cash shortage.
    ui()->Close("uimall_main");
    SetRole(0, 99, 0);
    Model()->SendPBShopDrawREQ(2, PBE_DrawType::SINGLE);
    // Pool 2 has a bonus item, so the first yes only answers that question; the shortage comes
    // after it.
    AnswerBox(true);
    EXPECT_EQ(BoxText<client::MsgBoxView>(), "Coins short");
    AnswerBox(true);
    EXPECT_EQ(shoptest::OpenedShop(), "") << "coins have no way to the shop";
}

TEST_F(DrawCardModelTest, ASuccessfulReplyTellsTheTutorialThenRaisesEvent0) {
    // Puts the tutorial on the step added in AddPools, which waits for the draw reply.
    client::ModelManager::GetRequired<client::TutorialModel>()->CheckTutorial(1, {});
    ASSERT_TRUE(client::ModelManager::GetRequired<client::TutorialModel>()->BeginTutorial());
    // The reply must be set up before the press, since the server answers as soon as the request
    // arrives.
    ReplyTo("PBShopDrawREQ", *Ack(1, PBE_DrawType::FREE, 0, 1));
    // There is no record yet, so this goes out as a free draw and needs no balance.
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    ASSERT_TRUE(WaitEvent([&] { return !mEvents.empty(); }));
    EXPECT_EQ(mEvents, std::vector<std::string>{"0:draw 1"});
    EXPECT_EQ(client::ModelManager::GetRequired<client::TutorialModel>()->GetTutorialID(), 2u)
        << "the reply completed the tutorial's waiting step";
    // Not a new player: no word to the tutorial.
    client::ModelManager::GetRequired<client::TutorialModel>()->Reset();
    auto done = std::make_shared<pb::TutorialTriggerState>();
    done->trigger_id = 1;
    done->trigger_state = 3;
    client::ModelManager::GetRequired<client::TutorialModel>()->CheckTutorial(0, {done});
    testsupport::Journal::Clear();
    // The free draw is marked as used, so the next press is a paid one and needs the cash set
    // below.
    PushRecords({{1, static_cast<uint32_t>(mNow), 1}});
    SetRole(1000, 0, 0);
    // The block is not lifted by hand here: the first reply has already done that.
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    ASSERT_TRUE(WaitEvent([&] { return mEvents.size() == 2; }));
    EXPECT_EQ(client::ModelManager::GetRequired<client::TutorialModel>()->GetTutorialID(), 0u);
}

TEST_F(DrawCardModelTest, ARefusedReplyRaisesNothingButLetsTheNextPressSend) {
    // The third argument is the result code, and 5 instead of 0 makes this a refusal; the last one
    // is the number of cards.
    ReplyTo("PBShopDrawREQ", *Ack(1, PBE_DrawType::FREE, 5, 0));
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    EXPECT_EQ(WaitDraws(1).size(), 1u);
    // Gives the refusal time to be handled, or the empty event list would prove nothing.
    Steps(0.5f);
    EXPECT_TRUE(mEvents.empty());
    // The block is not lifted by hand, so this press can only go out because the refusal lifted
    // it.
    Model()->SendPBShopDrawREQ(1, PBE_DrawType::SINGLE);
    EXPECT_EQ(WaitDraws(2).size(), 2u);
}

TEST_F(DrawCardModelTest, RecordsOfKnownPoolsAreReplacedInPlaceAndNewOnesAppended) {
    PushRecords({{5, 0, 1}, {1, 0, 2}});
    // The list holds 5:1 and 1:2 before this. Pool 1 is known and becomes 1:3 in its place, while
    // both records of pool 2 are appended, since the first does not make the pool known for the
    // second within the same message.
    PushRecords({{2, 0, 7}, {1, 0, 3}, {2, 0, 8}});
    std::vector<std::string> held;
    for (const auto& data : Model()->GetPBShopDrawDataList()) held.push_back(std::to_string(data->id) + ":" + std::to_string(data->times));
    EXPECT_EQ(held, (std::vector<std::string>{"5:1", "1:3", "2:7", "2:8"}));
    EXPECT_EQ(Model()->GetAlreadyDrawTimes(2), 7u) << "the first record of a pool counts";
    EXPECT_TRUE(mEvents.empty()) << "records raise no event";
    auto update = std::make_shared<pb::PBShopDrawData>();
    update->id = 9;
    // Unlike a pushed list, a single update only replaces: pool 9 has no record, so it is not
    // added.
    Model()->UpdatePBShopDrawDataList(update);
    EXPECT_EQ(Model()->GetPBShopDrawDataList().size(), 4u) << "an update of an unknown pool does nothing";
}

TEST_F(DrawCardModelTest, AChestClaimGoesOutAndItsReplyWithACardRaisesEvent1) {
    // Both replies answer the one request below, first this one without an item and then the one
    // with a card.
    pb::PBShopDrawRewardACK empty;
    empty.id = 1;
    ReplyTo("PBShopDrawRewardREQ", empty);
    pb::PBShopDrawRewardACK reply;
    reply.id = 1;
    reply.item = Dis(1, 1002, 1, false);
    ReplyTo("PBShopDrawRewardREQ", reply);
    client::MsgProxyManager::GetRequired<client::DrawCardMsgProxy>()->SendPBShopDrawRewardREQ(1, 1002);
    ASSERT_TRUE(WaitEvent([&] { return !mEvents.empty(); }));
    // Leaves time for a second event, so that the single entry below means something.
    Steps(0.3f);
    EXPECT_EQ(mEvents, std::vector<std::string>{"1:chest 1"}) << "the reply without a card raised nothing";
    // The server must have taken in all requests before they are counted, or a second claim could
    // be missed.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    auto sent = Sent<pb::PBShopDrawRewardREQ>("PBShopDrawRewardREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id, 1u);
    EXPECT_EQ(sent[0]->cid, 1002u);
}

TEST_F(DrawCardModelTest, TheRedDotShowsUntilTheViewIsSeenAfterThePoolsOpened) {
    auto prefs = client::ModelManager::GetRequired<client::UserPrefsModel>();
    // -1 means never seen and lies before the start of any pool.
    EXPECT_EQ(prefs->KeyRedDot_DrawCard(), -1.0f);
    EXPECT_TRUE(Model()->IsShowRedPoint()) << "never seen";
    prefs->SetKeyRedDot_DrawCard(static_cast<float>(mNow));
    EXPECT_FALSE(Model()->IsShowRedPoint()) << "every open pool is always open";
    // Pool 6's timer started on 1 May 2026 (UTC+8): a visit before that leaves the badge on.
    const int64_t start = client::TimeUtil::GetTimerStartTimestamp(10);
    // The visit is stored as a float, which at timestamps of this size is only exact to 128
    // seconds. The distance of 100000 keeps that rounding from moving the visit across the start.
    prefs->SetKeyRedDot_DrawCard(static_cast<float>(start - 100000));
    EXPECT_TRUE(Model()->IsShowRedPoint());
    prefs->SetKeyRedDot_DrawCard(static_cast<float>(start + 100000));
    EXPECT_FALSE(Model()->IsShowRedPoint());
}

}  // namespace
}  // namespace drawcardtest
