// The protagonist's attribute screen on its committed template: the widgets, the chart whose
// parts grow one after another, the info panel held open by an info button, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/DontDestroyComponent.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/LaidOut.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/player/Protagonist_UIRoot.h"
#include "features/player/ProtagonistAttributeItemGO.h"
#include "features/player/ProtagonistItemInfoGO.h"
#include "features/player/ProtagonistModel.h"
#include "features/player/ProtagonistView.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerListener.h"

namespace uitest {
namespace {

using namespace client;
using PView = ProtagonistView;
using Attr = ProtagonistAttributeType;

// Runs the real view against tables and a role record made in SetUp. Tests open the view with
// OpenView, then read its nodes by name or send it input, and step frames where the screen needs
// time to follow. The role record is shared with UserDataModel, so a test that changes mRole
// changes what items built from it report.
class ProtagonistViewTest : public DialogTest {
protected:
    // The base comes first, as it provides mTables. The dialog, the table rows and the texts are
    // added before Start, and the role record is pushed after it.
    void SetUp() override {
        DialogTest::SetUp();
        // The pool and the kept objects are static and outlive a test, so they are cleared both
        // here and in TearDown.
        Live2DRender::ResetPool();
        DontDestroyComponent::ForgetAll();
        // The factory attaches the view to the template's object. It is registered under a global
        // name, which is why TearDown takes it out again.
        UIPaths::SetDialogFactory(PView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<PView>(); });
        AddDialog(115, PView::VIEW_NAME);
        // Ten levels of 100 experience each per attribute; eloquence has no full value.
        const char* files[] = {"charm.bytes", "cooking.bytes", "affinity.bytes", "eloquence.bytes", "operate.bytes"};
        // Text ids are 5000 + 100 * t + level, so cooking (t = 1) at level 5 has text 5105,
        // "cooking.bytes 5". With levels up to 10 the ranges of the five tables do not meet.
        for (uint32_t t = 0; t < 5; ++t)
            for (uint32_t level = 1; level <= 10; ++level) {
                auto& row = mTables->Table(files[t]).AddRow().UInt32(3, level).UInt32(6, 5000 + 100 * t + level);
                // The full value rises with the level: 500 at level 5. Eloquence (t = 3) gets no
                // such field, and its widget is expected to show 0.
                if (t != 3) row.UInt32(4, 100 * level);
                mTables->Text(5000 + 100 * t + level, std::string(files[t]) + " " + std::to_string(level));
            }
        // Called from SetUp and not from a constructor, so a derived fixture's override takes
        // effect. The pair is ordered shortest first; row 64 receives the longest and row 73 the
        // shortest.
        const auto [min, max] = Lengths();
        mTables->Table("global.bytes").AddRow({{2, 64u}, {3, max}});
        mTables->Table("global.bytes").AddRow({{2, 73u}, {3, min}});
        mTables->Table("global.bytes").AddRow({{2, 72u}, {3, 1u}});
        mTables->Text(228, "Cooking").Text(199, "Better dishes").Text(225, "Charm");
        Start();
        mRole = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        mRole->uid = "42";
        mRole->name = "Mia";
        // The values cover the cases of the tests: charm at the top level, cooking halfway through
        // level 5 with 250 of 500, eloquence with experience but no full value. The five different
        // levels give the five chart parts different lengths.
        mRole->charmLevel = 10;
        mRole->charm = 0;
        mRole->cookingLevel = 5;
        mRole->cooking = 250;
        mRole->affinityLevel = 3;
        mRole->eloquenceLevel = 1;
        mRole->eloquence = 7;
        mRole->operationLevel = 8;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(mRole);
    }
    // Undoes SetUp's own registrations and static state first and leaves the base's teardown to
    // the end.
    void TearDown() override {
        UIPaths::SetDialogFactory(PView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        Live2DRender::ResetPool();
        DontDestroyComponent::ForgetAll();
        DialogTest::TearDown();
    }
    // (shortest, longest) part.
    virtual std::pair<uint32_t, uint32_t> Lengths() { return {0, 100}; }

    // The view can be null if the dialog did not open, so callers assert on it before use. The
    // condition that is never true turns StepUntil into a plain wait with limit 2.
    PView* OpenView() {
        ui()->Show(PView::VIEW_NAME, std::any());
        PView* view = Open<PView>(PView::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view;
    }
    static Protagonist_UI_Nodes* Nodes(PView* view) { return view->GetUIRoot()->GetProtagonist_UI_Nodes(); }
    // The chart's parts grow through the y of their sizeDelta. The node must have a RectTransform,
    // since the cast result is used directly.
    static float Height(const engine::Ref<engine::GameObject>& node) {
        return dynamic_cast<engine::RectTransform*>(node->transform())->sizeDelta().y;
    }
    static engine::GameObject* Under(engine::GameObject* root, const std::string& name) {
        return Global::GetGameObject(root, name);
    }
    static std::string TextUnder(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = Under(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Writes the level into the shared record, from which items read it live. Each call therefore
    // also changes the level of charm items made earlier; use one item before asking for the next.
    std::shared_ptr<ProtagonistAttributeItem> ItemAt(uint32_t charmLevel) {
        mRole->charmLevel = charmLevel;
        return std::make_shared<ProtagonistAttributeItem>(Attr::Charm);
    }

    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> mRole;
};

// With lengths 0 to 100 and top level 10, the square of the length is 10000 * level / 10, and the
// root is cut to a whole number. Level 3 gives 3000, whose root 54.77 becomes 54.
TEST_F(ProtagonistViewTest, APartsSquareGrowsWithTheLevel) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    struct Case {
        uint32_t level, length;
    } cases[] = {
        {0, 0},     // the shortest
        {3, 54},    // sqrt(3000)
        {5, 70},    // sqrt(5000), truncated
        {10, 100},  // the longest at the top level
        {12, 100},  // beyond the top stays at the longest
    };
    for (const Case& c : cases) EXPECT_EQ(view->GetProtagonistPartEndLength(ItemAt(c.level)), c.length) << c.level;
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@mImageLengthMin > mImageLengthMax!!!"), 0);
}

// Only the lengths change: the inherited SetUp now writes 120 as the shortest and 100 as the
// longest.
class ProtagonistViewMisorderedTest : public ProtagonistViewTest {
protected:
    std::pair<uint32_t, uint32_t> Lengths() override { return {120, 100}; }
};

TEST_F(ProtagonistViewMisorderedTest, AShortestAboveTheLongestDrawsEveryPartAtTheShortest) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Opening the view draws the parts as well, so its messages are dropped first. The count of 2
    // below then stands for one error per call.
    ClearConsole();
    EXPECT_EQ(view->GetProtagonistPartEndLength(ItemAt(5)), 120u);
    EXPECT_EQ(view->GetProtagonistPartEndLength(ItemAt(10)), 120u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@mImageLengthMin > mImageLengthMax!!!"), 2);
}

// At the top level a widget shows TextSliderMax and a full slider in place of the count; below it
// the slider is experience divided by full value, 250 / 500 = 0.5 for cooking. Charm's full value
// reads 0 although its row holds 1000, because the top level does not show progress.
TEST_F(ProtagonistViewTest, TheWidgetsShowLevelExperienceOrTheTop) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Protagonist_UI_Nodes* nodes = Nodes(view);
    EXPECT_EQ(TextOf(view, "TextRoleName"), "Mia");
    EXPECT_FALSE(nodes->NodeItemInfo->activeSelf());
    EXPECT_NE(view->GetRender(), nullptr) << "the heroine's model is loaded into the character node";

    struct Case {
        const char* name;
        engine::GameObject* widget;
        const char* level;
        bool top;
        const char* exp;
        const char* full;
        float slider;
    } cases[] = {
        {"charm at its top level", nodes->CharmNode.get(), "10", true, "0", "0", 1.0f},
        {"cooking within level 5", nodes->CookingNode.get(), "5", false, "250", "500", 0.5f},
        // No full value: an empty bar rather than an infinite one.
        {"eloquence without a full value", nodes->EloquenceNode.get(), "1", false, "7", "0", 0.0f},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.name;
        ASSERT_NE(c.widget->GetComponent<ProtagonistAttributeItemGO>(), nullptr) << c.name;
        EXPECT_EQ(TextUnder(c.widget, "EnergyLevelText"), c.level) << c.name;
        // Under also finds inactive nodes, and activeSelf reads a node's own flag whatever its
        // parents are. Exactly one of the two nodes is on in each case.
        EXPECT_EQ(Under(c.widget, "TextSliderMax")->activeSelf(), c.top) << c.name;
        EXPECT_EQ(Under(c.widget, "CountTextNode")->activeSelf(), !c.top) << c.name;
        EXPECT_EQ(TextUnder(c.widget, "CountValueText"), c.exp) << c.name;
        EXPECT_EQ(TextUnder(c.widget, "CountTotalText"), c.full) << c.name;
        EXPECT_FLOAT_EQ(Under(c.widget, "Slider")->GetComponent<engine::Slider>()->value(), c.slider) << c.name;
    }
}

// Each widget names its attribute, and its experience stands beside the level's full value with a
// slash between them, the three apart.
TEST_F(ProtagonistViewTest, AWidgetNamesItsAttributeAndShowsTheCountAgainstItsTotal) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Protagonist_UI_Nodes* nodes = Nodes(view);
    // Charm and Cooking are the two attributes whose names SetUp registers as texts.
    for (const auto& [widget, name] : {std::pair{nodes->CharmNode.get(), "Charm"}, std::pair{nodes->CookingNode.get(), "Cooking"}}) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(TextUnder(widget, "NameText"), name);
        // Filled from left to right: 0 is the count, 1 the slash, 2 the total. The checks below
        // compare the right edge of one box with the left edge of the next and allow half a unit
        // of overlap.
        std::vector<featuretest::ScreenBox> row;
        for (const char* part : {"CountValueText", "Slash", "CountTotalText"}) {
            engine::GameObject* go = Under(widget, part);
            ASSERT_NE(go, nullptr) << name << " " << part;
            row.push_back(featuretest::BoxOf(go));
        }
        EXPECT_EQ(TextUnder(widget, "Slash"), "/");
        EXPECT_LE(row[0].x1, row[1].x0 + 0.5f) << name << ": the count runs into the slash";
        EXPECT_LE(row[1].x1, row[2].x0 + 0.5f) << name << ": the slash runs into the total";
        const featuretest::ScreenBox label = featuretest::BoxOf(Under(widget, "NameText"));
        EXPECT_LE(label.x1, row[0].x0 + 0.5f) << name << ": the name runs into the count";
    }
}

// Samples the heights before every frame and notes each part when it first rises above 0. At that
// moment the parts before it must have their final height and the parts after it must still be 0.
TEST_F(ProtagonistViewTest, ThePartsGrowOneAfterAnother) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Protagonist_UI_Nodes* nodes = Nodes(view);
    const engine::Ref<engine::GameObject> parts[] = {nodes->Part_0, nodes->Part_1, nodes->Part_2, nodes->Part_3, nodes->Part_4};
    // Charm 10, cooking 5, affinity 3, eloquence 1, operate 8.
    const float ends[] = {100, 70, 54, 31, 89};
    std::vector<int> started;
    // The limit of 200 frames ends the loop if the chart stalls; the comparison of started then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 200 && started.size() < 5; ++frame) {
        for (int i = 0; i < 5; ++i) {
            // Passes over parts that have not begun and parts already noted, so the neighbours are
            // checked once per part, at its start.
            if (Height(parts[i]) <= 0 || std::find(started.begin(), started.end(), i) != started.end()) continue;
            for (int before = 0; before < i; ++before)
                EXPECT_FLOAT_EQ(Height(parts[before]), ends[before]) << "part " << before << " had ended when " << i << " began";
            for (int after = i + 1; after < 5; ++after) EXPECT_FLOAT_EQ(Height(parts[after]), 0) << after;
            started.push_back(i);
        }
        Frames(1);
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4}));
    // The loop stops when the last part begins, not when it ends, so it needs these frames to
    // reach 89.
    StepUntil([] { return false; }, 40);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Height(parts[i]), ends[i]) << i;

    // A new refresh starts again from Charm with every part at 0.
    view->RefreshShowUI();
    // Read before any frame passes: the refresh itself must put the parts back to 0.
    EXPECT_FLOAT_EQ(Height(parts[4]), 0);
    // Long enough for Charm to begin and too short for it to finish, so Cooking must still be at
    // 0.
    Frames(3);
    EXPECT_GT(Height(parts[0]), 0);
    EXPECT_FLOAT_EQ(Height(parts[1]), 0);
}

