/*
 * Checks where layout groups, a content size fitter, a grid and a canvas scaler put and size their
 * rectangles. Tests build objects under a canvas made in SetUp, let layout run, then compare
 * rectangles read through InParent. Groups lay out at the end of a frame, so a test steps Frames
 * after a change; the grid test forces an immediate rebuild instead. Expected numbers are in the
 * parent's space, measured from the parent's pivot, so a centred parent 600 wide has its left edge
 * at -300.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UIFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class Layout : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // The child's rectangle in its parent's space: (left, bottom, width, height).
    static engine::Rect InParent(GameObject* child) {
        // localPosition is where the child's pivot lies and rect() is measured from that pivot, so
        // their sum is the lower left corner whatever the pivot is.
        RectTransform* r = child->rectTransform();
        engine::Rect rect = r->rect();
        engine::Vector3 p = r->localPosition();
        return {p.x + rect.x, p.y + rect.y, rect.width, rect.height};
    }
    // The box starts at 10 by 10, unlike the preferred sizes the tests pass, so a rectangle of the
    // preferred size shows that the group has resized the child.
    GameObject* Child(GameObject* parent, float preferredWidth, float preferredHeight) {
        GameObject* go = Box(parent, "Item", {640, 360}, {10, 10});
        auto* e = go->AddComponent<engine::LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        return go;
    }
    GameObject* canvas = nullptr;
};

TEST_F(Layout, AHorizontalGroupPlacesItsChildrenInARowAtTheEndOfTheFrame) {
    GameObject* row = Box(canvas, "Row", {640, 360}, {600, 100});
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    // With force expand on, the 260 left over in the row would be shared among the children and
    // they would not stay 100 wide.
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    std::vector<GameObject*> items{Child(row, 100, 40), Child(row, 100, 40), Child(row, 100, 40)};
    // Still the 10 wide box centred on the row's pivot: its left edge is at -10 / 2 = -5.
    EXPECT_EQ(InParent(items[0]).x, -5) << "nothing placed before the end of the frame";
    Frames(1);
    // A block of 320 centred in the 580 within the padding: it starts 10 + 130 from the left
    // edge (-300); each child fills the height within the padding (force expand).
    EXPECT_EQ(InParent(items[0]), (engine::Rect{-160, -45, 100, 90}));
    EXPECT_EQ(InParent(items[1]), (engine::Rect{-50, -45, 100, 90}));
    EXPECT_EQ(InParent(items[2]), (engine::Rect{60, -45, 100, 90}));
    // Three children of 100, two gaps of 10 and the padding of 10 on both sides: 300 + 20 + 20.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 340);

    // A hidden child leaves the row; flexible children share what is left over.
    items[1]->SetActive(false);
    // Of the 580 within the padding, 10 goes to the one remaining gap and 100 to the first child,
    // so the flexible child gets 470 and starts at -290 + 100 + 10 = -180.
    items[2]->GetComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    Frames(1);
    EXPECT_EQ(InParent(items[0]), (engine::Rect{-290, -45, 100, 90}));
    EXPECT_EQ(InParent(items[2]), (engine::Rect{-180, -45, 470, 90}));

    // A child's own size is kept when the group does not control it; it is only placed.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    // The last child still has the 470 from the previous pass. The block leaves 70 of the 580
    // free, 35 on either side, so it starts at -290 + 35 = -255; a height of 20 centred on 0
    // starts at -10.
    items[0]->rectTransform()->SetSizeDelta({30, 20});
    Frames(1);
    // 30 and 470 wide with a spacing of 10: a block of 510, centred.
    EXPECT_EQ(InParent(items[0]), (engine::Rect{-255, -10, 30, 20})) << "placed, its own size kept";
}

TEST_F(Layout, AVerticalGroupWithAContentSizeFitterGrowsWithItsTexts) {
    GameObject* column = Box(canvas, "Column", {640, 360}, {300, 10}, false);
    // With the pivot at the top, the column grows downwards when the fitter changes its height,
    // and a child's y counts down from the top edge at 0.
    column->rectTransform()->SetPivot({0.5f, 1});
    auto* group = column->AddComponent<engine::VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    auto* fitter = column->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 3; ++i) {
        auto* t = Box(column, "Line", {640, 360}, {10, 10}, false)->AddComponent<engine::Text>();
        t->SetFontSize(20);
        t->SetText("one line");
        texts.push_back(t);
    }
    Frames(1);
    EXPECT_FLOAT_EQ(column->rectTransform()->rect().height, 3 * 20 + 2 * 4);
    // The first line covers 0 to -20, the gap ends at -24, so the second line's bottom is at -44.
    EXPECT_EQ(InParent(texts[1]->gameObject()), (engine::Rect{-150, -44, 300, 20})) << "from the top";

    // Two lines in the middle text (the wrap at the column's width of 300: 40 characters of 10).
    texts[1]->SetText(std::string(40, 'x') + " more");
    Frames(1);
    EXPECT_FLOAT_EQ(column->rectTransform()->rect().height, 4 * 20 + 2 * 4);
    // The middle text now takes 40, which pushes the last one down: 20 + 4 + 40 + 4 + 20 = 88
    // below the top.
    EXPECT_EQ(InParent(texts[2]->gameObject()), (engine::Rect{-150, -88, 300, 20}));
}

TEST_F(Layout, AGridFillsRowsFromItsStartCorner) {
    GameObject* grid = Box(canvas, "Grid", {640, 360}, {400, 300});
    auto* g = grid->AddComponent<engine::GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 20});
    g->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(grid, "Cell", {640, 360}, {1, 1}));
    // Rebuilds within the call, so the rectangles can be read without stepping a frame.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    // From the upper left corner (-200, 150): rows 70 apart, columns 110 apart.
    EXPECT_EQ(InParent(cells[0]), (engine::Rect{-200, 100, 100, 50}));
    EXPECT_EQ(InParent(cells[1]), (engine::Rect{-90, 100, 100, 50}));
    EXPECT_EQ(InParent(cells[2]), (engine::Rect{-200, 30, 100, 50}));
    EXPECT_EQ(InParent(cells[4]), (engine::Rect{-200, -40, 100, 50}));
    // Five cells in two columns need three rows, the last one half filled.
    EXPECT_FLOAT_EQ(g->preferredHeight(), 3 * 50 + 2 * 20);

    g->SetStartCorner(engine::GridLayoutGroup::Corner::LowerRight);
    // The start corner decides where the first cell goes within the block of cells; the alignment
    // moves that block of 210 by 190 to the grid's own corner. Cell 0 then starts at 200 - 100 =
    // 100, and the next one is 110 further left.
    g->SetChildAlignment(engine::TextAnchor::LowerRight);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    EXPECT_EQ(InParent(cells[0]), (engine::Rect{100, -150, 100, 50})) << "the first cell in the lower right corner";
    EXPECT_EQ(InParent(cells[1]), (engine::Rect{-10, -150, 100, 50}));
}

TEST_F(Layout, ALaidOutChildMovedByCodeStaysUntilTheLayoutChanges) {
    GameObject* row = Box(canvas, "Row", {640, 360}, {600, 100});
    row->AddComponent<engine::HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    GameObject* a = Child(row, 100, 100);
    Frames(1);
    EXPECT_EQ(InParent(a).x, -300);
    // The group placed the child with its bottom at -50; adding 30 brings it to -20, which must
    // outlast the following frames.
    a->rectTransform()->SetAnchoredPosition(a->rectTransform()->anchoredPosition() + Vector2(0, 30));  // a tween
    Frames(2);
    EXPECT_EQ(InParent(a).y, -20) << "a move changes nothing the group lays out";
    Child(row, 100, 100);
    Frames(1);
    EXPECT_EQ(InParent(a).y, -50) << "a new child rebuilds the row";
}

TEST_F(Layout, ACanvasScalerSizesTheRootCanvasForTheScreen) {
    GameObject* root = MakeCanvas("UI");
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    // A match of 1 takes the scale from the height alone, 720 / 1080; a match of 0 takes it from
    // the width.
    scaler->SetMatchWidthOrHeight(1);
    Frames(1);
    auto* canvasComponent = root->GetComponent<engine::Canvas>();
    EXPECT_FLOAT_EQ(canvasComponent->scaleFactor(), 720.0f / 1080);
    EXPECT_FLOAT_EQ(root->rectTransform()->rect().height, 1080) << "the design height, in canvas units";
    EXPECT_NEAR(root->rectTransform()->rect().width, 1920, 1e-3);
    engine::Screen::SetResolution(1080, 1920);
    scaler->SetMatchWidthOrHeight(0);
    Frames(1);
    EXPECT_FLOAT_EQ(canvasComponent->scaleFactor(), 1080.0f / 1920);
    // The scale is now 1080 / 1920 = 0.5625, so the screen's height of 1920 becomes about 3413
    // canvas units.
    EXPECT_NEAR(root->rectTransform()->rect().height, 1920 * 1920.0f / 1080, 1e-2);
    // The resolution is static state that outlives this test's objects, so it goes back to the
    // 1280 by 720 that the first half counted on.
    engine::Screen::SetResolution(1280, 720);
}

}  // namespace
