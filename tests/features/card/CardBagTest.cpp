// The card bag's model and proxy over a real game connection: counts and the best copy, the
// material lists, the red dot, and destroying cards with the merged rewards shown.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "features/player/CCardData.h"
#include "engine/base/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardFragmentModel.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardFilter.h"
#include "features/card/CardNetFixture.h"
#include "features/DrawnOver.h"
#include "features/LaidOut.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/DrawAudit.h"
#include "features/player/CardUtility.h"
#include "ui/framework/UIAssetSpecify.h"
#include "features/card/CardBagFilterView.h"
#include "features/card/CardBagView.h"
#include "features/card/CardCycleList.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "engine/ui/Toggle.h"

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

TEST_F(CardBagTest, MergedRewardsPastWhatACountHoldsShowTheMostItHolds) {
    GiveBag({Card(1, 100)});
    // Two grants of three billion of one item: as a 32-bit sum they would show 1,705,032,704.
    pb::PBItemDestroyACK ack;
    ack.items = {Dis(6, 4, 3000000000u), Dis(6, 4, 3000000000u), Dis(6, 5, 4294967295u), Dis(6, 5, 0)};
    ReplyTo("PBItemDestroyREQ", ack);
    MsgProxyManager::GetRequired<CardBagMsgProxy>()->SendCardDestroy({1});
    ASSERT_TRUE(Wait([&] { return !Collected().empty(); }, 2));
    auto shown = Collected();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->num, 4294967295u);
    EXPECT_EQ(shown[1]->num, 4294967295u) << "the most plus nothing stays the most, unlogged";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBItemDestroyACK.items.num: 6000000000 is out of range, taken as 4294967295"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBItemDestroyACK.items.num"), 1);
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

