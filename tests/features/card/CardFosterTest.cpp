// The card foster model and proxy: the chosen list, the quick experience selection, the
// long-press limit, the destroy rewards, and the three requests and replies over a real game
// connection.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/player/CCardData.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/card/CardNetFixture.h"
#include "features/tutorial/TutorialModel.h"
#include "support/TutorialRows.h"
#include "protocol/messages/CardMessages.h"
#include <memory>
#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/PointerDriver.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/ui/Slider.h"
#include "features/ControlsShown.h"
#include "engine/scene/Transform.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterUpLevelSuccessView.h"
#include "features/card/CardFosterUpLevelView.h"
#include "features/player/UserPrefsModel.h"
#include "features/stage/UIQuickBattleUseItemMsgBox.h"
#include "engine/ui/Toggle.h"
#include "features/card/CardFosterUpStarView.h"
#include "features/card/CardFosterUpgradeView.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardFilter.h"
#include "features/phone/FaceTimeModel.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/LoadingScrollPage.h"

namespace {

using namespace client;
using cardtest::Card;
using cardtest::Item;
namespace pb = tvrprotocol;

// The model is tested without any view, but on the network fixture, because its quick level-up
// ends in a request and its events come from replies. The tutorial rows are there so that one test
// can watch a reply complete a tutorial step.
class CardFosterTest : public cardtest::CardNetTest {
protected:
    // A new player's tutorial waiting for a card level-up's reply.
    void AddCardViews() override {
        testsupport::AddTutorialWaitingForAck(mTables->Table("trigger.bytes"), mTables->Table("tutorial.bytes"), 4);
    }
    static std::shared_ptr<CardFosterModel> Foster() { return ModelManager::GetRequired<CardFosterModel>(); }
    // "sid:num" of each entry.
    static std::string Entries(const CardFosterModel::SubItemList& list) {
        // The list is written in its own order, so comparing the text checks the order of the
        // entries along with their counts. An empty list gives an empty string.
        std::string out;
        for (const auto& e : list) out += (out.empty() ? "" : " ") + std::to_string(e->sid) + ":" + std::to_string(e->num);
        return out;
    }
    static std::shared_ptr<pb::PBSubItem> Sub(uint32_t sid, uint32_t num) {
        auto s = std::make_shared<pb::PBSubItem>();
        s->sid = sid;
        s->num = num;
        return s;
    }
};

// The selection goes from the most valuable item down. For each item it takes the whole number
// that fits the need, and rounds up only if the cheaper items cannot cover the rest. For a need of
// 250, two A leave 50: five B are worth 150 and cover it, so two B follow, while a single B is
// worth 30 and a third A is taken.
TEST_F(CardFosterTest, TheQuickSelectionSpendsTheMostValuableItemsFirst) {
    // Item 1 (A) gives 100, item 2 (B) 30; sids 11 and 12.
    struct Case {
        uint32_t a, b, need;
        const char* selection;
        const char* what;
    } cases[] = {
        {3, 5, 250, "11:2 12:2", "B's 150 cover the rest of 2 A; then 2 B"},
        {3, 1, 250, "11:3", "B's 30 cannot cover 50: 3 A"},
        {2, 10, 250, "11:2 12:2", "2.5 A reach A's count: all A, then 2 B"},
        {2, 3, 1000, "11:2 12:3", "too little owned: every item, never more"},
        {2, 1, 230, "11:2 12:1", "exactly the need: everything at once"},
    };
    for (const Case& c : cases) {
        // The items of the case before are removed first, so that each case starts from exactly
        // the counts in its row.
        User()->OnPBItemRemove([] {
            auto n = std::make_shared<pb::PBItemRemoveNOTIFY>();
            n->sids = {11, 12, 13, 14};
            return n;
        }());
        // The items are added out of order, with B before A. That A leads in the selection
        // therefore comes from its worth and not from the order of the bag. Sids 13 and 14 are
        // owned too, but neither may be chosen: one gives no experience and the other has no
        // experience row.
        User()->OnPBItemAdd({Item(12, 2, 2, c.b), Item(13, 2, 3, 9), Item(11, 2, 1, c.a), Item(14, 2, 4, 9)});
        auto selection = Foster()->GetUpLevelListByEXP(c.need);
        EXPECT_EQ(Entries(selection), c.selection) << c.what;
        // Selecting is only a proposal. The counts in the bag must stay, since items are spent
        // when the server says so.
        EXPECT_EQ(User()->GetPBItemBySID(11)->num, c.a) << "the bag is not changed";
    }
    // Two A and two B make 200 + 60 = 260. Sid 13 is owned but worth nothing, and sid 99 is not in
    // the bag at all.
    EXPECT_EQ(Foster()->GetAllExpByList(CardFosterModel::SubItemList{Sub(11, 2), Sub(12, 2), Sub(13, 5), Sub(99, 1)}), 260u)
        << "items worth nothing or not owned add nothing";
}

TEST_F(CardFosterTest, ALongPressChoosesNoMoreThanTheCardNeedsToItsCap) {
    // Star 2 level 19 with 41 experience: curve column 29 (291) less 41 is 250 to the cap.
    GiveBag({Card(1, 100, 2, 19, 0, false, 41), Card(2, 100, 1, 10), Item(11, 2, 1, 7), Item(12, 2, 1, 2),
             Item(13, 2, 3, 4)});
    auto card = User()->GetCardDataBySID(1);
    // The expected counts below all rest on this 250, so the test stops here if the curve in the
    // tables gives another number.
    ASSERT_EQ(card->GetCardLackExpOfMaxLevelByStarAndLevel(2, 19), 250u);
    // 250 / 100 is rounded up to 3: two items would leave the card 50 short. The last item may
    // overshoot the need, but no further one is allowed.
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(11), card), 3u) << "7 owned, 100 each";
    // The need would take nine of these at 30 each, so here the count owned is the limit.
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(12), card), 2u) << "all of 2";
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(11), User()->GetCardDataBySID(2)), 0u)
        << "a card at its cap";
    // An item that gives no experience must be caught before the need is divided by its worth.
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(13), card), 0u) << "an item worth nothing";
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(nullptr, card), 0u);
}

// Cards and experience items enter the list by different calls: AddChosenItem raises a count by
// one, while SetChosenItem replaces the count. The test walks through both on one list, so later
// expectations depend on the earlier steps.
TEST_F(CardFosterTest, TheChosenListCountsCardsAndSetsExperienceCounts) {
    auto model = Foster();
    auto a = Card(1, 100);
    model->AddChosenItem(a);
    model->AddChosenItem(a);
    // The list holds the caller's own record and changes its num from 1 to 2. Anyone who passes in
    // a record from elsewhere will see that record change.
    EXPECT_EQ(a->num, 2u) << "the record itself is kept and counted";
    auto exp = Item(11, 2, 1, 5);
    // This is a separate record with the same sid as exp. One stands for what the bag has (5) and
    // the other for what was pressed (3), which leaves 2.
    auto pressed = Item(11, 2, 1, 3);
    model->SetChosenItem(pressed);
    EXPECT_EQ(model->GetItemRemainNumByPBItem(exp), 2u);
    // Setting a count of 0 does not remove the entry. It stays in the list and counts as chosen
    // until RemoveChosenItem, so code that builds a request needs the list without zeros.
    model->SetChosenItem(Item(11, 2, 1, 0));
    EXPECT_EQ(Entries(model->GetChosenSubItemList()), "1:2 11:0");
    EXPECT_EQ(Entries(model->GetChosenSubItemListWithoutZero()), "1:2");
    EXPECT_TRUE(model->isItemInChosenItemDic(11));
    model->RemoveChosenItem(11);
    // The number of entries is counted, not the sum of their counts: card 1 is one entry although
    // its num is 2.
    EXPECT_EQ(model->GetChosenItemListCount(), 1u);
    EXPECT_EQ(model->GetItemRemainNumByPBItem(exp), 5u) << "not chosen: the bag's count";
    // Star-up at star 3 takes three cards.
    model->ClearChosenItemDic();
    model->AddChosenItem(Card(1, 100));
    model->AddChosenItem(Card(2, 100));
    // The test is asked with the card's star, and that star is the number of cards required: two
    // are not full at star 3.
    EXPECT_FALSE(model->isUpStarItemInChosenFull(3));
    model->AddChosenItem(Card(3, 100));
    EXPECT_TRUE(model->isUpStarItemInChosenFull(3));
    // Experience of chosen experience items only; a row missing is logged.
    model->ClearChosenItemDic();
    model->SetChosenItem(Item(11, 2, 1, 2));
    model->SetChosenItem(Item(12, 2, 2, 1));
    model->SetChosenItem(Item(14, 2, 4, 1));
    model->AddChosenItem(Card(5, 100));
    // Two A and one B make 200 + 30 = 230. The card adds nothing, and sid 14 adds nothing because
    // its row is missing, which is logged below.
    EXPECT_EQ(model->GetAllChosenItemsEXP(), 230u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "EXPERIENCEITEM template is null by id:4"), 1);
}

