// The card foster model and proxy: the chosen list, the quick experience selection, the
// long-press limit, the destroy rewards, and the three requests and replies over a real game
// connection.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/standin/StandIn.h"
#include "features/player/CCardData.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/card/CardNetFixture.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CardMessages.h"

namespace {

using namespace client;
using cardtest::Card;
using cardtest::Item;
namespace pb = tvrprotocol;

class CardFosterTest : public cardtest::CardNetTest {
protected:
    static std::shared_ptr<CardFosterModel> Foster() { return ModelManager::GetRequired<CardFosterModel>(); }
    // "sid:num" of each entry.
    static std::string Entries(const CardFosterModel::SubItemList& list) {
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
        User()->OnPBItemRemove([] {
            auto n = std::make_shared<pb::PBItemRemoveNOTIFY>();
            n->sids = {11, 12, 13, 14};
            return n;
        }());
        User()->OnPBItemAdd({Item(12, 2, 2, c.b), Item(13, 2, 3, 9), Item(11, 2, 1, c.a), Item(14, 2, 4, 9)});
        auto selection = Foster()->GetUpLevelListByEXP(c.need);
        EXPECT_EQ(Entries(selection), c.selection) << c.what;
        EXPECT_EQ(User()->GetPBItemBySID(11)->num, c.a) << "the bag is not changed";
    }
    EXPECT_EQ(Foster()->GetAllExpByList(CardFosterModel::SubItemList{Sub(11, 2), Sub(12, 2), Sub(13, 5), Sub(99, 1)}), 260u)
        << "items worth nothing or not owned add nothing";
}

TEST_F(CardFosterTest, ALongPressChoosesNoMoreThanTheCardNeedsToItsCap) {
    // Star 2 level 19 with 41 experience: curve column 29 (291) less 41 is 250 to the cap.
    GiveBag({Card(1, 100, 2, 19, 0, false, 41), Card(2, 100, 1, 10), Item(11, 2, 1, 7), Item(12, 2, 1, 2),
             Item(13, 2, 3, 4)});
    auto card = User()->GetCardDataBySID(1);
    ASSERT_EQ(card->GetCardLackExpOfMaxLevelByStarAndLevel(2, 19), 250u);
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(11), card), 3u) << "7 owned, 100 each";
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(12), card), 2u) << "all of 2";
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(11), User()->GetCardDataBySID(2)), 0u)
        << "a card at its cap";
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(User()->GetPBItemBySID(13), card), 0u) << "an item worth nothing";
    EXPECT_EQ(Foster()->GetMaxUpLevelNumByItem(nullptr, card), 0u);
}

TEST_F(CardFosterTest, TheChosenListCountsCardsAndSetsExperienceCounts) {
    auto model = Foster();
    auto a = Card(1, 100);
    model->AddChosenItem(a);
    model->AddChosenItem(a);
    EXPECT_EQ(a->num, 2u) << "the record itself is kept and counted";
    auto exp = Item(11, 2, 1, 5);
    auto pressed = Item(11, 2, 1, 3);
    model->SetChosenItem(pressed);
    EXPECT_EQ(model->GetItemRemainNumByPBItem(exp), 2u);
    model->SetChosenItem(Item(11, 2, 1, 0));
    EXPECT_EQ(Entries(model->GetChosenSubItemList()), "1:2 11:0");
    EXPECT_EQ(Entries(model->GetChosenSubItemListWithoutZero()), "1:2");
    EXPECT_TRUE(model->isItemInChosenItemDic(11));
    model->RemoveChosenItem(11);
    EXPECT_EQ(model->GetChosenItemListCount(), 1u);
    EXPECT_EQ(model->GetItemRemainNumByPBItem(exp), 5u) << "not chosen: the bag's count";
    // Star-up at star 3 takes three cards.
    model->ClearChosenItemDic();
    model->AddChosenItem(Card(1, 100));
    model->AddChosenItem(Card(2, 100));
    EXPECT_FALSE(model->isUpStarItemInChosenFull(3));
    model->AddChosenItem(Card(3, 100));
    EXPECT_TRUE(model->isUpStarItemInChosenFull(3));
    // Experience of chosen experience items only; a row missing is logged.
    model->ClearChosenItemDic();
    model->SetChosenItem(Item(11, 2, 1, 2));
    model->SetChosenItem(Item(12, 2, 2, 1));
    model->SetChosenItem(Item(14, 2, 4, 1));
    model->AddChosenItem(Card(5, 100));
    EXPECT_EQ(model->GetAllChosenItemsEXP(), 230u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "EXPERIENCEITEM template is null by id:4"), 1);
}

