// The dish cell of the picker and recipe list and the dish info panel beside them, on the cafe
// model's real dish records and tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/views/CoffeeBuildRecipeInfoItem.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeItem.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using engine::GameObject;

// A null parent is allowed and leaves the object without one.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}
GameObject* Label(GameObject* parent, const std::string& name) {
    GameObject* go = Child(parent, name);
    go->AddComponent<engine::Text>();
    return go;
}
// The "?" stands for a missing object or a missing Text component, so a wrong name fails as a text
// mismatch and is not mistaken for an empty label.
std::string TextIn(GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "?";
}

// Builds cells and panels in code, with the child names the views look up, over three dishes that
// differ where it matters: 101 needs a machine and costs more than level 1 gives, 201 needs none
// and repeats a tag, 301 has a single tag.
class DishCellTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD: 2 id, 3 txt_name, 4 icon, 5 level, 6 cook_time, 7 price, 8 food_tag, 12 level_exp.
        auto& food = tables.Table("food.bytes");
        food.AddRow({{2, 101u}, {3, 9101u}, {5, 3u}, {6, 2.5f}, {7, 100u}, {8, UInt32s{2, 9}}, {12, 40u}});
        // The whole number 10.0 has to print as "10s" where 2.5 prints as "2.5s", and the repeated
        // tag 4 shows whether the panel merges equal tags.
        food.AddRow({{2, 201u}, {3, 9201u}, {5, 1u}, {6, 10.0f}, {7, 60u}, {8, UInt32s{4, 4}}});
        food.AddRow({{2, 301u}, {3, 9301u}, {5, 1u}, {6, 1.0f}, {8, UInt32s{3}}});
        // FGROUP: 2 id, 3 food_id, 4 food_type, 5 food_cost, 6 equipment_id, 7 equipment_lv.
        auto& group = tables.Table("fgroup.bytes");
        // The cost of 12 is above the 10 operate points of level 1 and equal to the 12 of level 2,
        // which gives both sides of the red-text rule. The dish also asks for machine group 1 at
        // level 2.
        group.AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}, {5, 12u}, {6, 1u}, {7, 2u}});
        group.AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 1u}, {5, 10u}});
        group.AddRow({{2, 30u}, {3, UInt32s{301}}, {4, 3u}, {5, 1u}});
        // EGROUP: 2 id, 3 equipment_id, 6 txt_name. EQUIPMENT: 2 id, 4 level.
        tables.Table("egroup.bytes").AddRow({{2, 1u}, {3, UInt32s{11, 12}}, {6, 9035u}});
        tables.Table("equipment.bytes").AddRow({{2, 11u}, {4, 1u}});
        tables.Table("equipment.bytes").AddRow({{2, 12u}, {4, 2u}});
        // OPERATE: 2 id, 3 level, 5 operate.
        tables.Table("operate.bytes").AddRow({{2, 1u}, {3, 1u}, {5, 10u}});
        tables.Table("operate.bytes").AddRow({{2, 2u}, {3, 2u}, {5, 12u}});
        // Tag 9 has a row too, so the panel can build an item for it although the cell has no
        // ninth icon.
        for (uint32_t tag : {2u, 3u, 4u, 9u}) tables.Table("foodtag.bytes").AddRow({{1, 1u}, {2, tag}, {3, 950u + tag}});
        tables.Text(9101, "Cake").Text(9201, "Salad").Text(9301, "Soup").Text(9035, "Oven");
        tables.Text(141, "s").Text(143, " lv").Text(262, "Main").Text(117, "Current").Text(376, "New");
    }
    void SetUp() override {
        CafeTest::SetUp();
        // Level 1 gives 10 operate points, the starting state for each test. It is set after the
        // base set-up, which has to come first.
        SetOperationLevel(1);
    }
    static void SetOperationLevel(uint32_t level) {
        // The level goes in through the model's own notice handler, with the other fields of the
        // notice left at their defaults.
        auto info = std::make_shared<pb::PBRoleInfoNOTIFY>();
        info->operationLevel = level;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(info);
    }
    // A dish made from table ids alone, with no server record behind it. Its proficiency therefore
    // reads 0, as in "0/40".
    static std::shared_ptr<CoffeeBuildFoodData> Dish(uint32_t food, uint32_t group) {
        return std::make_shared<CoffeeBuildFoodData>(food, group);
    }

    // Nothing is switched off here, so a part found hidden later was hidden by the cell.
    GameObject* MakeCell() {
        GameObject* cell = GameObject::Create("Cell");
        Child(cell, "ItemNode");
        Child(cell, "ItemClickArea");
        Label(Child(cell, "LevelLabel"), "LevelText");
        Label(Child(cell, "ManageLabel"), "ManageText");
        Label(Child(cell, "LabelCurrentBg"), "LabelText");
        Child(cell, "Button")->AddComponent<engine::Image>();
        Child(cell, "Selected");
        Child(cell, "Red");
        // The number is the tag the icon stands for. There are eight, so tag 9 has nowhere to
        // show.
        for (int i = 1; i <= 8; ++i) Child(cell, "Property_" + std::to_string(i));
        return cell;
    }
    GameObject* MakePanel() {
        GameObject* panel = GameObject::Create("Info");
        Child(panel, "ItemIcon")->AddComponent<engine::Image>();
        for (const char* name : {"NameText", "ClassText", "LevelText", "ProficiencyText", "TimeValueText", "CostValueText",
                                 "EquipText_1", "EquipText_2", "EquipText_3"})
            Label(panel, name);
        GameObject* tags = Child(panel, "Tags");
        // The template from which the tag items are made. It stays under Tags beside them and
        // counts as a child there.
        GameObject* temp = Child(tags, "Property");
        Child(temp, "LabelBg")->AddComponent<engine::Image>();
        Label(temp, "Label");
        Child(temp, "Icon")->AddComponent<engine::Image>();
        return panel;
    }
    static GameObject* Find(GameObject* root, const std::string& name) { return FindChildObject(root, name); }
    // Reads the object's own flag, so a child of a hidden parent can still count as shown. The
    // name must exist, as the result of the search is used without a null check.
    static bool Shown(GameObject* root, const std::string& name) { return Find(root, name)->activeSelf(); }
};

