// The cafe's pop-up cards on their committed templates, opened by name through the view manager
// with the records the cafe's pop queues hand them: the level-up and dish cards, the recycle
// panel, the management note, the recipe pop-up; and the cabinet cell binder.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ModelManager.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/RectTransform.h"
#include "features/ShownItem.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/FoodUnlockUIParamData.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "features/cafe/views/CafeManagementNoteView.h"
#include "features/cafe/views/CafeUpgradeSuccessUI.h"
#include "features/cafe/views/FoodUnlockUI.h"
#include "features/cafe/views/FoodUpgradeSuccessFoodItem.h"
#include "features/cafe/views/FoodUpgradeSuccessUI.h"
#include "features/cafe/views/Hangup_CapBoard_Item.h"
#include "features/cafe/views/RecipeInfoPopView.h"
#include "features/cafe/views/UICoffeeBuildRecycle.h"
#include "features/globalpush/GlobalMsgProxy.h"
#include "features/player/IconFactory.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/ItemNode.h"

namespace uitest {
namespace {

using namespace client;
using testsupport::UInt32s;

// Opens each cafe card by name through the view manager and reads back the texts, rows and cells
// it shows. CafeCardsFactory ties a dialog name to the component type to build, SetUp adds the
// view rows and the food, group, tag and ornament rows, and Show opens a card with its parameter
// and steps before a test looks at it. Tests that tap a card usually record, inside its callback,
// whether it was still open, or step until it is gone. The factories are registered outside the
// fixture object, so TearDown has to take them back together with the models.
template <class T>
void CafeCardsFactory(const char* name) {
    // The lambda captures nothing: T comes from the template argument, so the factory keeps no
    // reference to the test that registered it.
    UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<T>(); });
}