// The card bag view on its packaged template: the pages, the two list kinds, what a large card
// shows and that nothing hides it, destroy mode with its confirmation, and the rebuild at the
// fostered card after a foster reply.
namespace cardtest {
namespace {

using namespace client;

// The large card cell that shows the card of that sid; none when no live cell does.
engine::GameObject* LargeCellOf(const std::map<engine::GameObject*, CardBagBigItemGO*>& cells, uint32_t sid) {
    engine::GameObject* cell = nullptr;
    for (const auto& [go, part] : cells)
        if (engine::IsAlive(go) && part && part->GetCardItem() && part->GetCardItem()->GetSID() == sid) cell = go;
    return cell;
}

class CardBagViewTest : public CardNetTest {
protected:
    void AddCardViews() override {
        Factory<CardBagView>(CardBagView::VIEW_NAME);
        Factory<CardBagFilterView>(CardBagFilterView::VIEW_NAME);
        AddDialog(9511, CardBagView::VIEW_NAME);
        AddDialog(9512, CardBagFilterView::VIEW_NAME);
        mTables->Text(230, "Rare cards: destroy?").Text(104, "Choose cards first").Text(49, "OK").Text(201, "Cid");
        // The large picture of PICTURE 1001 and the large frames of qualities 3 and 4.
        for (int id : {13, 191, 194}) mViews->Asset(id, "sprite", "ui/bag_picture" + std::to_string(id) + ".json", R"({"width": 8, "height": 8})");
    }
    CardBagView* OpenBag() {
        ui()->Show(CardBagView::VIEW_NAME, std::any());
        auto* view = Open<CardBagView>(CardBagView::VIEW_NAME);
        Wait(0.2f);
        return view;
    }
    static bool Shown(CardBagView* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(view->GetItem("CardsPage"), name);
        return go && go->activeInHierarchy();
    }
    static bool ShownAtRoot(CardBagView* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Wait(0.1f);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
        Wait(0.1f);
    }
    void TapIn(CardBagView* view, const std::string& name) { Tap(view->GetItem(view->GetItem("CardsPage"), name)); }
    static std::string Listed(CardBagView* view) {
        std::string out;
        for (const auto& item : view->GetCardPage()->mListItem) out += (out.empty() ? "" : " ") + std::to_string(item->sid);
        return out;
    }
    // The small-grid cell showing the card of that sid.
    static engine::GameObject* SmallCell(CardBagView* view, uint32_t sid) {
        for (const auto& [cell, part] : view->GetCardPage()->mDicCardItemGO)
            if (engine::IsAlive(cell) && part && part->GetItem() && part->GetItem()->sid == sid && cell->activeSelf()) return cell;
        return nullptr;
    }
};

TEST_F(CardBagViewTest, TheBagOpensOnLargeCardsAndBackClearsTheListKindAndFilters) {
    GiveBag({Card(1, 100, 1, 5), Card(2, 200, 1, 9), Card(3, 400, 3, 2)});
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetItem("Toggle_0")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(ShownAtRoot(view, "CardsPage"));
    EXPECT_FALSE(ShownAtRoot(view, "FragmentsPage"));
    EXPECT_TRUE(Shown(view, "ScrollView_Big"));
    EXPECT_FALSE(Shown(view, "ScrollView"));
    EXPECT_TRUE(Shown(view, "ButtonBagType"));
    EXPECT_FALSE(Shown(view, "ButtonBagTypeIcon"));
    EXPECT_EQ(Listed(view), "3 1 2") << "quality first by default";
    // The carousel's middle card is the bag's current card.
    EXPECT_EQ(ModelManager::GetRequired<CardBagModel>()->GetCurrentCardSID(), 3u);

    TapIn(view, "ButtonBagType");
    EXPECT_FALSE(Shown(view, "ScrollView_Big"));
    EXPECT_TRUE(Shown(view, "ScrollView"));
    EXPECT_TRUE(Shown(view, "ButtonBagTypeIcon"));
    ModelManager::GetRequired<CardBagModel>()->GetFilter(CardBagPageType::Card)->SetFilterAndSortAllParam(
        nullptr, std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{1}), nullptr, nullptr, CardBagSortType::Sort_Quality_Down);
    Wait(0.1f);
    EXPECT_EQ(Listed(view), "1 2") << "a filter change rebuilds the list";
    Click(view, "ButtonBack");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(CardBagView::VIEW_NAME); }));

    view = OpenBag();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view, "ScrollView_Big")) << "large cards again";
    EXPECT_EQ(Listed(view), "3 1 2") << "the filters were cleared";

    // The fragment page hides the card page, and back.
    view->GetItem("Toggle_1")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait(0.2f);
    EXPECT_TRUE(ShownAtRoot(view, "FragmentsPage"));
    EXPECT_FALSE(ShownAtRoot(view, "CardsPage"));
    EXPECT_FALSE(view->GetItem("Toggle_0")->GetComponent<engine::Toggle>()->isOn());
    view->GetItem("Toggle_0")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait(0.2f);
    EXPECT_TRUE(ShownAtRoot(view, "CardsPage"));
    EXPECT_FALSE(ShownAtRoot(view, "FragmentsPage"));
}

TEST_F(CardBagViewTest, EachLargeCardShowsItsLevelRankAndStars) {
    struct Case {
        uint32_t sid, star, level, upgrade;
        const char* rank;  // empty: hidden
    };
    const Case cases[] = {{1, 1, 5, 0, ""}, {2, 2, 9, 2, "+2"}, {3, 3, 2, 1, "+1"}};
    std::vector<std::shared_ptr<pb::PBItem>> bag;
    for (const Case& c : cases) bag.push_back(Card(c.sid, c.sid == 3 ? 400 : 100 * c.sid, c.star, c.level, c.upgrade));
    GiveBag(bag);
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    auto& cells = view->GetCardPage()->mDicBigCardItemGO;
    ASSERT_TRUE(Wait([&] { return cells.size() >= 3; }, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sid);
        engine::GameObject* cell = LargeCellOf(cells, c.sid);
        ASSERT_NE(cell, nullptr);
        engine::Transform* panel = cell->transform()->Find("BigCardNode");
        ASSERT_NE(panel, nullptr);
        auto text = [&](const char* name) {
            engine::Transform* t = panel->Find(name);
            auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
            return label ? label->text() : std::string("<none>");
        };
        EXPECT_EQ(text("Level"), std::to_string(c.level));
        EXPECT_EQ(panel->Find("RankText")->gameObject()->activeSelf(), *c.rank != 0);
        if (*c.rank) {
            EXPECT_EQ(text("RankText"), c.rank);
        }
        for (uint32_t i = 1; i <= 6; ++i)
            EXPECT_EQ(panel->Find("Star/Star_" + std::to_string(i))->gameObject()->activeSelf(), i <= c.star) << i;
    }
}

