// The card filter: the default and chosen sorts, the four filters, the destroy mode, the
// notifications, and the orders of the star-up and upgrade materials.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/player/CCardData.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFilterModule.h"
#include "features/card/CardRows.h"
#include "features/card/CardSortComp.h"
#include "features/player/PlayerFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "core/global/Global.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/card/CardBagFilterView.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardNetFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/ScreenManager.h"
#include "support/TempDir.h"
#include "support/ViewPackage.h"

namespace {

using namespace client;
using cardtest::Card;
using Values = CardFilter::Values;

// Each call builds a fresh vector behind a shared pointer, so a filter that sorts its list in
// place cannot disturb the list of another call. An empty list and a null pointer are different
// arguments, but the filter treats both as "no choice", as the notification test shows.
Values ValuesOf(std::vector<uint32_t> v) { return std::make_shared<std::vector<uint32_t>>(std::move(v)); }

// The filter under test reports to mOwner, a module made for the test, while a second delegate
// listens on the module registered with ModelManager. Comparing the two records shows that a
// notice reaches both the owner and the common channel.
class CardFilterTest : public playertest::PlayerTest {
protected:
    // The card rows are added before the tables are loaded, and the filter is made last, when its
    // owner already has a listener. No notice of the filter can therefore be missed.
    void SetUp() override {
        PlayerTest::SetUp();
        testsupport::TableFixture tables = Tables();
        cardtest::AddCardRows(tables);
        Load(tables);
        mOwner = std::make_shared<CardFilterModule>();
        // The event is kept as "type:page", so "0:1" is notice 0 for page type 1. The any_cast by
        // value throws if the payload is not a CardBagPageType, so the payload's type is checked
        // along with its value.
        mOwner->AddDelegate("test", [this](int32_t type, std::any param) {
            mEvents.push_back(std::to_string(type) + ":" + std::to_string(static_cast<int32_t>(std::any_cast<CardBagPageType>(param))));
        });
        // The common channel records the type alone, because the payload is already checked on the
        // owner's side.
        ModelManager::GetRequired<CardFilterModule>()->AddDelegate(
            "test", [this](int32_t type, std::any) { mModuleEvents.push_back(type); });
        mFilter = std::make_unique<CardFilter>(mOwner.get(), CardBagPageType::Fragment);
    }
    // "sid" of each card of the list.
    static std::string Sids(const CardFilter::CardList& list) {
        // An empty list gives an empty string, and entries are separated by one space. Comparing a
        // whole order as one string makes a failure print the full order instead of the first
        // differing element.
        std::string out;
        for (const auto& c : list) out += (out.empty() ? "" : " ") + std::to_string(c->GetSID());
        return out;
    }
    // The material lists hold protocol records and not CCardData, so this overload reads the sid
    // from the record's field.
    static std::string Sids(const CardFilter::ItemList& list) {
        std::string out;
        for (const auto& c : list) out += (out.empty() ? "" : " ") + std::to_string(c->sid);
        return out;
    }
    // Each record is wrapped in its own CCardData and the order is kept, so the input order of a
    // test is the order written in its list.
    static CardFilter::CardList Cards(const std::vector<std::shared_ptr<tvrprotocol::PBItem>>& items) {
        CardFilter::CardList list;
        for (const auto& i : items) list.push_back(std::make_shared<CCardData>(i));
        return list;
    }
    // sid: id, star, level, upgrade, locked
    CardFilter::CardList Bag() {
        // Cards 3, 4 and 5 share quality and level, so star and then template id must separate
        // them: 5 has star 2, and 3 (template 100) stands before 4 (template 110). Card 5 is the
        // one locked card and card 2 the one common item. A change to any row shifts the expected
        // orders of several tests.
        return Cards({Card(1, 200, 1, 5), Card(2, 900, 1, 1), Card(3, 100, 1, 5), Card(4, 110, 1, 5),
                      Card(5, 100, 2, 5, 0, true), Card(6, 400, 3, 1), Card(7, 100, 1, 9)});
    }