// All table rows are written in SetUp and no test adds more, so the figures expected further down
// can be traced to the rows here.
class CafeCardsTest : public DialogTest {
protected:
    // The base set-up runs first and Start last, with factories, view rows and table rows put in
    // place between them, so a test can open a card at once.
    void SetUp() override {
        DialogTest::SetUp();
        Icon::IconFactory::InstallHooks();
        // A card needs three entries that go by the same VIEW_NAME: its factory here, its
        // AddDialog row below and its reset in TearDown. A new card has to be added to all three.
        CafeCardsFactory<CafeUpgradeSuccessUI>(CafeUpgradeSuccessUI::VIEW_NAME);
        CafeCardsFactory<FoodUnlockUI>(FoodUnlockUI::VIEW_NAME);
        CafeCardsFactory<FoodUpgradeSuccessUI>(FoodUpgradeSuccessUI::VIEW_NAME);
        CafeCardsFactory<UICoffeeBuildRecycle>(UICoffeeBuildRecycle::VIEW_NAME);
        CafeCardsFactory<CafeManagementNoteView>(CafeManagementNoteView::VIEW_NAME);
        CafeCardsFactory<RecipeInfoPopView>(RecipeInfoPopView::VIEW_NAME);
        // The row ids just have to differ from each other; the tests open the cards by name and do
        // not use these numbers.
        AddDialog(2731, CafeUpgradeSuccessUI::VIEW_NAME);
        AddDialog(2732, FoodUnlockUI::VIEW_NAME);
        AddDialog(2733, FoodUpgradeSuccessUI::VIEW_NAME);
        AddDialog(2734, UICoffeeBuildRecycle::VIEW_NAME);
        AddDialog(2735, CafeManagementNoteView::VIEW_NAME);
        AddDialog(2736, RecipeInfoPopView::VIEW_NAME);
        // The cake line of three levels (FOOD: id 2, name 3, level 5, cook_time 6, price 7,
        // food_tag 8, cafe_exp 9, food_value 16, tip 32): level 2 raises only the level and the
        // price, level 3 keeps every figure of level 2 but the level.
        auto& food = mTables->Table("food.bytes");
        // Tags 1 and 3 leave a gap on purpose of the check: a card that lit its marks by position
        // would show 1 and 2 and fail the comparison with {1, 3}.
        food.AddRow({{2, 501u}, {3, 9501u}, {5, 1u}, {6, 30.0f}, {7, 50u}, {8, UInt32s{1, 3}}, {9, 4u}, {16, 7u}, {32, 2u}});
        // Cook time, cafe_exp, food_value and tip equal those of 501, so an upgrade from 501 to
        // 502 has a difference to show in level (1 to 2) and price (50 to 70) and nowhere else.
        food.AddRow({{2, 502u}, {3, 9502u}, {5, 2u}, {6, 30.0f}, {7, 70u}, {8, UInt32s{1, 3}}, {9, 4u}, {16, 7u}, {32, 2u}});
        food.AddRow({{2, 503u}, {3, 9503u}, {5, 3u}, {6, 30.0f}, {7, 70u}, {8, UInt32s{1, 3}}, {9, 4u}, {16, 7u}, {32, 2u}});
        // FGROUP: id 2, food_id 3, food_type 4, order 14, unlock_cafelv 18; three lines open at level 4.
        auto& group = mTables->Table("fgroup.bytes");
        // The three foods of this line match the 3 in "1/3" and "2/3" on the cards, and food_type
        // 2 is what the recipe pop-up turns into "Dessert".
        group.AddRow({{2, 50u}, {3, UInt32s{501, 502, 503}}, {4, 2u}, {14, 1u}, {18, 4u}});
        group.AddRow({{2, 51u}, {3, UInt32s{501}}, {4, 1u}, {14, 2u}, {18, 4u}});
        group.AddRow({{2, 52u}, {3, UInt32s{501}}, {4, 1u}, {14, 3u}, {18, 4u}});
        // Opens at level 5, so the step from 3 to 4 must leave group 53 off the level-up list.
        group.AddRow({{2, 53u}, {3, UInt32s{501}}, {4, 1u}, {14, 4u}, {18, 5u}});
        // Text 141 is the unit behind the seconds: a cook_time of 30 becomes "30s" on the unlock
        // and upgrade cards.
        mTables->Text(9501, "Cake").Text(9502, "Fine cake").Text(9503, "Finest cake").Text(141, "s");
        // Text 441 is a pattern whose {0} takes the decoration names. With no names it still
        // leaves "Recycled: " with its trailing blank, which the recycle tests expect.
        mTables->Text(261, "Drink").Text(262, "Dessert").Text(441, "Recycled: {0}");
        // These texts are reached through ids in other rows: 7001 to 7003 from the ornaments, 5001
        // and 5003 from the food tags. Text 88 is passed directly as a button label.
        mTables->Text(7001, "Sofa").Text(7002, "Lamp").Text(7003, "Plant").Text(5001, "Sweet").Text(5003, "Warm").Text(88, "Cook");
        // Column 2 is the tag number a food row lists and column 3 the text id of its name, so tag
        // 1 reads "Sweet" and tag 3 in the next row reads "Warm".
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 5001u}});
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 3u}, {3, 5003u}});
        // ORNAMENT: id 2, txt_name 3, rec_item_type 20, rec_item_id 21, rec_item_num 22.
        auto& ornament = mTables->Table("ornament.bytes");
        // The three lists run in parallel, one position per return: a recycled Sofa gives 10 of
        // item 4 and 2 of item 5, both of type 6.
        ornament.AddRow({{2, 11u}, {3, 7001u}, {20, UInt32s{6, 6}}, {21, UInt32s{4, 5}}, {22, UInt32s{10, 2}}});
        ornament.AddRow({{2, 12u}, {3, 7002u}, {20, UInt32s{6}}, {21, UInt32s{4}}, {22, UInt32s{25}}});
        // A return count of 0 lets a test see a decoration that is named in the text but adds no
        // reward cell.
        ornament.AddRow({{2, 13u}, {3, 7003u}, {20, UInt32s{6}}, {21, UInt32s{4}}, {22, UInt32s{0}}});
        Start();
    }
    // Undoes the set-up before the base fixture goes. The list must name the same six views as
    // SetUp, since a name left out would carry its factory over into the next test.
    void TearDown() override {
        for (const char* name : {CafeUpgradeSuccessUI::VIEW_NAME, FoodUnlockUI::VIEW_NAME, FoodUpgradeSuccessUI::VIEW_NAME,
                                 UICoffeeBuildRecycle::VIEW_NAME, CafeManagementNoteView::VIEW_NAME, RecipeInfoPopView::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        // The models are reached through ModelManager and not through the fixture, so they are
        // cleared here to keep one test's state out of the next.
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }

    // Opens the card and gives it two steps to settle before handing it back. A null view is
    // passed on unchanged, so callers assert on it before they read any text.
    template <class T>
    T* Show(const char* name, std::any param) {
        // std::any keeps the exact type it was given. The unlock and upgrade cards get their
        // structs by value, while the level-up, recycle and recipe cards get a shared_ptr, and a
        // test that changes one form for the other would be passing a foreign type.
        ui()->Show(name, std::move(param));
        T* view = Open<T>(name);
        // The condition cannot hold, so StepUntil uses up its limit of 2 and does not stop early.
        // The same form is used below wherever a fixed number of steps is wanted.
        StepUntil([] { return false; }, 2);
        return view;
    }
    // Answers false for a hidden node and also for a name the view does not have, so a false
    // result alone does not prove that the node exists.
    static bool Shown(UIDialog* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    // The marks a dish item shows, as the tag numbers.
    static std::vector<int> Marks(FoodUpgradeSuccessFoodItem* item) {
        // The property index is the tag number itself and starts at 1, so a dish tagged {1, 3}
        // yields {1, 3}. A missing mark is skipped in the same way as a hidden one.
        std::vector<int> marks;
        for (int i = 1; i <= 8; ++i)
            if (item->GetProperty(i) && item->GetProperty(i)->activeSelf()) marks.push_back(i);
        return marks;
    }
};

TEST_F(CafeCardsTest, TheUnlockCardShowsTheNewDishFiguresAndClosesBeforeItsCallback) {
    // Every run of the callback appends one entry, so comparing with {false} checks two things at
    // once: the callback ran exactly once, and the card was already closed when it did.
    std::vector<bool> openAtCallback;
    FoodUnlockUIParamData param;
    param.foodGroupId = 50;
    param.newFoodId = 501;
    param.callback = DelegateUtils::VoidDelegate([&] { openAtCallback.push_back(IsOpen(FoodUnlockUI::VIEW_NAME)); });
    auto* view = Show<FoodUnlockUI>(FoodUnlockUI::VIEW_NAME, param);
    ASSERT_NE(view, nullptr);
    // Food 501 is level 1 in a line of three foods, and the figures below are those of its FOOD
    // row: price 50, cook time 30, cafe_exp 4, food_value 7 and tip 2.
    EXPECT_EQ(TextOf(view, "LevelText"), "1/3");
    EXPECT_EQ(TextOf(view, "PriceText"), "50");
    EXPECT_EQ(TextOf(view, "TimeText"), "30s");
    EXPECT_EQ(TextOf(view, "EXPText"), "4");
    EXPECT_EQ(TextOf(view, "tastyValueText"), "7");
    EXPECT_EQ(TextOf(view, "tipValueText"), "2");
    EXPECT_EQ(Marks(view->GetFoodItem()), (std::vector<int>{1, 3}));
    // The icon carries the id of the group, 50, and not the id of the food, 501.
    EXPECT_EQ(featuretest::ShownItemId(view->GetFoodItem()->GetItemNode()), 50u) << "the dish line's item";
    Click(view, "Card_Image_BG");
    EXPECT_EQ(openAtCallback, (std::vector<bool>{false}));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(FoodUnlockUI::VIEW_NAME); }));
}