// A large card is its picture with its quality's frame over it and its texts over both, and the
// card in the middle shows its name below; nothing is drawn over the texts and stars.
TEST_F(CardBagViewTest, ALargeCardShowsItsPictureFrameAndTextsAndTheMiddleOneItsName) {
    GiveBag({Card(1, 100, 2, 5), Card(2, 200, 1, 9)});
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    auto& cells = view->GetCardPage()->mDicBigCardItemGO;
    ASSERT_TRUE(Wait([&] { return cells.size() >= 2; }, 1));
    struct Case {
        uint32_t sid;
        const char* name;
        uint32_t quality, stars, picture;  // picture: the sprite of the card's PICTURE row
        bool middle;
    };
    for (const Case& c : {Case{1, "Aki", 4, 2, 13, true}, Case{2, "Cid", 3, 1, 0, false}}) {
        SCOPED_TRACE(c.sid);
        engine::GameObject* cell = LargeCellOf(cells, c.sid);
        ASSERT_NE(cell, nullptr);
        engine::Transform* panel = cell->transform()->Find("BigCardNode");
        ASSERT_NE(panel, nullptr);
        auto part = [&](const char* path) {
            engine::Transform* t = panel->Find(path);
            return t ? t->gameObject() : nullptr;
        };
        auto asset = [&](const char* path) {
            auto* spec = part(path) ? part(path)->GetComponent<UIAssetSpecify>() : nullptr;
            return spec ? spec->AssetID() : -1;
        };
        ASSERT_NE(part("Name"), nullptr);
        EXPECT_EQ(part("Name")->GetComponent<engine::Text>()->text(), c.name);
        EXPECT_EQ(part("Name")->activeInHierarchy(), c.middle) << "only the middle card shows its name";
        EXPECT_EQ(asset("Frame"), static_cast<int32_t>(CardUtility::GetCardFrame(c.quality, true)));
        if (c.picture) {
            EXPECT_EQ(asset("Icon"), static_cast<int32_t>(c.picture));
        }
        std::vector<std::string> parts = {"Level"};
        if (c.middle) parts.push_back("Name");
        for (uint32_t n = 1; n <= c.stars; ++n) parts.push_back("Star/Star_" + std::to_string(n));
        for (const std::string& p : parts) {
            ASSERT_NE(part(p.c_str()), nullptr) << p;
            EXPECT_EQ(featuretest::WhyNotSeen(part(p.c_str())), "") << p;
            EXPECT_EQ(featuretest::DrawnOver(part(p.c_str())), std::vector<std::string>{}) << p << " is drawn over";
        }
    }
}

