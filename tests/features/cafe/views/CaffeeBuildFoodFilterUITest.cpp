/*
 * Drives the food filter panel through its toggles and buttons and checks what the callback
 * receives, what the player prefs hold and what the next opening shows. SetUp fills the tables and
 * then starts the dialogs; OpenPanel passes a callback that appends to the results list, and Press
 * waits for the panel to close before a test reads that list. The same choice has two forms: the
 * callback carries tag ids and type numbers, while the prefs hold one on or off flag for each
 * toggle, by position.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/device/PlayerPrefs.h"
#include "features/cafe/views/CaffeeBuildFoodFilterUI.h"
#include "features/cafe/views/CoffeeFilterCallBackData.h"
#include "features/cafe/views/CoffeeFilterViewInitParam.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
using Panel = CaffeeBuildFoodFilterUI;

class FoodFilterTest : public DialogTest {
protected:
    // The factory, the dialog and the table rows all go in before Start(), so that whatever reads
    // them on starting finds them complete.
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(Panel::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<Panel>(); });
        AddDialog(60, Panel::VIEW_NAME);
        // Three tags, listed out of id order: the panel follows the table, not the ids.
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 7u}, {3, 907u}});
        // Column 2 is the tag id and column 3 the id of its label text: tag 3 takes text 903, so
        // its toggle reads Sweet.
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 3u}, {3, 903u}});
        mTables->Table("foodtag.bytes").AddRow({{1, 2u}, {2, 5u}, {3, 905u}});
        mTables->Text(907, "Spicy").Text(903, "Sweet").Text(905, "Warm");
        // The order of these texts gives the type numbers: Main comes second, so it is type 2, and
        // Drink is type 5.
        mTables->Text(261, "Starter").Text(262, "Main").Text(263, "Snack").Text(264, "Dessert").Text(265, "Drink");
        // Sort orders are numbered from 1 in this order, so By rarity is 1 and By level is 4.
        mTables->Text(366, "By rarity").Text(367, "By price").Text(368, "By time").Text(369, "By level");
        Start();
    }

    // The callback holds the fixture's pointer, so the panel must not call it once the test is
    // over. Callers check the returned pointer before they use it.
    Panel* OpenPanel(int32_t source) {
        auto param = std::make_shared<CoffeeFilterViewInitParam>();
        param->source = source;
        param->selectCallBack = DelegateUtils::ObjectDelegate([this](std::any result) {
            // The pointer form of any_cast gives null on another type instead of throwing. Such a
            // call still adds an entry, a null one, so the tests can tell a wrong result from no
            // result.
            auto* data = std::any_cast<std::shared_ptr<CoffeeFilterCallBackData>>(&result);
            results.push_back(data ? *data : nullptr);
        });
        ui()->Show(Panel::VIEW_NAME, param);
        Panel* panel = Open<Panel>(Panel::VIEW_NAME);
        // A condition that never holds makes this run to its limit, which lets the panel settle
        // before its toggles are read.
        StepUntil([] { return false; }, 2);
        return panel;
    }
    // Only for buttons that close the panel. ButtonClear leaves it open, so its test uses Click
    // directly.
    void Press(Panel* panel, const std::string& button) {
        Click(panel, button);
        StepUntil([&] { return !IsOpen(Panel::VIEW_NAME); });
    }
    static bool Shown(Panel* panel, const std::string& name) {
        engine::GameObject* go = panel->GetItem(name);
        // A missing object and a hidden one both read as false, and so does an object whose parent
        // is hidden.
        return go && go->activeInHierarchy();
    }
    template <class Items>
    static std::string States(const Items& items) {
        // One digit for each toggle in list order: "110" means the first two of three are on.
        std::string s;
        for (const auto& item : items) s += item->GetIsOn() ? '1' : '0';
        return s;
    }
    template <class Items>
    static std::string Labels(const Items& items) {
        std::string s;
        for (const auto& item : items) {
            engine::Transform* label = GameActor::FindChildTransform(item->GetParent()->transform(), "Label");
            auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
            // A toggle without a label or text adds "?", so the list keeps its length and the
            // failure shows which one it was.
            s += (s.empty() ? "" : ",") + (text ? text->text() : std::string("?"));
        }
        return s;
    }
    // The raw stored text under the player's own key.
    static std::string Stored(const std::string& key) {
        return engine::PlayerPrefs::GetString(key + "_" + ModelManager::GetRequired<UserDataModel>()->GetRoleUID(), "<none>");
    }
    static std::shared_ptr<UserPrefsModel> Prefs() { return ModelManager::GetRequired<UserPrefsModel>(); }

    // One entry for each callback, in call order; a test that opens the panel again must clear the
    // list or count on.
    std::vector<std::shared_ptr<CoffeeFilterCallBackData>> results;
};

// The state string below joins three tags, five types and four sorts, so the single 1 in ninth
// place is the first sort toggle.
TEST_F(FoodFilterTest, TheTogglesFollowTheTagTableTheFiveTypesAndFourSortOrders) {
    Panel* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Labels(panel->TagToggles()), "Spicy,Sweet,Warm");
    EXPECT_EQ(Labels(panel->TypeToggles()), "Starter,Main,Snack,Dessert,Drink");
    EXPECT_EQ(Labels(panel->SortToggles()), "By rarity,By price,By time,By level");
    EXPECT_EQ(panel->GetAllFilterList(), (std::vector<uint32_t>{7, 3, 5}));
    // Nothing stored yet: no tag or type, sorted by rarity.
    EXPECT_EQ(States(panel->TagToggles()) + States(panel->TypeToggles()) + States(panel->SortToggles()), "000000001000");
    for (const auto& item : panel->TagToggles()) EXPECT_TRUE(item->GetParent()->activeInHierarchy());
}

TEST_F(FoodFilterTest, TheSourceDecidesTheTypeBlockAndWhetherTheTabsSwitchTheClearButton) {
    struct Row {
        int32_t source;
        bool typeBlock;
        bool clearOnFilterTab;
        bool clearOnSortTab;
    };
    // Source 0 shows the type block and offers the clear button on the filter tab alone; source 1
    // hides the block and keeps the button on both tabs.
    const Row rows[] = {{0, true, true, false}, {1, false, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        Panel* panel = OpenPanel(row.source);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel, "FilterNode2"), row.typeBlock);
        EXPECT_TRUE(Shown(panel, "FilterNode"));
        EXPECT_FALSE(Shown(panel, "SortNode"));
        EXPECT_EQ(Shown(panel, "ButtonClear"), row.clearOnFilterTab);

        // Setting the toggle itself tests that it is wired to the panel. The later steps call the
        // handler directly, to pass it arguments of their own.
        panel->GetItem("Toggle_2")->GetComponent<engine::Toggle>()->SetIsOn(true);
        EXPECT_TRUE(Shown(panel, "SortNode"));
        EXPECT_FALSE(Shown(panel, "FilterNode"));
        EXPECT_EQ(Shown(panel, "ButtonClear"), row.clearOnSortTab);
        // Turning a tab off or choosing the shown one changes nothing.
        panel->OnToggleTitleValueChanged(panel->GetItem("Toggle_1"), false);
        panel->OnToggleTitleValueChanged(panel->GetItem("Toggle_2"), true);
        EXPECT_TRUE(Shown(panel, "SortNode"));

        panel->OnToggleTitleValueChanged(panel->GetItem("Toggle_1"), true);
        EXPECT_TRUE(Shown(panel, "FilterNode"));
        EXPECT_EQ(Shown(panel, "ButtonClear"), row.clearOnFilterTab);
        // The panel has to close here so that the next row opens it afresh with its own source.
        Press(panel, "ButtonCancel");
    }
}

TEST_F(FoodFilterTest, ConfirmStoresTheChoiceInToggleOrderAndTheNextOpeningShowsIt) {
    Panel* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    // Switched on in reverse, tag 3 before tag 7, so that the expected {7, 3} can only come from
    // toggle order and not from the order of the presses.
    panel->TagToggles()[1]->SetIsOn(true);  // tag 3
    panel->TagToggles()[0]->SetIsOn(true);  // tag 7
    panel->TypeToggles()[4]->SetIsOn(true);
    panel->TypeToggles()[1]->SetIsOn(true);
    // The first sort toggle is on by default and the lowest one wins, so leaving it on would give
    // sort 1 instead of 3.
    panel->SortToggles()[0]->SetIsOn(false);
    panel->SortToggles()[2]->SetIsOn(true);
    Press(panel, "ButtonConfirm");

    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0], nullptr);
    EXPECT_TRUE(results[0]->isSelect);
    EXPECT_EQ(results[0]->selectFoodTag, (std::vector<int32_t>{7, 3}));
    // Types are the toggle's index plus one: toggles 1 and 4 give types 2 and 5.
    EXPECT_EQ(results[0]->selectFoodType, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(results[0]->sortType, 3);
    EXPECT_FALSE(IsOpen(Panel::VIEW_NAME));
    // The flags stand for positions, not ids: the first two tags are on, whatever their ids are.
    EXPECT_EQ(Stored("PrefsKeyFoodFilterFoodTag"), "1|1|0");
    EXPECT_EQ(Stored("PrefsKeyFoodFilterFoodType"), "0|1|0|0|1");
    EXPECT_EQ(Prefs()->FoodSortTypeInstant(), 3);

    // Source 1 hides the type block, yet its toggles still load the stored choice, as the second
    // check shows.
    panel = OpenPanel(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(States(panel->TagToggles()), "110");
    EXPECT_EQ(States(panel->TypeToggles()), "01001");
    EXPECT_EQ(States(panel->SortToggles()), "0010");
}

TEST_F(FoodFilterTest, ConfirmWithNothingOnStoresZerosAndSortsByRarity) {
    // A stored sort other than 1 proves that the 1 expected below is the fallback and not a value
    // left from before.
    Prefs()->SetFoodSortTypeInstant(4);
    Panel* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    panel->SortToggles()[3]->SetIsOn(false);
    Press(panel, "ButtonConfirm");

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->isSelect);
    EXPECT_TRUE(results[0]->selectFoodTag.empty());
    EXPECT_TRUE(results[0]->selectFoodType.empty());
    EXPECT_EQ(results[0]->sortType, 1);
    // An empty choice is written out as zeros and not skipped, so it replaces an earlier one.
    EXPECT_EQ(Stored("PrefsKeyFoodFilterFoodTag"), "0|0|0");
    EXPECT_EQ(Stored("PrefsKeyFoodFilterFoodType"), "0|0|0|0|0");
    EXPECT_EQ(Prefs()->FoodSortTypeInstant(), 1);
}

TEST_F(FoodFilterTest, ClearOnlyTouchesTheScreenAndCancelOrDismissKeepTheStoredChoice) {
    // These values differ from the defaults in all three lists, so a write by Clear, Cancel or
    // dismissing would show in the checks.
    Prefs()->SetFoodTagFilterInstant({0, 1, 1});
    Prefs()->SetFoodTypeFilterInstant({1, 0, 0, 0, 0});
    Prefs()->SetFoodSortTypeInstant(2);
    for (const char* leave : {"ButtonCancel", "BgAll"}) {
        SCOPED_TRACE(leave);
        results.clear();
        Panel* panel = OpenPanel(0);
        ASSERT_NE(panel, nullptr);
        // Tags 011 followed by types 10000.
        EXPECT_EQ(States(panel->TagToggles()) + States(panel->TypeToggles()), "01110000");
        Click(panel, "ButtonClear");
        EXPECT_TRUE(IsOpen(Panel::VIEW_NAME));
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(States(panel->TagToggles()) + States(panel->TypeToggles()), "00000000");
        // Clear empties the tags and types but leaves the sort toggles alone, so the stored sort 2
        // still shows.
        EXPECT_EQ(States(panel->SortToggles()), "0100");
        Press(panel, leave);

        ASSERT_EQ(results.size(), 1u);
        // Leaving without confirming still calls back once, with isSelect false and default data:
        // sort 1 is reported although 2 stays stored.
        EXPECT_FALSE(results[0]->isSelect);
        EXPECT_TRUE(results[0]->selectFoodTag.empty());
        EXPECT_EQ(results[0]->sortType, 1);
        EXPECT_EQ(Stored("PrefsKeyFoodFilterFoodTag"), "0|1|1");
        EXPECT_EQ(Prefs()->FoodSortTypeInstant(), 2);
    }
}

TEST_F(FoodFilterTest, OfSeveralSortTogglesTheFirstWinsAndAnUnlistedStoredSortLeavesAllOff) {
    Panel* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    // The toggles do not switch each other off. Toggle 3 goes on before toggle 1, and toggle 1
    // still wins, so the lowest index decides and gives sort 2.
    panel->SortToggles()[3]->SetIsOn(true);
    panel->SortToggles()[1]->SetIsOn(true);
    panel->SortToggles()[0]->SetIsOn(false);
    Press(panel, "ButtonConfirm");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->sortType, 2);

    // The category order has no toggle; a stored short tag list leaves the rest off.
    Prefs()->SetFoodSortTypeInstant(5);
    // One flag for three tags: the two without a flag load as off.
    Prefs()->SetFoodTagFilterInstant({1});
    panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(States(panel->SortToggles()), "0000");
    EXPECT_EQ(States(panel->TagToggles()), "100");
    // With no sort toggle on, confirming falls back to sort 1 and overwrites the stored 5.
    Press(panel, "ButtonConfirm");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]->sortType, 1);
    EXPECT_EQ(Prefs()->FoodSortTypeInstant(), 1);
}

TEST_F(FoodFilterTest, OpenedWithoutItsParameterThePanelLogsAndClosesItself) {
    // A string in place of the parameter object also means that no callback is handed over, so the
    // results stay empty.
    ui()->Show(Panel::VIEW_NAME, std::string("no parameter"));
    EXPECT_TRUE(StepUntil([&] { return ConsoleCount(engine::LogType::Error, "CoffeeFilterViewInitParam") == 1; }));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(Panel::VIEW_NAME); }));
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace uitest
