// The management view over the engine stand-in: the info tab from the cafe record, the level rows
// and a business status reply from a game server on 127.0.0.1; the familiar-guest tab with its
// recycled lists of guests and stories; and the binding of one business record row.
#include <gtest/gtest.h>

#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/GuestTables.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildManageView.h"
#include "features/cafe/views/UICafe_Status_Record_Node.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/framework/UILogicView.h"
#include "ui/lists/NormalCircleList.h"

namespace cafetest {
namespace {

using testsupport::UInt32s;

// Builds by hand the object tree the management view expects, fills the tables and the cafe record
// with small numbers, then drives the view through toggles, presses and stepped time and reads the
// labels back. AddTables and SetUp prepare the data, and a test then calls MakeView before using
// the lookup helpers, since those search under mViewObj. Guests come from mGuests and have to be
// notified before the showing that should list them. Business figures arrive as a delivered reply,
// while the rest of the info tab is computed from the cafe record and the tables.
class ManageViewTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("cameralens.bytes").AddRow({{2, 1u}, {9, "Cam_Main"}});
        // Two cafe rows against the single area in the cafe record give the info tab its "1/2" of
        // unlocked areas.
        tables.Table("cafe.bytes").AddRow({{2, 1u}, {10, "Lock_1"}});
        tables.Table("cafe.bytes").AddRow({{2, 2u}, {10, "Lock_2"}});
        // Column 3 is the level and column 4 the experience it needs: at level 3 with 100 of 400
        // the bar stands at 0.25. Only level 3 has a row, so any other level has no next step.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 3u}, {4, 400u}});
        tables.Table("delicious.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 50u}, {5, 7u}});
        tables.Table("deluxe.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 80u}});  // a bonus of 0
        tables.Table("popularity.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 90u}, {5, 0.87655f}});
        // The names are text ids: guest 4 points to people row 40, whose 940 reads "Mina", and
        // guest 9 goes through row 90 to 990, "Ollie".
        tables.Table("people.bytes").AddRow({{2, 40u}, {3, 940u}, {7, 0u}});
        tables.Table("people.bytes").AddRow({{2, 90u}, {3, 990u}});
        // FVISITOR: 2 id, 3 people_id, 5 unlock_fam, 7 unlock_story, 8 final words, 10 description,
        // 11 and 12 the first stories' names.
        tables.Table("fvisitor.bytes").AddRow({{2, 4u}, {3, 40u}, {5, UInt32s{10, 20, 30, 60}},
                                               {7, testsupport::Strings{"a", "b", "c", "d"}}, {8, 944u}, {10, 941u}, {11, 951u}, {12, 952u}});
        // Two thresholds only, so a familiarity of 50 already puts this guest at the last level.
        // No final words or story names are given.
        tables.Table("fvisitor.bytes").AddRow({{2, 9u}, {3, 90u}, {5, UInt32s{10, 50}}, {7, testsupport::Strings{"e", "f"}}, {10, 991u}});
        // The {0} is replaced by the computed percentage, shown with one decimal: 7 becomes "Taste
        // +7.0%".
        tables.Text(107, "Nameless cafe").Text(108, "Taste +{0}%").Text(109, "Luxury +{0}%").Text(110, "Fame +{0}%");
        tables.Text(593, "Guests are locked").Text(630, "Story locked");
        tables.Text(138, "d").Text(139, "h").Text(140, "m").Text(141, "s");
        tables.Text(940, "Mina").Text(941, "Likes tea").Text(944, "Thank you").Text(951, "First cup").Text(952, "Rain");
        tables.Text(990, "Ollie").Text(991, "Reads");
    }

    void SetUp() override {
        // The base goes first, because the code below already uses its mCafe.
        CafeViewTest::SetUp();
        auto data = std::make_shared<pb::PBCafeData>();
        data->name = "Bob's";
        data->level = 3;
        data->experience = 100;
        data->delicacyLevel = 1;
        data->delicacyExp = 5;
        data->luxuryLevel = 1;
        data->popularityLevel = 1;
        // Half of the 90 that popularity level 1 needs, so the fame bar is expected at 0.5.
        data->popularity = 45;
        data->peopleUpperBound = 20;
        auto area = std::make_shared<pb::PBCafeData::Area>();
        area->id = 1;
        data->areas = {area};
        // The tests later change this same record through GetPBCafeData, so a new value reaches
        // the labels only when the page refreshes.
        mCafe->SetPBCafeData(data);
        BuildScene({"Cam_Main"});
        mGuests = ModelManager::GetRequired<FGuestModel>();
    }

    static engine::GameObject* Slider(engine::GameObject* parent) {
        engine::GameObject* go = Child(parent, "Slider");
        go->AddComponent<engine::Slider>();
        return go;
    }
    // A scroll view whose content's first child is the template cell.
    static engine::GameObject* ListOn(engine::GameObject* parent, const std::string& name, engine::GameObject** cell) {
        engine::GameObject* root = engine::GameObject::Create(name);
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->SetParent(parent->transform(), false);
        rect->SetSizeDelta({300, 1000});
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        engine::GameObject* viewObj = engine::GameObject::Create("Viewport");
        auto* viewport = viewObj->AddComponent<engine::RectTransform>();
        viewport->SetParent(root->transform(), false);
        // With a viewport 1000 high and cells of 100, about ten cells fit. The two guests and four
        // stories used here are therefore all visible, and no test has to scroll to reach a cell.
        viewport->SetSizeDelta({300, 1000});
        engine::GameObject* contentObj = engine::GameObject::Create("Content");
        auto* content = contentObj->AddComponent<engine::RectTransform>();
        content->SetParent(viewport, false);
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        *cell = engine::GameObject::Create("Cell");
        auto* cellRect = (*cell)->AddComponent<engine::RectTransform>();
        cellRect->SetSizeDelta({300, 100});
        // The cell has to be the first child of the content, as that is where the list looks for
        // its template.
        cellRect->SetParent(content, false);
        // The list component is added last, when the scroll view, its content and the template are
        // already in place.
        root->AddComponent<NormalCircleList>();
        return root;
    }
    // Shared by the guest cell template and the header of the details, which both show a guest's
    // name, description, familiarity value and last-level check.
    static void GuestParts(engine::GameObject* node) {
        Child(Child(node, "Item"), "Image")->AddComponent<engine::Image>();
        Label(node, "NameText");
        Label(node, "CommonText");
        engine::GameObject* familiar = Child(node, "Familiarity");
        Label(familiar, "ValueText");
        Child(familiar, "Check");
    }
    // The view object as its template carries it.
    CoffeeBuildManageView* MakeView() {
        engine::GameObject* obj = Child(mDialogObj, "UICafe_Management(Clone)");
        Child(obj, "ButtonBack");
        engine::GameObject* tabs = Child(obj, "Tabs");
        auto* group = tabs->AddComponent<engine::ToggleGroup>();
        // Both toggles join one group, so choosing a tab switches the other off. The group is set
        // before the info toggle is turned on below.
        for (const char* name : {"Toggle_Info", "Toggle_Guest"}) ToggleObj(tabs, name)->GetComponent<engine::Toggle>()->SetGroup(group);
        Find(obj, "Toggle_Info")->GetComponent<engine::Toggle>()->SetIsOn(true);

        engine::GameObject* info = Child(obj, "UICafe_Info");
        Label(info, "TitleText");
        engine::GameObject* cafeExp = Child(info, "CafeEXP");
        for (const char* name : {"LevelTextValue", "CountValueText", "CountTotalText"}) Label(cafeExp, name);
        Slider(cafeExp);
        // The three blocks repeat the same child names, so a lookup has to start from the block.
        // Unlike CafeEXP, they keep their two count labels one level deeper, under CountTextNode.
        for (const char* block : {"FoodEXP", "LuxuryEXP", "FameEXP"}) {
            engine::GameObject* b = Child(info, block);
            Label(b, "LevelTextValue");
            engine::GameObject* counts = Child(b, "CountTextNode");
            Label(counts, "CountValueText");
            Label(counts, "CountTotalText");
            Slider(b);
            Label(b, "CommonText");
        }
        for (const char* node : {"OfflineTextNode", "MaxGuestNumTextNode", "MeanIncomeTextNode", "MeanGuestTextNode", "UnlockedAreaNode"})
            Label(Child(info, node), "ValueText");

        engine::GameObject* guests = Child(obj, "UICafe_Guest");
        engine::GameObject* cell = nullptr;
        ListOn(guests, "ScrollView", &cell);
        // This has to run before the second ListOn call, which overwrites cell with the story
        // template.
        GuestParts(cell);
        GuestParts(Child(guests, "SelectedItemNode"));
        engine::GameObject* stories = Child(guests, "StoryListNode");
        Child(stories, "Button");
        ListOn(stories, "Scroll View", &cell);
        // The story template carries all three faces, order, story and lock, and the view shows
        // the one that fits the step. For a third step waiting on its order, only OrderTaskNode is
        // active.
        engine::GameObject* order = Child(cell, "OrderTaskNode");
        Child(order, "Image")->AddComponent<engine::Image>();
        Label(order, "CommonText");
        engine::GameObject* story = Child(cell, "StoryNode");
        Child(story, "New");
        Label(story, "CommonText");
        Label(Child(cell, "UnlockNode"), "ValueText");
        // The guest page starts hidden to match the info toggle being the one that is on.
        guests->SetActive(false);

        auto view = std::make_shared<CoffeeBuildManageView>(obj, mDialog, CoffeeBuildConfig::ManageViewId()[0]);
        // The local shared_ptr ends with this method, so the raw pointer returned is good only
        // while another owner, here the dialog the view is added to, keeps the view.
        mDialog->AddMenuView(view);
        mViewObj = obj;
        Step([] { return false; }, 0.1f);  // the lists start
        return view.get();
    }
    // Searches the whole view by name, so it suits unique names only. For repeated ones such as
    // "ValueText" or "Slider", use Under with the parent's name.
    engine::GameObject* V(const std::string& name) { return Find(mViewObj, name); }
    engine::GameObject* Under(const std::string& parent, const std::string& name) { return Find(V(parent), name); }
    std::string Text(const std::string& parent, const std::string& name) { return TextOf(Under(parent, name)); }
    void Frame() { Step([] { return false; }, 0.1f); }
    // List cells are found by their index as object name, under the list's own Content. Note that
    // "ScrollView" is the guest list and "Scroll View", with a space, the story list.
    engine::GameObject* Cell(const std::string& list, int index) {
        return Find(Find(V(list), "Content"), std::to_string(index));
    }

    // A guest's server record: its familiarity, its step, the stories read (from 1), an order.
    static std::shared_ptr<pb::FVisitor> Visitor(uint32_t id, uint32_t familiarity, uint32_t step = 0, std::vector<uint32_t> read = {},
                                                 bool order = false) {
        auto v = std::make_shared<pb::FVisitor>();
        v->id = id;
        v->familiarity = familiarity;
        v->step = step;
        v->storys = std::move(read);
        if (order) v->orderinfo = std::make_shared<pb::PBOrderData>();
        return v;
    }
    // Tips pile up in the model, so a test compares the count before and after a press instead of
    // expecting a single entry.
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }

    engine::GameObject* mViewObj = nullptr;
    std::shared_ptr<FGuestModel> mGuests;
};

TEST_F(ManageViewTest, TheInfoTabShowsTheCafeAndRefreshesEveryFiveSecondsWhileShown) {
    CoffeeBuildManageView* view = MakeView();
    view->SetActive(true);
    EXPECT_EQ(Text("UICafe_Info", "TitleText"), "Bob's");
    EXPECT_EQ(Text("CafeEXP", "LevelTextValue"), "3");
    EXPECT_EQ(Text("CafeEXP", "CountValueText"), "100");
    EXPECT_EQ(Text("CafeEXP", "CountTotalText"), "400");
    EXPECT_FLOAT_EQ(Under("CafeEXP", "Slider")->GetComponent<engine::Slider>()->value(), 0.25f);
    struct Case {
        const char* block;
        std::string level, exp, total, effect;
    };
    const std::vector<Case> cases = {
        {"FoodEXP", "1", "5", "50", "Taste +7.0%"},
        {"LuxuryEXP", "1", "0", "80", "Luxury +0.0%"},
        {"FameEXP", "1", "45", "90", "Fame +12.3%"},  // (1 - 0.87655) x 100 = 12.345
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(Text(c.block, "LevelTextValue"), c.level);
        EXPECT_EQ(Text(c.block, "CountValueText"), c.exp);
        EXPECT_EQ(Text(c.block, "CountTotalText"), c.total);
        EXPECT_EQ(Text(c.block, "CommonText"), c.effect);
    }
    EXPECT_FLOAT_EQ(Under("FameEXP", "Slider")->GetComponent<engine::Slider>()->value(), 0.5f);
    // A level without a next step needs 0: an empty bar.
    mCafe->GetPBCafeData()->level = 9;
    // Refreshing by hand shows the changed level at once, without waiting for the timer.
    view->GetInfoPage()->Refresh();
    EXPECT_EQ(Text("CafeEXP", "CountTotalText"), "0");
    EXPECT_FLOAT_EQ(Under("CafeEXP", "Slider")->GetComponent<engine::Slider>()->value(), 0.0f);
    // Level 3 is put back so that the timed refreshes below work on a level that has a table row.
    mCafe->GetPBCafeData()->level = 3;
    EXPECT_FALSE(CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData()->GetCameraObject()->activeSelf())
        << "the 3D cafe is not drawn behind the view";

    // Local data only: the next refresh comes 5 s after the showing, and the next 5 s after that.
    mCafe->GetPBCafeData()->name = "";
    mCafe->GetPBCafeData()->experience = 200;
    // 4.8 s is just short of the 5 s period, so the old 100 must still show. The 0.4 s after it
    // brings the total to 5.2 s and lets the first refresh through.
    Step([] { return false; }, 4.8f);
    EXPECT_EQ(Text("CafeEXP", "CountValueText"), "100");
    Step([] { return false; }, 0.4f);
    EXPECT_EQ(Text("CafeEXP", "CountValueText"), "200");
    // An empty cafe name falls back to text 107.
    EXPECT_EQ(Text("UICafe_Info", "TitleText"), "Nameless cafe");
    mCafe->GetPBCafeData()->experience = 300;
    // At 10.3 s after the showing the second refresh, due at 10 s, has run.
    Step([] { return false; }, 5.1f);
    EXPECT_EQ(Text("CafeEXP", "CountValueText"), "300");

    view->SetActive(false);
    EXPECT_TRUE(CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData()->GetCameraObject()->activeSelf());
    mCafe->GetPBCafeData()->experience = 400;
    // 11 s would cover two refresh periods if the timer went on while the view is hidden.
    Step([] { return false; }, 11.0f);
    EXPECT_EQ(Text("CafeEXP", "CountValueText"), "300") << "no refresh while hidden";
    // The fence comes before the count, so that a request still on its way is not mistaken for
    // none.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeBusinessStatusREQ").empty()) << "the view asks the server nothing";
}

TEST_F(ManageViewTest, AStatusReplyFillsTheBusinessFiguresWhileTheViewShows) {
    CoffeeBuildManageView* view = MakeView();
    pb::PBCafeBusinessStatusACK status;
    // 3725 s is 1 x 3600 + 2 x 60 + 5, shown as "1h2m5s"; the zero days are left out.
    status.opening_time = 3725;
    status.average_revenue = 340;
    status.average_customer = 12;
    Deliver(status);
    EXPECT_EQ(Text("MeanIncomeTextNode", "ValueText"), "") << "not shown: not listening";

    view->SetActive(true);
    // The same reply is sent again, because the one delivered before the showing was not kept.
    Deliver(status);
    EXPECT_EQ(Text("OfflineTextNode", "ValueText"), "1h2m5s");
    EXPECT_EQ(Text("MeanIncomeTextNode", "ValueText"), "340");
    EXPECT_EQ(Text("MeanGuestTextNode", "ValueText"), "12");
    // This and the next figure are not part of the reply: 20 is the record's peopleUpperBound, and
    // 1/2 is its one area out of the two cafe rows.
    EXPECT_EQ(Text("MaxGuestNumTextNode", "ValueText"), "20");
    EXPECT_EQ(Text("UnlockedAreaNode", "ValueText"), "1/2");
}

TEST_F(ManageViewTest, GuestsAreListedByIdAndTheirDetailsShowTheStories) {
    // Mina at her third level waiting on its order, the first story read: Completed, Story, Order,
    // Lock. Ollie at his last level.
    mGuests->OnGuestInfoListNotify({Visitor(9, 50), Visitor(4, 30, 1, {1}, true)});
    auto mina = mGuests->GetFGuestData(4);
    CoffeeBuildManageView* view = MakeView();
    view->SetActive(true);
    Find(mViewObj, "Toggle_Guest")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame();
    EXPECT_FALSE(V("UICafe_Info")->activeSelf());
    ASSERT_TRUE(V("UICafe_Guest")->activeSelf());
    // Guest 9 was notified first, so finding guest 4 at the front shows that the order comes from
    // sorting by id.
    EXPECT_EQ(mGuests->FGuestList()[0], mina) << "the model's own list is sorted";
    EXPECT_EQ(TextOf(Find(Cell("ScrollView", 0), "NameText")), "Mina");
    EXPECT_EQ(TextOf(Find(Cell("ScrollView", 0), "CommonText")), "Likes tea");
    EXPECT_EQ(TextOf(Find(Cell("ScrollView", 0), "ValueText")), "30");
    EXPECT_FALSE(Find(Cell("ScrollView", 0), "Check")->activeSelf());
    EXPECT_EQ(TextOf(Find(Cell("ScrollView", 1), "NameText")), "Ollie");
    EXPECT_TRUE(Find(Cell("ScrollView", 1), "Check")->activeSelf()) << "at his last level";

    Press(Cell("ScrollView", 0));
    Frame();
    EXPECT_FALSE(V("ScrollView")->activeSelf());
    EXPECT_TRUE(V("SelectedItemNode")->activeSelf());
    EXPECT_EQ(TextOf(Find(V("SelectedItemNode"), "NameText")), "Mina");
    EXPECT_FALSE(Under("StoryListNode", "Button")->activeSelf()) << "final words only at the top familiarity";

    struct Case {
        int index;
        bool order, story, isNew, unlock;
        std::string text;
        std::string tap;  // the call, or the tip
    };
    // Mina's 30 reaches the thresholds 10, 20 and 30 but not 60. Story 1 is read, so it has no New
    // mark; story 2 is unread; the third step shows the pending order; the fourth is locked and
    // displays the 60 it needs. The order row's empty text is not compared.
    const std::vector<Case> cases = {
        {0, false, true, false, false, "First cup", "ui_story"},
        {1, false, true, true, false, "Rain", "ui_story"},
        {2, true, false, false, false, "", "UICafe_SpecialOrder"},
        {3, false, false, false, true, "60", "Story locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::GameObject* cell = Cell("Scroll View", c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Find(cell, "OrderTaskNode")->activeSelf(), c.order);
        EXPECT_EQ(Find(cell, "StoryNode")->activeSelf(), c.story);
        if (c.story) {
            EXPECT_EQ(Find(Find(cell, "StoryNode"), "New")->activeSelf(), c.isNew);
            EXPECT_EQ(TextOf(Find(Find(cell, "StoryNode"), "CommonText")), c.text);
        }
        EXPECT_EQ(Find(cell, "UnlockNode")->activeSelf(), c.unlock);
        if (c.unlock) {
            EXPECT_EQ(TextOf(Find(Find(cell, "UnlockNode"), "ValueText")), c.text);
        }
        // Cleared for each cell, so the error count below belongs to this press alone.
        ClearConsole();
        const size_t waiting = Tips().size();
        Press(cell);
        if (c.tap != "Story locked") {
            // The view is asked for by its name, which has no row in this test's tables (the story
            // view says so once: its second opening finds the first one's entry).
            if (c.index != 1) {
                EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the uiconfigs by : " + c.tap), 1);
            }
        } else {
            ASSERT_EQ(Tips().size(), waiting + 1);
            EXPECT_EQ(Tips().back(), c.tap);
        }
    }

    // The header goes back to the list; Ollie, at his top, has the final words button.
    Press(V("SelectedItemNode"));
    EXPECT_TRUE(V("ScrollView")->activeSelf());
    EXPECT_FALSE(V("StoryListNode")->activeSelf());
    // The story list is reused for a second guest, now with two stories instead of four, so its
    // cells must be bound afresh.
    Press(Cell("ScrollView", 1));
    Frame();
    EXPECT_EQ(TextOf(Find(V("SelectedItemNode"), "NameText")), "Ollie");
    EXPECT_TRUE(Under("StoryListNode", "Button")->activeSelf());
    EXPECT_TRUE(Find(Cell("Scroll View", 0), "StoryNode")->activeSelf()) << "his first story waits to be played";
}

TEST_F(ManageViewTest, BackFromTheDetailsReturnsToTheInfoTabAndTheGuestList) {
    mGuests->OnGuestInfoListNotify({Visitor(4, 10)});
    CoffeeBuildManageView* view = MakeView();
    view->SetActive(true);
    Find(mViewObj, "Toggle_Guest")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame();
    Press(Cell("ScrollView", 0));
    ASSERT_TRUE(V("StoryListNode")->activeSelf());

    // One press has to undo everything: hide the view's parent, return to the info tab, show the
    // guest list again and drop the selected guest.
    Press(V("ButtonBack"));
    EXPECT_FALSE(view->GetParent()->activeSelf());
    EXPECT_TRUE(Find(mViewObj, "Toggle_Info")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(V("UICafe_Info")->activeSelf());
    EXPECT_TRUE(V("ScrollView")->activeSelf());
    EXPECT_FALSE(V("SelectedItemNode")->activeSelf());
    EXPECT_FALSE(view->GetGuestsPage()->GetSelectedGuest());

    // Reopening the guests tab after browsing shows the list again.
    view->SetActive(true);
    Find(mViewObj, "Toggle_Guest")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Press(Cell("ScrollView", 0));
    // Here the details are left by switching tabs instead of pressing back, and that too must
    // bring the list back.
    Find(mViewObj, "Toggle_Info")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Find(mViewObj, "Toggle_Guest")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(V("ScrollView")->activeSelf());
    EXPECT_FALSE(V("StoryListNode")->activeSelf());
}

TEST_F(ManageViewTest, WithoutFamiliarGuestsTheirTabCannotBeChosen) {
    CoffeeBuildManageView* view = MakeView();
    view->SetActive(true);
    EXPECT_FALSE(Find(mViewObj, "Toggle_Guest")->GetComponent<engine::Toggle>()->interactable());
    const size_t waiting = Tips().size();
    // The toggle is not interactable, yet pressing it still has to answer, with the tip from text
    // 593.
    Press(V("Toggle_Guest"));
    ASSERT_EQ(Tips().size(), waiting + 1);
    EXPECT_EQ(Tips().back(), "Guests are locked");

    // A familiarity of 0 is enough: what opens the tab is having a guest in the list.
    mGuests->OnGuestInfoListNotify({Visitor(9, 0)});
    // The view is hidden and shown again so that the showing reads the guest list anew.
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_TRUE(Find(mViewObj, "Toggle_Guest")->GetComponent<engine::Toggle>()->interactable());
}

TEST_F(ManageViewTest, ARecordRowBindsItsNamedObjectsInactiveOnesToo) {
    // The row carries the name of one of the node's own fields, which tests that the search
    // includes the root and not just its children.
    engine::GameObject* row = Child(nullptr, "Image");
    engine::GameObject* dish = Child(row, "DishTextNode");
    Label(dish, "DishTextNodeValueText")->SetActive(false);
    Child(Child(row, "HeadNode"), "PhotoNode");
    UICafe_Status_Record_Node node(row);
    EXPECT_EQ(node.gameObject(), row);
    EXPECT_EQ(node.Image.get(), row) << "the row itself counts";
    EXPECT_EQ(node.DishTextNode.get(), dish);
    ASSERT_TRUE(node.DishTextNodeValueText);
    EXPECT_FALSE(node.DishTextNodeValueText->activeSelf());
    EXPECT_TRUE(node.PhotoNode);
    // A name with no object in the row leaves its field empty and does not stop the others from
    // binding.
    EXPECT_FALSE(node.EmptyText);
    // Nothing is asserted on these two calls; they only have to accept a single value and a list
    // of mixed types.
    node.Set(std::any(3));
    node.Set(std::vector<std::any>{std::any(1), std::any(std::string("a"))});

    ClearConsole();
    // A null row logs exactly one error and leaves the fields empty.
    UICafe_Status_Record_Node empty(nullptr);
    EXPECT_EQ(Errors("Create_Script_Name gameObject is null"), 1);
    EXPECT_FALSE(empty.gameObject());
    EXPECT_FALSE(empty.Image);
    // The row was created without a parent, so the test destroys it itself. It comes last because
    // node still refers to these objects.
    engine::DestroyImmediate(row);
}

}  // namespace
}  // namespace cafetest