    // The filter holds a raw pointer to this module. Members are destroyed in reverse order of
    // declaration, so declaring the module before mFilter keeps it alive until the filter is gone.
    std::shared_ptr<CardFilterModule> mOwner;
    std::unique_ptr<CardFilter> mFilter;
    std::vector<std::string> mEvents;
    std::vector<int32_t> mModuleEvents;
};

// The first check sets no sort at all, so it fixes the default, quality descending. The cases then
// change the sort on the same filter. Card 2 stays last in both directions, so being a common item
// outranks the chosen key: with levels ascending, card 6 and card 2 are both at level 1, yet they
// stand at opposite ends.
TEST_F(CardFilterTest, TheDefaultOrderPutsCommonItemsLastAndTheSortsFollowTheirKeys) {
    // Quality 5 (6), then quality 4 by level (7, then 5 before 4 and 3 on star, 4 and 3 on id),
    // quality 3 (1); the common item 2 last.
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "6 7 5 3 4 1 2");
    EXPECT_EQ(mFilter->GetCardBagViewSortType(), CardBagSortType::Sort_Quality_Down);
    // A sort and the order it must give. Ties fall through to the other keys: with levels
    // descending, the four cards at level 5 come as 5, 3, 4, 1, because 5 leads on star, 3 and 4
    // differ in template id, and 1 has the lower quality.
    struct Case {
        CardBagSortType sort;
        const char* order;
    } cases[] = {
        // Low first on every key but the template id, which stays low first: 3 (100) before 4 (110).
        {CardBagSortType::Sort_Quality_Up, "1 3 4 5 7 6 2"},
        {CardBagSortType::Sort_Level_Down, "7 5 3 4 1 6 2"},
        {CardBagSortType::Sort_Level_Up, "6 1 3 4 5 7 2"},
        // No attribute chosen: the sum of all five, 40, 26, 20, 20, 15, 10.
        {CardBagSortType::Sort_Attribute_Down, "5 7 3 4 1 6 2"},
    };
    for (const Case& c : cases) {
        // Null for all four filters keeps the whole bag, so the order alone is tested. Each call
        // replaces the sort of the case before.
        mFilter->SetFilterAndSortAllParam(nullptr, nullptr, nullptr, nullptr, c.sort);
        auto list = mFilter->GetFilterAndSortCardDataList(Bag());
        EXPECT_EQ(Sids(list), c.order) << static_cast<int32_t>(c.sort);
    }
}

// The arguments are the person, star, quality and attribute filters, then the sort. A card must
// satisfy each filter that is set, but one matching value within a filter is enough.
TEST_F(CardFilterTest, TheFiltersCombineAndTheValuesOfOneFilterAreAlternatives) {
    // Quality 4 or 3 leaves cards 7, 5, 3, 4 and 1, and person 1 then removes card 4. The values
    // are given as 4, 3, and the result is still ordered by the sort and not by the order of the
    // values.
    mFilter->SetFilterAndSortAllParam(ValuesOf({1}), nullptr, ValuesOf({4, 3}), nullptr, CardBagSortType::Sort_Quality_Down);
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "7 5 3 1") << "person 1 and quality 4 or 3";
    mFilter->SetFilterAndSortAllParam(nullptr, ValuesOf({2, 3}), nullptr, nullptr, CardBagSortType::Sort_Quality_Down);
    // Star 3 admits card 6 and star 2 admits card 5. The person and quality filters of the call
    // before are gone, since this call passed null for them; otherwise card 6 could not appear.
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "6 5");
    // Card 100 has colour and smell: either chosen lets it pass.
    mFilter->SetFilterAndSortAllParam(nullptr, nullptr, nullptr, ValuesOf({2}), CardBagSortType::Sort_Quality_Down);
    // Cards 7, 5 and 3 are the three cards of template 100. They come in quality order here, with
    // level 9 before level 5, which is the order to compare with the attribute sort below.
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "7 5 3");
    mFilter->SetFilterAndSortAllParam(nullptr, nullptr, nullptr, ValuesOf({3}), CardBagSortType::Sort_Quality_Down);
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "6");
    // With an attribute chosen, the attribute sort ranks by that attribute alone.
    mFilter->SetFilterAndSortAllParam(nullptr, nullptr, nullptr, ValuesOf({2}), CardBagSortType::Sort_Attribute_Down);
    // The filter is the same as in the earlier call with attribute 2, which gave 7, 5, 3. Only the
    // sort differs, and card 5 now leads with 11 against 8.
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "5 7 3") << "smell 11, 8, 6";
    // The stars 2 and 3 set earlier were dropped by the later calls that passed null. Asking for
    // an option that is not set still gives an object to read, whose type is none, so no null
    // check is needed here.
    EXPECT_EQ(mFilter->GetFilterParam(CardBagOptionType::Filter_star)->optionType, CardBagOptionType::none)
        << "an empty list removed the star filter";
}