TEST_F(DishCellTest, TheCostTurnsRedOnlyAboveTheOperatePoints) {
    struct Case {
        uint32_t operationLevel;
        std::string cost;
    };
    // With 10 points a cost of 12 is red. With 12 points the same cost is plain, since equal is
    // still enough.
    const Case cases[] = {{1, "<color=#f73c57>12</color>"}, {2, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operationLevel);
        SetOperationLevel(c.operationLevel);
        // A new cell for each level, so no colour can be left over from the case before.
        GameObject* node = MakeCell();
        CoffeeBuildSellMenuDishNodeItem cell(node);
        cell.SetData(Dish(101, 10));
        EXPECT_EQ(TextIn(Find(node, "ManageText")), c.cost);
        EXPECT_EQ(TextIn(Find(node, "LevelText")), "3");
        EXPECT_TRUE(Shown(node, "ItemNode"));
        EXPECT_FALSE(Shown(node, "Button"));
    }
    GameObject* node = MakeCell();
    CoffeeBuildSellMenuDishNodeItem cell(node);
    SetOperationLevel(1);
    // The same limit reached from the other side: a cost of 10 against the 10 points of level 1.
    cell.SetData(Dish(201, 20));
    EXPECT_EQ(TextIn(Find(node, "ManageText")), "10");
}

TEST_F(DishCellTest, TheCellShowsTheTagIconsOfItsDishAndTheEmptyCellOnlyTheCancelButton) {
    GameObject* node = MakeCell();
    CoffeeBuildSellMenuDishNodeItem cell(node);
    cell.SetData(Dish(101, 10));
    std::string shown;
    // Digit i stands for Property_i, so one comparison covers the eight icons. Tags 2 and 9 light
    // the second digit and no other.
    for (int i = 1; i <= 8; ++i) shown += Shown(node, "Property_" + std::to_string(i)) ? '1' : '0';
    EXPECT_EQ(shown, "01000000") << "tag 9 has no icon";

    // The same cell is used again, so Property_2, lit by the dish before, has to be switched off
    // along with the labels.
    cell.SetData(nullptr);
    EXPECT_EQ(cell.GetCoffeeBuildFoodData(), nullptr);
    for (const char* name : {"ItemNode", "LevelLabel", "ManageLabel", "LabelCurrentBg", "Property_2"})
        EXPECT_FALSE(Shown(node, name)) << name;
    EXPECT_TRUE(Shown(node, "Button"));
    engine::Color c = Find(node, "Button")->GetComponent<engine::Image>()->color();
    // One step of a colour byte is about 0.0039, so a tolerance of 0.002 accepts the exact byte
    // and rejects its neighbours.
    EXPECT_NEAR(c.r, 0xe0 / 255.0f, 0.002f);
    EXPECT_NEAR(c.g, 0xb9 / 255.0f, 0.002f);
    EXPECT_NEAR(c.b, 0xb9 / 255.0f, 0.002f);

    // The selection mark and the red dot work on the empty cell too, as they do not depend on a
    // dish.
    cell.SetSelected(true);
    cell.SetRedDotShow(true);
    EXPECT_TRUE(Shown(node, "Selected"));
    EXPECT_TRUE(Shown(node, "Red"));
    cell.SetRedDotShow(false);
    EXPECT_FALSE(Shown(node, "Red"));
}

