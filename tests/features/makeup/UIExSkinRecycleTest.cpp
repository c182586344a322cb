// The make-up recycle notice on its committed template: the text, the reward cells, the panel's
// growth by rows, and what opens it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/PointerDriver.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/makeup/UIExSkinRecycle.h"
#include "features/player/IconFactory.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/ScreenInk.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace {

using namespace client;

// Opens the recycle notice on its real template and reads the result from the live dialog. A test
// builds a notice from item categories and make-up ids and hands it to Show. It then steps the
// loop so that the view can open, and inspects text, cells and panel size. SetUp registers the
// view's factory, its dialog row and the texts before the start, and TearDown takes the factory
// away again. Layout by cell count is tested by calling SwitchTransform directly on an open view.
class UIExSkinRecycleTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Icon::IconFactory::InstallHooks();
        UIPaths::SetDialogFactory(UIExSkinRecycle::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UIExSkinRecycle>(); });
        AddDialog(3503, UIExSkinRecycle::VIEW_NAME);
        // Text 441 has a placeholder for the name of a converted make-up; 720 is such a name,
        // reached through the make-up row below.
        mTables->Text(441, "Converted: {0}").Text(720, "Cherry lip");
        // MAKEUP: 2 id, 3 txt_name, 5 desc_type.
        mTables->Table("makeup.bytes").AddRow({{2, 5001u}, {3, 720u}, {5, 6u}, {7, 1u}, {9, "002"}});
        // Starts the dialog environment, so the factory, the dialog row and the table rows have to
        // be set before it.
        Start();
    }
    void TearDown() override {
        // The factory table is static, so the entry is removed to keep it from reaching the next
        // test.
        UIPaths::SetDialogFactory(UIExSkinRecycle::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // The items differ in category only; id 4 and number 10 are fixed, since the tests look at
    // whether an item gets a cell and not at what the cell shows.
    static std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY> Notice(std::vector<uint32_t> categories,
                                                                     std::vector<int32_t> ids) {
        auto notify = std::make_shared<tvrprotocol::PBMakeUpRecycleNOTIFY>();
        for (uint32_t category : categories) {
            auto item = std::make_shared<tvrprotocol::PBItemDis>();
            item->category = category;
            item->id = 4;
            item->num = 10;
            notify->items.push_back(item);
        }
        notify->makeUpIds = std::move(ids);
        return notify;
    }
    UIExSkinRecycle* Opened() {
        auto* view = Open<UIExSkinRecycle>(UIExSkinRecycle::VIEW_NAME);
        // The condition never holds, so the loop runs to its limit of 2, giving the freshly opened
        // view time to settle before it is read.
        StepUntil([] { return false; }, 2);
        return view;
    }
    // Reads the height stored on the window's node, which is the value that SwitchTransform
    // enlarges.
    static float PanelHeight(UIDialog* view) {
        return dynamic_cast<engine::RectTransform*>(view->GetItem("IndividualNode")->transform())->sizeDelta().y;
    }
};

TEST_F(UIExSkinRecycleTest, TheNoticeNamesTheFirstValueAndShowsACellPerRewardWithACategory) {
    // Three items, of which the middle one has category 0. Id 5002 has no make-up row, which does
    // no harm here because the text takes its name from the first id, 5001.
    UIExSkinRecycle::Show(Notice({6, 0, 6}, {5001, 5002}));
    auto* view = Opened();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "CommonText"), "Converted: Cherry lip");
    EXPECT_EQ(view->GetItemCells().size(), 2u) << "the category-0 item gets no cell";
    for (engine::GameObject* cell : view->GetItemCells()) EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(view->GetItem("ItemNode")->activeSelf()) << "the template stays hidden";
    // The collect button closes the view; the closing is waited for because it need not be
    // finished when the click returns.
    Click(view, "Button_Collect");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UIExSkinRecycle::VIEW_NAME); }));
}

// The notice's title and its line stand in the middle of its window, as its rewards and its button
// do: each text's letters are drawn about the window's middle.
TEST_F(UIExSkinRecycleTest, TheTitleAndTheNoticeLineStandInTheMiddleOfTheWindow) {
    UIExSkinRecycle::Show(Notice({6}, {5001}));
    auto* view = Opened();
    ASSERT_NE(view, nullptr);
    engine::GameObject* panel = view->GetItem("IndividualNode");
    // The points {0, 0} and {1, 1} are opposite corners of the rectangle, so half the sum of their
    // x values is the window's middle on screen.
    const engine::Vector2 a = engine::PointerDriver::ScreenPointOf(panel->rectTransform(), {0, 0});
    const engine::Vector2 b = engine::PointerDriver::ScreenPointOf(panel->rectTransform(), {1, 1});
    const float middle = (a.x + b.x) / 2;
    for (const char* name : {"TitleText", "CommonText"}) {
        SCOPED_TRACE(name);
        const auto* rect = view->GetItem(name)->rectTransform();
        const engine::Vector2 p = engine::PointerDriver::ScreenPointOf(rect, {0, 0});
        const engine::Vector2 q = engine::PointerDriver::ScreenPointOf(rect, {1, 1});
        // The box is drawn in by a pixel on each side, so that a neighbour's edge is not taken for
        // a letter.
        const int x0 = static_cast<int>(p.x) + 1, y0 = static_cast<int>(p.y) + 1, x1 = static_cast<int>(q.x) - 1, y1 = static_cast<int>(q.y) - 1;
        // The pixel in the box's corner serves as the background to compare with, which requires
        // that no letter reaches that corner.
        const std::optional<testsupport::InkBox> ink = testsupport::InkIn(x0, y0, x1, y1, engine::ScreenDrawing::Pixel(x0, y0));
        ASSERT_TRUE(ink) << "the text is drawn";
        // Letters have uneven side spacing, so their drawn centre may lie up to 4 pixels from the
        // middle.
        EXPECT_NEAR(ink->centreX(), middle, 4.0f);
    }
}

