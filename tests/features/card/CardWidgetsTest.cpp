// The card display widgets on small layouts built here: the picture's two forms, the info
// panel's parts, and the bag's large cell, read through the scene dump.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ModelManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/SceneDump.h"
#include "engine/ui/Text.h"
#include "features/player/CCardData.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardCG.h"
#include "features/card/CardInfoShow.h"
#include "features/card/CardNetFixture.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerClick.h"
#include <cmath>
#include <vector>
#include "engine/PointerDriver.h"
#include "engine/UIFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/scene/RectTransform.h"
#include "features/card/CardCycleList.h"
#include "ui/UIHooks.h"

namespace {

using namespace client;
using cardtest::Card;

// Builds each widget's layout by hand, feeds it cards from the shared rows, and judges the result
// in two ways: the scene dump shows what is on or off and which texts are set, and the errors of
// failed loads show which pictures were asked for. Counts run from the last ClearConsole, so a
// test clears the console before each step it measures.
class CardWidgetsTest : public cardtest::CardNetTest {
protected:
    // The scene goes before the base tears down, so the widgets are destroyed while the engine
    // they run on still stands. The check covers a test that stopped before making its root.
    void TearDown() override {
        if (mRoot) engine::DestroyImmediate(mRoot);
        CardNetTest::TearDown();
    }
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent, bool text = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        if (text)
            go->AddComponent<engine::Text>();
        else
            go->AddComponent<engine::Image>();
        return go;
    }
    // A panel with a picture, name, level, six star places, rank, lock and quality marks.
    CardInfoShow* Panel(engine::GameObject* parent) {
        engine::GameObject* panel = Node("Panel", parent);
        // The picture component shares its object with the image that Node adds.
        Node("Icon", panel)->AddComponent<CardCG>();
        for (const char* name : {"Name", "Level", "RankText", "TypeName"}) Node(name, panel, true);
        for (const char* name : {"Frame", "TypeBg", "QualityBg", "QualityIcon", "Lock", "Extent"}) Node(name, panel);
        engine::GameObject* stars = Node("Star", panel);
        for (int i = 1; i <= 6; ++i) Node("Star_" + std::to_string(i), stars);
        // The panel component goes on last, once its named children exist: the first test finds
        // six entries in StarArray with no further wiring.
        return panel->AddComponent<CardInfoShow>();
    }
    // The test package records no asset: every load asked for is logged by its id and fails.
    int Asked(int32_t asset) {
        // Counts requests rather than loaded pictures, since every request ends in this error. The
        // brackets belong to the match and keep asset 13 from also counting 113 or 130.
        return ConsoleCount(engine::LogType::Error, "assetID: [" + std::to_string(asset) + "] is not record!");
    }
    // Looks up a path relative to the root and gives null when nothing is there.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Callers pass the plus sign, the name and the state together, because names overlap: "+ Lock
    // [on]" matches neither "+ Unlock [on]" nor "+ LockNode [on]".
    static bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

    // Set by each test. Everything a test builds hangs below it, so destroying this one object
    // clears the scene.
    engine::GameObject* mRoot = nullptr;
};