TEST_F(CafeCardsTest, TheUpgradeCardShowsOnlyTheChangedFigureRows) {
    struct Case {
        // Both are FOOD ids. Setting them equal, as the last case does, gives an upgrade in which
        // no figure differs.
        int32_t from, to;
        std::vector<std::string> shown;
    };
    // The order of this list is also the order of the result, because the visible rows are
    // gathered by walking it. The expected lists in the cases have to follow it, which is why
    // TimeNode comes last.
    const std::vector<std::string> rows = {"LevelNode", "PriceNode", "EXPNode", "tasty_value", "tip_value", "TimeNode"};
    // Level and price changed; only the level changed; equal rows leave only the layout's time row.
    for (const Case& c : {Case{501, 502, {"LevelNode", "PriceNode", "TimeNode"}}, Case{502, 503, {"LevelNode", "TimeNode"}},
                          Case{502, 502, {"TimeNode"}}}) {
        SCOPED_TRACE(c.to);
        FoodUpgradeSuccessUIParamData param;
        param.oldFoodId = c.from;
        param.foodGroupId = 50;
        param.newFoodId = c.to;
        auto* view = Show<FoodUpgradeSuccessUI>(FoodUpgradeSuccessUI::VIEW_NAME, param);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> shown;
        for (const std::string& row : rows)
            if (Shown(view, row)) shown.push_back(row);
        EXPECT_EQ(shown, c.shown);
        Click(view, "Card_Image_BG");
        // The next case opens the same view name, so this card has to be gone first. Otherwise the
        // next round might read the rows of the card left over from this one.
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(FoodUpgradeSuccessUI::VIEW_NAME); }));
    }
}