// Two different stars are at work here. The reward goes by the star in the card's template, while
// the question whether a card is rare goes by the star the card has now.
TEST_F(CardFosterTest, DestroyRewardsFollowTheTemplatesStarAndMergeAcrossCards) {
    auto model = Foster();
    auto one = Card(1, 100);
    model->AddChosenItem(one);
    model->AddChosenItem(Card(2, 200));
    // This card stands at star 4 but its template has star 3. It is rewarded as a star-3 template
    // and still makes the list rare.
    model->AddChosenItem(Card(3, 400, 4));
    auto rewards = model->GetDestroyRewardByChosenList();
    ASSERT_EQ(rewards.size(), 2u);
    // Two star-1 templates give 50 each, the star-3 one 100: one entry of 200.
    EXPECT_EQ(rewards[0]->itemType, 6u);
    EXPECT_EQ(rewards[0]->num, 200u);
    // The second kind of reward is merged in the same way, so three cards end in two entries.
    EXPECT_EQ(rewards[1]->itemType, 2u);
    EXPECT_EQ(rewards[1]->num, 2u);
    EXPECT_TRUE(model->isDestroyListRare()) << "a chosen card at star 4";
    // Anything that is not a card gives an empty list and an error on the console, so a caller can
    // add up the results without a check of its own.
    EXPECT_TRUE(model->GetAllRewardItems(Item(9, 2, 1, 1)).empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@Chosen not a card"), 1);
    // A card at star 3 is not yet rare, and an item in the list neither counts nor fails the
    // check.
    EXPECT_FALSE(model->isListRare({Card(1, 100, 3), Item(9, 2, 1, 1)}));
}

// The replies are prepared before anything is sent, then the three requests go out one after
// another. The events are checked as one sequence, so the order of the sends must not change.
TEST_F(CardFosterTest, TheThreeRequestsCarryTheirFieldsAndTheRepliesRaiseTheirEvents) {
    GiveBag({Card(1, 100, 1, 1), Item(11, 2, 1, 3), Item(12, 2, 2, 5)});
    std::vector<int32_t> events;
    Foster()->AddDelegate("test", [&](int32_t type, std::any) { events.push_back(type); });
    pb::PBCardUpLevelACK up;
    up.sid = 1;
    // The reply is tied to the name of the request, so the server side answers by itself as soon
    // as that request arrives.
    ReplyTo("PBCardUpLevelREQ", up);
    pb::PBCardUpStarACK star;
    star.sid = 1;
    ReplyTo("PBCardUpStarREQ", star);
    pb::PBCardUpgradeACK upgrade;
    upgrade.sid = 1;
    ReplyTo("PBCardUpgradeREQ", upgrade);
    // The tutorial must be running before the level-up reply arrives, because its step waits for
    // exactly that reply.
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    ASSERT_TRUE(ModelManager::GetRequired<TutorialModel>()->BeginTutorial());

    // Choosing the current card raises event 5 at once and without the network, which is why it
    // leads the sequence checked later.
    Foster()->SetCurrentCardSID(1);
    EXPECT_EQ(events, (std::vector<int32_t>{5}));
    // The next level needs 11: no item of 100 (their floor is 0 and B covers it), one of 30.
    EXPECT_TRUE(Foster()->IsUpLevelOneCanUpLevel());
    // The model builds the item list itself here, while the two calls on the proxy below pass
    // their fields in directly.
    Foster()->SendQuickUpLevelOne();
    auto proxy = MsgProxyManager::GetRequired<CardFosterMsgProxy>();
    proxy->SendCardUpStar(1, {Sub(2, 1), Sub(3, 1)});
    proxy->SendCardUpGrade(1, 4);
    auto levels = WaitSent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]->sid, 1u);
    ASSERT_EQ(levels[0]->itemList.size(), 1u);
    // A need of 11 fits no whole A, and five B can cover it, so no A is taken. For B nothing
    // cheaper is left to cover the rest, so the count is rounded up to one.
    EXPECT_EQ(levels[0]->itemList[0]->sid, 12u);
    EXPECT_EQ(levels[0]->itemList[0]->num, 1u);
    auto stars = WaitSent<pb::PBCardUpStarREQ>("PBCardUpStarREQ");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(Entries(stars[0]->itemList), "2:1 3:1");
    auto upgrades = WaitSent<pb::PBCardUpgradeREQ>("PBCardUpgradeREQ");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]->consumeSid, 4u);
    // The replies come over a connection, so the test waits until all four events are in, for a
    // limited time, before it compares them.
    ASSERT_TRUE(Wait([&] { return events.size() >= 4; }, 2));
    // After the 5 from choosing the card come 0, 1 and 2 for level-up, star-up and upgrade, in the
    // order in which the requests were sent.
    EXPECT_EQ(events, (std::vector<int32_t>{5, 0, 1, 2}));
    EXPECT_EQ(ModelManager::GetRequired<TutorialModel>()->GetTutorialID(), 2u) << "the level-up reply completed the tutorial's step";

    // An empty level-up list sends nothing; so does a quick selection with nothing to give.
    proxy->SendCardUpLevel(1, {});
    User()->OnPBItemRemove([] {
        auto n = std::make_shared<pb::PBItemRemoveNOTIFY>();
        n->sids = {11, 12};
        return n;
    }());
    EXPECT_TRUE(Foster()->IsExperienceZero());
    Foster()->SendQuickUpLevelAll();
    Wait(0.3f);
    // That nothing was sent can only be checked after giving a request time to arrive. The wait
    // and the fence come before the count for that reason.
    ASSERT_NO_FATAL_FAILURE(Fence());
    // The one request left is the quick level-up from above. Neither the empty list nor the quick
    // selection without items added another.
    EXPECT_EQ(Sent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ").size(), 1u);
}

}  // namespace