TEST_F(CardFosterTest, DestroyRewardsFollowTheTemplatesStarAndMergeAcrossCards) {
    auto model = Foster();
    auto one = Card(1, 100);
    model->AddChosenItem(one);
    model->AddChosenItem(Card(2, 200));
    model->AddChosenItem(Card(3, 400, 4));
    auto rewards = model->GetDestroyRewardByChosenList();
    ASSERT_EQ(rewards.size(), 2u);
    // Two star-1 templates give 50 each, the star-3 one 100: one entry of 200.
    EXPECT_EQ(rewards[0]->itemType, 6u);
    EXPECT_EQ(rewards[0]->num, 200u);
    EXPECT_EQ(rewards[1]->itemType, 2u);
    EXPECT_EQ(rewards[1]->num, 2u);
    EXPECT_TRUE(model->isDestroyListRare()) << "a chosen card at star 4";
    EXPECT_TRUE(model->GetAllRewardItems(Item(9, 2, 1, 1)).empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@Chosen not a card"), 1);
    EXPECT_FALSE(model->isListRare({Card(1, 100, 3), Item(9, 2, 1, 1)}));
}

TEST_F(CardFosterTest, TheThreeRequestsCarryTheirFieldsAndTheRepliesRaiseTheirEvents) {
    GiveBag({Card(1, 100, 1, 1), Item(11, 2, 1, 3), Item(12, 2, 2, 5)});
    std::vector<int32_t> events;
    Foster()->AddDelegate("test", [&](int32_t type, std::any) { events.push_back(type); });
    pb::PBCardUpLevelACK up;
    up.sid = 1;
    ReplyTo("PBCardUpLevelREQ", up);
    pb::PBCardUpStarACK star;
    star.sid = 1;
    ReplyTo("PBCardUpStarREQ", star);
    pb::PBCardUpgradeACK upgrade;
    upgrade.sid = 1;
    ReplyTo("PBCardUpgradeREQ", upgrade);
    ModelManager::GetRequired<TutorialModel>()->StandInSetNewPlayer(true);

    Foster()->SetCurrentCardSID(1);
    EXPECT_EQ(events, (std::vector<int32_t>{5}));
    // The next level needs 11: no item of 100 (their floor is 0 and B covers it), one of 30.
    EXPECT_TRUE(Foster()->IsUpLevelOneCanUpLevel());
    Foster()->SendQuickUpLevelOne();
    auto proxy = MsgProxyManager::GetRequired<CardFosterMsgProxy>();
    proxy->SendCardUpStar(1, {Sub(2, 1), Sub(3, 1)});
    proxy->SendCardUpGrade(1, 4);
    auto levels = WaitSent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]->sid, 1u);
    ASSERT_EQ(levels[0]->itemList.size(), 1u);
    EXPECT_EQ(levels[0]->itemList[0]->sid, 12u);
    EXPECT_EQ(levels[0]->itemList[0]->num, 1u);
    auto stars = WaitSent<pb::PBCardUpStarREQ>("PBCardUpStarREQ");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(Entries(stars[0]->itemList), "2:1 3:1");
    auto upgrades = WaitSent<pb::PBCardUpgradeREQ>("PBCardUpgradeREQ");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]->consumeSid, 4u);
    ASSERT_TRUE(Wait([&] { return events.size() >= 4; }, 2));
    EXPECT_EQ(events, (std::vector<int32_t>{5, 0, 1, 2}));
    std::vector<std::string> tutorial;
    for (const auto& c : StandIn::Calls())
        if (c.rfind("TutorialModel.SendMsgToTutorial", 0) == 0) tutorial.push_back(c);
    EXPECT_EQ(tutorial, (std::vector<std::string>{"TutorialModel.SendMsgToTutorial(4, 4)"}));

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
    EXPECT_EQ(Sent<pb::PBCardUpLevelREQ>("PBCardUpLevelREQ").size(), 1u);
}

}  // namespace
