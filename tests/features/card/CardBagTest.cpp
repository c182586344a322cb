// The card bag's model and proxy over a real game connection: counts and the best copy, the
// material lists, the red dot, and destroying cards with the merged rewards shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/player/CCardData.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardFilter.h"
#include "features/card/CardNetFixture.h"

namespace {

using namespace client;
using cardtest::Card;
using cardtest::Item;
namespace pb = tvrprotocol;

class CardBagTest : public cardtest::CardNetTest {
protected:
    static std::shared_ptr<CardBagModel> Bag() { return ModelManager::GetRequired<CardBagModel>(); }
    static std::string Sids(const CardBagModel::ItemList& list) {
        std::string out;
        for (const auto& i : list) out += (out.empty() ? "" : " ") + std::to_string(i->sid);
        return out;
    }
};

TEST_F(CardBagTest, CountsTheCopiesOfATemplateAndPicksTheStrongest) {
    // Two copies of 100: sid 3 at level 5 (colour 14, smell 6) beats sid 2 at level 1.
    GiveBag({Card(2, 100, 1, 1), Item(8, 2, 1, 4), Card(3, 100, 1, 5), Card(4, 200), Item(9, 2, 1, 2)});
    EXPECT_EQ(Bag()->GetCardCountByID(100), 2u);
    EXPECT_TRUE(Bag()->IsCardInBag(100));
    EXPECT_FALSE(Bag()->IsCardInBag(110));
    ASSERT_NE(Bag()->GetCardDataByID(100), nullptr);
    EXPECT_EQ(Bag()->GetCardDataByID(100)->GetSID(), 3u);
    EXPECT_EQ(Bag()->GetCardDataByID(110), nullptr);
    EXPECT_EQ(Bag()->GetExperienceItemCountByID(1), 2u) << "records, not their counts";
    // Equal sums: the smaller sid.
    GiveBag({Card(7, 110), Card(5, 110)});
    EXPECT_EQ(Bag()->GetCardDataByID(110)->GetSID(), 5u);
}

TEST_F(CardBagTest, MaterialsOfStarUpAndUpgrade) {
    GiveBag({Card(1, 100, 3, 30), Card(2, 200, 3, 1, 0, true), Card(3, 110, 2), Card(4, 100, 1), Card(5, 900, 1, 1),
             Card(6, 400, 3, 5)});
    auto card = User()->GetCardDataBySID(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Sids(Bag()->GetUpStarNotSortList(card.get())), "2 6") << "every other star-3 card, locked too";
    EXPECT_EQ(Sids(Bag()->GetUpStarSortList(card.get())), "6 2") << "the locked one last";
    EXPECT_EQ(Sids(Bag()->GetUpgradeNotSortList(card.get())), "4 5") << "its other copy and the common card of quality 4";
    EXPECT_EQ(Sids(Bag()->GetUpgradeSortList(card.get())), "4 5");
    EXPECT_EQ(Bag()->GetFilter(CardBagPageType::AlbumInSetting), nullptr);
}

TEST_F(CardBagTest, TheRedDotNeedsTheTopLevelTheMaterialsAndExactlyTheCoin) {
    // Card 100 at star 1 level 10 (its top), one other star-1 card; star-up costs 100 coins.
    GiveBag({Card(1, 100, 1, 10), Card(2, 200, 1, 1)});
    SetCoin(100);
    EXPECT_TRUE(Bag()->IsShowBagRedDot());
    SetCoin(99);
    EXPECT_FALSE(Bag()->IsShowBagRedDot());
    SetCoin(1000);
    pb::PBItemRemoveNOTIFY removed;
    removed.sids = {2};
    Push(removed);
    EXPECT_FALSE(Bag()->IsShowBagRedDot()) << "no material left";
}

TEST_F(CardBagTest, DestroyingSendsTheSidsAndShowsTheMergedRewards) {
    GiveBag({Card(1, 100), Card(2, 200)});
    std::vector<std::string> events;
    Bag()->AddDelegate("test", [&](int32_t type, std::any) { events.push_back(std::to_string(type)); });
    pb::PBItemDestroyACK ack;
    ack.items = {Dis(6, 4, 100), Dis(2, 1, 1), Dis(6, 4, 50)};
    ReplyTo("PBItemDestroyREQ", ack);
    MsgProxyManager::GetRequired<CardBagMsgProxy>()->SendCardDestroy({2, 1});
    auto sent = WaitSent<pb::PBItemDestroyREQ>("PBItemDestroyREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->sids, (std::vector<uint32_t>{2, 1}));
    ASSERT_TRUE(Wait([&] { return !Collected().empty(); }, 2)) << [&] {
        std::string all;
        for (const auto& line : Console()) all += line.text + "\n";
        return all + (UIManager::GetInstance()->IsInQueue("uicommon_collectionconfirm") ? "queued" : "not queued");
    }();
    auto shown = Collected();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->category, 6u);
    EXPECT_EQ(shown[0]->num, 150u) << "100 and 50 of one item, where the first was";
    EXPECT_EQ(shown[1]->id, 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"2"}));
}

TEST_F(CardBagTest, ClearingAllFiltersSendsNothingAndRestoresTheDefaultSort) {
    std::vector<int32_t> events;
    Bag()->AddDelegate("test", [&](int32_t type, std::any) { events.push_back(type); });
    auto filter = Bag()->GetFilter(CardBagPageType::Card);
    filter->SetFilterAndSortAllParam(nullptr, nullptr, std::make_shared<std::vector<uint32_t>>(1, 4u), nullptr,
                                     CardBagSortType::Sort_Level_Up);
    EXPECT_EQ(events, (std::vector<int32_t>{0}));
    Bag()->ClearAllFilterSortParam();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(filter->GetCardBagViewSortType(), CardBagSortType::Sort_Quality_Down);
    EXPECT_EQ(filter->GetFilterParam(CardBagOptionType::Filter_quality)->optionType, CardBagOptionType::none);
}

}  // namespace