TEST_F(DishCellTest, TheLabelReadsNewOrCurrentAndCurrentWinsInThePicker) {
    auto recorded = std::make_shared<pb::PBCafeFood>();
    recorded->fGroupId = 20;
    recorded->foodId = 201;
    // This status is what makes SetData show the "New" label without any further call.
    recorded->status = pb::PBEFoodStatus::NEW;
    auto fresh = std::make_shared<CoffeeBuildFoodData>(recorded);
    GameObject* node = MakeCell();
    CoffeeBuildSellMenuDishNodeItem cell(node);

    cell.SetData(fresh);  // the recipe list
    EXPECT_TRUE(Shown(node, "LabelCurrentBg"));
    EXPECT_EQ(TextIn(Find(node, "LabelText")), "New");
    cell.SetCurrentState(true);  // the picker follows with the slot's flag
    EXPECT_FALSE(Shown(node, "LabelCurrentBg"));

    // This dish has no record and so no NEW status, which leaves the label to the current flag
    // alone: on with true, off with false.
    cell.SetData(Dish(101, 10));
    cell.SetCurrentState(true);
    EXPECT_TRUE(Shown(node, "LabelCurrentBg"));
    EXPECT_EQ(TextIn(Find(node, "LabelText")), "Current");
    cell.SetCurrentState(false);
    EXPECT_FALSE(Shown(node, "LabelCurrentBg"));
}

TEST_F(DishCellTest, ThePanelShowsTheDishInFullAndKeepsOnlyTheLastDishsTags) {
    GameObject* node = MakePanel();
    CoffeeBuildRecipeInfoItem panel(node);
    // Building the panel already hides the template, before any dish is set.
    EXPECT_FALSE(Shown(node, "Property"));

    panel.SetSelectedFoodData(Dish(101, 10));
    EXPECT_EQ(TextIn(Find(node, "NameText")), "Cake");
    EXPECT_EQ(TextIn(Find(node, "ClassText")), "Main");
    EXPECT_EQ(TextIn(Find(node, "LevelText")), "3");
    EXPECT_EQ(TextIn(Find(node, "ProficiencyText")), "0/40");
    EXPECT_EQ(TextIn(Find(node, "TimeValueText")), "2.5s");
    EXPECT_EQ(TextIn(Find(node, "CostValueText")), "100");
    // No machine built: the oven is missing, its line red.
    EXPECT_TRUE(Shown(node, "EquipText_1"));
    // The line is made of the group's name, the level the dish asks for and the level text:
    // "Oven", 2 and " lv".
    EXPECT_EQ(TextIn(Find(node, "EquipText_1")), "<color=#FF0000>Oven 2 lv</color>");
    EXPECT_FALSE(Shown(node, "EquipText_2"));
    EXPECT_FALSE(Shown(node, "EquipText_3"));
    // One item for each tag of the dish, here 2 and 9 in table order.
    ASSERT_EQ(panel.GetFoodTagItems().size(), 2u) << "tag 9 has an item here";
    EXPECT_EQ(panel.GetFoodTagItems()[1]->GetFoodTag(), 9u);

    panel.SetSelectedFoodData(Dish(201, 20));
    EXPECT_EQ(TextIn(Find(node, "TimeValueText")), "10s");
    EXPECT_FALSE(Shown(node, "EquipText_1")) << "a dish that needs no machine";
    // Two items for {4, 4}: equal tags are not merged, and the two items of the dish before were
    // replaced, or there would be four.
    ASSERT_EQ(panel.GetFoodTagItems().size(), 2u) << "tag 4 twice";

    panel.SetSelectedFoodData(Dish(301, 30));
    // Null changes nothing: the soup's name and its one tag item stay.
    panel.SetSelectedFoodData(nullptr);
    ASSERT_EQ(panel.GetFoodTagItems().size(), 1u);
    EXPECT_EQ(panel.GetFoodTagItems()[0]->GetFoodTag(), 3u);
    EXPECT_EQ(TextIn(Find(node, "NameText")), "Soup");
    // The condition is never true, so the full 0.2 s pass. Removed items may leave the tree later
    // than they leave the list, and the child count below needs them gone.
    Step([] { return false; }, 0.2f);
    // Four items were made for the first two dishes. A larger count would mean that some of them
    // were dropped from the list but left in the scene.
    EXPECT_EQ(Find(node, "Tags")->transform()->childCount(), 2) << "the template and the third dish's tag";

    panel.Destory();
    EXPECT_TRUE(panel.GetFoodTagItems().empty());
}

}  // namespace