// The star-up, upgrade and level-up result views on their packaged templates, with the client
// logged in to a game server on 127.0.0.1: the candidate and chosen cells (what a tap chooses,
// refuses, asks or unlocks), the refusals of the two buttons in their order, what is sent, and
// the result views the replies open.
namespace cardtest {
namespace {

using namespace client;

// The tests act on the cells and buttons of the views and then look at the shared foster model,
// the requests at the server side and the views that replies open. The views tell each other of
// changes through the model's events, which mEvents records.
class CardFosterViewsTest : public CardNetTest {
protected:
    void AddCardViews() override {
        // Each view needs two things before it can be shown: a factory under its name and a dialog
        // row with its own number. The two blocks must name the same views.
        Factory<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME);
        Factory<CardFosterUpStarSuccessView>(CardFosterUpStarSuccessView::VIEW_NAME);
        Factory<CardFosterUpgradeView>(CardFosterUpgradeView::VIEW_NAME);
        Factory<CardFosterUpgradeSuccessView>(CardFosterUpgradeSuccessView::VIEW_NAME);
        Factory<CardFosterUpLevelSuccessView>(CardFosterUpLevelSuccessView::VIEW_NAME);
        AddDialog(9505, CardFosterUpStarView::VIEW_NAME);
        AddDialog(9506, CardFosterUpStarSuccessView::VIEW_NAME);
        AddDialog(9507, CardFosterUpgradeView::VIEW_NAME);
        AddDialog(9508, CardFosterUpgradeSuccessView::VIEW_NAME);
        AddDialog(9509, CardFosterUpLevelSuccessView::VIEW_NAME);
        // The texts the buttons refuse with and the copy question.
        for (uint32_t key : {57u, 58u, 59u, 60u, 61u, 62u, 77u, 78u, 79u, 416u}) mTables->Text(key, "text " + std::to_string(key));
        mTables->Text(49, "OK");
    }
    void SetUp() override {
        CardNetTest::SetUp();
        if (HasFatalFailure()) return;
        // The type arrives as std::any. The pointer form of any_cast gives null for any other
        // type, so an event with a different kind of key is skipped and does not throw.
        Foster()->AddDelegate("foster-test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.push_back(*v);
        });
    }
    void TearDown() override {
        // The delegate refers to this test object, so it goes before the base class takes the
        // fixture down.
        Foster()->RemoveDelegate("foster-test");
        CardNetTest::TearDown();
    }
    static std::shared_ptr<CardFosterModel> Foster() { return ModelManager::GetRequired<CardFosterModel>(); }
    // Closing takes some frames. The function returns after the view is gone and a short wait has
    // passed, so that the next view opens on a settled screen.
    void CloseView(const std::string& name) {
        ui()->Close(name);
        StepUntil([&] { return !IsOpen(name); });
        Wait(0.1f);
    }
    // An open view is closed first, so each call gives a view freshly filled from the bag as it is
    // now. The card must already be in the bag, because the view is handed the data found under
    // this sid.
    template <class V>
    V* OpenWith(const std::string& name, uint32_t sid) {
        if (IsOpen(name)) CloseView(name);
        ui()->Show(name, std::any(User()->GetCardDataBySID(sid)));
        return Open<V>(name);
    }
    // The candidate cell of list slot `index`.
    static engine::GameObject* Candidate(UIDialog* view, int index) {
        // The cells are named after their position in the list, so the index is the place in the
        // sorted candidates and not a sid. Without a list the result is null, which Tap reports.
        engine::GameObject* list = view->GetItem("ScrollView");
        return list ? view->GetItem(list, std::to_string(index)) : nullptr;
    }
    // The waits on both sides let cells that a tap rebuilds come into place. The assertions leave
    // this function only, and the test that called it goes on after the failure is noted.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Wait(0.1f);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
        Wait(0.1f);
    }
    // The sids come in the order in which the model keeps them, which is the order of choosing.
    std::string Chosen() {
        std::string out;
        for (const auto& item : Foster()->GetChosenPBItemList()) out += (out.empty() ? "" : " ") + std::to_string(item->sid);
        return out;
    }
    // A node counts as shown by its own active flag, whatever its parents do. A missing node
    // counts as not shown.
    static bool Shown(UIDialog* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    std::vector<int32_t> mEvents;
};

constexpr int32_t kChosenChange = static_cast<int32_t>(CardFosterRefreshType::ChosenChange);

TEST_F(CardFosterViewsTest, StarUpCandidatesFillTheSlotsUpToTheStarsAndAskBeforeACopy) {
    // A 3-star Bea at her cap with four other 3-star cards; card 5 is another Bea.
    GiveBag({Card(1, 400, 3, 30), Card(2, 100, 3), Card(3, 110, 3), Card(4, 200, 3), Card(5, 400, 3)});
    auto* view = OpenWith<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME, 1);
    ASSERT_NE(view, nullptr);
    Wait(0.2f);
    // The bag has five cards, but the card that is to be raised is not its own candidate.
    ASSERT_EQ(view->mListItem.size(), 4u);
    EXPECT_EQ(view->mListItem.back()->sid, 5u) << "copies of the card come after other characters";
    EXPECT_EQ(view->GetItem("ChosenPanel")->transform()->childCount(), 3) << "one slot per star";
    // The order among the first three candidates is not fixed by this test. The expected texts are
    // therefore built from what the view lists, and only the copy has a known place.
    auto sid = [&](int i) { return std::to_string(view->mListItem[static_cast<size_t>(i)]->sid); };

    Tap(Candidate(view, 0));
    Tap(Candidate(view, 1));
    Tap(Candidate(view, 2));
    const std::string three = sid(0) + " " + sid(1) + " " + sid(2);
    EXPECT_EQ(Chosen(), three);
    mEvents.clear();
    // The fourth candidate is the copy, which would normally ask first. With all three slots taken
    // the tap ends earlier: no question, no event, no change.
    Tap(Candidate(view, 3));
    EXPECT_EQ(Chosen(), three) << "a full choice takes no fourth card";
    EXPECT_TRUE(mEvents.empty());
    EXPECT_FALSE(IsOpen(MsgBoxView::VIEW_NAME));

    // A chosen candidate unchooses; the copy then asks first and is not chosen on "no".
    Tap(Candidate(view, 1));
    const std::string two = sid(0) + " " + sid(2);
    // The removed card leaves a gap that closes: the first and third choice keep their order.
    EXPECT_EQ(Chosen(), two);
    mEvents.clear();
    Tap(Candidate(view, 3));
    ASSERT_TRUE(IsOpen(MsgBoxView::VIEW_NAME));
    ASSERT_NE(Open<MsgBoxView>(MsgBoxView::VIEW_NAME), nullptr);
    EXPECT_EQ(TextOf(Open<MsgBoxView>(MsgBoxView::VIEW_NAME), "MainText"), "text 416");
    // One event comes although nothing is chosen yet. A listener must read the model's list and
    // not take the event as proof that a card was added.
    EXPECT_EQ(mEvents, (std::vector<int32_t>{kChosenChange})) << "raised once as the question opens";
    Click(Open<MsgBoxView>(MsgBoxView::VIEW_NAME), "ButtonNo");
    Wait(0.2f);
    EXPECT_EQ(Chosen(), two);
    Tap(Candidate(view, 3));
    Click(Open<MsgBoxView>(MsgBoxView::VIEW_NAME), "ButtonYes");
    Wait(0.2f);
    // After "yes" the copy goes to the end of the choice, behind the two that stayed.
    EXPECT_EQ(Chosen(), two + " 5");

    // The chosen slots show the choice; a tap on a filled slot unchooses it.
    engine::GameObject* panel = view->GetItem("ChosenPanel");
    // Slot 1 is the second slot. It first held the second card tapped, and since that card was
    // unchosen it holds the third one: the slots follow the model's list without gaps.
    auto* slot = panel->transform()->GetChild(1)->gameObject()->GetComponent<CardFosterBagItemGO>();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->GetItem(), nullptr);
    EXPECT_EQ(std::to_string(slot->GetItem()->sid), sid(2));
    Tap(slot->gameObject());
    EXPECT_EQ(Chosen(), sid(0) + " 5");
    // Two cards are left for three slots, so the last slot has to be the empty one, although the
    // tap was on the middle slot.
    auto* last = panel->transform()->GetChild(2)->gameObject()->GetComponent<CardFosterBagItemGO>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetItem(), nullptr) << "the emptied slot has a fresh cell";
    ASSERT_TRUE(last->mRoot);
    EXPECT_FALSE(last->mRoot->activeSelf());
}

TEST_F(CardFosterViewsTest, ALockedCandidateIgnoresTapsAndItsLockSendsOneUnlock) {
    GiveBag({Card(1, 100, 2, 20), Card(2, 200, 2, 1, 0, true), Card(3, 110, 2)});
    auto* view = OpenWith<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME, 1);
    ASSERT_NE(view, nullptr);
    Wait(0.2f);
    ASSERT_EQ(view->mListItem.size(), 2u);
    EXPECT_EQ(view->mListItem.back()->sid, 2u) << "locked cards last";
    // The locked card is last in the list, so with two candidates it stands at index 1.
    auto* locked = Candidate(view, 1)->GetComponent<CardFosterBagItemGO>();
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->mDarkCover && locked->mLock);
    EXPECT_TRUE(locked->mDarkCover->activeSelf());
    EXPECT_TRUE(locked->mLock->activeSelf());
    mEvents.clear();
    // A tap on the cell does nothing while the card is locked: no choice, no event and no
    // question.
    Tap(locked->gameObject());
    EXPECT_EQ(Chosen(), "");
    EXPECT_TRUE(mEvents.empty());

    // The lock has its own click target inside the cell. A tap there asks the server to unlock,
    // while a tap on the cell itself would choose the card.
    Tap(locked->mLock.get());
    auto sent = WaitSent<pb::PBItemSetAttrREQ>("PBItemSetAttrREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->operType, pb::PBE_CardOperation::UNLOCK);
    EXPECT_EQ(sent[0]->sid, 2u);
    Tap(locked->gameObject());
    // No reply was pushed before this tap. The cell counts as unlocked from the moment the request
    // goes out.
    EXPECT_EQ(Chosen(), "2") << "treated as unlocked at once";
    Tap(locked->mLock.get());
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(Sent<pb::PBItemSetAttrREQ>("PBItemSetAttrREQ").size(), 1u) << "an unlocked card sends nothing";
}