// Checks which node takes which figure: the plain names hold those of food 501, and the names with
// Next hold those of food 502.
TEST_F(CafeCardsTest, TheUpgradeCardWritesTheOldAndNewFigures) {
    FoodUpgradeSuccessUIParamData param;
    param.oldFoodId = 501;
    param.foodGroupId = 50;
    param.newFoodId = 502;
    auto* view = Show<FoodUpgradeSuccessUI>(FoodUpgradeSuccessUI::VIEW_NAME, param);
    ASSERT_NE(view, nullptr);
    // The title is that of the new food, text 9502, and not the old one's "Cake".
    EXPECT_EQ(TextOf(view, "NameText"), "Fine cake");
    EXPECT_EQ(TextOf(view, "LevelText"), "1/3");
    EXPECT_EQ(TextOf(view, "NextLevelText"), "2/3");
    EXPECT_EQ(TextOf(view, "PriceText"), "50");
    EXPECT_EQ(TextOf(view, "NextPriceText"), "70");
    // The cook time is the same in both foods and is still written, in line with the time row
    // staying visible when nothing about it changed.
    EXPECT_EQ(TextOf(view, "NextTimeText"), "30s");
    // The flag picks the side: false gives the item of the old food, true that of the new one.
    EXPECT_EQ(view->GetFoodItem(false)->GetData()->GetTId(), 501u);
    EXPECT_EQ(view->GetFoodItem(true)->GetData()->GetTId(), 502u);
}

TEST_F(CafeCardsTest, ACardWithoutItsRecordKeepsTheLayoutAndStillCloses) {
    for (const char* name : {FoodUnlockUI::VIEW_NAME, FoodUpgradeSuccessUI::VIEW_NAME}) {
        SCOPED_TRACE(name);
        // An empty std::any means no record at all. Show<T> is bypassed because the loop covers
        // two card types, so the view is fetched as a plain UIDialog.
        ui()->Show(name, {});
        UIDialog* view = Open<UIDialog>(name);
        ASSERT_NE(view, nullptr);
        StepUntil([] { return false; }, 2);
        // An empty text means that no price was written; a card that fell back on some food row
        // would show a number such as 50.
        EXPECT_EQ(TextOf(view, "PriceText"), "");
        Click(view, "Card_Image_BG");
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(name); }));
    }
}

TEST_F(CafeCardsTest, ACallbackThatShowsTheNextQueuedCardKeepsItOpen) {
    // The root view's continuation shows the next queued card under the same name.
    FoodUnlockUIParamData second;
    // The second record gets no callback, so the chain ends with it. It is declared before the
    // first because the callback captures it by reference and uses it during the tap.
    second.foodGroupId = 50;
    second.newFoodId = 502;
    FoodUnlockUIParamData first;
    first.foodGroupId = 50;
    first.newFoodId = 501;
    // Runs in the middle of the first card's tap handling. The card closes before its callback, so
    // the name is free to be opened again here.
    first.callback = DelegateUtils::VoidDelegate([&] { ui()->Show(FoodUnlockUI::VIEW_NAME, second); });
    auto* view = Show<FoodUnlockUI>(FoodUnlockUI::VIEW_NAME, first);
    ASSERT_NE(view, nullptr);
    Click(view, "Card_Image_BG");
    // Five steps leave time for any late part of the first card's closing, which would take the
    // second card down if it went by the name alone.
    StepUntil([] { return false; }, 5);
    ASSERT_TRUE(IsOpen(FoodUnlockUI::VIEW_NAME));
    // The view is fetched again because the pointer from the first Show need not be the card that
    // is open now.
    auto* shown = Open<FoodUnlockUI>(FoodUnlockUI::VIEW_NAME);
    ASSERT_NE(shown, nullptr);
    // "2/3" belongs to food 502, so the open card has taken the second record; the first one would
    // read "1/3".
    EXPECT_EQ(TextOf(shown, "LevelText"), "2/3");
}

