#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/widgets/UITableView.h"

namespace {

using client::UITableView;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A 100 × 100 viewport (pivot top-left) holding the content; cells (anchored and pivoted at their
// top-left) 30 high (or wide) by default, resized by the show delegate from `sizes`.
class UITableViewTest : public testsupport::EngineTest {
protected:
    UITableView* MakeList(bool vertical, int count, uint32_t cache = 0) {
        mCount = count;
        if (list) engine::DestroyImmediate(list->gameObject());  // one list at a time
        GameObject* root = GameObject::Create("List");
        root->AddComponent<RectTransform>();
        GameObject* view = GameObject::Create("Viewport");
        viewport = view->AddComponent<RectTransform>();
        viewport->SetParent(root->transform(), false);
        viewport->SetPivot({0, 1});
        viewport->SetAnchorMin({0.5f, 0.5f});
        viewport->SetAnchorMax({0.5f, 0.5f});
        viewport->SetSizeDelta({100, 100});
        GameObject* contentGo = GameObject::Create("Content");
        content = contentGo->AddComponent<RectTransform>();
        content->SetParent(viewport, false);
        cell = GameObject::Create("Cell");
        auto* cellRect = cell->AddComponent<RectTransform>();
        cellRect->SetAnchorMin({0, 1});  // cells hang from the content's top-left corner
        cellRect->SetAnchorMax({0, 1});
        cellRect->SetPivot({0, 1});
        cellRect->SetSizeDelta({30, 30});
        cell->transform()->SetParent(root->transform(), false);

        list = root->AddComponent<UITableView>();
        list->SetViewport(viewport);
        list->SetContent(content);
        list->SetVertical(vertical);
        list->SetHorizontal(!vertical);
        list->SetCell(cell);
        list->SetCache(cache);
        list->SetNumOfCellDelegate(UITableView::NumOfCellDelegate([this] { return mCount; }));
        list->SetOnShowCellDelegate(UITableView::OnShowCellDelegate([this, vertical](int32_t idx, GameObject* go) {
            shows.push_back(idx);
            float size = sizes.count(idx) ? sizes[idx] : 30.0f;
            go->rectTransform()->SetSizeDelta(vertical ? Vector2{100, size} : Vector2{size, 100});
            go->SetName("Item" + std::to_string(idx));
        }));
        list->SetOnHideCellDelegate(UITableView::OnHideCellDelegate([this](int32_t idx, GameObject*) {
            hides.push_back(idx);
        }));
        return list;
    }

    // Moves the content along y (vertical) and runs the passes.
    void ScrollTo(float y) {
        content->SetLocalPosition({0, y, 0});
        list->UpdateTable();
    }
    float Y(GameObject* go) { return go->transform()->localPosition().y; }
    std::vector<float> ShownY() {
        std::vector<float> ys;
        for (GameObject* go : list->showList()) ys.push_back(Y(go));
        return ys;
    }

    int mCount = 0;
    std::map<int, float> sizes;
    std::vector<int> shows, hides;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    GameObject* cell = nullptr;
    UITableView* list = nullptr;
};

TEST_F(UITableViewTest, InitialFillOnBothAxes) {
    MakeList(true, 20);
    list->Init();
    // 10 + 30 + 10 + 30 + 10 + 30 = 120 passes the 100 of the viewport after three cells.
    EXPECT_EQ(shows, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ShownY(), (std::vector<float>{-10, -50, -90}));
    EXPECT_EQ(content->rect().size(), (Vector2{100, 130}));
    EXPECT_EQ(content->pivot(), (Vector2{0, 1}));
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_FALSE(list->horizontal());
    Frames(1);
    EXPECT_EQ(list->movementType(), engine::ScrollRect::MovementType::Unrestricted);
    list->Init();  // idempotent
    EXPECT_EQ(list->showList().size(), 3u);

    shows.clear();
    sizes[0] = 50;  // a cell resized by its show delegate pushes the next one
    MakeList(false, 2);
    list->Init();
    ASSERT_EQ(list->showList().size(), 2u);
    EXPECT_EQ(list->showList()[0]->transform()->localPosition().x, 10.0f);
    EXPECT_EQ(list->showList()[1]->transform()->localPosition().x, 70.0f);
    EXPECT_EQ(content->rect().size(), (Vector2{110, 100}));  // 100 + 10 of foot padding
    Frames(1);  // the last item is shown and not pulled past the foot
    EXPECT_EQ(list->movementType(), engine::ScrollRect::MovementType::Unrestricted);
}

TEST_F(UITableViewTest, EmptyListAndMisconfiguration) {
    MakeList(true, 0);
    content->SetSizeDelta({7, 7});
    list->Init();
    EXPECT_TRUE(list->showList().empty());
    EXPECT_EQ(content->rect().size(), (Vector2{100, 100}));
    Frames(1);
    EXPECT_EQ(list->movementType(), engine::ScrollRect::MovementType::Elastic);

    MakeList(true, 5);
    list->SetCell(nullptr);
    list->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cell is null"), 1);
    MakeList(true, 5);
    content->SetParent(nullptr, false);
    list->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "should set content and viewport ,and viewport is content parent"), 1);
    EXPECT_FALSE(list->inited());
    Frames(1);
    EXPECT_TRUE(shows.empty());
}