TEST_F(CardWidgetsTest, ThePanelShowsTheStarsTheRankAndTheSecondPictureFromStarSix) {
    mRoot = engine::GameObject::Create("Root");
    CardInfoShow* panel = Panel(mRoot);
    ASSERT_EQ(panel->StarArray.size(), 6u);
    // Requests made while the panel was being built must not count towards the numbers below.
    ClearConsole();
    // Star 3, level 12 and upgrade 2 give three lit stars, the text 12 and the rank +2. Card 100
    // has cg1 1001, whose large picture is 13, and cg2 1002, whose large picture is 23.
    panel->Set(std::make_shared<CCardData>(Card(1, 100, 3, 12, 2)), true, false);
    std::string dump = engine::SceneDump::Text(mRoot);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Has(dump, "+ Star_" + std::to_string(i) + " [on]")) << dump;
    for (int i = 4; i <= 6; ++i) EXPECT_TRUE(Has(dump, "+ Star_" + std::to_string(i) + " [off]")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"+2\"")) << dump;
    EXPECT_TRUE(Has(dump, "+ RankText [on]")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"Aki\"")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"12\"")) << "the level without prefix\n" << dump;
    EXPECT_TRUE(Has(dump, "+ Lock [off]")) << dump;
    EXPECT_EQ(Asked(13), 1) << "the large picture of cg1 below star 6";
    EXPECT_EQ(Asked(180), 1) << "the large quality background of quality 4";
    EXPECT_EQ(Asked(196), 1) << "the large quality icon";
    EXPECT_EQ(Asked(194), 1) << "the large frame";
    EXPECT_EQ(Asked(181), 1) << "the small colour image whatever the size";
    EXPECT_EQ(Asked(3559), 1) << "the large attribute image";

    ClearConsole();
    // The same card at star 6 switches from picture 1001 to 1002, so 23 is asked for and 13 is
    // not. Upgrade 0 hides the rank instead of showing +0.
    panel->Set(std::make_shared<CCardData>(Card(1, 100, 6, 12, 0, true)), true, false);
    dump = engine::SceneDump::Text(mRoot);
    EXPECT_EQ(Asked(23), 1) << "cg2 from star 6";
    EXPECT_EQ(Asked(13), 0);
    EXPECT_TRUE(Has(dump, "+ RankText [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Lock [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Star_6 [on]")) << dump;

    // Small: the icon of cg1 at every star; the small quality icon; the quality background untouched.
    ClearConsole();
    // Star 6 would select 1002 if the small form followed the large one's rule; its icon is 21, so
    // asking for 11 alone proves that the small form stays with 1001.
    panel->Set(std::make_shared<CCardData>(Card(1, 100, 6, 12)), false, true);
    EXPECT_EQ(Asked(11), 1);
    EXPECT_EQ(Asked(21), 0);
    EXPECT_EQ(Asked(3171), 1);
    EXPECT_EQ(Asked(180), 0);
    EXPECT_EQ(Asked(196), 0);
    // Either of two frame ids is accepted, but only one request in total.
    EXPECT_EQ(Asked(187) + Asked(202), 1) << "the small frame";
}

