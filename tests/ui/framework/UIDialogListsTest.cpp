// Fixed lists built under a panel of the view (children reused, cloned and destroyed, laid out on
// a grid, the panel sized) and the replacement of plain scroll rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/framework/ViewFixture.h"
#include "ui/widgets/ScrollRectCorrect.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::Vector2;

// Gives each test a started framework and a 1000 × 1000 root with a 300 × 300 panel in which the
// lists are built.
class UIDialogListsTest : public ViewTest {
protected:
    // The base setup has to run before Start, and the dialog is added last so that the panel
    // already exists when it wakes.
    void SetUp() override {
        ViewTest::SetUp();
        Start();
        root = GameObject::Create("uihelp");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000});
        panel = Child(root, "Panel", {300, 300});
        dialog = root->AddComponent<ProbeDialog>();
    }
    // Where a rectangle's anchors coincide, its size delta is its actual size, which is what makes
    // the pixel values in the tests exact.
    static GameObject* Child(GameObject* parent, const std::string& name, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(parent->transform(), false);
        rect->SetSizeDelta(size);
        return go;
    }
    // n cells "Cell0".. of 60 × 40 under the panel, centred (anchors and pivot at the middle).
    std::vector<GameObject*> Cells(int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(Child(panel, "Cell" + std::to_string(i), {60, 40}));
        return out;
    }
    static engine::RectTransform* R(GameObject* go) { return go->GetComponent<engine::RectTransform>(); }
    // Counts by IsAlive because a destroyed child may still be listed under the panel.
    int LiveChildren() {
        int n = 0;
        for (engine::Transform* t : panel->transform()->children()) n += t->gameObject()->IsAlive() ? 1 : 0;
        return n;
    }

    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    ProbeDialog* dialog = nullptr;
};

// Takes one panel through 3, 5, 2, 0 and 4 cells. Each step starts from the children the previous
// one left, so the order of the calls matters.
TEST_F(UIDialogListsTest, ChildrenAreReusedClonedFromTheFirstOrDestroyedUntilTheCountIsHeld) {
    std::vector<GameObject*> children = Cells(3);
    // One of the reused cells starts hidden, so the activeSelf check below also proves that reuse
    // shows a cell again.
    children[1]->SetActive(false);
    std::vector<GameObject*> cells = dialog->CreateDefaultListItems(panel, 5, 1, 5, false);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(std::vector<GameObject*>(cells.begin(), cells.begin() + 3), children);
    for (GameObject* cell : cells) {
        EXPECT_TRUE(cell->activeSelf());
        EXPECT_EQ(cell->transform()->parent(), panel->transform());
        EXPECT_EQ(R(cell)->anchorMin(), Vector2(0, 1));
        EXPECT_EQ(R(cell)->anchorMax(), Vector2(0, 1));
    }
    EXPECT_EQ(R(cells[4])->sizeDelta(), Vector2(60, 40)) << "a clone of the first cell";

    // Surplus cells go from the end, so the first two objects are kept. Their destruction is only
    // complete after the frame that follows.
    cells = dialog->CreateDefaultListItems(panel, 2, 1, 2, false);
    EXPECT_EQ(cells, (std::vector<GameObject*>{children[0], children[1]}));
    Frames(1);
    EXPECT_EQ(LiveChildren(), 2);

    // Asked for none, only the first child stays, hidden, as the sample a later call reuses.
    EXPECT_TRUE(dialog->CreateDefaultListItems(panel, 0, 0, 0, false).empty());
    Frames(1);
    EXPECT_EQ(LiveChildren(), 1);
    EXPECT_FALSE(children[0]->activeSelf());
    // Grows from the one hidden sample to four cells. The sample becomes the first cell itself and
    // the other three are new.
    cells = dialog->CreateDefaultListItemsOnce(panel, 4, false);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], children[0]);
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_EQ(R(children[0])->pivot(), Vector2(0, 1)) << "the Once builder sets the pivot too";
    EXPECT_EQ(LiveChildren(), 4);

    // A panel without children builds nothing.
    GameObject* empty = Child(root, "Empty", {10, 10});
    // Without a child there is nothing to clone, so the result is empty even though three cells
    // were asked for. A null panel ends the same way.
    EXPECT_TRUE(dialog->CreateDefaultListItems(empty, 3, 1, 3, false).empty());
    EXPECT_TRUE(dialog->CreateDefaultListItems(nullptr, 3, 1, 3, false).empty());
}

