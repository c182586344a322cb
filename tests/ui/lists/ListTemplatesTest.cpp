/*
 * Loads JSON templates through the real template loader, instantiates them under a 1280 × 720
 * canvas and drives them with a simulated finger. Each test registers its callbacks, gives the
 * list or carousel its count where it needs one, drags, then runs frames so that easing and
 * refreshes can finish. Results are read from the component and from a text dump of the view,
 * which also shows that template fields reached the component. The drags start inside the view
 * under test, because the gesture has to land on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneDump.h"
#include "engine/UIFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIHooks.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/ScrollPage.h"

namespace {

using engine::GameObject;

// The lists and carousels as views carry them: built from templates, moved by a finger through
// the event system, read back from the scene dump.
class ListTemplatesTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        client::UIHooks::Install();
        canvas = MakeCanvas("UI");
        // Puts the centre of the screen at (640, 360), the point around which the drag coordinates
        // below are chosen.
        canvas->rectTransform()->SetSizeDelta({1280, 720});
    }
    // Returns null after a failed load, so the calling test must stop with its own ASSERT. The
    // check here is an EXPECT because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns a pointer. The last console line is added to the failure
    // message.
    GameObject* Build(const char* json, const char* label) {
        GameObject* tmpl = engine::Template::LoadText(json, label);
        EXPECT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
        if (!tmpl) return nullptr;
        return engine::Instantiate(tmpl, canvas->transform(), false);
    }
    // Plain substring search, so callers include the delimiters: "+ 4 [on]" does not match a cell
    // named 14, and the closing quote in "Friend 4\"" keeps out "Friend 40".
    static bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

    GameObject* canvas = nullptr;
};

// A 300 × 500 list of 100-high cells with 50 between them, centred on the screen.
const char* kFriends = R"({"name": "Friends", "rect": {"sizeDelta": [300, 500]},
  "components": [{"type": "Image"},
                 {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "viewport": {"ref": "vp"},
                                                   "horizontal": false, "inertia": false}},
                 {"type": "NormalCircleList", "fields": {"spacingY": 50}}],
  "children": [{"name": "Viewport", "id": "vp", "rect": {"sizeDelta": [300, 500]}, "components": [{"type": "Image"}],
    "children": [{"name": "Content", "id": "content", "rect": {"sizeDelta": [300, 500]},
      "children": [{"name": "Cell", "rect": {"sizeDelta": [300, 100]},
                    "components": [{"type": "Text", "fields": {"text": "-"}}]}]}]}]})";

TEST_F(ListTemplatesTest, ACircleListFromATemplateFollowsAFingerDrag) {
    GameObject* view = Build(kFriends, "ui/friends.json");
    ASSERT_NE(view, nullptr);
    auto* list = view->GetComponent<client::NormalCircleList>();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->spacingY, 50);
    list->RegisterCellRefresh(client::NormalCircleList::ListCellCallback([](GameObject* cell, int32_t i) {
        cell->GetComponent<engine::Text>()->SetText("Friend " + std::to_string(i));
    }));
    // The list has not had its first frame yet, so this request is held and carried out during the
    // frames that follow.
    list->RefreshListByCellCount(5, false, true);
    Frames(2);
    std::string dump = engine::SceneDump::Text(view);
    // The window runs one past the last item (end 5): that cell exists, unfilled.
    EXPECT_TRUE(Has(dump, "+ 4 [on]")) << dump;
    // Cell 5 has no item behind it; the callback is not run for it.
    EXPECT_TRUE(Has(dump, "+ 5 [on]")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"Friend 4\"")) << dump;
    // The template cell stays under the content, inactive, next to the cells made from it.
    EXPECT_TRUE(Has(dump, "+ Cell [off]")) << dump;

    // The list has started by now, so the new count takes effect within the call.
    list->RefreshListByCellCount(20, false, true);
    Frames(1);
    // Up by about 400 (past two pitches of 150): lines 0 and 1 leave the window, line 6 enters.
    finger.Drag({640, 200}, {640, 620}, 10);
    Frames(2);
    // A content offset of about 400 gives 400 / 150 = 2 whole lines scrolled out. The bound is not
    // exact, because the content may travel a little less than the finger's 420.
    EXPECT_GE(list->GetNowShowMinIndex(), 2);
    dump = engine::SceneDump::Text(view);
    EXPECT_TRUE(Has(dump, "+ pool [off]")) << dump;
    // Cells are named after their index, so a cell that leaves the window gives up the name "0"
    // whether it is pooled or reused.
    EXPECT_FALSE(Has(dump, "+ 0 [on]")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"Friend 6\"")) << dump;
}

// The carousel on "Scroll View": a 600-wide viewport with its two frames.
const char* kWallpapers = R"({"name": "Scroll View", "rect": {"sizeDelta": [600, 400]},
  "components": [{"type": "Image"}, {"type": "LoadingScrollPage", "fields": {"Sensitivity": 0.2, "LimitedEdge": 100}}],
  "children": [{"name": "Viewport", "rect": {"sizeDelta": [600, 400]},
    "children": [{"name": "Page0", "rect": {"sizeDelta": [600, 400]}},
                 {"name": "Page1", "rect": {"sizeDelta": [600, 400], "anchoredPosition": [600, 0]}}]}]})";

TEST_F(ListTemplatesTest, ThePageCarouselTurnsOnAFingerDrag) {
    GameObject* view = Build(kWallpapers, "ui/wallpapers.json");
    ASSERT_NE(view, nullptr);
    auto* carousel = view->GetComponent<client::LoadingScrollPage>();
    ASSERT_NE(carousel, nullptr);
    std::vector<std::string> events;
    carousel->OnScrollCompletedAction = client::LoadingScrollPage::ScrollCompletedAction(
        [&](int32_t i, GameObject* front) { events.push_back("done " + std::to_string(i) + " " + front->name()); });
    carousel->OnCancelDragAction =
        client::LoadingScrollPage::DragAction([&](int32_t v) { events.push_back("cancel " + std::to_string(v)); });
    // Starts on page 0 of 4. The call itself adds nothing to events: the first entry expected
    // below comes from the drag.
    carousel->SetPageInfo(0, 4);
    // Seven steps of 20. The threshold is 0.2 × 600 = 120, so 140 turns the page.
    finger.Drag({640, 360}, {500, 360}, 7);  // 140 left: more than 0.2 × 600
    // Gives the turn time to complete before the next drag begins.
    Frames(60);
    EXPECT_EQ(carousel->CurrentPageIndex, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"done 1 Page1"}));
    // 160 to the right, again past 120. The two frames take turns: page 1 was shown by Page1, page
    // 0 is shown by Page0.
    finger.Drag({640, 360}, {800, 360}, 8);  // back to page 0
    Frames(60);
    finger.Drag({640, 360}, {800, 360}, 8);  // the first page: clamped
    Frames(5);
    // The third drag is also longer than the threshold, but there is no page before 0, so it ends
    // in a cancel carrying the unchanged index.
    EXPECT_EQ(events, (std::vector<std::string>{"done 1 Page1", "done 0 Page0", "cancel 0"}));
    std::string dump = engine::SceneDump::Text(view);
    EXPECT_TRUE(Has(dump, "LoadingScrollPage Sensitivity=0.2")) << dump;
}

// An album pager: three 400-wide photos in a 400-wide view.
const char* kAlbum = R"({"name": "ScrollView", "rect": {"sizeDelta": [400, 300]},
  "components": [{"type": "Image"},
                 {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "viewport": {"ref": "vp"},
                                                   "vertical": false, "inertia": false, "movementType": "Unrestricted"}},
                 {"type": "ScrollPage", "fields": {"smooting": 8, "delay": 0}}],
  "children": [{"name": "Viewport", "id": "vp", "rect": {"sizeDelta": [400, 300]}, "components": [{"type": "Image"}],
    "children": [{"name": "Content", "id": "content", "rect": {"sizeDelta": [1200, 300]},
      "children": [{"name": "Photo0", "rect": {"sizeDelta": [400, 300]}},
                   {"name": "Photo1", "rect": {"sizeDelta": [400, 300]}},
                   {"name": "Photo2", "rect": {"sizeDelta": [400, 300]}}]}]}]})";

TEST_F(ListTemplatesTest, ThePagerTurnsOnAFingerDragAndEasesToThePage) {
    GameObject* view = Build(kAlbum, "ui/album.json");
    ASSERT_NE(view, nullptr);
    auto* pager = view->GetComponent<client::ScrollPage>();
    ASSERT_NE(pager, nullptr);
    Frames(2);
    // The content can travel 1200 − 400 = 800, so the pages lie at 0 / 800, 400 / 800 and 800 /
    // 800 in normalized position.
    EXPECT_EQ(pager->pages(), (std::vector<float>{0, 0.5f, 1}));
    std::vector<int> arrived;
    pager->OnPageLerpingCompleted = client::ScrollPage::PageIndex([&](int32_t page) { arrived.push_back(page); });
    // Starts right of the centre but inside the view, which spans x from 440 to 840.
    finger.Drag({700, 360}, {560, 360}, 7);  // 140 left: past 0.125 × 200
    Frames(90);
    EXPECT_EQ(pager->currentPageIndex(), 1);
    // One entry after 90 frames: arrival is reported once, not on every frame the pager rests on
    // the page.
    EXPECT_EQ(arrived, (std::vector<int>{1}));
    auto* scroll = view->GetComponent<engine::ScrollRect>();
    // Easing need not land exactly; 0.01 of the 800 travel allows 8 units.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 0.01f);
    std::string dump = engine::SceneDump::Text(view);
    EXPECT_TRUE(Has(dump, "ScrollPage smooting=8 loopPage=false delay=0")) << dump;
}

}  // namespace