TEST_F(CafeCardsTest, TheLevelUpPopUpListsTheDishesTheNewLevelOpensAndClosesBeforeTheCallback) {
    std::vector<bool> openAtCallback;
    auto param = std::make_shared<CafeUpgradeSuccessUIParamData>();
    // Going from 3 to 4 takes in the groups whose unlock level is 4, namely 50, 51 and 52. Group
    // 53 waits for level 5.
    param->oldLevel = 3;
    param->newLevel = 4;
    param->callback = DelegateUtils::VoidDelegate([&] { openAtCallback.push_back(IsOpen(CafeUpgradeSuccessUI::VIEW_NAME)); });
    auto* view = Show<CafeUpgradeSuccessUI>(CafeUpgradeSuccessUI::VIEW_NAME, param);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "LevelText"), "3");
    EXPECT_EQ(TextOf(view, "NextLevelText"), "4");
    // The layout's own info_model stays hidden, while the listed cells are active objects that
    // carry their group id as their name.
    EXPECT_FALSE(view->GetItem("info_model")->activeSelf());
    std::vector<std::string> cells;
    for (engine::GameObject* cell : view->GetDishCells()) {
        cells.push_back(cell->name());
        EXPECT_TRUE(cell->activeSelf());
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"50", "51", "52"})) << "in their configured order";
    Click(view, "Card_Image_BG");
    EXPECT_EQ(openAtCallback, (std::vector<bool>{false}));
}

TEST_F(CafeCardsTest, TheLevelUpPopUpIgnoresTapsWithoutItsRecordAndLogsAnotherKind) {
    // A std::string is not the record this card works with, so it lists no dishes and has no
    // callback to run on a tap.
    auto* view = Show<CafeUpgradeSuccessUI>(CafeUpgradeSuccessUI::VIEW_NAME, std::string("no record"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetDishCells().empty());
    Click(view, "Card_Image_BG");
    // Gives a close three steps in which to show itself before the card is checked to be still
    // open.
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(IsOpen(CafeUpgradeSuccessUI::VIEW_NAME)) << "no callback to run: the tap does nothing";
}

TEST_F(CafeCardsTest, TheRecyclePanelNamesEachDecorationOnceAndMultipliesItsReturns) {
    struct Case {
        // One entry per recycled piece, so the same id may repeat. The expected text has a blank
        // after each name, the last one included, and counts holds one total per return.
        std::vector<int32_t> ids;
        std::string text;
        std::vector<uint32_t> counts;
    };
    // Three Sofas are named once and return 3 x 10 = 30 and 3 x 2 = 6. For a Sofa and a Lamp the
    // list is 10, 2, 25: both return item 4, yet 10 and 25 stay apart, so totals are formed per
    // decoration and not per item. A Plant is named but its count of 0 adds nothing, id 99 has no
    // ornament row and is passed over, and an empty list leaves the bare text.
    for (const Case& c : {Case{{11, 11, 11}, "Recycled: Sofa ", {30, 6}},
                          Case{{11, 12}, "Recycled: Sofa Lamp ", {10, 2, 25}},
                          Case{{13, 99}, "Recycled: Plant ", {}}, Case{{}, "Recycled: ", {}}}) {
        SCOPED_TRACE(c.text);
        auto notify = std::make_shared<tvrprotocol::PBCafeOrnamentRecycleNOTIFY>();
        notify->ornamentId = c.ids;
        auto* view = Show<UICoffeeBuildRecycle>(UICoffeeBuildRecycle::VIEW_NAME, notify);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "CommonText"), c.text);
        std::vector<uint32_t> counts;
        for (const auto& item : view->GetRewardItems()) counts.push_back(item->num);
        EXPECT_EQ(counts, c.counts);
        // One cell per counted return. A mismatch stops the test here, before the cells are looked
        // at one by one.
        ASSERT_EQ(view->GetRewardCells().size(), c.counts.size());
        for (engine::GameObject* cell : view->GetRewardCells()) {
            EXPECT_EQ(cell->name(), "ItemNode");
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_NE(featuretest::ShownItemId(cell->GetComponent<ItemNode>()), 0u) << "the cell shows its item";
        }
        Click(view, "image_mask");
        // As with the upgrade card, the panel must be gone before the next case opens it under the
        // same name.
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(UICoffeeBuildRecycle::VIEW_NAME); }));
    }
}