// No sort is chosen here, so the refresh type alone decides both the order and what is offered.
// The result is the ascending quality order "1 3 4 5 7 6 2" without the locked card 5 and the
// common item 2.
TEST_F(CardFilterTest, DestroyModeSortsLowFirstAndOffersNoLockedOrCommonCard) {
    // The refresh type must be set before the list is asked for, because it changes the default
    // sort as well as the cards let through.
    mFilter->SetCardBagRefreshType(CardItemGORefreshType::type_bagDetroy);
    EXPECT_EQ(Sids(mFilter->GetFilterAndSortCardDataList(Bag())), "1 3 4 7 6");
    EXPECT_EQ(mFilter->GetCardBagViewSortType(), CardBagSortType::Sort_Quality_Up);
}

// Expected counts run on through the test, so the calls depend on their order: two real changes
// and two clears of the filters make four events, and the reset of the sort adds none.
TEST_F(CardFilterTest, OnlyAChangeNotifiesAndAClearAlwaysDoes) {
    // A new quality filter and a new sort arrive in one call and raise one event, not one for each
    // option.
    mFilter->SetFilterAndSortAllParam(nullptr, nullptr, ValuesOf({3, 4}), nullptr, CardBagSortType::Sort_Level_Down);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"0:1"}));
    // Besides the swapped qualities, this call passes an empty attribute list where the call
    // before passed null. That no event follows shows that the two mean the same.
    mFilter->SetFilterAndSortAllParam(nullptr, nullptr, ValuesOf({4, 3}), ValuesOf({}), CardBagSortType::Sort_Level_Down);
    EXPECT_EQ(mEvents.size(), 1u) << "the same values in another order change nothing";
    mFilter->SetFilterAndSortAllParam(nullptr, nullptr, ValuesOf({4}), nullptr, CardBagSortType::Sort_Level_Down);
    EXPECT_EQ(mEvents.size(), 2u);
    // The first flag drops the filters and the second resets the sort. Here only the first is set,
    // so level descending must survive.
    mFilter->ClearFilterSortParam(true, false);
    EXPECT_EQ(mEvents.back(), "1:1");
    EXPECT_EQ(mFilter->GetCardBagViewSortType(), CardBagSortType::Sort_Level_Down) << "the sort kept";
    mFilter->ClearFilterSortParam(true, false);
    EXPECT_EQ(mEvents.size(), 4u) << "an empty filter still notifies";
    // Resetting the sort alone raises no event, unlike clearing the filters. A caller that needs
    // its list redrawn after this must not wait for a notice.
    mFilter->ClearFilterSortParam(false, true);
    EXPECT_EQ(mEvents.size(), 4u);
    EXPECT_EQ(mFilter->GetCardBagViewSortType(), CardBagSortType::Sort_Quality_Down);
    // The four types match the owner's four events in number and order: two changes (0), then two
    // clears (1).
    EXPECT_EQ(mModuleEvents, (std::vector<int32_t>{0, 0, 1, 1})) << "the common channel hears them too";

    auto a = ValuesOf({3, 1, 2});
    auto b = ValuesOf({2, 3, 1});
    // The comparison ignores order because it sorts both vectors first, and it does so in the
    // caller's own data. A caller that needs the order of the choices kept must pass copies.
    EXPECT_TRUE(mFilter->IsListTheSame(a, b));
    EXPECT_EQ(*a, (std::vector<uint32_t>{1, 2, 3})) << "both are left sorted";
    // Duplicates count: {1, 1} is not the same as {1}, so the lists are compared as sorted
    // sequences and not as sets.
    EXPECT_FALSE(mFilter->IsListTheSame(ValuesOf({1, 1}), ValuesOf({1})));
    // The result tells whether there was an entry to remove. One is still there although the sort
    // was reset above, and the second call finds none.
    EXPECT_TRUE(mFilter->RemoveFilterItemParam(CardBagOptionType::Sort));
    EXPECT_FALSE(mFilter->RemoveFilterItemParam(CardBagOptionType::Sort));
}