// The carousel's row runs from its content's origin, a third into the view where slot 2 sits:
// every card's cell lies on the content, so a drag brings each to the middle, and the draw check
// counts the ones beside the view as scrolled out, never as beyond the row's reach.
TEST_F(CardBagViewTest, EveryCarouselCardLiesOnTheRowADragMoves) {
    GiveBag({Card(1, 100, 1, 5), Card(2, 200, 1, 9), Card(3, 100, 1, 2), Card(4, 200, 1, 3)});
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    auto& cells = view->GetCardPage()->mDicBigCardItemGO;
    ASSERT_TRUE(Wait([&] { return cells.size() >= 4; }, 1));
    engine::GameObject* carousel = view->GetItem(view->GetItem("CardsPage"), "ScrollView_Big");
    ASSERT_NE(carousel, nullptr);
    engine::RectTransform* content = carousel->GetComponent<engine::ScrollRect>()->content();
    const featuretest::ScreenBox row = featuretest::BoxOf(content->gameObject());
    const float pitch = featuretest::BoxOf(carousel).x1 / 6 - featuretest::BoxOf(carousel).x0 / 6;
    for (uint32_t sid = 1; sid <= 4; ++sid) {
        SCOPED_TRACE(sid);
        engine::GameObject* cell = LargeCellOf(cells, sid);
        ASSERT_NE(cell, nullptr);
        const featuretest::ScreenBox box = featuretest::BoxOf(cell);
        EXPECT_GE(box.x0, row.x0 - 1) << "on the row";
        EXPECT_LE(box.x1, row.x1 + 1) << "on the row";
    }
    // The row reaches on beyond the last card by the pitch of two slots and two thirds of a card.
    engine::GameObject* last = LargeCellOf(cells, view->GetCardPage()->mListItem.back()->sid);
    const float centre = (featuretest::BoxOf(last).x0 + featuretest::BoxOf(last).x1) / 2;
    EXPECT_GT(row.x1 - centre, 2 * pitch);
    // (The fixture's pictures are blank: only where the cells lie is asked of the check.)
    for (const auto& f : engine::DrawAudit::Check({view->gameObject()}).faults)
        if (f.path.find("ScrollView_Big") != std::string::npos) {
            EXPECT_NE(f.rule, engine::DrawAudit::Rule::Reach) << f.path << ": " << f.detail;
        }
}

TEST_F(CardBagViewTest, TheFragmentPageRebuildsOnShowingFilterChangesAndCompoundsOnly) {
    GiveBag({Item(20, 71, 1001, 50)});
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    view->GetItem("Toggle_1")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait(0.2f);
    auto* page = view->GetFragmentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mListItem.size(), 1u);
    // A fragment that arrives while the page is up waits for the next rebuild.
    GiveBag({Item(21, 71, 1002, 3)});
    Wait(0.2f);
    EXPECT_EQ(page->mListItem.size(), 1u);
    struct Rebuild {
        const char* what;
        std::function<void()> run;
    };
    const Rebuild rebuilds[] = {
        {"the page shown again",
         [&] {
             view->GetItem("Toggle_0")->GetComponent<engine::Toggle>()->SetIsOn(true);
             view->GetItem("Toggle_1")->GetComponent<engine::Toggle>()->SetIsOn(true);
         }},
        {"a compound reply", [] { ModelManager::GetRequired<CardFragmentModel>()->InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::CompoundSuccess)); }},
        {"a filter change of the page",
         [] {
             ModelManager::GetRequired<CardBagModel>()->GetFilter(CardBagPageType::Fragment)->SetFilterAndSortAllParam(
                 nullptr, nullptr, nullptr, nullptr, CardBagSortType::Sort_Attribute_Down);
         }},
    };
    uint32_t sid = 22;
    for (const Rebuild& r : rebuilds) {
        SCOPED_TRACE(r.what);
        const size_t before = page->mListItem.size();
        GiveBag({Item(sid++, 71, 1001, 1)});
        Wait(0.1f);
        EXPECT_EQ(page->mListItem.size(), before);
        r.run();
        Wait(0.2f);
        EXPECT_EQ(page->mListItem.size(), User()->GetPBItemByType(71).size()) << "every fragment held is listed";
    }
}