TEST_F(CardFosterViewsTest, StarUpShowsItsSlotsStarsAndCostAndRefusesInOrder) {
    // A 3-star Aki, whose highest star is 5: stars 1 to 4 lit with 4 enlarged, 5 dark, 6 neither.
    GiveBag({Card(1, 100, 3, 12), Card(2, 110, 3)});
    auto* view = OpenWith<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME, 1);
    ASSERT_NE(view, nullptr);
    // The card is at star 3, so star 4 is the one being gained and is drawn at 1.5 times its size.
    // Star 5 is dark because this card can still reach it, and star 6 has neither form because it
    // cannot.
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(view, "CardInfoStar_" + std::to_string(i)), i <= 4);
        EXPECT_EQ(Shown(view, "CardInfoStar_Dark_" + std::to_string(i)), i == 5);
        const float scale = view->GetItem("CardInfoStar_" + std::to_string(i))->transform()->localScale().x;
        EXPECT_FLOAT_EQ(scale, i == 4 ? 1.5f : 1.0f);
    }
    // Star 3 reads entry 3 - 1 = 2 of the list, which is 300. The cases below use star 2, hence
    // entry 1 with a cost of 200.
    EXPECT_EQ(TextOf(view, "TextCost"), "300") << "entry star - 1 of global 12";
    EXPECT_EQ(TextOf(view, "TextLevelNow"), "12");
    EXPECT_EQ(TextOf(view, "TextLevelNowMax"), "/30");
    EXPECT_EQ(TextOf(view, "TextLevelNext"), "1");
    // The cap is ten levels per star: 30 now and 40 after the star-up. The level itself starts
    // again at 1.
    EXPECT_EQ(TextOf(view, "TextLevelNextMax"), "/40");
    CloseView(CardFosterUpStarView::VIEW_NAME);

    struct Case {
        const char* what;
        std::vector<std::shared_ptr<pb::PBItem>> bag;
        int choose;
        uint32_t coin;
        const char* text;
    };
    // Some rows break two rules at once to show which refusal comes first. The first has no
    // candidate and is below the cap, and the missing candidate is named. The third has nothing
    // chosen, and the highest star is named.
    const Case cases[] = {
        {"no candidate, below the cap", {Card(1, 100, 2, 19)}, 0, 1000, "text 61"},
        {"below the cap", {Card(1, 100, 2, 19), Card(2, 110, 2), Card(3, 200, 2)}, 2, 1000, "text 58"},
        {"at the highest star", {Card(1, 200, 4, 40), Card(2, 110, 4)}, 0, 1000, "text 57"},
        {"one of two chosen", {Card(1, 100, 2, 20), Card(2, 110, 2), Card(3, 200, 2)}, 1, 1000, "text 78"},
        {"coin below entry 1", {Card(1, 100, 2, 20), Card(2, 110, 2), Card(3, 200, 2)}, 2, 199, "text 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bag and the coin are set before the view opens, because the view builds its
        // candidates from the bag when it is filled.
        ReplaceBag(c.bag);
        SetCoin(c.coin);
        view = OpenWith<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME, 1);
        ASSERT_NE(view, nullptr);
        Wait(0.2f);
        for (int i = 0; i < c.choose; ++i) Tap(Candidate(view, i));
        // The click target is the "Image" child of the button and not the button node itself.
        Tap(view->GetItem(view->GetItem("ButtonUpStar"), "Image"));
        EXPECT_EQ(OkText(), c.text);
        CloseOk();
        CloseView(CardFosterUpStarView::VIEW_NAME);
    }
    ASSERT_NO_FATAL_FAILURE(Fence());
    // One check after all the cases is enough, since a request from any of them would still be in
    // the list.
    EXPECT_TRUE(Sent<pb::PBCardUpStarREQ>("PBCardUpStarREQ").empty());
}

// The coin is exactly the cost of 200, so the request must go out at equality; the refusal case
// before had 199.
TEST_F(CardFosterViewsTest, AnAcceptedStarUpClosesTheViewAndTheResultComparesBeforeAndAfter) {
    GiveBag({Card(1, 100, 2, 20), Card(2, 110, 2), Card(3, 200, 2)});
    SetCoin(200);
    auto* view = OpenWith<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME, 1);
    ASSERT_NE(view, nullptr);
    Wait(0.2f);
    EXPECT_EQ(view->GetItem("ChosenPanel")->transform()->childCount(), 2) << "two slots for two stars";
    Tap(Candidate(view, 0));
    Tap(Candidate(view, 1));
    Tap(view->GetItem(view->GetItem("ButtonUpStar"), "Image"));
    auto sent = WaitSent<pb::PBCardUpStarREQ>("PBCardUpStarREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->sid, 1u);
    ASSERT_EQ(sent[0]->itemList.size(), 2u);
    // The request lists the cards in the order of the taps, each with a count of 1.
    EXPECT_EQ(sent[0]->itemList[0]->sid, view->mListItem[0]->sid);
    EXPECT_EQ(sent[0]->itemList[1]->num, 1u);

    // The server raises the card (the item push comes before the reply) and accepts.
    pb::PBItemModifyNOTIFY raised;
    raised.items = {Card(1, 100, 3, 1)};
    // The result view compares the card as it was with the card in the bag. The new state must be
    // in the bag before the reply opens that view, or both sides would show the same card.
    Push(raised);
    pb::PBCardUpStarACK ack;
    ack.sid = 1;
    Push(ack);
    ASSERT_TRUE(Wait([&] { return IsOpen(CardFosterUpStarSuccessView::VIEW_NAME); }, 2));
    EXPECT_FALSE(IsOpen(CardFosterUpStarView::VIEW_NAME));
    auto* result = Open<CardFosterUpStarSuccessView>(CardFosterUpStarSuccessView::VIEW_NAME);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextOf(result, "TextLevelOld"), "20");
    EXPECT_EQ(TextOf(result, "TextLevelOldMax"), "/20");
    // The star-up put the level back from 20 to 1 and raised the cap from 20 to 30. Old and new
    // are read from two different states of the same sid.
    EXPECT_EQ(TextOf(result, "TextLevelNew"), "1");
    EXPECT_EQ(TextOf(result, "TextLevelNewMax"), "/30");
    EXPECT_EQ(TextOf(result, "TextShapeAdd"), "+0");
    EXPECT_TRUE(Shown(result, "CardInfoStar_3"));
    EXPECT_FALSE(Shown(result, "CardInfoStar_4"));
    // The card is now at star 3 of at most 5. Star 5 is therefore dark, and star 6 has no dark
    // form.
    EXPECT_TRUE(Shown(result, "CardInfoStar_Dark_5"));
    EXPECT_FALSE(Shown(result, "CardInfoStar_Dark_6"));
    Click(result, "Mask");
    EXPECT_TRUE(Wait([&] { return !IsOpen(CardFosterUpStarSuccessView::VIEW_NAME); }, 1));
}