// Both orders decide what the player is offered first, so cheap cards lead and locked ones trail.
// The target matters to the star-up order, where its own copies come after other templates.
TEST_F(CardFilterTest, StarUpMaterialsPutOtherTemplatesFirstAndLockedCardsLast) {
    CCardData target(Card(10, 100, 1, 10));
    // Sid 4 is an item and not a card, and it is missing from the expected order: the list drops
    // what cannot serve as material. Copies 5 and 1 of template 100 are ordered by level, 2 before
    // 3.
    auto ordered = mFilter->GetUpStarSortList({Card(1, 100, 1, 3), Card(2, 110, 1, 8, 0, true), Card(3, 200, 1, 9),
                                               cardtest::Item(4, 2, 1, 5), Card(5, 100, 1, 2), Card(6, 110, 1, 1)},
                                              &target);
    // Other templates low first (3 quality 3, then 6), then the target's copies (5, 1), the locked 2 last.
    EXPECT_EQ(Sids(ordered), "3 6 5 1 2");
    CCardData upgraded(Card(11, 100, 2, 20));
    // The lock splits the list first and the common items come second: unlocked 3, 5, 1, then
    // locked 2, 4, with the common item of template 900 at the end of each part. Sid 2 has star 2
    // but trails the unlocked common item because it is locked.
    ordered = mFilter->GetUpgradeSortList({Card(1, 900, 1, 1), Card(2, 100, 2, 5, 0, true), Card(3, 100, 1, 1),
                                           Card(4, 900, 1, 2, 0, true), Card(5, 100, 1, 4)});
    EXPECT_EQ(Sids(ordered), "3 5 1 2 4") << "ordinary low first, then common items, each unlocked before locked";
}

// The component gets nodes for two of its three states. Choosing the third must still hide the
// other two and must not fail on the node that was never set.
TEST_F(CardFilterTest, TheSortMarkShowsOneStateAndSkipsMissingNodes) {
    engine::GameObject* root = engine::GameObject::Create("Sort");
    auto* comp = root->AddComponent<CardSortComp>();
    engine::GameObject* off = engine::GameObject::Create("Off");
    engine::GameObject* up = engine::GameObject::Create("Up");
    comp->m_Off = engine::Ref<engine::GameObject>(off);
    comp->m_On_Up = engine::Ref<engine::GameObject>(up);
    comp->SetCompState(CardSortCompType::OnUp);
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(up->activeSelf());
    // No node is set for this state, so nothing can show, but the up mark of the state before must
    // go out.
    comp->SetCompState(CardSortCompType::OnDown);
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(up->activeSelf());
    comp->SetCompState(CardSortCompType::Off);
    EXPECT_TRUE(off->activeSelf());
    // The nodes were not made children of the root, so destroying the root would leave the other
    // two; each one is destroyed by itself.
    for (engine::GameObject* go : {off, up, root}) engine::DestroyImmediate(go);
}

}  // namespace