TEST_F(CardBagViewTest, DestroyModeListsOnlyFreeCardsAndAsksBeforeARareSelection) {
    // Card 4 is locked, card 5 a common upgrade card, card 3 at four stars counts as rare.
    GiveBag({Card(1, 100, 1, 5), Card(2, 200, 1, 9), Card(3, 200, 4, 2), Card(4, 110, 1, 1, 0, true), Card(5, 900, 1)});
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCardPage()->mListItem.size(), 5u);
    TapIn(view, "ButtonCrash");
    EXPECT_EQ(view->GetCardPage()->GetRefreshType(), CardItemGORefreshType::type_bagDetroy);
    EXPECT_FALSE(ShownAtRoot(view, "TopPart"));
    EXPECT_FALSE(ShownAtRoot(view, "SectionToggle"));
    EXPECT_FALSE(Shown(view, "ButtonCrash"));
    EXPECT_TRUE(Shown(view, "BagDestroyNode"));
    EXPECT_TRUE(Shown(view, "ScrollView")) << "destroy mode uses the small grid";
    EXPECT_FALSE(Shown(view, "ButtonBagType"));
    EXPECT_FALSE(Shown(view, "ButtonBagTypeIcon"));
    const std::string listed = Listed(view);
    EXPECT_EQ(listed.find('4'), std::string::npos) << listed;
    EXPECT_EQ(listed.find('5'), std::string::npos) << listed;

    // Nothing chosen: text 104 and nothing sent.
    TapIn(view, "ButtonDestroy");
    EXPECT_EQ(OkText(), "Choose cards first");
    CloseOk();

    Wait([&] { return SmallCell(view, 3) && SmallCell(view, 1); }, 1);
    Tap(SmallCell(view, 3));
    Tap(SmallCell(view, 1));
    EXPECT_EQ(TextOf(view, "DestroyTextCount"), "2");
    EXPECT_EQ(Listed(view), listed) << "choosing does not rebuild the list";
    TapIn(view, "ButtonDestroy");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Rare cards: destroy?");
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Sent<pb::PBItemDestroyREQ>("PBItemDestroyREQ").empty());
    Click(box, "ButtonYes");
    auto sent = WaitSent<pb::PBItemDestroyREQ>("PBItemDestroyREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->sids, (std::vector<uint32_t>{3, 1}));
}

TEST_F(CardBagViewTest, AFosterReplyRebuildsTheListAtTheFosteredCard) {
    GiveBag({Card(1, 100, 1, 5), Card(2, 200, 1, 9), Card(3, 400, 3, 2)});
    auto* view = OpenBag();
    ASSERT_NE(view, nullptr);
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    foster->SetCurrentCardSID(2);
    foster->InvokeDelegates(static_cast<int32_t>(CardFosterRefreshType::UpLevelSuccess));
    Wait(0.2f);
    EXPECT_EQ(ModelManager::GetRequired<CardBagModel>()->GetCurrentCardSID(), 2u) << "the carousel stands at card 2";

    // Entering destroy mode forgets the card: back in the normal mode the list starts at the first.
    TapIn(view, "ButtonCrash");
    TapIn(view, "ButtonDestroyBack");
    EXPECT_EQ(view->GetCardPage()->GetRefreshType(), CardItemGORefreshType::type_bagCard);
    EXPECT_EQ(ModelManager::GetRequired<CardBagModel>()->GetCurrentCardSID(), 3u);
}

class CardBagPrintTest : public CardNetTest {
protected:
    void AddCardViews() override {
        Factory<CardBagView>(CardBagView::VIEW_NAME);
        AddDialog(9511, CardBagView::VIEW_NAME);
    }
    // The bag on the walk's phone screen, the views at two thirds: the client's root canvas lays
    // them out at the design size and scales them to the screen.
    CardBagView* OpenOnPhone() {
        engine::Screen::SetResolution(720, 1280);
        ui()->Show(CardBagView::VIEW_NAME, std::any());
        auto* view = Open<CardBagView>(CardBagView::VIEW_NAME);
        if (!view) return nullptr;
        engine::Canvas* canvas = nullptr;
        for (engine::Transform* t = view->gameObject()->transform(); t && !canvas; t = t->parent())
            canvas = t->gameObject()->GetComponent<engine::Canvas>();
        if (!canvas) return nullptr;
        engine::GameObject* root = canvas->rootCanvas()->gameObject();
        auto* scaler = root->GetComponent<engine::CanvasScaler>();
        if (!scaler) scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        Wait(0.2f);
        return view;
    }
};

