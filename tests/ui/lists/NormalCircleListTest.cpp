/*
 * Drives NormalCircleList without templates or finger input and checks which cells exist, where
 * they lie and which indices are refreshed. Make builds the hierarchy and registers recording
 * callbacks, but the list starts only when a frame runs, so most tests call Frames(1) before
 * asking for a count. Scrolling is imitated in two steps: the content is moved first, then
 * onValueChanged is invoked, because the list works out its window from the content's position.
 * The records accumulate over a test, so they are cleared before a step whose refreshes are to be
 * judged alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/lists/NormalCircleList.h"

namespace {

using client::NormalCircleList;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A scroll view "List" whose viewport holds the content; the content's first child is the
// template cell. Cells record their refreshes and inits.
class NormalCircleListTest : public testsupport::EngineTest {
protected:
    // Leaves the list unstarted, so a test can still change its fields, add a layout group or
    // queue requests before the first frame. The content and its first child, the template cell,
    // are in place before the list component is added. The viewport gets the same size as the
    // root, so viewSize is the visible area used in the window sums.
    NormalCircleList* Make(Vector2 viewSize, Vector2 cellSize, int columns, bool vertical = true,
                           Vector2 spacing = {}) {
        GameObject* root = GameObject::Create("List");
        root->AddComponent<RectTransform>()->SetSizeDelta(viewSize);
        scroll = root->AddComponent<engine::ScrollRect>();
        GameObject* view = GameObject::Create("Viewport");
        viewport = view->AddComponent<RectTransform>();
        viewport->SetParent(root->transform(), false);
        viewport->SetSizeDelta(viewSize);
        GameObject* contentGo = GameObject::Create("Content");
        content = contentGo->AddComponent<RectTransform>();
        content->SetParent(viewport, false);
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        GameObject* cellGo = GameObject::Create("Cell");
        auto* cellRect = cellGo->AddComponent<RectTransform>();
        cellRect->SetSizeDelta(cellSize);
        cellRect->SetParent(content, false);
        list = root->AddComponent<NormalCircleList>();
        // Counts columns in a vertical list and rows in a horizontal one.
        list->colOrRowCount = columns;
        list->isVertical = vertical;
        list->spacingX = spacing.x;
        list->spacingY = spacing.y;
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback(
            [this](GameObject* go, int32_t i) { refreshed.emplace_back(go->name(), i); }));
        list->RegisterInitListCellCallback(
            NormalCircleList::ListCellInitCallback([this](GameObject*) { ++inits; }));
        // The flag tells the two sources of movement apart: true after SetContentPos, false after
        // a scroll event.
        list->RegisterScrollRectonValueChangedcellRefreshCallback(NormalCircleList::ScrollRectonValueChangedcellRefresh(
            [this](Vector2, bool byCode) { scrolls.push_back(byCode); }));
        return list;
    }
    // Keeps the order of the calls, so comparing with a list also checks the order in which cells
    // were refreshed.
    std::vector<int> RefreshedIndices() {
        std::vector<int> out;
        for (auto& r : refreshed) out.push_back(r.second);
        return out;
    }
    // Searches direct children by name, inactive ones included. A live cell carries its index as
    // its name.
    GameObject* Child(const std::string& name) {
        for (int c = 0; c < content->childCount(); ++c)
            if (content->GetChild(c)->gameObject()->name() == name) return content->GetChild(c)->gameObject();
        return nullptr;
    }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    NormalCircleList* list = nullptr;
    std::vector<std::pair<std::string, int>> refreshed;
    std::vector<bool> scrolls;
    int inits = 0;
};

TEST_F(NormalCircleListTest, LargeSpacingShowsOneCellPastTheEndWithoutRefreshingIt) {
    Make({300, 500}, {300, 100}, 1, true, {0, 50});
    Frames(1);
    list->RefreshListByCellCount(5, false, true);
    // The items have indices 0 to 4, so index 5 lies one past the last.
    EXPECT_EQ(list->GetNowShowMaxIndex(), 5);
    EXPECT_EQ(RefreshedIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    GameObject* extra = Child("5");
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->activeSelf());
    // The pitch is 100 + 50 = 150, and y falls as the index grows, so cell 5 still gets a regular
    // place at −750.
    EXPECT_FLOAT_EQ(extra->transform()->localPosition().y, -5 * 150.0f);
    // Five items, one trailing spacing per full line: 5 × 100 + 5 × 50.
    EXPECT_FLOAT_EQ(content->rect().height, 750);
    // The content is taller than the view (750 against 500), so scrolling is on, along the list's
    // own axis only.
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FALSE(scroll->horizontal());
}

TEST_F(NormalCircleListTest, ColumnsSpreadToTheViewportEdgesOnFirstRefresh) {
    Make({600, 400}, {150, 100}, 3);
    Frames(1);
    list->RefreshListByCellCount(7, false, true);
    // The first refresh replaces the spacing of 0 given to Make: (600 − 3 × 150) / 2 gaps = 75.
    EXPECT_FLOAT_EQ(list->spacingX, 75);
    EXPECT_FLOAT_EQ(list->singlgCellWidth(), 150);
    // Index 5: row 1, column 2.
    GameObject* five = list->GetGameObjectByIndex(5);
    // 5 / 3 = 1 gives the row and 5 % 3 = 2 the column. The column pitch is 150 + 75 = 225; rows
    // have no gap, so the row pitch is 100.
    ASSERT_NE(five, nullptr);
    EXPECT_FLOAT_EQ(five->transform()->localPosition().x, 2 * 225.0f);
    EXPECT_FLOAT_EQ(five->transform()->localPosition().y, -100.0f);
}

TEST_F(NormalCircleListTest, ScrollingPoolsCellsAndRefreshesOnlyEnteringOnes) {
    Make({300, 200}, {300, 100}, 1);
    Frames(1);
    list->RefreshListByCellCount(20, false, true);
    // Window 0..3 (200 / 100 + 1 lines, plus one).
    EXPECT_EQ(RefreshedIndices(), (std::vector<int>{0, 1, 2, 3}));
    // Drops the first fill, so that only cells entering through the scroll are recorded.
    refreshed.clear();
    content->SetLocalPosition({0, 250, 0});
    // The value passed does not matter here: 250 of a possible 1800 is not 0.5, yet the window
    // below matches 250.
    scroll->onValueChanged.Invoke({0, 0.5f});
    EXPECT_EQ(list->GetNowShowMinIndex(), 2);
    EXPECT_EQ(list->GetNowShowMaxIndex(), 5);
    EXPECT_EQ(RefreshedIndices(), (std::vector<int>{4, 5}));
    EXPECT_EQ(list->cellObjs().size(), 4u);  // reused, not created
    EXPECT_EQ(list->cellPool().size(), 0u);
    // An index outside the window has no cell, so callers must expect null.
    EXPECT_EQ(list->GetGameObjectByIndex(0), nullptr);
    // Back up: 4 and 5 leave for the pool, which gives them to 0 and 1.
    content->SetLocalPosition({0, 0, 0});
    // With the content back at 0 the window is 0..3. This call collects the cells outside it but
    // does not hand them out again, so both are still in the pool afterwards.
    list->ResetCellPool();
    EXPECT_EQ(list->cellPool().size(), 2u);
    for (GameObject* go : list->cellPool()) {
        EXPECT_EQ(go->name(), "pool");
        EXPECT_FALSE(go->activeSelf());
    }
    // The single entry comes from the invoked event; collecting cells is not reported as a scroll.
    EXPECT_EQ(scrolls, (std::vector<bool>{false}));
}

TEST_F(NormalCircleListTest, RequestsBeforeStartRunOnceWithTheLastCountAtTheEndOfTheFirstFrame) {
    Make({300, 500}, {300, 100}, 1);
    std::vector<int> firstTime;  // refreshes made by a refresh by count
    list->RegisterCellRefresh(NormalCircleList::ListCellCallback([&](GameObject*, int32_t i) {
        // The flag is set while a refresh by count is running, which separates those refreshes
        // from others the list may make.
        if (list->IsFirstTimeRefresh()) firstTime.push_back(i);
    }));
    int finished = 0;
    list->RefreshListByCellCount(2, false, true);
    // The count of this request is overridden by the next one, but its finish callback is kept.
    list->RefreshListByCellCount(9u, NormalCircleList::FinishCallback([&] { ++finished; }), false, true);
    list->RefreshListByCellCount(3, false, true);
    EXPECT_TRUE(firstTime.empty());
    EXPECT_FALSE(list->isInit());
    Frames(1);
    // The last count wins: three refreshes, with nothing run for the counts 2 and 9.
    EXPECT_EQ(firstTime, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(list->allCount, 3);
    Frames(2);
    // The held request is used up; later frames do not repeat it.
    EXPECT_EQ(firstTime.size(), 3u);
    EXPECT_FALSE(list->IsFirstTimeRefresh());
}

TEST_F(NormalCircleListTest, CountZeroHidesTheContentAndTheFinishCallbackWaits) {
    Make({300, 500}, {300, 100}, 1);
    Frames(1);
    int finished = 0;
    list->RefreshListByCellCount(0u, NormalCircleList::FinishCallback([&] { ++finished; }), false, true);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    // An empty list stores −1 rather than 0, so allCount cannot be read as a plain number of
    // items.
    EXPECT_EQ(list->allCount, -1);
    EXPECT_EQ(finished, 0);
    // The next non-empty refresh shows the content again and runs the callback held since the
    // empty one.
    list->RefreshListByCellCount(2, false, true);
    EXPECT_TRUE(content->gameObject()->activeSelf());
    EXPECT_EQ(finished, 1);
    list->RefreshListByCellCount(2, false, true);
    // The callback was released after its first run, so another refresh does not call it again.
    EXPECT_EQ(finished, 1);
}

TEST_F(NormalCircleListTest, TheScrollStepAfterPositioningIsSwallowed) {
    Make({300, 200}, {300, 100}, 1);
    Frames(1);
    list->RefreshListByCellCount(20, false, true);
    // Moves the content and fills the window within the call; cell 10 is there without a further
    // frame.
    list->SetContentPos(10, false);
    // Line 10: 10 × 100, no spacing.
    EXPECT_FLOAT_EQ(content->localPosition().y, 1000);
    EXPECT_EQ(scrolls, (std::vector<bool>{true}));
    ASSERT_NE(list->GetGameObjectByIndex(10), nullptr);
    refreshed.clear();
    // Moves two more lines, so indices 14 and 15 are due. The first event after positioning is
    // dropped all the same, and the second one brings them in.
    content->SetLocalPosition({0, 1200, 0});
    scroll->onValueChanged.Invoke({0, 0.3f});
    EXPECT_TRUE(refreshed.empty());
    EXPECT_EQ(scrolls.size(), 1u);
    scroll->onValueChanged.Invoke({0, 0.3f});
    EXPECT_EQ(scrolls.size(), 2u);
    EXPECT_FALSE(refreshed.empty());
    // Near the end the position stops at content − viewport.
    list->SetContentPos(19, false);
    EXPECT_FLOAT_EQ(content->localPosition().y, 2000 - 200);
}

TEST_F(NormalCircleListTest, FewItemsTakeTheViewportAndSwitchScrollingOff) {
    Make({300, 500}, {300, 100}, 1);
    Frames(1);
    int finished = 0;
    list->RefreshListByCellCount(2u, NormalCircleList::FinishCallback([&] { ++finished; }), false, true);
    // Two cells need only 200, so the content is stretched to the view's 500 and there is nothing
    // to scroll.
    EXPECT_FLOAT_EQ(content->rect().height, 500);
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(inits, 2);  // the window ends at the last item: one cell, initialised once, per item
    // Removes the cells from the lookup by index as well as from the cell list.
    list->Clear();
    EXPECT_TRUE(list->cellObjs().empty());
    EXPECT_EQ(list->GetGameObjectByIndex(0), nullptr);
}

TEST_F(NormalCircleListTest, AHorizontalListFillsColumnsTopDownAndWindowsByX) {
    // Two rows, cells 100 wide with a gap of 20: a 250-wide view holds columns 0..2 (+1).
    Make({250, 200}, {100, 80}, 2, false, {20, 0});
    Frames(1);
    list->RefreshListByCellCount(12, false, true);
    // Across the scroll direction the gap is derived, as for columns: two rows share the height of
    // 200 with one gap between them.
    EXPECT_FLOAT_EQ(list->spacingY, 40);  // (200 − 2 × 80) / 1
    // Index 3: column 1, row 1.
    GameObject* three = list->GetGameObjectByIndex(3);
    // Columns fill first: 3 / 2 = 1 is the column, 3 % 2 = 1 the row. So x = 100 + 20 and y = −(80
    // + 40).
    ASSERT_NE(three, nullptr);
    EXPECT_FLOAT_EQ(three->transform()->localPosition().x, 120);
    EXPECT_FLOAT_EQ(three->transform()->localPosition().y, -120);
    // Six columns, one spacing per full column: 6 × 100 + 6 × 20.
    EXPECT_FLOAT_EQ(content->rect().width, 720);
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(list->GetNowShowMinIndex(), 0);
    EXPECT_EQ(list->GetNowShowMaxIndex(), 6);  // 2 × trunc(250 / 120) + 2
    // Scrolled left by 250: start 2 × (250 / 120) = 4, end 2 × trunc(500 / 120) + 2 = 10.
    content->SetLocalPosition({-250, 0, 0});
    refreshed.clear();
    scroll->onValueChanged.Invoke({0.5f, 0});
    // The offset is a negative x in a horizontal list. The start is always the first row of a
    // column, hence a multiple of 2.
    EXPECT_EQ(list->GetNowShowMinIndex(), 4);
    EXPECT_EQ(list->GetNowShowMaxIndex(), 10);
    EXPECT_EQ(RefreshedIndices(), (std::vector<int>{7, 8, 9, 10}));  // 4..6 stay as they are
    // Positioning to column 3 (index 7): 3 × 100 + 2 × 20.
    list->SetContentPos(7, false);
    // 7 / 2 = 3 gives the column. The limit is 720 − 250 = 470, so 340 is not cut short.
    EXPECT_FLOAT_EQ(content->localPosition().x, -340);
}

TEST_F(NormalCircleListTest, SortByNamePutsActiveCellsFirstInIndexOrder) {
    Make({300, 200}, {300, 100}, 1);
    Frames(1);
    list->RefreshListByCellCount(20, false, true);
    content->SetLocalPosition({0, 250, 0});
    scroll->onValueChanged.Invoke({0, 0.5f});  // cells 0, 1 reused as 4, 5: created order 4 5 2 3
    // Changes the order of the children under the content; the cells keep their names.
    list->SortListByName();
    std::vector<std::string> names;
    for (int c = 0; c < content->childCount(); ++c) names.push_back(content->GetChild(c)->gameObject()->name());
    // Four live cells and the template. An ASSERT, because the lines below index into names.
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 4)),
              (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(names[4], "Cell");  // the hidden template sorts after the live cells
}

TEST_F(NormalCircleListTest, WithoutNodePositionsEveryItemHasACellAndTheGridKeepsItsPlaces) {
    Make({300, 200}, {300, 100}, 1);
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({140, 60});
    grid->SetSpacing({10, 5});
    // Has to be set before the first frame, in which the list starts and takes its spacing from
    // the grid.
    list->isSetNodePos = false;
    Frames(1);
    EXPECT_TRUE(grid->enabled());
    EXPECT_FLOAT_EQ(list->spacingY, 5);
    list->RefreshListByCellCount(9, false, true);
    EXPECT_EQ(list->GetNowShowMinIndex(), 0);
    // There is no window in this mode: nine items give nine cells, however few fit the view.
    EXPECT_EQ(list->GetNowShowMaxIndex(), 8);
    EXPECT_EQ(RefreshedIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The list neither sizes the content nor moves the cells.
    content->SetLocalPosition({0, 400, 0});
    refreshed.clear();
    scroll->onValueChanged.Invoke({0, 0});
    // A scroll neither brings cells in nor sends them to the pool, since every item already has
    // its own.
    EXPECT_TRUE(refreshed.empty());
    EXPECT_TRUE(list->cellPool().empty());
}

TEST_F(NormalCircleListTest, AnInactiveListNeitherStartsNorReplaysItsRequests) {
    Make({300, 500}, {300, 100}, 1);
    GameObject* root = list->gameObject();
    // Switched off before its first frame, so the list cannot start and the request below stays
    // held.
    root->SetActive(false);
    std::vector<int> byCount;  // refreshes made by a refresh by count
    list->RegisterCellRefresh(NormalCircleList::ListCellCallback([&](GameObject*, int32_t i) {
        if (list->IsFirstTimeRefresh()) byCount.push_back(i);
    }));
    list->RefreshListByCellCount(3, false, true);
    Frames(3);
    EXPECT_FALSE(list->isInit());
    EXPECT_TRUE(byCount.empty());
    root->SetActive(true);
    Frames(1);
    // The held request survives the inactive frames and runs in the first frame after activation.
    EXPECT_EQ(byCount, (std::vector<int>{0, 1, 2}));
    Frames(2);
    EXPECT_EQ(byCount.size(), 3u);  // replayed once
}

TEST_F(NormalCircleListTest, TheInitFlagOfAStartedListStaysAsItWasBeforeStart) {
    Make({300, 200}, {300, 100}, 1, true, {0, 20});
    Frames(1);
    list->RefreshListByCellCount(20, true, true);  // started: the flag is not taken
    // The pitch is 120, so the window is 0..200 / 120 + 1 = 0..2: three cells, with one init call
    // per created cell.
    const int created = inits;
    EXPECT_EQ(created, static_cast<int>(list->cellObjs().size()));
    content->SetLocalPosition({0, 500, 0});
    scroll->onValueChanged.Invoke({0, 0.5f});
    // Window 0..2 became 4..6: the three cells were reused, and reuse brings no init call.
    EXPECT_EQ(list->cellObjs().size(), 3u);
    // The init callback belongs to creating a cell. Work needed for every new index belongs in the
    // refresh callback.
    EXPECT_EQ(inits, created);
    // Line 0 with a positive spacing: e = −20, the content goes to the start.
    list->SetContentPos(0, false);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0);
    // Line 3: three cells and two spacings (3 × 100 + 2 × 20), a spacing short of the cell's top
    // at 360, as the list has always placed it; the views' positions are laid out on that.
    list->SetContentPos(3, false);
    EXPECT_FLOAT_EQ(content->localPosition().y, 340);
}

}  // namespace