TEST_F(UIDialogListsTest, AGridPanelIsSizedToItsRowsAndColumnsAndPlacedAtItsParentsTopLeft) {
    Cells(1);
    auto* grid = panel->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({60, 40});
    grid->SetSpacing({5, 10});
    dialog->CreateDefaultListItems(panel, 6, 2, 3, true);
    // 3 × (60 + 5) + 5 by 2 × (40 + 10) + 10.
    EXPECT_EQ(R(panel)->rect().size(), Vector2(200, 110));
    EXPECT_EQ(R(panel)->anchorMin(), Vector2(0, 1));
    // The panel is anchored at the parent's top left while its pivot is in its middle, so half its
    // size brings the corners together: 200 / 2 = 100 and -110 / 2 = -55.
    EXPECT_EQ(R(panel)->anchoredPosition(), Vector2(100, -55));
}

TEST_F(UIDialogListsTest, ListItemsAreLaidOutRowByRowWithMarginsAndTheContentSizesThePanel) {
    std::vector<GameObject*> children = Cells(5);
    // A position no grid place could produce. The 2 × 2 grid has four places, so this fifth cell
    // shows whether extra cells are moved.
    R(children[4])->SetAnchoredPosition({777, 888});
    ClearConsole();
    // After the 2 × 2 come the top margin 10, the vertical gap 5, the left margin 20 and the
    // horizontal gap 4.
    auto cells = dialog->CreateListItems(panel, 5, 2, 2, 10, 5, 20, 4, true, false);
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 5u);
    // The first cell's top-left corner at (20, -10); then w + 4 across and h + 5 down.
    EXPECT_EQ(R(children[0])->anchoredPosition(), Vector2(50, -30));
    // Positions are cell centres. The first is at 20 + 60 / 2 = 50 and -(10 + 40 / 2) = -30, the
    // next column at 50 + 60 + 4 = 114, and the next row at -30 - 40 - 5 = -75.
    EXPECT_EQ(R(children[1])->anchoredPosition(), Vector2(114, -30));
    EXPECT_EQ(R(children[2])->anchoredPosition(), Vector2(50, -75));
    EXPECT_EQ(R(children[3])->anchoredPosition(), Vector2(114, -75));
    EXPECT_EQ(R(children[4])->anchoredPosition(), Vector2(777, 888)) << "beyond 2 × 2: left where it was";
    // H = 2 × 10 + 3 × 5 + 2 × 40 = 115; W = 2 × 20 + 3 × 4 + 2 × 60 = 172.
    EXPECT_EQ(R(panel)->rect().size(), Vector2(172, 115));
    EXPECT_EQ(R(panel)->anchoredPosition(), Vector2(86, -57.5f));
    // Five children match the five items asked for, so no mismatch is logged although the grid has
    // only four places.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GameObjects Can not Equal with Datas!!!!"), 0);

    // Asking for no items gives an empty list, not a null result.
    auto none = dialog->CreateListItems(panel, 0, 1, 1, 0, 0, 0, 0, false, false);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// One larger side is enough to give the panel the parent's size on both axes. In the first row the