TEST_F(CardWidgetsTest, ThePictureClearsWithoutARowAndCallsBackOncePerPicture) {
    mRoot = engine::GameObject::Create("Root");
    engine::GameObject* front = Node("Front", mRoot);
    engine::GameObject* back = Node("Back", mRoot);
    auto* cg = mRoot->AddComponent<CardCG>();
    // The back object comes first in this call, the front one second.
    cg->SpecifyGobjs(back, front);
    int calls = 0;
    ClearConsole();
    // Picture 1001 has a cg and a cg background, 13 and 14, so one call starts two loads. Both
    // fail here, and a failed load still has to report back.
    cg->SetAssetID(1001, LoadAssetByIDCallBack::Bind(mRoot, [&](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { ++calls; }),
                   false);
    // Waits up to a second for both reports. The result is not checked here because the exact
    // count on the next line says more when it fails.
    Wait([&] { return calls >= 2; }, 1);
    EXPECT_EQ(calls, 2) << "once per picture";
    EXPECT_EQ(Asked(13), 1);
    EXPECT_EQ(Asked(14), 1);
    calls = 0;
    // PICTURE has no row 77. The callback comes inside the call itself, with id 0, which is why
    // the count is checked with no wait in between.
    cg->SetAssetID(77, LoadAssetByIDCallBack::Bind(mRoot, [&](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                       EXPECT_EQ(id, 0);
                       ++calls;
                   }),
                   false);
    EXPECT_EQ(calls, 1) << "a picture without a row reports one failed load";
    // The asset of the earlier picture must not linger on the object; -1 stands for none.
    EXPECT_EQ(front->GetComponent<UIAssetSpecify>()->AssetID(), -1);
    // Fading: both start transparent and are asked for.
    ClearConsole();
    // An empty callback is allowed. The alphas are read before any frame runs, so they show the
    // starting state of the fade and not a step of it.
    cg->SetAssetID(1002, LoadAssetByIDCallBack(), true);
    EXPECT_FLOAT_EQ(front->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(back->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(Asked(23), 1);
    EXPECT_EQ(Asked(24), 1);
    // Once loaded (here: failed at once), each fades to opaque over half a second.
    Wait(0.25f);
    // A quarter of a second is about the middle of the fade. The bounds are loose because the
    // exact alpha depends on how the frames fall.
    const float half = front->GetComponent<engine::CanvasGroup>()->alpha();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // Brings the total to 0.75 seconds, past the half second the fade takes, so both alphas must
    // have stopped at exactly 1.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(front->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(back->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    ClearConsole();
    // The icon form reads the other two columns of the same row: 11 and its background 12.
    cg->SetAssetIcon(1001, false);
    EXPECT_EQ(Asked(11), 1);
    EXPECT_EQ(Asked(12), 1);
}

TEST_F(CardWidgetsTest, TheLargeCellShowsItsNameOnlyInFrontAndDropsWhatIsNotACard) {
    // Card 1 is at level 10 with star 1; card 2 is locked and at level 1. The 100 coins set next
    // equal the first star-up price in the shared rows, so the red dot is tested right at the
    // limit.
    GiveBag({Card(1, 100, 1, 10), Card(2, 200, 1, 1, 0, true)});
    SetCoin(100);
    mRoot = engine::GameObject::Create("Cell");
    Panel(Node("BigCardNode", mRoot));
    for (const char* name : {"RedDot", "Frame", "NameFrame"}) Node(name, mRoot);
    Node("Name", mRoot, true);
    engine::GameObject* lock = Node("LockNode", mRoot);
    Node("Lock", lock);
    Node("Unlock", lock);
    // As with the panel, the cell's component is added after all the parts it shows.
    auto* cell = mRoot->AddComponent<CardBagBigItemGO>();
    // The current card is chosen before any cell is filled, since filling compares against it:
    // card 1 hides the name frame, card 2 shows it.
    ModelManager::GetRequired<CardBagModel>()->SetCurrentCard(2);
    cell->SetItemData(User()->GetPBItemBySID(1));
    std::string dump = engine::SceneDump::Text(mRoot);
    EXPECT_TRUE(Has(dump, "+ RedDot [on]")) << "at its top with a material and the coin\n" << dump;
    EXPECT_TRUE(Has(dump, "+ LockNode [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ NameFrame [off]")) << "not the current card\n" << dump;
    cell->SetItemData(User()->GetPBItemBySID(2));
    dump = engine::SceneDump::Text(mRoot);
    EXPECT_TRUE(Has(dump, "+ RedDot [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ LockNode [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Lock [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Unlock [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ NameFrame [on]")) << dump;
    // Item type 2 is no card. The cell forgets its card but redraws nothing, so the lock node that
    // card 2 switched on stays on.
    cell->SetItemData(cardtest::Item(9, 2, 1, 1));
    EXPECT_EQ(cell->GetCardItem(), nullptr) << "not a card";
    EXPECT_TRUE(Has(engine::SceneDump::Text(mRoot), "+ LockNode [on]")) << "the cell stays as it was";

    // The cell needs a card again before the click, as the item before left it without one.
    cell->SetItemData(User()->GetPBItemBySID(1));
    Wait(0.6f);
    engine::PointerEventData data;
    // Calls the click handler directly, so no pointer position or hit test is involved.
    Child(mRoot, "Frame")->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    ASSERT_TRUE(Wait([] { return UIManager::GetInstance()->IsInQueue("uicard_info"); }, 1));
    // The parameter is copied to a local because the cast below returns a pointer into it. That
    // form of any_cast gives null on another type instead of throwing, and it needs the exact
    // type, a shared pointer to CCardData.
    std::any param = UIManager::GetInstance()->FindView("uicard_info")->externParam;
    auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    ASSERT_TRUE(card && *card);
    // The info view gets the card the cell shows, sid 1, and not the model's current card, which
    // is still 2.
    EXPECT_EQ((*card)->GetSID(), 1u);
}

}  // namespace

// The card bag's carousel as a view carries it: built from a template, dragged by a finger
// through the event system, read back from the cells' scales, places and drawing order.
namespace {

using client::CardCycleList;
using engine::GameObject;

// A 600 × 300 row on the screen's centre: six slots of 100 across; cells 100 × 200.
const char* kCardRow = R"({"name": "Row", "rect": {"sizeDelta": [600, 300]},
  "components": [{"type": "Image"},
                 {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "viewport": {"ref": "vp"},
                                                   "vertical": false, "inertia": false, "movementType": "Unrestricted"}},
                 {"type": "CardCycleList"}],
  "children": [{"name": "Viewport", "id": "vp", "rect": {"sizeDelta": [600, 300]}, "components": [{"type": "Image"}],
    "children": [{"name": "Content", "id": "content", "rect": {"sizeDelta": [600, 300]},
      "children": [{"name": "Card", "rect": {"sizeDelta": [100, 200]}, "components": [{"type": "Image"}]}]}]}]})";