TEST_F(UITableViewTest, CacheKeepsAMinimumOfCells) {
    MakeList(true, 20, 5);
    list->Init();
    EXPECT_EQ(shows, (std::vector<int>{0, 1, 2, 3, 4}));
    ScrollTo(60);  // item 0 wholly above the viewport, but five is the minimum
    ScrollTo(100);
    EXPECT_TRUE(hides.empty());
    EXPECT_EQ(list->showList().size(), 5u);
}

TEST_F(UITableViewTest, ScrollDownHidesInOrderAndBackUpReshowsDescending) {
    MakeList(true, 20);
    list->Init();
    shows.clear();
    for (float y : {60.0f, 120.0f, 180.0f}) ScrollTo(y);
    EXPECT_EQ(hides, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->numHeadHide(), 4);
    EXPECT_EQ(shows, (std::vector<int>{3, 4, 5, 6}));  // the tail filled as it went

    // Item 0 comes back taller: the normalisation puts it at the head padding and moves the
    // content the other way, so nothing moves on screen.
    sizes[0] = 50;
    shows.clear();
    for (float y : {120.0f, 60.0f}) ScrollTo(y);
    GameObject* item1 = list->showList().front();
    float item1OnScreen = Y(item1);  // once the content is back at 0
    ScrollTo(0);
    EXPECT_EQ(shows, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(list->numHeadHide(), 0);
    EXPECT_EQ(Y(list->showList().front()), -10.0f);
    EXPECT_EQ(content->localPosition().y, 20.0f);
    EXPECT_EQ(Y(item1) + content->localPosition().y, item1OnScreen);
}

TEST_F(UITableViewTest, InsertRemoveAndUpdate) {
    MakeList(true, 20);
    list->Init();
    ScrollTo(120);  // items 0 and 1 scrolled past
    ASSERT_EQ(list->numHeadHide(), 2);
    shows.clear();
    hides.clear();
    list->Insert(0);  // before the shown range: only the head count moves
    mCount = 21;
    EXPECT_EQ(list->numHeadHide(), 3);
    EXPECT_TRUE(shows.empty());
    list->RemoveAt(1);
    mCount = 20;
    EXPECT_EQ(list->numHeadHide(), 2);

    // Inside: the cell at that place shows the new item and the ones after it are laid again.
    std::vector<float> before = ShownY();
    mCount = 21;
    sizes[3] = 70;
    list->Insert(3);
    ASSERT_GE(list->showList().size(), 2u);
    EXPECT_EQ(shows.front(), 3);
    EXPECT_EQ(shows[1], 4);
    EXPECT_EQ(Y(list->showList()[1]), before[1]);
    EXPECT_EQ(Y(list->showList()[2]), before[1] - 70.0f - 10.0f);  // after the 70 high cell
    EXPECT_TRUE(hides.empty());

    shows.clear();
    list->UpdateCellIdx(4);
    list->UpdateCellIdx(0);  // not shown
    EXPECT_EQ(shows, (std::vector<int>{4}));
    shows.clear();
    mCount = 20;
    list->RemoveAt(4);  // its cell and the ones after go back to the pool, then are made again
    EXPECT_EQ(shows.front(), 4);
    EXPECT_TRUE(hides.empty());
}

TEST_F(UITableViewTest, ResetReturnsToTheTopWithoutHides) {
    MakeList(true, 20);
    list->Init();
    ScrollTo(180);
    hides.clear();
    shows.clear();
    list->ResetTableView();
    EXPECT_TRUE(hides.empty());
    EXPECT_EQ(shows, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ShownY(), (std::vector<float>{-10, -50, -90}));
    EXPECT_EQ(content->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(list->numHeadHide(), 0);
    EXPECT_EQ(content->childCount(), static_cast<int>(list->showList().size()) + list->unusedCount());

    list->Clear();
    EXPECT_FALSE(list->inited());
    EXPECT_TRUE(list->showList().empty());
    EXPECT_EQ(list->unusedCount(), 0);
    EXPECT_EQ(content->childCount(), 0);
}

TEST_F(UITableViewTest, AFlingRecyclesEveryShownCellInOneFrame) {
    MakeList(true, 200);
    list->Init();
    content->SetLocalPosition({0, 2000, 0});
    Frames(1);
    EXPECT_EQ(hides, (std::vector<int>{0, 1, 2}));
    // With nothing left, the head refills from the foot-padding line of the viewport.
    ASSERT_FALSE(list->showList().empty());
    EXPECT_EQ(list->numHeadHide(), 0);
    GameObject* last = list->showList()[2];
    EXPECT_FLOAT_EQ(Y(last) - 30.0f + content->localPosition().y, -90.0f);
}

}  // namespace