// height 500 exceeds 200, so the width also becomes 300.2 although the content is 300.7 wide.
TEST_F(UIDialogListsTest, MatchingTheParentComparesTruncatedSizes) {
    struct Row {
        Vector2 parent, expected;
    };
    // One cell of 300.7 × 200 makes the content 300.7 × 200.
    const Row rows[] = {
        {{300.2f, 500}, {300.2f, 500}},    // 500 > 200: the parent's size
        {{300.2f, 199.9f}, {300.7f, 200}},  // 300 <= 300 and 199 <= 200: the content's
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parent.y);
        R(root)->SetSizeDelta(row.parent);
        // Destroyed immediately because the loop runs no frames, and a leftover cell from the
        // previous row would still be under the panel when the new one is laid out.
        for (GameObject* c : dialog->GetChilds(panel)) engine::DestroyImmediate(c);
        Child(panel, "Cell", {300.7f, 200});
        dialog->CreateListItems(panel, 1, 1, 1, 0, 0, 0, 0, false, true);
        EXPECT_FLOAT_EQ(R(panel)->rect().width, row.expected.x);
        EXPECT_FLOAT_EQ(R(panel)->rect().height, row.expected.y);
    }
}

// The replacement runs as a coroutine that handles one scroll object a frame and reports each
// through the callback. Settings on the first object are then compared with those of its
// replacement.
TEST_F(UIDialogListsTest, PlainScrollRectanglesAreReplacedOneAFrameKeepingTheirSettings) {
    GameObject* a = Child(panel, "ScrollA", {100, 100});
    GameObject* b = Child(panel, "ScrollB", {100, 100});
    // An inactive scroll object has to be found and replaced as well.
    b->SetActive(false);
    GameObject* content = Child(a, "Content", {100, 300});
    auto* scrollA = a->AddComponent<engine::ScrollRect>();
    scrollA->SetContent(R(content));
    scrollA->SetHorizontal(false);
    scrollA->SetDecelerationRate(0.42f);
    auto* bar = Child(a, "Scrollbar", {10, 100})->AddComponent<engine::Scrollbar>();
    scrollA->SetVerticalScrollbar(bar);
    b->AddComponent<engine::ScrollRect>();
    // Stores the frame number with each name, so a difference of exactly 1 proves that the two
    // replacements fell in consecutive frames.
    std::vector<std::pair<std::string, int>> calls;
    DelegateUtils::GameObjectDelegate callback = DelegateUtils::GameObjectDelegate::Bind(
        root, [&calls](GameObject* go) { calls.emplace_back(go ? go->name() : "none", engine::Time::frameCount()); });
    dialog->StartCoroutine(dialog->ChangeScrollCompoent(panel, 3, 1, callback));
    // Nothing is reported while the coroutine is being started, as long as there is something to
    // replace. The calls further down, with nothing left to replace, do report at once.
    EXPECT_TRUE(calls.empty());
    Frames(3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "ScrollA");
    EXPECT_EQ(calls[1].first, "ScrollB");
    EXPECT_EQ(calls[1].second, calls[0].second + 1);
    auto* correct = a->GetComponent<ScrollRectCorrect>();
    ASSERT_NE(correct, nullptr);
    EXPECT_EQ(correct->content(), R(content));
    EXPECT_FALSE(correct->horizontal());
    EXPECT_FLOAT_EQ(correct->decelerationRate(), 0.42f);
    EXPECT_EQ(correct->verticalScrollbar(), bar) << "the scroll bars carried over";
    EXPECT_EQ(correct->horizontalScrollbar(), nullptr);
    // The 3 and 1 passed to the coroutine end up as the row and column counts of the replacement.
    EXPECT_EQ(correct->mRowCount, 3);
    EXPECT_EQ(correct->mColumnCount, 1);
    EXPECT_EQ(a->GetComponents<engine::ScrollRect>().size(), 1u);

    // Already replaced: reported at once; nothing to replace: one call with none.
    calls.clear();
    dialog->StartCoroutine(dialog->ChangeScrollCompoent(a, 1, 1, callback));
    // This object has no scroll rectangle, so the callback receives a null object, recorded as
    // none. No frame runs before the check, so both calls must have reported while starting.
    dialog->StartCoroutine(dialog->ChangeScrollCompoent(content, 1, 1, callback));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "ScrollA");
    EXPECT_EQ(calls[1].first, "none");
    ClearConsole();
    dialog->StartCoroutine(dialog->ChangeScrollCompoent(nullptr, 1, 1, callback));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Pass Scroll object is NULL!!!"), 1);
}

}  // namespace
}  // namespace uitest
