// The blog's recycled list as a view carries it: built from a template, pulled by a finger through
// the event system, read back from the scene dump and the cells' places.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneDump.h"
#include "engine/UIFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/scene/RectTransform.h"
#include "features/blog/BlogCycleList.h"
#include "ui/UIHooks.h"
#include "ui/tween/DoTweenClass.h"

namespace {

using client::BlogCycleList;
using engine::GameObject;

// A 600 × 500 list on the screen's centre; its content and cells anchored at the top left; the
// refresh indicator "Refresh" beside the viewport, hidden.
const char* kPosts = R"({"name": "Posts", "rect": {"sizeDelta": [600, 500]},
  "components": [{"type": "Image"},
                 {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "viewport": {"ref": "vp"},
                                                   "horizontal": false, "inertia": false, "movementType": "Unrestricted"}},
                 {"type": "BlogCycleList", "fields": {"spacingY": 0, "mTopRefreshGO": {"ref": "refresh"}}}],
  "children": [{"name": "Refresh", "id": "refresh", "active": false, "rect": {"sizeDelta": [600, 80]}},
    {"name": "Viewport", "id": "vp", "rect": {"sizeDelta": [600, 500], "pivot": [0, 1]}, "components": [{"type": "Image"}],
    "children": [{"name": "Content", "id": "content",
                  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 500]},
      "children": [{"name": "Cell", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 100]}}]}]}]})";

// Checks the recycled list by what it leaves in the scene: which rows were filled, where their
// cells stand and how tall the content is. A test gives row heights to InitListByCell, the list
// calls back for the rows it fills, and the fixture records those indexes in order. Row and Top
// then find a cell by its name, which the list sets to the row index. The callbacks have to be
// registered before the first InitListByCell, or the fills would go unrecorded.
class BlogCycleListTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        client::UIHooks::Install();
        // The template names BlogCycleList as a component type, so the type is registered before
        // the template is loaded.
        BlogCycleList::RegisterComponent();
        canvas = MakeCanvas("UI");
        canvas->rectTransform()->SetSizeDelta({1280, 720});
        GameObject* tmpl = engine::Template::LoadText(kPosts, "ui/posts.json");
        ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
        view = engine::Instantiate(tmpl, canvas->transform(), false);
        list = view->GetComponent<BlogCycleList>();
        ASSERT_NE(list, nullptr);
        list->RegisterCellRefresh(BlogCycleList::ListCellCallback([this](GameObject* cell, int32_t i) {
            // The index is recorded before onFill runs. When onFill triggers a nested layout, the
            // rows filled there therefore follow the row that caused them.
            filled.push_back(i);
            if (onFill) onFill(cell, i);
        }));
        list->RegisterTopRefreshCallback(BlogCycleList::ListTopRefreshCallback([this] { ++topRefreshes; }));
        Frames(1);
    }
    GameObject* Row(int32_t i) {
        engine::Transform* content = view->transform()->Find("Viewport/Content");
        for (int c = 0; content && c < content->childCount(); ++c)
            if (content->GetChild(c)->gameObject()->name() == std::to_string(i)) return content->GetChild(c)->gameObject();
        return nullptr;
    }
    // Positions run downwards from 0, so lower rows have more negative values. A missing row gives
    // 1e9, which no expected position matches, instead of a null access.
    float Top(int32_t i) {
        GameObject* row = Row(i);
        return row ? row->transform()->localPosition().y : 1e9f;
    }
    float ContentHeight() { return view->transform()->Find("Viewport/Content")->gameObject()->rectTransform()->rect().height; }

    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    BlogCycleList* list = nullptr;
    std::vector<int32_t> filled;
    std::function<void(GameObject*, int32_t)> onFill;
    int topRefreshes = 0;
};

TEST_F(BlogCycleListTest, RowsStackByTheirHeightsAndTheGapMovesEachDown) {
    // The tops are the negative sums of the heights before them: 0, -100 and -(100 + 200) = -300.
    // The content is 100 + 200 + 150 = 450 high.
    list->InitListByCell({100, 200, 150}, true);
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(Top(0), 0);
    EXPECT_FLOAT_EQ(Top(1), -100);
    EXPECT_FLOAT_EQ(Top(2), -300);
    EXPECT_FLOAT_EQ(Row(1)->rectTransform()->rect().height, 200);
    EXPECT_FLOAT_EQ(ContentHeight(), 450);
    const std::string dump = engine::SceneDump::Text(view);
    EXPECT_NE(dump.find("+ 2 [on]"), std::string::npos) << dump;
    // The cell from the template stays in the scene under its own name but switched off, while the
    // rows show under their index names.
    EXPECT_NE(dump.find("+ Cell [off]"), std::string::npos) << dump;

    list->spacingY = 10;
    list->InitListByCell({100, 200, 150}, true);
    // One gap lies above row 1 and two above row 2: -(100 + 10) = -110 and -(100 + 10 + 200 + 10)
    // = -320.
    EXPECT_FLOAT_EQ(Top(1), -110);
    EXPECT_FLOAT_EQ(Top(2), -320);
    EXPECT_FLOAT_EQ(ContentHeight(), 470) << "two gaps";
    EXPECT_FLOAT_EQ(list->GetContentHeightByIndex(1), 300) << "no gaps in the running sum";

    // An empty list hides the content and keeps the rows' count.
    list->InitListByCell({}, true);
    EXPECT_FALSE(view->transform()->Find("Viewport/Content")->gameObject()->activeSelf());
    // The count keeps its value from the previous call, so after an empty list it does not tell
    // how many rows are shown.
    EXPECT_EQ(list->mAllCount, 3);
}