// The card filter dialog on its packaged template, over the card bag's card filter and over the
// settings album's: its copies of the choices, the sort buttons and their marks, and what confirm,
// clear, cancel and the bag's page closing leave in the filter.
namespace cardtest {
namespace {

using namespace client;

// The dialog works on its own copies of the choices, so these tests look at three places: the
// controls on screen, the view's mParam fields, and the filter itself, which may change only on
// confirm.
class CardBagFilterViewTest : public CardNetTest {
protected:
    // The assertion inside returns from this function alone. SetUp therefore checks for a fatal
    // failure before it goes on.
    void AddCardViews() override {
        Factory<CardBagFilterView>(CardBagFilterView::VIEW_NAME);
        // As the sample row has it: the dialog's own orientation, one template for both.
        const std::string json = testsupport::SourceFile("data/Assets/ui/uifilter_card.json");
        ASSERT_FALSE(json.empty()) << "QVN_SOURCE_DIR is not set";
        // The same template number is given for portrait and landscape, and it must match the
        // number the template is registered under just below.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 9510, .name = CardBagFilterView::VIEW_NAME, .sortBase = 300,
                                                                   .type = 4, .orientation = 3, .asset = 10110, .landscapeAsset = 10110});
        mViews->Template(10110, CardBagFilterView::VIEW_NAME, json);
        // PEOPLE: 2 id, 3 name, 4 in the favour system.
        mTables->Table("people.bytes").AddRow().UInt32(1, 1).UInt32(2, 1).UInt32(3, 9001).UInt32(4, 1);
        // Person 2 has 0 in the last column, so no choice is made for that person. The shown
        // people are then ids 1 and 3, which keeps a choice's index and its person id apart in the
        // tests.
        mTables->Table("people.bytes").AddRow().UInt32(1, 1).UInt32(2, 2).UInt32(3, 9002).UInt32(4, 0);
        mTables->Table("people.bytes").AddRow().UInt32(1, 1).UInt32(2, 3).UInt32(3, 9003).UInt32(4, 1);
        mTables->Text(9001, "Aki").Text(9002, "Walk-on").Text(9003, "Bea").Text(597, "Stars").Text(598, "Rarity");
    }
    void SetUp() override {
        CardNetTest::SetUp();
        if (HasFatalFailure()) return;
        // The count takes notices of any type from the common channel. It is registered after the
        // base set-up, when the models are there to be asked for.
        ModelManager::GetRequired<CardFilterModule>()->AddDelegate("filter-test", [this](const std::any&, const std::any&) { ++mNotices; });
    }
    // The delegate holds a pointer to this test object, so it is removed before the base tears
    // down and the object goes away.
    void TearDown() override {
        ModelManager::GetRequired<CardFilterModule>()->RemoveDelegate("filter-test");
        CardNetTest::TearDown();
    }
    static std::shared_ptr<CardFilter> BagFilter() { return ModelManager::GetRequired<CardBagModel>()->GetFilter(CardBagPageType::Card); }
    // The bundle's keys and the types of its values are what the dialog looks up. The album
    // variant adds two flags, one that asks for qualities in place of stars and one that hides the
    // sort tab.
    CardBagFilterView* OpenOn(std::shared_ptr<CardFilter> filter, bool album = false) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<std::shared_ptr<CardFilter>>("CardFilter", std::move(filter));
        bundle->SetValue<CardBagFilterOrSortType>("CardBagFilterOrSortType", CardBagFilterOrSortType::Filter);
        if (album) bundle->SetValue<bool>("FilterQuality", true).SetValue<bool>("HideSort", true);
        ui()->Show(CardBagFilterView::VIEW_NAME, std::any(bundle));
        return Open<CardBagFilterView>(CardBagFilterView::VIEW_NAME);
    }
    // The section's shown choices as "label:on" words.
    static std::string Section(CardBagFilterView* view, const std::string& name) {
        // Hidden children are skipped, and a missing group gives an empty string, so a wrong
        // section name shows up as an unequal text and not as a crash.
        engine::GameObject* group = view->GetItem(view->GetItem(name), "ToggleGroup");
        std::string out;
        for (int c = 0; group && c < group->transform()->childCount(); ++c) {
            engine::GameObject* t = group->transform()->GetChild(c)->gameObject();
            if (!t->activeSelf()) continue;
            auto* label = view->GetItem(t, "Label");
            const std::string text = label ? client::Global::GetItemText(label) : "?";
            out += (out.empty() ? "" : " ") + text + (t->GetComponent<engine::Toggle>()->isOn() ? ":on" : ":off");
        }
        return out;
    }
    // The index counts all children of the group, hidden ones too, so it can differ from the
    // position in the text of Section. The section and the child must exist, as nothing is checked
    // here.
    static engine::Toggle* Choice(CardBagFilterView* view, const std::string& section, int index) {
        engine::GameObject* group = view->GetItem(view->GetItem(section), "ToggleGroup");
        return group->transform()->GetChild(index)->gameObject()->GetComponent<engine::Toggle>();
    }
    // Which of the sort button's marks shows: "Off", "Up" or "Down".
    static std::string Mark(CardBagFilterView* view, const std::string& button) {
        engine::GameObject* b = view->GetItem(button);
        // The marks are tried in this order and the first active one wins. "none" means that the
        // button or all its marks are missing or hidden.
        for (const char* m : {"Off", "Up", "Down"})
            if (engine::GameObject* go = view->GetItem(b, m); go && go->activeSelf()) return m;
        return "none";
    }
    static std::shared_ptr<std::vector<uint32_t>> Ids(std::vector<uint32_t> v) { return std::make_shared<std::vector<uint32_t>>(std::move(v)); }
    // Tests set this to 0 after they prepare the filter, so that it counts what the dialog causes
    // and not the preparation.
    int mNotices = 0;
};