// The carousel shrinks the cards beside the middle one: a side card's level print and name,
// written for the middle card's size, would stand under the least size a player reads, so they
// fold away there, while the middle card's stay readable and seen.
TEST_F(CardBagPrintTest, ASideCardFoldsThePrintItsScaleWouldMakeTooSmallToRead) {
    GiveBag({Card(1, 100, 2, 5), Card(2, 200, 1, 9, 2), Card(3, 100, 1, 2)});
    auto* view = OpenOnPhone();
    ASSERT_NE(view, nullptr);
    auto& cells = view->GetCardPage()->mDicBigCardItemGO;
    ASSERT_TRUE(Wait([&] { return cells.size() >= 3; }, 1));
    auto smallPrint = [&] {
        std::vector<std::string> found;
        for (const auto& f : engine::DrawAudit::Check({view->gameObject()}).faults)
            if (f.rule == engine::DrawAudit::Rule::TextSize && f.path.find("ScrollView_Big") != std::string::npos)
                found.push_back(f.path + ": " + f.detail);
        return found;
    };
    auto seen = [&](uint32_t sid, const char* part) {
        engine::GameObject* cell = LargeCellOf(cells, sid);
        engine::Transform* t = cell ? cell->transform()->Find(std::string("BigCardNode/") + part) : nullptr;
        return t ? featuretest::WhyNotSeen(t->gameObject()) : std::string("<none>");
    };
    EXPECT_EQ(smallPrint(), std::vector<std::string>{});
    const uint32_t middle = ModelManager::GetRequired<CardBagModel>()->GetCurrentCardSID();
    for (const char* part : {"LevelLabel", "Level", "Name"}) EXPECT_EQ(seen(middle, part), "") << part;
    uint32_t side = 0;
    for (uint32_t sid = 1; sid <= 3; ++sid)
        if (sid != middle && LargeCellOf(cells, sid)) side = sid;
    ASSERT_NE(side, 0u);
    EXPECT_NE(seen(side, "Level"), "") << "a side card's level is folded";
}

// A small card's cell names its main attribute beside the attribute's mark, in the attribute's
// colour: each name, the longest too, is read on the screen, at no less than the least size a
// phone's screen holds, beside the marks of the cell's top row.
TEST_F(CardBagPrintTest, TheSmallGridNamesEachCardsAttributeReadablyBesideItsMarks) {
    GiveBag({Card(1, 100, 1, 5), Card(2, 300, 1, 3)});
    auto* view = OpenOnPhone();
    ASSERT_NE(view, nullptr);
    ModelManager::GetRequired<CardBagModel>()->SetCardListState(false);
    view->GetCardPage()->RefreshList();
    Wait(0.3f);
    const std::pair<uint32_t, const char*> cards[] = {{1, "Colour"}, {2, "Smell"}};
    for (const auto& [sid, name] : cards) {
        SCOPED_TRACE(name);
        engine::GameObject* cell = nullptr;
        for (const auto& [go, part] : view->GetCardPage()->mDicCardItemGO)
            if (engine::IsAlive(go) && part && part->GetItem() && part->GetItem()->sid == sid && go->activeSelf()) cell = go;
        ASSERT_NE(cell, nullptr);
        engine::GameObject* text = view->GetItem(cell, "AttributeText");
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->GetComponent<engine::Text>()->text().find(name), std::string::npos);
        EXPECT_EQ(featuretest::WhyNotSeen(text), "");
        EXPECT_EQ(featuretest::DrawnOver(text), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace cardtest