// An upgrade uses one card, so choosing works differently from the star-up: a second tap replaces
// the choice and does not add to it.
TEST_F(CardFosterViewsTest, UpgradeKeepsOneMaterialAndRefusesInOrder) {
    // Aki at upgrade 1 with two copies: the second tap keeps only the second.
    GiveBag({Card(1, 100, 3, 5, 1), Card(2, 100, 1), Card(3, 100, 1)});
    SetCoin(1000);
    auto* view = OpenWith<CardFosterUpgradeView>(CardFosterUpgradeView::VIEW_NAME, 1);
    ASSERT_NE(view, nullptr);
    Wait(0.2f);
    ASSERT_EQ(view->mListItem.size(), 2u);
    EXPECT_EQ(TextOf(view, "TextCost"), "20") << "entry 1 of global 13";
    EXPECT_EQ(TextOf(view, "TextUpgradeNow"), "1");
    EXPECT_EQ(TextOf(view, "TextUpgradeNext"), "2");
    Tap(Candidate(view, 0));
    Tap(Candidate(view, 1));
    // Both candidates were tapped in turn, and only the later one is left. The slot has to show
    // the same card as the model's list.
    EXPECT_EQ(Chosen(), "3");
    auto* slot = view->GetItem("ChosenSlot")->transform()->GetChild(0)->gameObject()->GetComponent<CardFosterBagItemGO>();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->GetItem(), nullptr);
    EXPECT_EQ(slot->GetItem()->sid, 3u);
    Tap(slot->gameObject());
    EXPECT_EQ(Chosen(), "");
    CloseView(CardFosterUpgradeView::VIEW_NAME);

    struct Case {
        const char* what;
        std::vector<std::shared_ptr<pb::PBItem>> bag;
        int choose;
        uint32_t coin;
        const char* text;
        const char* highest;
    };
    // The last column is the highest upgrade reachable now: the number of stars at the level cap,
    // one less below it. Three stars give 3 at level 30 but 2 at level 29. The first row also has
    // as many upgrades as stars, yet it must name the sixth upgrade, so that check comes first.
    const Case cases[] = {
        {"the sixth upgrade done", {Card(1, 200, 6, 60, 6), Card(2, 200, 6)}, 1, 1000, "text 59", "6"},
        {"as many upgrades as stars", {Card(1, 100, 3, 30, 3), Card(2, 100, 1)}, 1, 1000, "text 60", "3"},
        {"the last upgrade below the cap", {Card(1, 100, 3, 29, 2), Card(2, 100, 1)}, 1, 1000, "text 79", "2"},
        {"no candidate", {Card(1, 100, 3, 5, 1)}, 0, 1000, "text 62", "2"},
        {"nothing chosen", {Card(1, 100, 3, 5, 1), Card(2, 100, 1)}, 0, 1000, "text 78", "2"},
        {"coin below entry 1", {Card(1, 100, 3, 5, 1), Card(2, 100, 1)}, 1, 19, "text 77", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceBag(c.bag);
        SetCoin(c.coin);
        view = OpenWith<CardFosterUpgradeView>(CardFosterUpgradeView::VIEW_NAME, 1);
        ASSERT_NE(view, nullptr);
        Wait(0.2f);
        // The limit is read before any tap, as it depends on the card alone and not on the chosen
        // material.
        EXPECT_EQ(TextOf(view, "TextUpgradeMax"), c.highest);
        for (int i = 0; i < c.choose; ++i) Tap(Candidate(view, i));
        Tap(view->GetItem(view->GetItem("ButtonUpgrade"), "Image"));
        EXPECT_EQ(OkText(), c.text);
        CloseOk();
        CloseView(CardFosterUpgradeView::VIEW_NAME);
    }
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Sent<pb::PBCardUpgradeREQ>("PBCardUpgradeREQ").empty());
}

// Both cards are at star 6 and level 60, so neither the stars nor the cap can refuse. What differs
// is whether an upgrade is left afterwards: after the fifth there is one more, after the sixth
// there is none.
TEST_F(CardFosterViewsTest, AnUpgradeToFiveStaysOpenUnderTheResultAndToSixCloses) {
    struct Case {
        uint32_t from;
        bool staysOpen;
    };
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.from);
        ReplaceBag({Card(1, 200, 6, 60, c.from), Card(2, 200, 1)});
        SetCoin(1000);
        auto* view = OpenWith<CardFosterUpgradeView>(CardFosterUpgradeView::VIEW_NAME, 1);
        ASSERT_NE(view, nullptr);
        Wait(0.2f);
        // The cost at upgrade u is 10 * (u + 1): 50 for the step from 4 to 5 and 60 for the step
        // from 5 to 6.
        EXPECT_EQ(TextOf(view, "TextCost"), std::to_string(10 * (c.from + 1))) << "entry u of global 13";
        Tap(Candidate(view, 0));
        Tap(view->GetItem(view->GetItem("ButtonUpgrade"), "Image"));
        auto sent = WaitSent<pb::PBCardUpgradeREQ>("PBCardUpgradeREQ");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()->sid, 1u);
        EXPECT_EQ(sent.back()->consumeSid, 2u);
        pb::PBItemModifyNOTIFY raised;
        raised.items = {Card(1, 200, 6, 60, c.from + 1)};
        // As with the star-up, the raised card is pushed ahead of the reply, since the result view
        // and the reloaded upgrade view read the bag when the reply arrives.
        Push(raised);
        pb::PBCardUpgradeACK ack;
        ack.sid = 1;
        Push(ack);
        ASSERT_TRUE(Wait([&] { return IsOpen(CardFosterUpgradeSuccessView::VIEW_NAME); }, 2));
        EXPECT_EQ(IsOpen(CardFosterUpgradeView::VIEW_NAME), c.staysOpen);
        auto* result = Open<CardFosterUpgradeSuccessView>(CardFosterUpgradeSuccessView::VIEW_NAME);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(TextOf(result, "TextUpgradeOld"), std::to_string(c.from));
        EXPECT_EQ(TextOf(result, "TextUpgradeNew"), std::to_string(c.from + 1));
        // The view pointer may be used here only in the case in which the view is still open.
        if (c.staysOpen) {
            EXPECT_EQ(TextOf(view, "TextUpgradeNow"), std::to_string(c.from + 1)) << "reloaded";
        }
        ui()->Close(CardFosterUpgradeSuccessView::VIEW_NAME);
        if (IsOpen(CardFosterUpgradeView::VIEW_NAME)) CloseView(CardFosterUpgradeView::VIEW_NAME);
    }
}

TEST_F(CardFosterViewsTest, TheLevelUpResultShowsBothLevelsOfTheCapAndEachGain) {
    // Bea, 3 stars (cap 30), rises from 5 to 8; her colour and taste do not grow.
    GiveBag({Card(1, 400, 3, 5)});
    // The data object is fetched before the push and still tells level 5 afterwards, as the old
    // side of the result shows. The push gives the bag a new state and leaves this object as it
    // was.
    std::shared_ptr<CCardData> before = User()->GetCardDataBySID(1);
    pb::PBItemModifyNOTIFY raised;
    raised.items = {Card(1, 400, 3, 8)};
    Push(raised);
    ui()->Show(CardFosterUpLevelSuccessView::VIEW_NAME, std::any(before));
    auto* result = Open<CardFosterUpLevelSuccessView>(CardFosterUpLevelSuccessView::VIEW_NAME);
    ASSERT_NE(result, nullptr);
    // Both sides have the same cap of 30, because a level-up does not change the stars.
    EXPECT_EQ(TextOf(result, "TextLevelOld"), "5/30");
    EXPECT_EQ(TextOf(result, "TextLevelNew"), "8/30");
    EXPECT_EQ(TextOf(result, "TextColorAdd"), "+0");
    EXPECT_EQ(TextOf(result, "TextTasteAdd"), "+0");
    Click(result, "Mask");
    ASSERT_TRUE(Wait([&] { return !IsOpen(CardFosterUpLevelSuccessView::VIEW_NAME); }, 1));

    // Aki grows in colour and smell: the gains follow her rows.
    GiveBag({Card(2, 100, 1, 1)});
    before = User()->GetCardDataBySID(2);
    raised.items = {Card(2, 100, 1, 5)};
    Push(raised);
    ui()->Show(CardFosterUpLevelSuccessView::VIEW_NAME, std::any(before));
    result = Open<CardFosterUpLevelSuccessView>(CardFosterUpLevelSuccessView::VIEW_NAME);
    ASSERT_NE(result, nullptr);
    // The expected gain comes from the card's own values and not from a fixed number. The
    // subtraction is unsigned, so the new value must not be smaller than the old one.
    const uint32_t colourGain = User()->GetCardDataBySID(2)->GetColor() - before->GetColor();
    EXPECT_GT(colourGain, 0u);
    EXPECT_EQ(TextOf(result, "TextColorAdd"), "+" + std::to_string(colourGain));
    CloseView(CardFosterUpLevelSuccessView::VIEW_NAME);

    // A card gone from the bag shows nothing and names its sid.
    ui()->Show(CardFosterUpLevelSuccessView::VIEW_NAME, std::any(std::make_shared<CCardData>(Card(77, 100))));
    result = Open<CardFosterUpLevelSuccessView>(CardFosterUpLevelSuccessView::VIEW_NAME);
    ASSERT_NE(result, nullptr);
    // The view still opens for a sid that is not in the bag. It logs the sid once and leaves its
    // texts empty.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@CardFosterUpLevelSuccessView err! Init param can not find newCardData by sid 77"), 1);
    EXPECT_EQ(TextOf(result, "TextLevelNew"), "");
}

