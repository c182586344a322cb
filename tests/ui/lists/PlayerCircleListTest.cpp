#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/lists/PlayerCircleList.h"

namespace {

using client::PlayerCircleList;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A viewport 300 × 1000 with cells 300 × 100: the cell width fills the view, so the slant is
// zero and x shows only the focus shift. The focus line lies 600 below the top.
class PlayerCircleListTest : public testsupport::EngineTest {
protected:
    void Make(Vector2 view, Vector2 cellSize, float sy = 0) {
        GameObject* root = GameObject::Create("List");
        root->AddComponent<RectTransform>()->SetSizeDelta(view);
        scroll = root->AddComponent<engine::ScrollRect>();
        GameObject* vp = GameObject::Create("Viewport");
        auto* vpRect = vp->AddComponent<RectTransform>();
        vpRect->SetParent(root->transform(), false);
        vpRect->SetSizeDelta(view);
        GameObject* c = GameObject::Create("Content");
        content = c->AddComponent<RectTransform>();
        content->SetParent(vpRect, false);
        scroll->SetContent(content);
        GameObject* cell = GameObject::Create("Cell");
        auto* cellRect = cell->AddComponent<RectTransform>();
        cellRect->SetSizeDelta(cellSize);
        cellRect->SetParent(content, false);
        list = root->AddComponent<PlayerCircleList>();
        list->spacingY = sy;
        list->RegisterCellRefresh(PlayerCircleList::ListCellCallback([this](GameObject*, int32_t i) { refreshed.push_back(i); }));
    }
    // Scrolls to y as the scroll view would and returns the cell of that index.
    GameObject* ScrollTo(float y, int index) {
        content->SetLocalPosition({0, y, 0});
        scroll->onValueChanged.Invoke({0, 0.5f});
        return list->GetGameObjectByIndex(index);
    }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    PlayerCircleList* list = nullptr;
    std::vector<int> refreshed;
};

TEST_F(PlayerCircleListTest, CellsGrowNearTheFocusLineAndShiftLeft) {
    Make({300, 1000}, {300, 100});
    Frames(1);
    list->RefreshListByCellCount(20);
    // Cell 6's top sits 600 − y below the viewport's top; the line is at 600.
    struct Case {
        float y;
        float scale;
    } cases[] = {
        {0, 1.5f},                  // exactly on the line
        {48, 1 + 0.5f * (1 / 49.0f)},  // one unit inside the half-height band
        {49, 1.0f},                 // at H × 0.5 − 1: outside
        {-49, 1.0f},
    };
    for (const Case& c : cases) {
        GameObject* six = ScrollTo(c.y, 6);
        ASSERT_NE(six, nullptr) << c.y;
        EXPECT_NEAR(six->transform()->localScale().x, c.scale, 1e-4) << c.y;
        EXPECT_NEAR(six->transform()->localPosition().x, -(c.scale - 1) * 200, 1e-3) << c.y;
    }
    // A grown cell pushes the next one down by its extra height and the content grows with it.
    ScrollTo(0, 6);
    EXPECT_FLOAT_EQ(list->GetGameObjectByIndex(7)->transform()->localPosition().y, -600 - 150);
    EXPECT_FLOAT_EQ(content->rect().height, 20 * 100 + 50);
}

TEST_F(PlayerCircleListTest, HigherCellsSlantRight) {
    Make({500, 1000}, {300, 100});
    Frames(1);
    list->RefreshListByCellCount(20);
    // Cell 0 at the top: t = 1 − 100 / 1100.
    GameObject* zero = list->GetGameObjectByIndex(0);
    EXPECT_NEAR(zero->transform()->localPosition().x, 200 * (1 - 100.0f / 1100), 1e-3);
    // Cell 5 (top at −500, above the grown cell 6): t = 1 − 600 / 1100.
    EXPECT_NEAR(list->GetGameObjectByIndex(5)->transform()->localPosition().x, 200 * (1 - 600.0f / 1100), 1e-3);
    // Cell 9 sits below cell 6's extra half height: top at −950, t = 1 − 1050 / 1100.
    EXPECT_NEAR(list->GetGameObjectByIndex(9)->transform()->localPosition().x, 200 * (1 - 1050.0f / 1100), 1e-3);
}

TEST_F(PlayerCircleListTest, TheFirstCellBelowAPooledOneTakesItsPlainPlace) {
    Make({300, 1000}, {300, 100}, 10);
    list->RefreshListByCellCount(30);  // before start: replayed at the end of the frame
    Frames(1);
    EXPECT_FALSE(refreshed.empty());
    GameObject* three = ScrollTo(350, 3);  // start 350 / 110 = 3; cell 2 is pooled
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(list->GetGameObjectByIndex(2), nullptr);
    EXPECT_FLOAT_EQ(three->transform()->localPosition().y, -3 * 110.0f);
    for (GameObject* go : list->cellPool()) EXPECT_FALSE(go->activeSelf());
}

TEST_F(PlayerCircleListTest, ARefreshReturnsToTheTopAndCountZeroKeepsTheCount) {
    Make({300, 1000}, {300, 100});
    Frames(1);
    list->RefreshListByCellCount(20);
    content->SetLocalPosition({0, 500, 0});
    refreshed.clear();
    list->RefreshListByCellCount(15);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0);
    EXPECT_EQ(refreshed.front(), 0);
    list->RefreshListByCellCount(0);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    EXPECT_EQ(list->allCount, 15);
    list->RefreshListByCellCount(3);
    EXPECT_TRUE(content->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(content->rect().height, 1000);  // at least the viewport
}

}  // namespace