TEST_F(BlogCycleListTest, ATallFirstRowAtTheTopLaysOutEveryRow) {
    // The first row is 600 high in a view of 500 and fills it alone. The window still runs to the
    // last row, so all five are filled.
    list->InitListByCell({600, 100, 100, 100, 100}, true);
    EXPECT_EQ(list->GetStartIndex(), 0);
    EXPECT_EQ(list->GetEndIndex(), 4);
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // Rows that end within the view stop the window at the first reaching its bottom edge.
    filled.clear();
    list->InitListByCell({100, 100, 100, 100, 100, 100, 100, 100}, true);
    // Five rows of 100 end exactly at the 500 of the view, so row 4 closes the window and rows 5
    // to 7 get no fill.
    EXPECT_EQ(list->GetEndIndex(), 4);
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(BlogCycleListTest, APullPastTheMarkShowsTheIndicatorOnceAndCallsBackAfterItsTween) {
    GameObject* indicator = view->transform()->Find("Refresh")->gameObject();
    auto* tween = indicator->AddComponent<client::DoTweenClass>();
    auto step = std::make_shared<client::DoTweenClass::DoTweenCell>();
    // The duration of this step decides how long the indicator stays up, and the callback waits
    // for its end.
    step->time = 1.5f;
    tween->doTweenCellList.push_back(step);
    list->InitListByCell({100, 100, 100, 100, 100}, true);
    // The list covers y from 110 to 610 on the 720 high canvas, so the drag both starts and ends
    // on it. It pulls the content 400 down, and the unrestricted movement type lets it leave its
    // bounds.
    finger.Drag({640, 600}, {640, 200}, 10);
    Frames(2);
    EXPECT_LT(view->transform()->Find("Viewport/Content")->localPosition().y, -200.0f);
    EXPECT_EQ(list->GetStartIndex(), 0) << "pulled past the top";
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(topRefreshes, 0);
    // A second pull while it shows starts nothing more.
    finger.Drag({640, 600}, {640, 300}, 10);
    Frames(20);
    EXPECT_EQ(topRefreshes, 0);
    Frames(25);  // past 1.5 s of frames since the first pull
    EXPECT_EQ(topRefreshes, 1);
    EXPECT_FALSE(indicator->activeSelf());
    // Long enough for a tween begun by the second pull to end as well. The count staying at 1
    // shows that this pull started none.
    Frames(60);
    EXPECT_EQ(topRefreshes, 1);
}

TEST_F(BlogCycleListTest, AHeightCorrectionMovesLaterRowsWithoutFillingThemAgain) {
    bool corrected = false;
    onFill = [&](GameObject*, int32_t i) {
        // The flag limits the correction to one time, so another fill of row 0 could not start a
        // further nested pass.
        if (i == 0 && !corrected) {
            corrected = true;
            list->SetHeightByIndex(0, 250);
        }
    };
    list->InitListByCell({100, 100, 100}, true);
    // Row 0 now takes 250 instead of 100, which puts the next tops at -250 and -350 and the
    // content at 250 + 100 + 100 = 450.
    EXPECT_FLOAT_EQ(Top(1), -250);
    EXPECT_FLOAT_EQ(Top(2), -350);
    EXPECT_FLOAT_EQ(ContentHeight(), 450);
    // Rows 1 and 2 got their cells inside the nested pass; the outer pass fills them again, as
    // its all-refresh asks, and nothing else.
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2, 1, 2}));
    filled.clear();
    // Shortening the last row moves no other row. Just the content shrinks, to 250 + 100 + 50 =
    // 400.
    list->SetHeightByIndex(2, 50);
    EXPECT_TRUE(filled.empty()) << "cells that exist are moved, not filled";
    EXPECT_FLOAT_EQ(ContentHeight(), 400);
}

}  // namespace