// The level-up view over the same fixture: its buttons by the card's state, the experience item
// panel's tap and long press, the lock, and the result only for a raised level.
class CardUpLevelViewTest : public CardFosterViewsTest {
protected:
    // The base rows are added first and extended here, so this fixture has the star-up and upgrade
    // views besides the level-up view, which its buttons belong with.
    void AddCardViews() override {
        CardFosterViewsTest::AddCardViews();
        Factory<CardFosterUpLevelView>(CardFosterUpLevelView::VIEW_NAME);
        AddDialog(9514, CardFosterUpLevelView::VIEW_NAME);
        mTables->Text(55, "text 55").Text(431, "No experience items").Text(432, "Not enough for a level");
        // GLOBAL 90: the long press's step.
        mTables->Table("global.bytes").AddRow({{2, 90u}, {4, 0.5f}});
        // Card 120 (Aki's summer card) with four rewards (55 kind, 56 count, 57 item type, 58 item id):
        // getting it gives post 7; 3 stars give call 5; upgrade 2 gives post 7 again; an item type
        // of no content at 4 stars.
        mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 120).UInt32(3, 1).UInt32(4, 121).UInt32(5, 1001)
            .UInt32(7, 4).UInt32(8, 1).UInt32(16, 10).UInt32(51, 1)
            .UInt32List(55, {1, 2, 3, 2}).UInt32List(56, {0, 3, 2, 4}).UInt32List(57, {61, 52, 61, 99}).UInt32List(58, {7, 5, 7, 1});
        // TELEPHONE and WEIBO: 2 id, 3 name text.
        mTables->Table("telephone.bytes").AddRow().UInt32(1, 52).UInt32(2, 5).UInt32(3, 1205);
        mTables->Table("weibo.bytes").AddRow().UInt32(1, 61).UInt32(2, 7).UInt32(3, 1207);
        mTables->Text(121, "Summer Aki").Text(1205, "Aki's call").Text(1207, "Aki's post");
        // The {0} in these texts takes the number from the reward row, so a count of 3 becomes "At
        // 3 stars". The first text has no place for a number.
        mTables->Text(417, "With the card").Text(418, "At {0} stars").Text(419, "At upgrade {0}");
    }
    CardFosterUpLevelView* OpenCard(uint32_t sid) { return OpenWith<CardFosterUpLevelView>(CardFosterUpLevelView::VIEW_NAME, sid); }
    // The item cells are named by position like the candidate cells. Position is not ownership: an
    // item the player lacks has a cell too.
    static engine::GameObject* ItemCell(UIDialog* view, int index) {
        engine::GameObject* list = view->GetItem("ScrollView");
        return list ? view->GetItem(list, std::to_string(index)) : nullptr;
    }
};

TEST_F(CardUpLevelViewTest, TheButtonsFollowTheCardsLevelStarsAndKind) {
    struct Case {
        const char* what;
        std::shared_ptr<pb::PBItem> card;
        bool upLevel, upStar, message, upgrade;
        const char* text;
    };
    // The level-up buttons and the message exclude each other. At the cap the message takes their
    // place, and its text tells whether stars are left (55) or the card is at its highest star
    // (57). A common item card gets neither.
    const Case cases[] = {
        {"below the cap", Card(1, 100, 1, 5), true, false, false, true, ""},
        {"at the cap with stars left", Card(1, 100, 1, 10), false, true, true, true, "text 55"},
        {"at the cap at the highest star", Card(1, 100, 5, 50), false, false, true, true, "text 57"},
        {"a common item card", Card(1, 900, 1), false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceBag({c.card});
        auto* view = OpenCard(1);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view, "ButtonUpLevel"), c.upLevel);
        EXPECT_EQ(Shown(view, "ButtonUpLevelOne"), c.upLevel);
        EXPECT_EQ(Shown(view, "ButtonUpLevelAll"), c.upLevel);
        EXPECT_EQ(Shown(view, "ButtonUpStar"), c.upStar);
        EXPECT_EQ(Shown(view, "ButtonUpgrade"), c.upgrade);
        EXPECT_EQ(Shown(view, "TextMessage"), c.message);
        // The text is compared only where the message shows, as a hidden node says nothing about
        // what the player reads.
        if (c.message) {
            EXPECT_EQ(TextOf(view, "TextMessage"), c.text);
        }
        EXPECT_EQ(Shown(view, "ExpGroup"), c.upLevel);
        CloseView(CardFosterUpLevelView::VIEW_NAME);
    }
}

// The experience bar shows what the card has of its level against what the level needs: with none
// it reads empty, its light track drawn where a fill would be; with half, the dark fill reaches half
// way and the track shows beyond it.
TEST_F(CardUpLevelViewTest, TheExperienceBarReadsEmptyAtNoneAndHalfFullAtHalf) {
    const uint32_t need = CCardData(Card(1, 100, 1, 5)).GetCardFullExpByStarAndLevel(1, 5);
    // Half of the need must be a real amount between nothing and full, otherwise the second pass
    // would repeat the first.
    ASSERT_GT(need, 2u);
    // Light or dark, by the sum of a pixel's channels.
    auto shade = [](engine::GameObject* bar, float at) {
        // The point is given as a fraction of the bar's width at half its height, so the check
        // does not depend on where the bar lies on the screen.
        const engine::Vector2 p = engine::PointerDriver::ScreenPointOf(bar->rectTransform(), {at, 0.5f});
        const engine::Color c = engine::ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return c.r + c.g + c.b;
    };
    for (const uint32_t exp : {0u, need / 2}) {
        SCOPED_TRACE(exp);
        ReplaceBag({Card(1, 100, 1, 5, 0, false, exp)});
        auto* view = OpenCard(1);
        ASSERT_NE(view, nullptr);
        Wait(0.2f);
        EXPECT_EQ(TextOf(view, "TextExp"), std::to_string(exp) + "/" + std::to_string(need));
        engine::GameObject* bar = view->GetItem("SliderExp");
        ASSERT_NE(bar, nullptr);
        // The half is a whole number, so an odd need gives slightly less than 0.5: 25 of 51 is
        // 0.49. The tolerance of 0.02 is for drawing, since the expected value already has that
        // rounding.
        EXPECT_NEAR(featuretest::FillReach(bar->GetComponent<engine::Slider>()), static_cast<float>(exp) / need, 0.02f);
        // Three quarters along lies beyond the fill in both passes, so this spot has to be light
        // each time. The spot at one quarter changes with the experience.
        EXPECT_GT(shade(bar, 0.75f), 2.4f) << "the empty part is the light track";
        if (exp == 0) EXPECT_GT(shade(bar, 0.25f), 2.4f) << "nothing filled";
        else EXPECT_LT(shade(bar, 0.25f), 1.5f) << "the fill is dark";
        CloseView(CardFosterUpLevelView::VIEW_NAME);
    }
}

