/*
 * Tests paged scrolling, page cells and snapping to stops on a small scroll view hierarchy. The
 * base fixture builds the view and its content; the derived fixtures add the pager or the snap
 * component and run frames so that it can set itself up. Tests call the drag handlers and move
 * methods directly and read the page or stop index back at once. The scroll position is compared
 * after a jump, or after enough frames for the easing to arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/UIHooks.h"
#include "ui/widgets/ScrollPage.h"
#include "ui/widgets/ScrollPageItem.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace {

using client::ScrollPage;
using client::ScrollRectSnap;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A 400 × 300 view (its viewport's upper-right offset x is 200) over a 2000 × 1500 content.
class PagedScrollTest : public testsupport::EngineTest {
protected:
    // Nests content in viewport in root and returns the root; the tests reach the other parts
    // through the fields. Page() parents to content, so this has to run first.
    GameObject* MakeView() {
        GameObject* root = GameObject::Create("ScrollView");
        root->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
        scroll = root->AddComponent<engine::ScrollRect>();
        GameObject* vp = GameObject::Create("Viewport");
        auto* vpRect = vp->AddComponent<RectTransform>();
        vpRect->SetParent(root->transform(), false);
        vpRect->SetSizeDelta({400, 300});
        GameObject* c = GameObject::Create("Content");
        content = c->AddComponent<RectTransform>();
        content->SetParent(vpRect, false);
        content->SetSizeDelta({2000, 1500});
        scroll->SetContent(content);
        scroll->SetViewport(vpRect);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        return root;
    }
    GameObject* Page(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>()->SetParent(content, false);
        return go;
    }
    // Only x differs between press and release, so the handlers see a purely horizontal move.
    static engine::PointerEventData Drag(float fromX, float toX) {
        engine::PointerEventData data;
        data.pressPosition = {fromX, 100};
        data.position = {toX, 100};
        return data;
    }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

class ScrollPageTest : public PagedScrollTest {
protected:
    void SetUp() override {
        PagedScrollTest::SetUp();
        GameObject* root = MakeView();
        for (int i = 0; i < 3; ++i) pages.push_back(Page("P" + std::to_string(i)));
        pager = root->AddComponent<ScrollPage>();
        // Set before the first frame, so a change reported during start-up would be recorded too.
        // The drag test compares the whole list and thereby shows that starting on page 0 reports
        // nothing.
        pager->OnPageChanged = ScrollPage::PageChanged([this](int32_t count, int32_t index) {
            changes.emplace_back(count, index);
        });
        Frames(5);  // past the start delay
    }
    // Both events go straight to the pager and the scroll view is sent neither. A negative dx
    // turns towards higher pages.
    void Swipe(float dx) {
        auto begin = Drag(500, 500);
        pager->OnBeginDrag(begin);
        auto end = Drag(500, 500 + dx);
        pager->OnEndDrag(end);
    }

    ScrollPage* pager = nullptr;
    std::vector<GameObject*> pages;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(ScrollPageTest, PagesFollowTheActiveChildren) {
    EXPECT_EQ(pager->pages(), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(pager->currentPageIndex(), 0);
    pager->GoToPage(2, false);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    // A new page moves the stops but keeps the index: with i / (n - 1), page 2 was at 1 and is now
    // at 2/3. The pager picks the child up within a frame.
    pages.push_back(Page("P3"));
    Frames(1);
    ASSERT_EQ(pager->pages().size(), 4u);
    EXPECT_FLOAT_EQ(pager->pages()[1], 1 / 3.0f);
    EXPECT_FLOAT_EQ(pager->pages()[2], 2 / 3.0f);
    EXPECT_EQ(pager->currentPageIndex(), 2);
    // Only P0 stays active. A single page gets position 0, where i / (n - 1) would divide by zero.
    for (int i = 1; i < 4; ++i) pages[static_cast<size_t>(i)]->SetActive(false);
    Frames(1);
    EXPECT_EQ(pager->pages(), (std::vector<float>{0}));
    EXPECT_EQ(pager->currentPageIndex(), 0);  // kept within range
}

TEST_F(ScrollPageTest, DragsTurnOnlyPastTheThreshold) {
    // The threshold is 0.125 × 200 = 25.
    struct Case {
        float dx;
        int page;
    } cases[] = {{-25, 0}, {-26, 1}, {-100, 2}, {-100, 2}, {25, 2}, {30, 1}};
    // The cases share one pager, so each starts on the page the last one left. -25 only reaches
    // the threshold and stays on 0, -26 turns to 1, and the first -100 turns a single page to 2
    // although it is four thresholds long. The second -100 finds no page beyond.
    for (const Case& c : cases) {
        Swipe(c.dx);
        EXPECT_EQ(pager->currentPageIndex(), c.page) << c.dx;
        EXPECT_FALSE(pager->IsDraging());
    }
    // Six swipes give three entries, as a swipe that keeps the page reports nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {3, 1}}));
    int arrived = -1;
    pager->OnPageLerpingCompleted = ScrollPage::PageIndex([&](int32_t page) { arrived = page; });
    // The index changed on release, but the position eases towards it, so arrival needs these
    // frames.
    Frames(90);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(ScrollPageTest, PagesPastTheEndsClampOrWrap) {
    struct Case {
        bool loop;
        int from;
        int request;
        int page;
    } cases[] = {{false, 1, -1, 0}, {true, 1, -1, 2}, {false, 1, 3, 2}, {true, 1, 3, 0}};
    for (const Case& c : cases) {
        pager->loopPage = c.loop;
        // Starting each round from page 1 keeps the cases independent. Without looping, -1 becomes
        // 0 and 3 becomes 2; with it, -1 becomes 2 and 3 becomes 0.
        pager->GoToPage(c.from, false);
        pager->GoToPage(c.request, true);
        EXPECT_EQ(pager->currentPageIndex(), c.page) << c.loop << " " << c.request;
    }
    // The page already shown fires nothing.
    changes.clear();
    // Page 0 is current because the last case wrapped 3 round to it.
    pager->GoToPage(0, true);
    EXPECT_TRUE(changes.empty());
    // Automatic play: forward to the end, then back to page 0.
    pager->loopPage = false;
    pager->GoToPage(2, false);
    pager->AutoPlay();
    EXPECT_EQ(pager->currentPageIndex(), 0);
}

// A cell that records the data it is filled with.
class NumberCell : public client::ScrollPageItemCell {
public:
    std::string shown;
    void InitData(std::shared_ptr<client::ScrollPageItemData> data) override {
        // The any_cast throws unless exactly an int was stored, which is what the data helper
        // below passes.
        shown = std::to_string(std::any_cast<int>(data->GetData()));
    }
};

TEST_F(PagedScrollTest, APageFillsClonesOfItsTemplateAndRefillsThem) {
    engine::ComponentFactory::Register<NumberCell>("NumberCell");
    GameObject* page = GameObject::Create("Page");
    page->AddComponent<RectTransform>();
    GameObject* panel = GameObject::Create("Panel");
    panel->AddComponent<RectTransform>()->SetParent(page->transform(), false);
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<RectTransform>()->SetParent(panel->transform(), false);
    item->AddComponent<NumberCell>();
    auto data = [](std::vector<int> values) {
        client::ScrollPageItem::DataList list;
        for (int v : values) {
            auto d = std::make_shared<client::ScrollPageItemData>();
            d->SetData(v);
            list.push_back(d);
        }
        return list;
    };
    // Three entries make three cells, and the original Item is switched off and serves as their
    // template.
    auto* items = client::ScrollPageItem::Init(page, data({1, 2, 3}));
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(item->activeSelf());
    auto shown = [&] {
        std::vector<std::string> out;
        // A hidden cell reads "-", so its old number can't pass for a current one. The cast holds
        // because the cells are clones of Item, which carries a NumberCell.
        for (auto* cell : items->GetItemsInPage())
            out.push_back(cell->gameObject()->activeSelf() ? static_cast<NumberCell*>(cell)->shown : "-");
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3"}));
    items->SetData(data({7}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"7", "-", "-"}));
    // The number of cells stays at three: the two hidden ones come back, and the 8 finds no cell.
    items->SetData(data({4, 5, 6, 8}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"4", "5", "6"}));
}

class ScrollRectSnapTest : public PagedScrollTest {
protected:
    void SetUp() override {
        PagedScrollTest::SetUp();
        GameObject* root = MakeView();
        scroll->SetVertical(false);
        snap = root->AddComponent<ScrollRectSnap>();
        // Set before the first frame because the stops depend on it: 5 elements give i / 4.
        snap->mElementCount = 5;
        Frames(1);
    }
    ScrollRectSnap* snap = nullptr;
};

TEST_F(ScrollRectSnapTest, StopsAreEvenAndTiesGoToTheLowerOne) {
    EXPECT_EQ(snap->mPoints(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(scroll->inertia());
    // 0.125 and 0.625 are exact in binary, so they are true ties between two stops. Values outside
    // 0 to 1 take the end stops.
    const std::pair<float, int> cases[] = {{0.125f, 0}, {0.13f, 1}, {0.625f, 2}, {-3, 0}, {7, 4}};
    for (auto [f, index] : cases) EXPECT_EQ(ScrollRectSnap::FindNearest(f, snap->mPoints()), index) << f;
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.5f, {}), 0);
}

TEST_F(ScrollRectSnapTest, AnIndexJumpsToItsStopAndABadOneIsRefused) {
    snap->SetCurrentPositionIndex(true, 4);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    EXPECT_EQ(snap->GetCurrentPositionIndex(), 4);
    // Five stops have indexes 0 to 4, so 5 is the first one refused.
    snap->SetCurrentPositionIndex(true, 5);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Index is Failed!!!"), 1);
    EXPECT_EQ(snap->GetCurrentPositionIndex(), 4);
    snap->SetPoints(9);  // outside the stops: logged, nothing moves
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollRectSnapTest, StepsStayWithinTheEndsAndEaseThere) {
    // 0.3 is nearest to 0.25, index 1. MoveToNext counts down and MoveToPrev counts up: two steps
    // down from 1 end at 0, six steps up end at 4. Target and index change with the call, and the
    // position follows over the frames.
    snap->MoveToAppoint(true, 0.3f);
    EXPECT_EQ(snap->GetCurrentPositionIndex(), 1);
    snap->MoveToNext(true);
    snap->MoveToNext(true);
    EXPECT_FLOAT_EQ(snap->mTargetH(), 0);
    EXPECT_EQ(snap->GetCurrentPositionIndex(), 0);
    for (int i = 0; i < 6; ++i) snap->MoveToPrev(true);
    EXPECT_FLOAT_EQ(snap->mTargetH(), 1);
    EXPECT_EQ(snap->GetCurrentPositionIndex(), 4);
    Frames(120);
    EXPECT_FALSE(snap->mIsLerpH());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    // A drag ends on the stop nearest where it was heading.
    auto data = Drag(0, 0);
    snap->OnBeginDrag(data);
    // Moved by hand, since the pointer data holds no movement. 0.4 is 0.1 away from 0.5 but 0.15
    // from 0.25.
    scroll->SetHorizontalNormalizedPosition(0.4f);
    snap->OnEndDrag(data);
    EXPECT_FLOAT_EQ(snap->mTargetH(), 0.5f);
    EXPECT_TRUE(snap->mIsLerpH());
}

}  // namespace