// Star 3 is chosen beforehand, so the opened dialog must show one choice lit and the rest not.
// This proves that it copies the filter's state on opening.
TEST_F(CardBagFilterViewTest, TheBagsFilterOpensWithItsChoicesAndTheSortButtonsFlipTheirKey) {
    BagFilter()->SetFilterSortItemParam(CardBagOptionType::Filter_star, Ids({3}));
    mNotices = 0;
    auto* view = OpenOn(BagFilter());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Section(view, "FilterNode1"), "Aki:off Bea:off") << "only the people of the favour system";
    EXPECT_EQ(Section(view, "FilterNode2"), "2:off 3:on 4:off 5:off 6:off");
    EXPECT_EQ(Section(view, "FilterNode3"), "Colour:off Smell:off Sense:off Taste:off Shape:off") << "Sense before Taste";
    EXPECT_EQ(TextOf(view, "FilterNodeText"), "Stars");
    EXPECT_TRUE(view->GetItem("FilterNode")->activeSelf());
    EXPECT_FALSE(view->GetItem("SortNode")->activeSelf());
    EXPECT_TRUE(view->GetItem("Toggle_2")->activeSelf());

    // The sort tab shows the default sort of the bag's normal mode.
    view->GetItem("Toggle_2")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(view->GetItem("SortNode")->activeSelf());
    EXPECT_FALSE(view->GetItem("FilterNode")->activeSelf());
    EXPECT_EQ(Mark(view, "Btn_2"), "Down");
    struct Press {
        const char* button;
        CardBagSortType sort;
        const char* level;
        const char* quality;
    };
    // The rows form one sequence, since each press builds on the sort left by the one before.
    // Pressing another button starts at descending, and pressing the same one again flips it to
    // ascending.
    const Press presses[] = {
        {"Btn_1", CardBagSortType::Sort_Level_Down, "Down", "Off"},
        {"Btn_1", CardBagSortType::Sort_Level_Up, "Up", "Off"},
        {"Btn_2", CardBagSortType::Sort_Quality_Down, "Off", "Down"},
        {"Btn_3", CardBagSortType::Sort_Attribute_Down, "Off", "Off"},
        {"Btn_3", CardBagSortType::Sort_Attribute_Up, "Off", "Off"},
    };
    for (const Press& p : presses) {
        Click(view, p.button);
        // mParamSort is the dialog's own copy. The marks follow this copy, while the filter still
        // has its old sort, as the notice count after the loop confirms.
        EXPECT_EQ(view->mParamSort, p.sort) << p.button;
        EXPECT_EQ(Mark(view, "Btn_1"), p.level) << p.button;
        EXPECT_EQ(Mark(view, "Btn_2"), p.quality) << p.button;
    }
    EXPECT_EQ(Mark(view, "Btn_3"), "Up");
    EXPECT_EQ(mNotices, 0) << "nothing reaches the filter before confirm";
}