TEST_F(CardUpLevelViewTest, ALongPressClimbsByTheStepAndTheReleaseSendsOnce) {
    // Aki at level 6 with 54 experience lacks 250 to her cap; 7 items worth 100 are owned, the
    // item worth 30 is not.
    ReplaceBag({Card(1, 100, 1, 6, 0, false, 54), Item(11, 2, 1, 7)});
    // The 250 decides how far the press may climb, so the test stops if the tables give another
    // value.
    ASSERT_EQ(User()->GetCardDataBySID(1)->GetCardLackExpOfMaxLevelByStarAndLevel(1, 6), 250u);
    auto* view = OpenCard(1);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view, "ItemPanel")) << "folded at first";
    Tap(view->GetItem(view->GetItem("ButtonUpLevel"), "Image"));
    ASSERT_TRUE(Shown(view, "ItemPanel"));
    Wait(0.2f);
    engine::GameObject* owned = ItemCell(view, 0);
    // Cell 1 is the item worth 30, which is not in the bag. It is needed later for the tap that
    // must not send.
    engine::GameObject* missing = ItemCell(view, 1);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(Global::GetItemText(view->GetItem(missing, "Count")), "0") << "an item not owned still has its cell";
    EXPECT_EQ(Global::GetItemText(view->GetItem(owned, "Name")), "+100");

    engine::PointerDriver finger(0.05f);
    std::vector<std::string> counts;
    finger.Press(engine::PointerDriver::ScreenPointOf(owned->rectTransform()));
    // The press is held over many frames without moving. A count is noted only when it changes, so
    // the list shows the steps whatever number of frames lies between them.
    for (int frame = 0; frame < 40; ++frame) {
        finger.Step();
        const std::string count = Global::GetItemText(view->GetItem(owned, "Count"));
        if (counts.empty() || counts.back() != count) counts.push_back(count);
    }
    // The cell shows what is left and not what is chosen: 7 falls to 4 as three items are taken.
    // It stops there, although the press goes on, because three times 100 covers the missing 250.
    EXPECT_EQ(counts, (std::vector<std::string>{"7", "6", "5", "4"}));
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Sent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ").empty()) << "nothing before the release";
    finger.Release();
    auto sent = WaitSent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->sid, 1u);
    ASSERT_EQ(sent[0]->itemList.size(), 1u);
    EXPECT_EQ(sent[0]->itemList[0]->sid, 11u);
    // The number sent is the number taken during the press, 7 - 4 = 3, and it goes out in a single
    // request.
    EXPECT_EQ(sent[0]->itemList[0]->num, 3u);

    // A tap on the item not owned opens its tip and sends nothing.
    Tap(missing);
    // The item is not owned, so the tap leads to its tip. The count of requests below must still
    // be the one from the release.
    EXPECT_TRUE(StepUntil([&] { return IsOpen("uiitemtip"); }));
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(Sent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ").size(), 1u);
}

TEST_F(CardUpLevelViewTest, TheLockSendsOneRequestAndOnlyARaisedLevelOpensTheResult) {
    ReplaceBag({Card(1, 100, 1, 5), Item(11, 2, 1, 7)});
    auto* view = OpenCard(1);
    ASSERT_NE(view, nullptr);
    Tap(view->GetItem("ButtonLock"));
    auto locks = WaitSent<pb::PBItemSetAttrREQ>("PBItemSetAttrREQ");
    ASSERT_EQ(locks.size(), 1u);
    // The card is unlocked in the bag, so the button asks for a lock. The candidate cell in the
    // star-up view sends the opposite operation.
    EXPECT_EQ(locks[0]->operType, pb::PBE_CardOperation::LOCK);
    EXPECT_EQ(locks[0]->sid, 1u);

    // A reply that leaves the level as it was opens nothing; one that raised it opens the result.
    pb::PBCardUpLevelACK ack;
    ack.sid = 1;
    // The bag still has level 5 when this reply arrives, so old and new levels are equal and there
    // is nothing to show.
    Push(ack);
    Wait(0.2f);
    EXPECT_FALSE(IsOpen(CardFosterUpLevelSuccessView::VIEW_NAME));
    pb::PBItemModifyNOTIFY raised;
    raised.items = {Card(1, 100, 1, 7)};
    Push(raised);
    // The same reply is sent again. What differs is the bag, which now has level 7, so it is the
    // comparison of levels that opens the result and not the reply itself.
    Push(ack);
    ASSERT_TRUE(StepUntil([&] { return IsOpen(CardFosterUpLevelSuccessView::VIEW_NAME); }));
    auto* result = Open<CardFosterUpLevelSuccessView>(CardFosterUpLevelSuccessView::VIEW_NAME);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextOf(result, "TextLevelOld"), "5/10");
    EXPECT_EQ(TextOf(result, "TextLevelNew"), "7/10");
}

TEST_F(CardUpLevelViewTest, ThePagerAndTheArrowsReachExactlyTheFilteredCards) {
    // Quality 4 only: card 3 (quality 3) is left out; the rest by level, highest first: 1, 2, 4.
    ReplaceBag({Card(1, 100, 1, 5), Card(2, 110, 1, 3), Card(3, 200, 1, 9), Card(4, 110, 1, 1)});
    // The filter of the bag's card page is set before the view opens, because the view takes its
    // pages from that filtered and sorted list and not from the whole bag.
    ModelManager::GetRequired<CardBagModel>()->GetFilter(CardBagPageType::Card)->SetFilterSortItemParam(
        CardBagOptionType::Filter_quality, std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{4}));
    auto* view = OpenCard(1);
    ASSERT_NE(view, nullptr);
    engine::GameObject* pagerNode = view->GetItem("PageScrollView");
    ASSERT_NE(pagerNode, nullptr);
    auto* pager = pagerNode->GetComponent<LoadingScrollPage>();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->CurrentPageIndex, 0);
    // Four cards are owned but three pass the filter, so there are three pages, and the last index
    // is 2.
    EXPECT_EQ(pager->TotalPageCount, 3);
    EXPECT_FALSE(Shown(view, "ButtonLeft")) << "the first filtered card";
    EXPECT_TRUE(Shown(view, "ButtonRight"));
    // The picture lies two levels below its page frame, so the frame's name is read from the
    // parent's parent. The name tells on which page the picture is at this moment.
    auto frameOfPicture = [&] {
        engine::Transform* background = view->GetItem("CardCG")->transform()->parent();
        return background && background->parent() ? background->parent()->gameObject()->name() : std::string("<none>");
    };
    EXPECT_EQ(frameOfPicture(), "Page0");

    // A finger drag to the left turns to the next card, and the picture moves into the frame that
    // came in.
    engine::PointerDriver finger(0.05f);
    // The positions are fractions of the pager's width, so going from 0.8 to 0.2 is a drag to the
    // left and turns forward. The function waits until the page has stopped gliding, as the card
    // changes are checked right after it.
    auto swipe = [&](float from, float to) {
        finger.Drag(engine::PointerDriver::ScreenPointOf(pagerNode->rectTransform(), {from, 0.5f}),
                    engine::PointerDriver::ScreenPointOf(pagerNode->rectTransform(), {to, 0.5f}), 8);
        StepUntil([&] { return !pager->isLerpingPosition(); });
        Wait(0.1f);
    };
    swipe(0.8f, 0.2f);
    EXPECT_EQ(view->mCardSID, 2u);
    EXPECT_EQ(TextOf(view, "TextLevel"), "3");
    EXPECT_EQ(frameOfPicture(), "Page1");
    engine::Transform* picture = view->GetItem("CardCG")->transform();
    // The picture was moved to another frame, so its own offset has to be zero, or it would be
    // drawn beside the page.
    EXPECT_EQ(picture->localPosition().x, 0.0f);
    EXPECT_EQ(picture->localPosition().y, 0.0f);
    EXPECT_EQ(pager->CurrentPageIndex, 1);
    EXPECT_TRUE(Shown(view, "ButtonLeft"));
    // The shared model follows the page, so the other foster views and the quick level-up work on
    // the card that is shown.
    EXPECT_EQ(ModelManager::GetRequired<CardFosterModel>()->GetCurrentCardSID(), 2u);

    // The right arrow skips the hidden card and reaches the last filtered one.
    Tap(view->GetItem("ButtonRight"));
    // Card 3 lies between the others in the bag but has quality 3. The arrow uses the filtered
    // list 1, 2, 4 and goes from 2 straight to 4.
    EXPECT_EQ(view->mCardSID, 4u);
    EXPECT_EQ(pager->CurrentPageIndex, 2) << "the pager hears of the arrow's page";
    EXPECT_FALSE(Shown(view, "ButtonRight")) << "the last filtered card";
    // Past the last card a drag is held and nothing changes.
    swipe(0.8f, 0.2f);
    // There is no page after the last, so the drag springs back and the card stays.
    EXPECT_EQ(view->mCardSID, 4u);
    // Back by a drag to the right, then by the left arrow.
    swipe(0.2f, 0.8f);
    EXPECT_EQ(view->mCardSID, 2u);
    Tap(view->GetItem("ButtonLeft"));
    EXPECT_EQ(view->mCardSID, 1u);
    EXPECT_EQ(pager->CurrentPageIndex, 0);
    // Arrows and drags both look up the card's place in the filtered list. No lookup may fall back
    // to index 0, which would be logged.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@GetCurrentCardIndex index err: return 0"), 0);
}