TEST_F(UIExSkinRecycleTest, WithoutConvertedIdsText441IsShownUnformattedAndNoItemsOpenNothing) {
    // Converted ids alone do not open the view: the item list is empty. A null notice must be
    // ignored as well.
    UIExSkinRecycle::Show(Notice({}, {5001}));
    UIExSkinRecycle::Show(nullptr);
    StepUntil([] { return false; }, 4);
    EXPECT_FALSE(IsOpen(UIExSkinRecycle::VIEW_NAME));

    // The list is not empty, so the view opens, although neither item gets a cell. Without an id
    // there is no name to fill in, and the placeholder stays in the text.
    UIExSkinRecycle::Show(Notice({0, 0}, {}));
    auto* view = Opened();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "CommonText"), "Converted: {0}");
    EXPECT_TRUE(view->GetItemCells().empty());
    EXPECT_FLOAT_EQ(PanelHeight(view), 630) << "no cells: the layout as authored";
}

TEST_F(UIExSkinRecycleTest, ThePanelGrowsByRowsAndScrollsOnlyPastTwelveCells) {
    // One reward fits into the first row, so opening adds no height and the cases start from the
    // authored layout.
    UIExSkinRecycle::Show(Notice({6}, {}));
    auto* view = Opened();
    ASSERT_NE(view, nullptr);
    auto* grid = view->GetItem("Content")->GetComponent<engine::GridLayoutGroup>();
    auto* scroll = view->GetItem("RewardNode")->GetComponent<engine::ScrollRect>();
    const float row = grid->cellSize().y + grid->spacing().y;  // 180 + 30 in the template
    struct Case {
        int cells;
        // Counted in rows beyond the first, at four cells a row: 5 cells need a second row and
        // give 1, 9 need a third and give 2. At 13 it stays 2 and scrolling takes over.
        float growth;
        bool scrolls;
        engine::TextAnchor alignment;
    } cases[] = {
        {1, 0, false, engine::TextAnchor::UpperCenter},  {4, 0, false, engine::TextAnchor::UpperCenter},
        {5, 1, false, engine::TextAnchor::UpperLeft},    {8, 1, false, engine::TextAnchor::UpperLeft},
        {9, 2, false, engine::TextAnchor::UpperLeft},    {12, 2, false, engine::TextAnchor::UpperLeft},
        {13, 2, true, engine::TextAnchor::UpperLeft},
    };
    for (const Case& c : cases) {
        // Read anew in each pass because the growth piles up on the same panel: 5 cells add 210,
        // and the 8 cells that follow add another 210 on top.
        const float before = PanelHeight(view);
        view->SwitchTransform(c.cells);
        EXPECT_FLOAT_EQ(PanelHeight(view), before + c.growth * row) << c.cells << " cells: added to the current height";
        EXPECT_EQ(scroll->vertical(), c.scrolls) << c.cells;
        EXPECT_EQ(grid->childAlignment(), c.alignment) << c.cells;
    }
    const float before = PanelHeight(view);
    // A count of 0 neither grows the panel nor puts it back to its authored height.
    view->SwitchTransform(0);
    EXPECT_FLOAT_EQ(PanelHeight(view), before);
}

// The console's made-up notice: as many items as asked, each of category 74 with its numbers in
// range, as many make-up ids; nothing for a length of 0 or less.
TEST_F(UIExSkinRecycleTest, TheMadeUpNoticeHoldsTheAskedCountsInRangeAndAnEmptyOneOpensNothing) {
    // Zero and a negative length both give a notice that exists but is empty, and showing it has
    // to open nothing, as with any notice without items.
    for (int32_t length : {0, -2}) {
        auto notify = UIExSkinRecycle::MadeUpNotify(length);
        ASSERT_NE(notify, nullptr);
        EXPECT_TRUE(notify->items.empty() && notify->makeUpIds.empty()) << length;
        UIExSkinRecycle::ShowMadeUp(length);
    }
    StepUntil([] { return false; }, 4);
    EXPECT_FALSE(IsOpen(UIExSkinRecycle::VIEW_NAME));

    auto notify = UIExSkinRecycle::MadeUpNotify(40);
    ASSERT_EQ(notify->items.size(), 40u);
    ASSERT_EQ(notify->makeUpIds.size(), 40u);
    for (const auto& item : notify->items) {
        EXPECT_EQ(item->category, 74u);
        // Both ends of the ranges are allowed values: ids 1 to 90, amounts 1 to 999 and, below,
        // make-up ids 1 to 102.
        EXPECT_TRUE(item->id >= 1 && item->id <= 90) << item->id;
        EXPECT_TRUE(item->num >= 1 && item->num <= 999) << item->num;
    }
    for (int32_t id : notify->makeUpIds) EXPECT_TRUE(id >= 1 && id <= 102) << id;
    // The made-up items have category 74, which is not 0, so all three get a cell.
    UIExSkinRecycle::ShowMadeUp(3);
    auto* view = Opened();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetItemCells().size(), 3u);
}

}  // namespace