TEST_F(ProtagonistViewTest, HoldingAnInfoButtonShowsThePanelAtTheButton) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Protagonist_UI_Nodes* nodes = Nodes(view);
    engine::GameObject* panel = nodes->NodeItemInfo.get();
    // Returns the listener so that the caller can end the hold on the same button. EXPECT_NE is
    // used because gtest's ASSERT macros return without a value, which a lambda returning a
    // pointer does not allow.
    auto hold = [this](engine::GameObject* widget) {
        engine::GameObject* button = Under(widget, "ButtonInfo");
        auto* listener = button->GetComponent<EventTriggerListener>();
        EXPECT_NE(listener, nullptr);
        engine::PointerEventData data;
        listener->OnPointerDown(data);
        Frames(1);
        return listener;
    };

    EventTriggerListener* listener = hold(nodes->CookingNode.get());
    ASSERT_TRUE(panel->activeSelf());
    auto* info = panel->GetComponent<ProtagonistItemInfoGO>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TextUnder(panel, "ItemTitle1"), "Cooking");
    EXPECT_EQ(TextUnder(panel, "ItemValue"), "5");
    EXPECT_EQ(TextUnder(panel, "ItemDescription"), "Better dishes");
    EXPECT_EQ(TextUnder(panel, "ItemCurrentLevel"), "cooking.bytes 5");
    EXPECT_EQ(TextUnder(panel, "ItemNextLevel"), "cooking.bytes 6");
    EXPECT_TRUE(Under(panel, "ItemNextNode")->activeSelf());
    // Takes raw pointers, unlike the fixture's Height, which takes a Ref.
    auto height = [](engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform())->sizeDelta().y; };
    // The panel's height is the sum of its visible sections. The next level's section counts here
    // because cooking stands at 5 of 10.
    EXPECT_FLOAT_EQ(height(panel), height(Under(panel, "ItemTitleNode")) + height(Under(panel, "ItemDescription")) +
                                       height(Under(panel, "ItemCurrentNode")) + height(Under(panel, "ItemNextNode")));
    const engine::Vector3 at = Under(nodes->CookingNode.get(), "ButtonInfo")->transform()->position();
    const engine::Vector3 shown = panel->transform()->position();
    EXPECT_FLOAT_EQ(shown.x, at.x);
    EXPECT_FLOAT_EQ(shown.y, at.y);

    engine::PointerEventData data;
    // The pointer leaving the button ends the hold just as a release would, without a pointer-up
    // event.
    listener->OnPointerExit(data);
    EXPECT_FALSE(panel->activeSelf()) << "the release hides the panel";

    // At the top level the next level's node is hidden and left out of the height.
    listener = hold(nodes->CharmNode.get());
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextUnder(panel, "ItemTitle1"), "Charm");
    EXPECT_FALSE(Under(panel, "ItemNextNode")->activeSelf());
    EXPECT_FLOAT_EQ(height(panel), height(Under(panel, "ItemTitleNode")) + height(Under(panel, "ItemDescription")) +
                                       height(Under(panel, "ItemCurrentNode")));
    listener->OnPointerExit(data);

    // Without the button's rectangle (as the dress-up screen opens it) the panel stays in place.
    panel->transform()->SetPosition({5, 6, 0});
    // Carries the item alone. The event goes straight to the model's listeners, past any button.
    // The panel was hidden before, so its being active shows the event arrived, and the position
    // 5, 6 shows that nothing moved it.
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("ProtagonistAttributeItem", std::make_shared<ProtagonistAttributeItem>(Attr::Cooking));
    ModelManager::GetRequired<ProtagonistModel>()->InvokeDelegates(static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfo),
                                                                    bundle);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(panel->transform()->position().y, 6);
}