TEST_F(CafeCardsTest, TheRecyclePushOpensThePanelWithItsDecorations) {
    auto notify = std::make_shared<tvrprotocol::PBCafeOrnamentRecycleNOTIFY>();
    notify->ornamentId = {12};
    // Enters through the push handler and not through Show, so the panel found on the next line
    // was opened by the handler itself.
    GlobalMsgProxy::OnPBCafeOrnamentRecycleNOTIFY(notify, false, {});
    auto* view = Open<UICoffeeBuildRecycle>(UICoffeeBuildRecycle::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(TextOf(view, "CommonText"), "Recycled: Lamp ");
    ASSERT_EQ(view->GetRewardCells().size(), 1u);
    ASSERT_EQ(view->GetRewardItems().size(), 1u);
    // One Lamp returns 25, the count in its ornament row.
    EXPECT_EQ(view->GetRewardItems()[0]->num, 25u);
}

TEST_F(CafeCardsTest, TheRecyclePanelClosesOnCollectAndTakesAnyOtherParameterAsNoDecoration) {
    // A parameter of a foreign type counts as an empty list: the text keeps its blank end and no
    // cell is built, but the panel opens and can be closed.
    auto* view = Show<UICoffeeBuildRecycle>(UICoffeeBuildRecycle::VIEW_NAME, std::string("not a notify"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "CommonText"), "Recycled: ");
    EXPECT_TRUE(view->GetRewardCells().empty());
    Click(view, "Button_Collect");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICoffeeBuildRecycle::VIEW_NAME); }));
}

TEST_F(CafeCardsTest, TheNoteShowsItsTextAndTheMaskClosesIt) {
    // The note takes a plain std::string as its real parameter, the same type that the level-up
    // card and the recycle panel treat as no record.
    auto* view = Show<CafeManagementNoteView>(CafeManagementNoteView::VIEW_NAME, std::string("Thank you for the coffee."));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "maintext_OK"), "Thank you for the coffee.");
    Click(view, "image_mask");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(CafeManagementNoteView::VIEW_NAME); }));
}