TEST_F(CardUpLevelViewTest, TheRewardPanelListsEachRewardWithItsStateAndText) {
    // Call 5 has been received; post 7 has not been sent.
    auto records = std::make_shared<pb::PBFMRecordsNOTIFY>();
    auto call = std::make_shared<pb::PBFMRecordData>();
    call->category = 52;
    call->id = 5;
    records->list = {call};
    Push(*records);
    // The record of the call must have arrived before the panel is opened, as it decides whether
    // the second reward counts as collected.
    ASSERT_TRUE(ModelManager::GetRequired<FaceTimeModel>()->IsOpen(52, 5));
    ReplaceBag({Card(1, 120, 1, 5), Card(2, 100, 1, 5)});
    // Card 2 has no reward rows, so its view hides the button. The other card is then opened in a
    // fresh view.
    auto* view = OpenCard(2);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view, "ButtonRewardInfo")) << "a card without rewards";
    CloseView(CardFosterUpLevelView::VIEW_NAME);

    view = OpenCard(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(view, "ButtonRewardInfo"));
    EXPECT_FALSE(Shown(view, "RewardPanel")) << "hidden until asked";
    // The console is emptied just before the tap, so the count at the end covers the building of
    // the panel and not the opening of the view.
    ClearConsole();
    Tap(view->GetItem("ButtonRewardInfo"));
    ASSERT_TRUE(Shown(view, "RewardPanel"));
    engine::GameObject* list = view->GetItem("RewardList");
    ASSERT_NE(list, nullptr);
    // The reward with an unknown type still gets its entry, so the count is four and the error is
    // logged beside it.
    ASSERT_EQ(list->transform()->childCount(), 4);
    // What an entry must show. A null title means that the title is not compared, which is the
    // case for the unknown type.
    struct Want {
        bool collected;
        const char* title;
        const char* text;
    } const wants[] = {
        {true, "Aki's post", "With the card"},  // a card's own reward is always collected
        {true, "Aki's call", "At 3 stars"},
        {false, "Aki's post", "At upgrade 2"},
        {false, nullptr, "At 4 stars"},
    };
    float lastY = 1e9f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* entry = list->transform()->GetChild(i)->gameObject();
        engine::GameObject* collected = view->GetItem(entry, "Collected");
        ASSERT_NE(collected, nullptr);
        // Collected follows what the player has received and not the card's present star: the card
        // is at star 1, yet the call for 3 stars is collected because its record came in.
        EXPECT_EQ(collected->activeSelf(), wants[i].collected);
        if (wants[i].title) {
            EXPECT_EQ(Global::GetItemText(view->GetItem(entry, "Title")), wants[i].title);
        }
        EXPECT_EQ(Global::GetItemText(view->GetItem(entry, "Description")), wants[i].text);
        const float y = entry->rectTransform()->anchoredPosition().y;
        // Each entry must lie lower than the one before, so y has to fall. The large starting
        // value lets the first entry pass.
        EXPECT_LT(y, lastY) << "the entries stand one below the other";
        lastY = y;
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@Undefined Type: 99"), 1) << "once as the panel is rebuilt";
    // A tap on the panel closes it.
    Tap(view->GetItem("RewardPanel"));
    EXPECT_FALSE(Shown(view, "RewardPanel"));
}

// The quick level-up asks first, with its "do not ask again" tick.
class CardUpLevelQuickTest : public CardUpLevelViewTest {
protected:
    // The message box is registered on top of the level-up fixture. Its rows are kept out of the
    // base because the other tests there never open it.
    void AddCardViews() override {
        CardUpLevelViewTest::AddCardViews();
        Factory<UIQuickBattleUseItemMsgBox>(UIQuickBattleUseItemMsgBox::VIEW_NAME);
        AddDialog(9515, UIQuickBattleUseItemMsgBox::VIEW_NAME);
        mTables->Text(427, "Do not ask again").Text(428, "Use items for one level?");
    }
};

TEST_F(CardUpLevelQuickTest, TheLevelOneQuestionSendsOnYesAndATickedBoxStopsAsking) {
    ReplaceBag({Card(1, 100, 1, 1), Item(11, 2, 1, 7)});
    // The test needs the question to be on at the start, because it is about turning it off.
    ASSERT_TRUE(ModelManager::GetRequired<UserPrefsModel>()->CardUpLevelOneTips()) << "asks by default";
    auto* view = OpenCard(1);
    ASSERT_NE(view, nullptr);
    Tap(view->GetItem(view->GetItem("ButtonUpLevelOne"), "Image"));
    auto* box = Open<UIQuickBattleUseItemMsgBox>(UIQuickBattleUseItemMsgBox::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Use items for one level?");
    ASSERT_NO_FATAL_FAILURE(Fence());
    // The button alone may not send. The request has to wait for the answer in the box.
    EXPECT_TRUE(Sent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ").empty());
    Wait(0.2f);  // the box wires its tick on its first frame
    box->GetItem("Toggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    // The tick is set before "yes", since the answer is what carries it into the preferences.
    Click(box, "ButtonYes");
    auto sent = WaitSent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->sid, 1u);
    EXPECT_FALSE(ModelManager::GetRequired<UserPrefsModel>()->CardUpLevelOneTips()) << "a ticked box turns the question off";
    // The first box must be gone before the second tap, otherwise it could be taken for a new
    // question.
    StepUntil([&] { return !IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME); });
    Tap(view->GetItem(view->GetItem("ButtonUpLevelOne"), "Image"));
    // Two is the total since the start of the test: one request after the answer and one from the
    // second tap, which asked nothing.
    EXPECT_EQ(WaitSent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ", 2).size(), 2u) << "sent at once";
    EXPECT_FALSE(IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME));
    // The preference is put back, so that the question is on again for whatever runs later.
    ModelManager::GetRequired<UserPrefsModel>()->SetCardUpLevelOneTips(true);
}

// The two buttons differ when the items are too few. One level needs 51, so 30 is refused, while
// the button for all levels spends what there is and asks. With nothing to spend, both refuse.
TEST_F(CardUpLevelQuickTest, TheQuickButtonsToastWhenTheItemsCannotServe) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<pb::PBItem>> bag;
        const char* button;
        const char* toast;  // nullptr: the question comes
    };
    // Aki at level 5 with no experience lacks 51 to level 6.
    const Case cases[] = {
        {"no item owned, one level", {Card(1, 100, 1, 5)}, "ButtonUpLevelOne", "No experience items"},
        {"no item owned, to the cap", {Card(1, 100, 1, 5)}, "ButtonUpLevelAll", "No experience items"},
        {"only items worth nothing count as none", {Card(1, 100, 1, 5), Item(13, 2, 3, 0)}, "ButtonUpLevelOne", "No experience items"},
        {"30 owned of 51 needed, one level", {Card(1, 100, 1, 5), Item(12, 2, 2, 1)}, "ButtonUpLevelOne", "Not enough for a level"},
        {"30 owned, to the cap: asks, spending what there is", {Card(1, 100, 1, 5), Item(12, 2, 2, 1)}, "ButtonUpLevelAll", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceBag(c.bag);
        auto* view = OpenCard(1);
        ASSERT_NE(view, nullptr);
        // Earlier tips may still be waiting, so each case compares with the number before its own
        // tap and not with a fixed number.
        const size_t before = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size();
        Tap(view->GetItem(view->GetItem(c.button), "Image"));
        const std::vector<std::string> tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
        if (c.toast) {
            // The size is asserted before the last tip is read, since reading the last element of
            // an empty list is undefined.
            ASSERT_EQ(tips.size(), before + 1);
            EXPECT_EQ(tips.back(), c.toast);
            EXPECT_FALSE(IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME));
        } else {
            EXPECT_EQ(tips.size(), before);
            EXPECT_TRUE(StepUntil([&] { return IsOpen(UIQuickBattleUseItemMsgBox::VIEW_NAME); }));
            // The box is closed without an answer. The final check that nothing was sent therefore
            // covers this case as well.
            CloseView(UIQuickBattleUseItemMsgBox::VIEW_NAME);
        }
        CloseView(CardFosterUpLevelView::VIEW_NAME);
    }
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Sent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ").empty());
}

}  // namespace
}  // namespace cardtest