TEST_F(ProtagonistViewTest, TheViewListensWhileShownAndTheBackButtonClosesIt) {
    PView* view = OpenView();
    ASSERT_NE(view, nullptr);
    engine::GameObject* panel = Nodes(view)->NodeItemInfo.get();
    // Sends the event a held info button leads to, so the test can address the view while its own
    // buttons are out of reach.
    auto press = [] {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("ProtagonistAttributeItem", std::make_shared<ProtagonistAttributeItem>(Attr::Cooking));
        ModelManager::GetRequired<ProtagonistModel>()->InvokeDelegates(
            static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfo), bundle);
    };
    view->gameObject()->SetActive(false);
    press();
    // activeSelf ignores the hidden parent, so false here means that the event did not switch the
    // panel on.
    EXPECT_FALSE(panel->activeSelf()) << "a hidden view does not hear the model";
    view->gameObject()->SetActive(true);
    press();
    EXPECT_TRUE(panel->activeSelf()) << "shown again, it listens again";
    // The end event needs no bundle: hiding the panel requires no item.
    ModelManager::GetRequired<ProtagonistModel>()->InvokeDelegates(
        static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfoEnd));
    EXPECT_FALSE(panel->activeSelf());

    Click(view, "ButtonBack");
    // Closing may take some frames, so the test steps until the dialog is gone.
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(PView::VIEW_NAME); }));
}

TEST_F(ProtagonistViewTest, MissingNodesAndItemsAreLoggedAndSkipped) {
    ClearConsole();
    // Built without a root, the node set leaves its references empty instead of failing.
    Protagonist_UI_Nodes nodes(nullptr);
    EXPECT_FALSE(nodes.ButtonBack);
    EXPECT_FALSE(nodes.Part_0);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* widget = bare->AddComponent<ProtagonistAttributeItemGO>();
    widget->SetItemData(nullptr);
    auto* info = bare->AddComponent<ProtagonistItemInfoGO>();
    info->SetItemData(std::make_shared<Bundle>());
    // One error from the widget given a null item and one from the info panel, whose bundle holds
    // no item. Both use the same message.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@SetItemData ERR: ITEM IS NULL"), 2);

    // A widget without its nodes still takes an item: the helpers log the missing nodes.
    widget->SetItemData(std::make_shared<ProtagonistAttributeItem>(Attr::Cooking));
    // The item is stored even though the bare object has none of the widget's child nodes.
    EXPECT_NE(widget->mItem, nullptr);
}

}  // namespace
}  // namespace uitest