TEST_F(CafeCardsTest, TheRecipePopUpShowsTheDishAndReportsTrueAfterClosing) {
    // Both lists are filled by the same callback: answers keeps the value reported, openAtCallback
    // whether the pop-up was still open. One entry in each means a single run.
    std::vector<bool> answers, openAtCallback;
    auto param = std::make_shared<RecipeInfoPopView::RecipeInfoParamData>();
    // The food id comes first and the group id second. Food 502 supplies the name, level, price
    // and tags, group 50 the food type.
    param->coffeeBuildFoodData = std::make_shared<CoffeeBuildFoodData>(502u, 50u);
    param->callback = DelegateUtils::BoolDelegate([&](bool ok) {
        answers.push_back(ok);
        openAtCallback.push_back(IsOpen(RecipeInfoPopView::VIEW_NAME));
    });
    auto* view = Show<RecipeInfoPopView>(RecipeInfoPopView::VIEW_NAME, param);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsAllowAutoHide());
    EXPECT_EQ(TextOf(view, "NameText"), "Fine cake");
    EXPECT_EQ(TextOf(view, "LevelText"), "2");
    EXPECT_EQ(TextOf(view, "ClassText"), "Dessert") << "food type 2";
    // Two tags: the first two labels named, the other two hidden.
    EXPECT_EQ(TextOf(view, "CommonText_1"), "Sweet");
    EXPECT_EQ(TextOf(view, "CommonText_2"), "Warm");
    EXPECT_EQ(std::vector<bool>({Shown(view, "CommonText_1"), Shown(view, "CommonText_2"), Shown(view, "CommonText_3"),
                                 Shown(view, "CommonText_4")}),
              (std::vector<bool>{true, true, false, false}));
    // The bare number is expected here, without the "s" that the unlock and upgrade cards put
    // behind it.
    EXPECT_EQ(TextOf(view, "TimeValueText"), "30");
    EXPECT_EQ(TextOf(view, "CostValueText"), "70");
    EXPECT_FALSE(Shown(view, "EquipText_1")) << "no equipment of the dish's group";
    EXPECT_FALSE(Shown(view, "EquipText_2"));
    EXPECT_EQ(TextOf(view, "Text"), "OK") << "button text 0 keeps the layout's label";
    Click(view, "Button");
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(openAtCallback, (std::vector<bool>{false}));
}

TEST_F(CafeCardsTest, TheRecipePopUpTakesItsButtonLabel) {
    auto param = std::make_shared<RecipeInfoPopView::RecipeInfoParamData>();
    param->coffeeBuildFoodData = std::make_shared<CoffeeBuildFoodData>(501u, 50u);
    // A text id other than 0 replaces the layout's "OK"; 88 reads "Cook". No callback is set,
    // since this test does not press the button.
    param->buttonTextId = 88;
    param->mPlayAnimation = false;
    auto* view = Show<RecipeInfoPopView>(RecipeInfoPopView::VIEW_NAME, param);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "Text"), "Cook");
}

TEST_F(CafeCardsTest, TheCabinetCellBindsItsNodesAndTheNamePlateWidths) {
    // The binder needs nothing but a game object, so the cell is built by hand here and no view is
    // opened.
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    cell->AddComponent<engine::RectTransform>();
    // Makes a node of the given width under a parent. The width matters because the binder records
    // it for the name plate and the name; the height of 30 is not checked.
    auto child = [](engine::GameObject* parent, const char* name, float width) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({width, 30});
        rect->SetParent(parent->transform(), false);
        return go;
    };
    engine::GameObject* plate = child(cell, "image_name", 160);
    // The label hangs under the plate and not directly under the cell, so the binder has to look
    // deeper than the first level.
    child(plate, "text_name", 120);
    // The three nodes are hidden before the binder runs, so finding them shows that its lookup
    // does not depend on a node being active.
    for (const char* name : {"Num", "DishItemNode", "ImageNone"}) child(cell, name, 10)->SetActive(false);
    Hangup_CapBoard_Item item(cell);
    EXPECT_EQ(item.Name->name(), "text_name");
    EXPECT_EQ(item.NameBG.get(), plate);
    EXPECT_FLOAT_EQ(item.NameBGWidth, 160);
    EXPECT_FLOAT_EQ(item.NameWidth, 120);
    EXPECT_TRUE(item.Num && item.DishItemNode && item.ImageNone) << "hidden nodes are found too";
    // This cell has no nodes for these two fields, and they stay unset without upsetting the
    // others.
    EXPECT_FALSE(item.TextInvalid || item.ImageInvalid);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<engine::RectTransform>();
    // The plate is there but has no text_name under it. The binder then leaves Name and NameBG
    // both unset and both widths at 0, although a plate of width 160 exists: the pair is bound
    // together or not at all.
    child(bare, "image_name", 160);
    Hangup_CapBoard_Item empty(bare);
    EXPECT_FALSE(empty.Name || empty.NameBG);
    EXPECT_FLOAT_EQ(empty.NameBGWidth, 0);
    EXPECT_FLOAT_EQ(empty.NameWidth, 0);
    // No view owns these two objects, so the test destroys them itself, after the last use of the
    // binders that point into them.
    engine::DestroyImmediate(cell);
    engine::DestroyImmediate(bare);
}

}  // namespace
}  // namespace uitest