// Runs the carousel inside a real scroll view and records its three callbacks in order, so a test
// can check what was drawn, what reached the middle and who moved the row. Item i sits in slot i +
// 3, because three blank slots precede the items.
class CardCycleListTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        client::UIHooks::Install();
        // The template names CardCycleList as a component, so the type is registered before the
        // text is loaded.
        CardCycleList::RegisterComponent();
        canvas = MakeCanvas("UI");
        canvas->rectTransform()->SetSizeDelta({1280, 720});
        GameObject* tmpl = engine::Template::LoadText(kCardRow, "ui/cardrow.json");
        ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
        view = engine::Instantiate(tmpl, canvas->transform(), false);
        list = view->GetComponent<CardCycleList>();
        ASSERT_NE(list, nullptr);
        // The callbacks are registered before a test fills the list: InitListByCellCount already
        // draws cells and reports the middle item before it returns.
        list->RegisterCellRefresh(CardCycleList::ListCellCallback([this](GameObject*, int32_t i) { drawn.push_back(i); }));
        list->RegisterSiblingIndexMaxCallback(CardCycleList::SiblingIndexMaxCallback([this](int32_t i) { focus.push_back(i); }));
        list->RegisterScrollRectonValueChangedcellRefreshCallback(
            CardCycleList::ScrollRectonValueChangedcellRefresh([this](engine::Vector2, bool byList) { scrolls.push_back(byList); }));
        Frames(1);
    }
    // Finds a cell by its name, which is its slot number. Child order would not do, as the middle
    // card is moved to the end to be drawn on top. The search skips child 0, the place of the
    // template's own card, and gives null for a slot without a cell.
    GameObject* Slot(int32_t s) {
        engine::Transform* content = Content();
        for (int c = 1; c < content->childCount(); ++c)
            if (content->GetChild(c)->gameObject()->name() == std::to_string(s)) return content->GetChild(c)->gameObject();
        return nullptr;
    }
    engine::Transform* Content() { return view->transform()->Find("Viewport/Content"); }
    float Scale(int32_t slot) {
        GameObject* go = Slot(slot);
        // No expected scale is negative, so -1 makes a missing cell fail the check.
        return go ? go->transform()->localScale().x : -1;
    }
    // Drags from the row's centre in eight steps, sideways only, then runs two frames so the
    // scroll view and the list can react. With inertia off in the template, the row stops where
    // the finger does.
    void DragBy(float dx) {
        const engine::Vector2 at = engine::PointerDriver::ScreenPointOf(view->rectTransform());
        finger.Drag(at, {at.x + dx, at.y}, 8);
        Frames(2);
    }

    engine::PointerDriver finger;
    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    CardCycleList* list = nullptr;
    // Item indexes, not slots, in the order in which the cells were asked to refresh.
    std::vector<int32_t> drawn;
    std::vector<int32_t> focus;
    // True for a move made by the list itself, false for one made by the finger.
    std::vector<bool> scrolls;
};

TEST_F(CardCycleListTest, AtRestTheFirstItemIsInTheMiddleAtFullSizeOnTop) {
    list->InitListByCellCount(10);
    EXPECT_FLOAT_EQ(list->singlgCellHeight, 100);
    // Ten items and the three blank slots before them.
    EXPECT_EQ(list->allCount, 13);
    // Slots 0 to 6 are in view; the first three are blank, the rest items 0 to 3.
    for (int32_t s = 0; s <= 2; ++s) {
        ASSERT_NE(Slot(s), nullptr) << s;
        EXPECT_FALSE(Slot(s)->activeSelf()) << s;
    }
    EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(Scale(3), 1);
    // The scale is 1 - sin(d / 6) at d slots from the middle: 0.834 at one, 0.673 at two, 0.521 at
    // three. At four it would be 0.382, so the floor of 0.5 takes over.
    EXPECT_NEAR(Scale(4), 1 - std::sin(1.0f / 6), 1e-5);
    EXPECT_NEAR(Scale(4), 0.834f, 1e-3f);
    EXPECT_NEAR(Scale(5), 0.673f, 1e-3f);
    EXPECT_NEAR(Scale(6), 0.521f, 1e-3f);
    EXPECT_NEAR(Scale(0), 0.521f, 1e-3f) << "three slots away";
    EXPECT_FLOAT_EQ(list->GetScaleBySlot(7), 0.5f) << "from pi slots away the floor holds";
    // Places: x = (s - 2) pitch, smaller cells lowered by half the height they lose.
    EXPECT_FLOAT_EQ(Slot(4)->transform()->localPosition().x, 200);
    // At scale 0.834 a cell of height 200 loses 33.2 and so sits 16.6 lower.
    EXPECT_NEAR(Slot(4)->transform()->localPosition().y, -0.5f * 200 * (1 - Scale(4)), 1e-3f);
    EXPECT_FLOAT_EQ(Slot(3)->transform()->localPosition().y, 0);
    EXPECT_EQ(Content()->GetChild(Content()->childCount() - 1)->gameObject(), Slot(3)) << "the middle card is drawn last";
    EXPECT_EQ(focus, (std::vector<int32_t>{0}));
    EXPECT_FLOAT_EQ(Content()->gameObject()->rectTransform()->rect().width, 12 * 100 + 100 * 2.0f / 3) << "(count + 2) pitches and two thirds of a cell";
    // Six slots fill the 600 wide row and one more cell covers the edge; the blank slots use cells
    // too, switched off.
    EXPECT_EQ(list->CellObjs().size(), 7u);
}