// What the player sees of the dialog's choices: the chosen tab and the chosen choices lit, the others
// not, whichever tab or choice the player takes; a sort mark's three states drawn apart.
TEST_F(CardBagFilterViewTest, TheChosenTabAndChoicesAreLitAndTheSortMarksDrawnApart) {
    engine::Screen::SetResolution(1080, 1920);
    BagFilter()->SetFilterSortItemParam(CardBagOptionType::Filter_star, Ids({3}));
    auto* view = OpenOn(BagFilter());
    ASSERT_NE(view, nullptr);
    // Taps go through a pointer here and not through SetIsOn, so the controls are driven the way a
    // player drives them.
    engine::PointerDriver finger;
    auto settle = [&] { StepUntil([] { return false; }, 12); };  // a lit face fades in over 0.1 s
    settle();
    EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << "on opening";
    finger.Tap(Choice(view, "FilterNode1", 1)->gameObject());
    settle();
    ASSERT_EQ(Section(view, "FilterNode1"), "Aki:off Bea:on");
    EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << "a choice taken";
    finger.Tap(view->GetItem("Toggle_2"));
    settle();
    ASSERT_TRUE(view->GetItem("SortNode")->activeSelf());
    EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << "the sort tab taken";

    // The level button's mark as drawn: off, then descending, then ascending, each its own.
    auto look = [&] {
        StepUntil([] { return false; }, 2);  // the shown mark laid out
        std::string drawn;
        for (const char* m : {"Off", "Up", "Down"}) {
            engine::GameObject* mark = view->GetItem(view->GetItem("Btn_1"), m);
            // An active mark is not enough: it must also be visible to count. A mark with a text
            // adds that text and one without adds "dot", so the three states can be compared as
            // strings.
            if (mark->activeInHierarchy() && featuretest::WhyNotSeen(mark).empty()) {
                auto* text = mark->GetComponent<engine::Text>();
                drawn += text ? text->text() : std::string("dot");
            }
        }
        return drawn;
    };
    const std::string off = look();
    Click(view, "Btn_1");
    const std::string down = look();
    Click(view, "Btn_1");
    const std::string up = look();
    // If marks could not be seen, the strings would be empty, and the comparisons below would say
    // little about how they look.
    EXPECT_FALSE(off.empty() || down.empty() || up.empty()) << off << "|" << down << "|" << up;
    EXPECT_NE(off, down);
    EXPECT_NE(down, up);
    EXPECT_NE(off, up);
}

TEST_F(CardBagFilterViewTest, TheDialogKeepsTheScreensOrientation) {
    ScreenManager* screen = ScreenManager::GetInstance();
    // The screen is turned before the dialog opens, because the point is what the dialog takes
    // over from the screen below it.
    screen->ChangeOrientation(ClientOrientation::Landscape);
    auto* view = OpenOn(BagFilter());
    ASSERT_NE(view, nullptr);
    Wait(0.2f);
    EXPECT_EQ(view->GetRequireOrientation(), ClientOrientation::Landscape);
    EXPECT_EQ(screen->GetCurrentClientOrientation(), ClientOrientation::Landscape) << "over a landscape screen";
    ui()->Close(CardBagFilterView::VIEW_NAME);
    StepUntil([&] { return !IsOpen(CardBagFilterView::VIEW_NAME); });
    // The screen manager is a single shared instance, so portrait is restored for the tests that
    // follow.
    screen->ChangeOrientation(ClientOrientation::Portrait);
}

