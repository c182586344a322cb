/*
 * Tests the endless list, its paged variant and the page indicator on a hand-built scroll view. A
 * show index may be any whole number and marks a place along the endless content; the list maps it
 * to a data index and calls the refresh callback for each cell it fills. Tests move the content or
 * send drag events, then check the recorded refreshes, the cells' positions and the pages
 * reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"
#include "ui/lists/InfiniteLoopList.h"
#include "ui/lists/InfiniteLoopPageList.h"
#include "ui/lists/InfiniteLoopPageMask.h"

namespace {

using client::InfiniteLoopList;
using client::InfiniteLoopPageList;
using client::LoopDirection;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A list object of view size `view` with a scroll view, its content and a template of `cell`.
// Refreshes are recorded as (data index, show index).
class InfiniteLoopListTest : public testsupport::EngineTest {
protected:
    // The scroll view, the content and the template cell are in place before the list component is
    // added. The direction, the column count and the callback are set before the first frame runs.
    template <class L>
    L* Make(Vector2 view, Vector2 cell, int columns, LoopDirection direction) {
        GameObject* root = GameObject::Create("Loop");
        root->AddComponent<RectTransform>()->SetSizeDelta(view);
        scroll = root->AddComponent<engine::ScrollRect>();
        GameObject* c = GameObject::Create("Content");
        content = c->AddComponent<RectTransform>();
        content->SetParent(root->transform(), false);
        scroll->SetContent(content);
        GameObject* t = GameObject::Create("Cell");
        t->AddComponent<RectTransform>()->SetSizeDelta(cell);
        t->transform()->SetParent(content, false);
        L* list = root->AddComponent<L>();
        list->rawOrCol = columns;
        list->loopDirection = direction;
        list->RegisterCellRefresh(InfiniteLoopList::CellRefreshCallback(
            [this](GameObject*, int32_t data, int32_t show) { refreshed.emplace_back(data, show); }));
        return list;
    }
    // Cells are named after their show index, so Cell("-1") is the one just before the start.
    // Returns null if no child bears the name.
    GameObject* Cell(const std::string& name) {
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->name() == name) return content->GetChild(i)->gameObject();
        return nullptr;
    }
    static engine::PointerEventData At(Vector2 p) {
        engine::PointerEventData data;
        data.position = p;
        return data;
    }

    // Both belong to the list built last by Make.
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::pair<int, int>> refreshed;
};

TEST_F(InfiniteLoopListTest, ShowIndicesWrapAroundTheData) {
    auto* list = Make<InfiniteLoopList>({100, 300}, {100, 100}, 1, LoopDirection::UpDown);
    list->SetCellCount(3);
    Frames(1);
    EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FALSE(scroll->horizontal());
    // Negative indices wrap upwards as well: -4 plus two rounds of 3 gives 2, where a plain C++
    // remainder would give -1.
    const std::pair<int, int> cases[] = {{-1, 2}, {0, 0}, {1, 1}, {2, 2}, {3, 0}, {-4, 2}};
    for (auto [show, data] : cases) EXPECT_EQ(list->GetDataIndexByShowIndex(show), data) << show;
    // At the start: show 0..3; pulled down by one line: −1..2.
    EXPECT_EQ(refreshed, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {0, 3}}));
    refreshed.clear();
    // Moving the content does not notify the list here, so the scroll event is raised by hand.
    content->SetLocalPosition({0, -100, 0});
    scroll->onValueChanged.Invoke({0, 0});
    // Shows 0 to 2 stay in the window and are not refreshed again; only the new line is.
    EXPECT_EQ(refreshed, (std::vector<std::pair<int, int>>{{2, -1}}));
    GameObject* above = Cell("-1");
    ASSERT_NE(above, nullptr);
    EXPECT_FLOAT_EQ(above->transform()->localPosition().y, 100);
    EXPECT_EQ(Cell("3"), nullptr);
    EXPECT_EQ(list->cellPool().size(), 0u);  // "3" was reused as "-1"
}

// Eight items in three columns do not fill their last line, yet the line above the start is full:
// shows -3 to -1 map to data 5 to 7.
TEST_F(InfiniteLoopListTest, TheLineAboveTheStartOfAGridHoldsTheLastItems) {
    auto* list = Make<InfiniteLoopList>({300, 200}, {100, 100}, 3, LoopDirection::UpDown);
    Frames(1);
    list->SetCellCount(8);
    // Drops the refreshes of the first fill, so that index 0 below is the first one caused by the
    // scroll.
    refreshed.clear();
    // Half a line down is enough to bring line -1 into view, and it begins at show index -1 * 3 =
    // -3.
    content->SetLocalPosition({0, -50, 0});
    scroll->onValueChanged.Invoke({0, 0});
    InfiniteLoopList::ShowIndex window = list->GetShowIndex();
    EXPECT_EQ(window.begin, -3);
    for (int slot = 0; slot < 3; ++slot) {
        GameObject* go = Cell(std::to_string(slot - 3));
        ASSERT_NE(go, nullptr) << slot;
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, slot * 100.0f);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 100);
    }
    EXPECT_EQ(refreshed[0], (std::pair<int, int>{5, -3}));
    EXPECT_EQ(refreshed[2], (std::pair<int, int>{7, -1}));
}

TEST_F(InfiniteLoopListTest, CountZeroHidesTheContentUntilAnotherCount) {
    auto* list = Make<InfiniteLoopList>({300, 100}, {100, 100}, 1, LoopDirection::LeftRight);
    Frames(1);
    list->SetCellCount(0);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    list->SetCellCount(4);
    EXPECT_TRUE(content->gameObject()->activeSelf());
    // Left to right: show index 1 is the second column.
    EXPECT_FLOAT_EQ(Cell("1")->transform()->localPosition().x, 100);
}

// A 200 by 200 view with 100 by 100 cells has four slots a page, so ten items need three pages, or
// twelve slots. Slots 10 and 11 hold no data.
TEST_F(InfiniteLoopListTest, PagesRepeatTheSameSlotsAndHideTheLastPagesSurplus) {
    auto* list = Make<InfiniteLoopPageList>({200, 200}, {100, 100}, 2, LoopDirection::UpDown);
    std::vector<std::pair<int, int>> pages;
    list->OnPageChanged = InfiniteLoopPageList::PageChanged([&](int32_t total, int32_t page) { pages.emplace_back(total, page); });
    list->SetCellCount(10);
    Frames(1);
    EXPECT_EQ(list->totalPage(), 3);
    // A data index of -1 marks an empty slot. The round is twelve slots long, not ten, so 12
    // starts again at 0, -1 falls on empty slot 11 and -3 falls on slot 9.
    const std::pair<int, int> cases[] = {{9, 9}, {10, -1}, {11, -1}, {12, 0}, {-1, -1}, {-3, 9}};
    for (auto [show, data] : cases) EXPECT_EQ(list->GetDataIndexByShowIndex(show), data) << show;
    list->GoToPage(2);
    EXPECT_EQ(pages.back(), (std::pair<int, int>{3, 2}));
    Frames(120);  // eases 10 % a frame
    // Page 2 lies two page heights of 200 along. Easing alone would still be about 0.001 short
    // after 120 frames, so this also shows that the content settles exactly on its target.
    EXPECT_FLOAT_EQ(content->localPosition().y, 400);
    ASSERT_NE(Cell("10"), nullptr);
    EXPECT_FALSE(Cell("10")->activeSelf());
    EXPECT_FALSE(Cell("11")->activeSelf());
    EXPECT_TRUE(Cell("9")->activeSelf());
    EXPECT_TRUE(Cell("12")->activeSelf());
}

TEST_F(InfiniteLoopListTest, DragsTurnOnePageAndShortOnesSnapBack) {
    auto* list = Make<InfiniteLoopPageList>({200, 100}, {100, 100}, 1, LoopDirection::LeftRight);
    std::vector<int> pages;
    int clicks = 0;
    list->OnPageChanged = InfiniteLoopPageList::PageChanged([&](int32_t, int32_t page) { pages.push_back(page); });
    list->OnClickChangePage = InfiniteLoopPageList::ClickChangePage([&] { ++clicks; });
    list->SetCellCount(6);  // three pages of two
    Frames(1);
    struct Case {
        float endX;
        // Counts pages without wrapping and with the sign turned, so it goes on to -3, while the
        // reported page wraps among three: -3 becomes page 0.
        int firstPage;
        int page;
        int clicks;
    } cases[] = {
        {499.5f, 0, 0, 0},  // under a pixel: back to the page
        {300, -1, 1, 1},    // leftwards: the next page lies to the right
        {300, -2, 2, 2},
        {300, -3, 0, 3},    // wraps
        {700, -2, 2, 4},    // rightwards: previous
    };
    // The cases build on one another: each drag starts from the page where the last one ended.
    for (const Case& c : cases) {
        auto begin = At({500, 300});
        list->OnBeginDrag(begin);
        EXPECT_TRUE(list->IsDraging());
        auto end = At({c.endX, 300});
        list->OnEndDrag(end);
        EXPECT_EQ(list->firstPage, c.firstPage) << c.endX;
        EXPECT_EQ(pages.back(), c.page) << c.endX;
        EXPECT_EQ(clicks, c.clicks) << c.endX;
    }
    Frames(120);
    // The content follows the unwrapped page, here two page widths to the left.
    EXPECT_FLOAT_EQ(content->localPosition().x, -2 * 200.0f);
}

TEST_F(InfiniteLoopListTest, TheIndicatorKeepsOneToggleAPage) {
    auto* list = Make<InfiniteLoopPageList>({200, 100}, {100, 100}, 1, LoopDirection::LeftRight);
    GameObject* marks = GameObject::Create("Marks");
    marks->AddComponent<RectTransform>();
    auto* group = marks->AddComponent<engine::ToggleGroup>();
    GameObject* proto = GameObject::Create("Mark");
    proto->AddComponent<RectTransform>()->SetParent(marks->transform(), false);
    auto* toggle = proto->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    // Set up as a template would be, before it wakes.
    GameObject* holder = GameObject::Create("Indicator");
    holder->SetActive(false);
    auto* mask = holder->AddComponent<client::InfiniteLoopPageMask>();
    mask->loopPage = list;
    mask->toggleGroup = group;
    mask->togglePrefab = toggle;
    holder->SetActive(true);
    list->SetCellCount(10);
    Frames(1);
    // Ten items at two a page make five pages.
    EXPECT_EQ(mask->toggleList().size(), 5u);
    EXPECT_TRUE(mask->toggleList()[0]->isOn());
    EXPECT_FALSE(proto->activeSelf());
    struct Case {
        int count;
        int index;
        int on;  // the toggle on afterwards, -1 for none
    } cases[] = {
        {3, 2, 2},
        {7, 6, 6},
        {7, -1, 6},  // no index: nothing changes
        {7, 7, 6},
        {4, -1, -1},  // the toggle that was on went with the shrink
    };
    for (const Case& c : cases) {
        mask->OnScrollPageChanged(c.count, c.index);
        // Stops the test before the loop could index past the end.
        ASSERT_EQ(mask->toggleList().size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(mask->toggleList()[i]->isOn(), i == c.on) << c.count << "/" << i;
    }
    // Toggles dropped by the shrink have left the parent too, not just the list.
    EXPECT_EQ(marks->transform()->childCount(), 5);  // four marks and the hidden template
}

}  // namespace