TEST_F(CardCycleListTest, SetContentPosCentresTheItemWithoutASecondLayout) {
    list->InitListByCellCount(10);
    drawn.clear();
    focus.clear();
    list->SetContentPos(4, false);
    // Four items at a pitch of 100 move the content 400 to the left.
    EXPECT_FLOAT_EQ(Content()->gameObject()->rectTransform()->anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(Scale(7), 1) << "item 4 in the middle";
    EXPECT_EQ(focus, (std::vector<int32_t>{4}));
    EXPECT_EQ(scrolls, (std::vector<bool>{true}));
    // Only the cells newly given a slot were drawn (slots 7 to 10, items 4 to 7).
    EXPECT_EQ(drawn, (std::vector<int32_t>{4, 5, 6, 7}));
    drawn.clear();
    // Gives the scroll view time to report the changed position, which must not count as a second
    // move.
    Frames(3);
    EXPECT_EQ(scrolls, (std::vector<bool>{true})) << "the move's own echo is ignored";
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(focus, (std::vector<int32_t>{4}));

    // A move to where the row already is waits for no echo: the next drag is heard.
    list->SetContentPos(4, false);
    EXPECT_FALSE(list->isPlayerCallback);
}

TEST_F(CardCycleListTest, DraggingRaisesOneFocusPerMiddleChangeAndNegativeOverBlanks) {
    list->InitListByCellCount(10);
    focus.clear();
    DragBy(-100);
    EXPECT_EQ(focus, (std::vector<int32_t>{1})) << "one slot to the left";
    EXPECT_FALSE(scrolls.empty());
    EXPECT_FALSE(scrolls.back());
    focus.clear();
    // The row is now 130 from its start, short of the 150 where item 2 would be nearer.
    DragBy(-30);
    EXPECT_TRUE(focus.empty()) << "still item 1's reach";
    // Ends 100 to the right of the start, with slot 2 in the middle: 2 - 3 = -1. The template's
    // unrestricted movement lets the row go there. Only the last report is checked, as the drag
    // passes other items on the way.
    DragBy(230);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), -1) << "a blank slot in the middle";
    // The getter stays within the items and gives 0 where the callback reported -1.
    EXPECT_EQ(list->GetMaxItemIndex(), 0);
}

TEST_F(CardCycleListTest, AnEmptyRowHidesAndAsksNothingLater) {
    list->InitListByCellCount(10);
    // Moving along first makes sure the row empties from any position, not only from its start.
    list->SetContentPos(6, false);
    drawn.clear();
    list->InitListByCellCount(0);
    EXPECT_FALSE(Content()->gameObject()->activeSelf());
    list->SetContentPos(2, false);
    list->RefreshNowShowList();
    EXPECT_TRUE(drawn.empty()) << "an empty row has no items to ask for";
    // Equal sizes mean that every cell is back in the pool.
    EXPECT_EQ(list->CellPool().size(), list->CellObjs().size());

    // A fresh row reports its middle item even when the index is unchanged.
    list->InitListByCellCount(3);
    list->SetContentPos(0, false);
    focus.clear();
    list->InitListByCellCount(3);
    EXPECT_EQ(focus, (std::vector<int32_t>{0}));
    const std::string dump = engine::SceneDump::Text(view);
    // The object named 3 is slot 3, which holds item 0.
    EXPECT_NE(dump.find("+ 3 [on]"), std::string::npos) << dump;
}

TEST_F(CardCycleListTest, AShortenedRowFarAlongPoolsItsCellsAndKeepsTheFocus) {
    list->InitListByCellCount(20);
    list->SetContentPos(15, false);
    focus.clear();
    // Two items leave slots 0 to 4, far from the view around item 15. Refilling does not scroll
    // back, so no cell is in view and no middle item is reported.
    list->InitListByCellCount(2);
    EXPECT_EQ(list->CellPool().size(), list->CellObjs().size());
    EXPECT_TRUE(focus.empty());
    drawn.clear();
    // Item 1 is in slot 4, so the view covers slots 1 to 7 and both items are drawn again from
    // pooled cells.
    list->SetContentPos(1, false);
    EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1}));
    EXPECT_FLOAT_EQ(Scale(4), 1);
}

}  // namespace