TEST_F(CardBagFilterViewTest, ConfirmNotifiesOnlyOnAChangeAndClearThenCancelChangesNothing) {
    BagFilter()->SetFilterSortItemParam(CardBagOptionType::Filter_character, Ids({1}));
    mNotices = 0;
    auto* view = OpenOn(BagFilter());
    ASSERT_NE(view, nullptr);
    // The dialog hands back the same person it was opened with. The filter sees no change and
    // stays silent, but the dialog closes all the same.
    Click(view, "ButtonConfirm");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(CardBagFilterView::VIEW_NAME); }));
    EXPECT_EQ(mNotices, 0) << "the same choices";

    view = OpenOn(BagFilter());
    Choice(view, "FilterNode1", 1)->SetIsOn(true);
    Choice(view, "FilterNode1", 0)->SetIsOn(false);
    // The list starts as {1}. Choosing Bea gives {1, 3}, unchecking Aki gives {3}, and checking
    // her again gives {3, 1}, so the list keeps the order of the clicks.
    Choice(view, "FilterNode1", 0)->SetIsOn(true);
    EXPECT_EQ(view->mParamFilterCharacterList, (std::vector<uint32_t>{3, 1})) << "unchecked, then appended at the end";
    Choice(view, "FilterNode3", 2)->SetIsOn(true);
    EXPECT_EQ(view->mParamFilterAttributeList, (std::vector<uint32_t>{4})) << "the third attribute is Sense";
    Click(view, "ButtonConfirm");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(CardBagFilterView::VIEW_NAME); }));
    // Both the people and the attributes changed, but confirm passes them on together and one
    // notice follows.
    EXPECT_EQ(mNotices, 1);
    ASSERT_TRUE(BagFilter()->GetFilterParam(CardBagOptionType::Filter_attribute)->optionParam);
    EXPECT_EQ(*BagFilter()->GetFilterParam(CardBagOptionType::Filter_attribute)->optionParam, (std::vector<uint32_t>{4}));

    // Clear, then cancel: nothing changes. Clear, then confirm: the choices go, the sort stays.
    BagFilter()->SetFilterAndSortAllParam(Ids({1}), nullptr, nullptr, nullptr, CardBagSortType::Sort_Level_Up);
    mNotices = 0;
    view = OpenOn(BagFilter());
    // Clear acts on the dialog's copies: the choices go dark at once, while the filter still holds
    // person 1, which is what cancel leaves in place.
    Click(view, "ButtonClear");
    EXPECT_EQ(Section(view, "FilterNode1"), "Aki:off Bea:off");
    Click(view, "ButtonCancel");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(CardBagFilterView::VIEW_NAME); }));
    EXPECT_EQ(mNotices, 0);
    EXPECT_EQ(*BagFilter()->GetFilterParam(CardBagOptionType::Filter_character)->optionParam, (std::vector<uint32_t>{1}));
    view = OpenOn(BagFilter());
    Click(view, "Btn_2");
    Click(view, "ButtonClear");
    // Btn_2 had moved the copy to a quality sort. Clear takes it back to level ascending, the sort
    // at opening, and not to the default of the mode.
    EXPECT_EQ(view->mParamSort, CardBagSortType::Sort_Level_Up) << "the sort as it was on opening";
    Click(view, "ButtonConfirm");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(CardBagFilterView::VIEW_NAME); }));
    EXPECT_EQ(mNotices, 1);
    EXPECT_EQ(BagFilter()->GetFilterParam(CardBagOptionType::Filter_character)->optionType, CardBagOptionType::none);
    EXPECT_EQ(BagFilter()->GetCardBagViewSortType(), CardBagSortType::Sort_Level_Up);
}

TEST_F(CardBagFilterViewTest, TheAlbumAsksForQualitiesWithoutSortAndTheBagsClosePageClosesWithoutApplying) {
    // This filter belongs to the settings album and has no owner module. The dialog must work on
    // whichever filter the bundle carries.
    auto album = std::make_shared<CardFilter>(nullptr, CardBagPageType::AlbumInSetting);
    auto* view = OpenOn(album, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Section(view, "FilterNode2"), "R:off SR:off SSR:off");
    EXPECT_EQ(TextOf(view, "FilterNodeText"), "Rarity");
    EXPECT_FALSE(view->GetItem("Toggle_2")->activeSelf());
    Choice(view, "FilterNode2", 2)->SetIsOn(true);
    // The choices stand for qualities 3, 4 and 5, so index 2 gives the value 5 and not 2.
    EXPECT_EQ(view->mParamFilterQualityList, (std::vector<uint32_t>{5}));

    // The event comes from the bag's model although the dialog is open over the album's filter.
    // The dialog closes on it without confirming, so the quality chosen just above is lost.
    ModelManager::GetRequired<CardBagModel>()->InvokeDelegates(static_cast<int32_t>(CardBagUpdateType::ClosePage));
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(CardBagFilterView::VIEW_NAME); }));
    EXPECT_EQ(album->GetFilterParam(CardBagOptionType::Filter_quality)->optionType, CardBagOptionType::none);
    EXPECT_EQ(mNotices, 0);

    // Without a filter the dialog says so and has no content.
    auto bundle = std::make_shared<Bundle>();
    ui()->Show(CardBagFilterView::VIEW_NAME, std::any(bundle));
    // The view still opens without a filter. The missing filter is reported once on the console
    // and does not stop the dialog.
    ASSERT_NE(Open<CardBagFilterView>(CardBagFilterView::VIEW_NAME), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@CardBagFilterView err: mCardFilter == null"), 1);
}

}  // namespace
}  // namespace cardtest
