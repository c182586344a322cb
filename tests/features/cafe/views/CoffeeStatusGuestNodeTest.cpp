/*
 * Checks a guest's row in the cafe report and the cafe's top bar on node trees built by hand. For
 * the row, the fixture loads small guest, dish group and dish tables first, then builds the nodes
 * and wraps them; each test passes a visit record to SetData and reads back the list's children
 * and their texts. Tests that refill a row also check that lines of the earlier record are gone.
 * The top bar test needs no tables: it sets three ids and checks which items show.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/views/CoffeeStatusGuestNode.h"
#include "features/cafe/views/CoffeeTopBar.h"
#include "features/player/ResourceItem.h"
#include "protocol/messages/CafeMessages.h"
#include "support/EngineFixture.h"
#include "support/RowFields.h"
#include "support/TableFixture.h"

namespace cafetest {
namespace {

using client::CoffeeStatusGuestNode;
using engine::GameObject;
using testsupport::FieldNumber;
namespace pb = tvrprotocol;

// Text is added only where asked, because just some of the nodes are read or written as text.
GameObject* Child(GameObject* parent, const std::string& name, bool withText = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    if (withText) go->AddComponent<engine::Text>();
    return go;
}

// A missing node or text component gives "(none)", which keeps it apart from a text that is there
// but empty.
std::string TextOf(GameObject* root, const std::string& name) {
    engine::Transform* t = client::GameActor::FindChildTransform(root->transform(), name);
    engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(none)";
}

// A report row as its layout has it: name and visits, portrait, a list holding the dish-line
// template.
class GuestRow : public testsupport::EngineTest {
protected:
    // The tables and the language are in place before the node is made, and the whole tree stands
    // before it is wrapped, since the node looks up its children when constructed.
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        using tvrtemplate::FGROUP;
        using tvrtemplate::FOOD;
        using tvrtemplate::GUEST;
        tables.Table("guest.bytes").AddRow({{FieldNumber<GUEST>("id"), 7u}, {FieldNumber<GUEST>("txt_customer_name"), 9001u}});
        // Each group lists two dishes, group 10 for instance 100 and 101, but only the first has a
        // FOOD row below. A line can therefore get its name only from the group's first dish.
        for (uint32_t group : {10u, 11u, 12u})
            tables.Table("fgroup.bytes")
                .AddRow()
                .UInt32(FieldNumber<FGROUP>("id"), group)
                .UInt32List(FieldNumber<FGROUP>("food_id"), {group * 10, group * 10 + 1});
        // Group 13 has a row but no dishes, a different case from a group without a row.
        tables.Table("fgroup.bytes").AddRow().UInt32(FieldNumber<FGROUP>("id"), 13u);
        // The name's text id is 9000 plus the dish id, so dish 100 reads text 9100, "Latte".
        for (uint32_t food : {100u, 110u, 120u})
            tables.Table("food.bytes").AddRow({{FieldNumber<FOOD>("id"), food}, {FieldNumber<FOOD>("txt_name"), 9000u + food}});
        tables.Text(9001, "Mika").Text(9100, "Latte").Text(9110, "Tart").Text(9120, "Soup");
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());

        row = GameObject::Create("GuestRow");
        GameObject* name = Child(row, "GuestNameTextNode");
        Child(name, "TimeText", true);
        Child(name, "ValueText", true);
        GameObject* photo = Child(row, "PhotoNode");
        Child(photo, "Image")->AddComponent<engine::Image>();
        Child(photo, "HeadBg");
        list = Child(row, "DishList");
        GameObject* line = Child(list, "DishTextNode");
        for (const char* part : {"Text", "TimeText", "ValueText", "EmptyText"}) Child(line, part, true);
        // The constructor turns the dish line into the hidden template, which it renames to
        // _prefab_foodNode; the first test checks this before any SetData.
        node = std::make_unique<CoffeeStatusGuestNode>(row, std::any());
    }
    void TearDown() override {
        // The node points into the scene's objects, so it is released before the engine fixture
        // tears down.
        node.reset();
        EngineTest::TearDown();
    }
    // Amount and money are computed from the group so that each line differs: group 10 gives 2 and
    // 1000, group 12 gives 4 and 1200. A swapped line would show.
    static std::shared_ptr<pb::PBCustomerRecord> Record(uint32_t guest, uint32_t visits, std::vector<uint32_t> groups) {
        auto record = std::make_shared<pb::PBCustomerRecord>();
        record->id = guest;
        record->amount = visits;
        for (uint32_t group : groups) {
            auto food = std::make_shared<pb::PBCustomerFood>();
            food->group = group;
            food->amount = group - 8;
            food->money = group * 100;
            record->record.push_back(food);
        }
        return record;
    }
    // The names of the list's children, in order, once the frame's destructions are done.
    std::vector<std::string> Lines() {
        Frames(1);
        std::vector<std::string> names;
        for (int i = 0; i < list->transform()->childCount(); ++i) names.push_back(list->transform()->GetChild(i)->gameObject()->name());
        return names;
    }

    GameObject* row = nullptr;
    GameObject* list = nullptr;
    std::unique_ptr<CoffeeStatusGuestNode> node;
};

TEST_F(GuestRow, FillsNameVisitsAndOneLinePerDishGroupInRecordOrder) {
    EXPECT_FALSE(node->foodNodePrefab->activeSelf());
    EXPECT_EQ(node->foodNodePrefab->name(), "_prefab_foodNode");

    node->SetData(Record(7, 4, {10, 11, 12}));
    // The copies are named by their index and stand before the template, which stays last in the
    // list.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0", "1", "2", "_prefab_foodNode"}));
    EXPECT_EQ(node->guestName->text(), "Mika");
    EXPECT_EQ(node->enterTimes->text(), "4");
    struct Line {
        std::string name, amount, money;
    };
    const std::vector<Line> expected = {{"Latte", "x2", "1000"}, {"Tart", "x3", "1100"}, {"Soup", "x4", "1200"}};
    ASSERT_EQ(node->foodNodes.size(), 3u);
    for (size_t i = 0; i < expected.size(); ++i) {
        GameObject* line = list->transform()->GetChild(static_cast<int>(i))->gameObject();
        EXPECT_TRUE(line->activeSelf());
        EXPECT_EQ(TextOf(line, "Text"), expected[i].name) << i;
        EXPECT_EQ(TextOf(line, "TimeText"), expected[i].amount) << i;
        EXPECT_EQ(TextOf(line, "ValueText"), expected[i].money) << i;
        // A line shows either its dish name or its empty text, so the two flags are checked as
        // opposites.
        EXPECT_TRUE(node->foodNodes[i]->foodName->gameObject()->activeSelf());
        EXPECT_FALSE(node->foodNodes[i]->EmptyText->gameObject()->activeSelf());
    }

    // Filled again: the old lines go.
    node->SetData(Record(7, 5, {11}));
    // Going from three lines to one restarts the numbering at 0. Lines() steps a frame first,
    // because destroyed objects leave the list only then.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0", "_prefab_foodNode"}));
    EXPECT_EQ(TextOf(list->transform()->GetChild(0)->gameObject(), "Text"), "Tart");

    node->SetData(Record(7, 5, {}));
    // A record without dishes clears all lines but leaves the template, which later fills are
    // copied from.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"_prefab_foodNode"}));
}

TEST_F(GuestRow, AnUnknownGuestIsLoggedAndTheRestIsFilledAnUnknownGroupShowsEmpty) {
    // Guest 99 and group 40 have no rows, while group 13 has one without dishes, so one record
    // covers all three lookups that find nothing.
    node->SetData(Record(99, 3, {40, 13}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "--------Can not find PEOPLE by id------------------- 99"), 1);
    EXPECT_EQ(node->guestName->text(), "");
    // The visit count comes from the record and not from the table, so it is filled even though
    // the guest was not found.
    EXPECT_EQ(node->enterTimes->text(), "3");
    ASSERT_EQ(node->foodNodes.size(), 2u);
    // No FGROUP row: an empty line.
    EXPECT_FALSE(node->foodNodes[0]->foodName->gameObject()->activeSelf());
    EXPECT_TRUE(node->foodNodes[0]->EmptyText->gameObject()->activeSelf());
    // A group without dishes: shown, the template's texts kept.
    EXPECT_TRUE(node->foodNodes[1]->foodName->gameObject()->activeSelf());
    EXPECT_EQ(node->foodNodes[1]->foodName->text(), "");

    // Null data puts a line that was showing back into its empty state.
    node->foodNodes[1]->SetData(nullptr);
    EXPECT_FALSE(node->foodNodes[1]->foodName->gameObject()->activeSelf());
    EXPECT_TRUE(node->foodNodes[1]->EmptyText->gameObject()->activeSelf());
}

using CafeTopBar = testsupport::EngineTest;

// The first Set checks that an id of 0 hides its item, the second that a cleared slot is passed
// over while its neighbours are still updated.
TEST_F(CafeTopBar, ABarIdOfZeroHidesItsItemAndAMissingItemIsSkipped) {
    GameObject* bar = GameObject::Create("TopBarCurrency");
    auto* topBar = bar->AddComponent<client::CoffeeTopBar>();
    std::vector<client::ResourceItem*> items;
    // The loop runs over the addresses of the three members so it can fill them in place. The
    // plain pointers in items keep the second item reachable after its slot is cleared.
    for (auto* slot : {&topBar->ResourceItem1, &topBar->ResourceItem2, &topBar->ResourceItem3}) {
        GameObject* item = Child(bar, "Resource");
        *slot = item->AddComponent<client::ResourceItem>();
        items.push_back(slot->get());
    }
    topBar->Set(3, 0, 5);
    EXPECT_EQ(items[0]->GetBarID(), 3u);
    EXPECT_EQ(items[1]->GetBarID(), 0u);
    EXPECT_EQ(items[2]->GetBarID(), 5u);
    EXPECT_TRUE(items[0]->gameObject()->activeSelf());
    EXPECT_FALSE(items[1]->gameObject()->activeSelf());
    EXPECT_TRUE(items[2]->gameObject()->activeSelf());

    // The item itself lives on, only the bar's link to it goes. Id 6 then has nowhere to go, so
    // the item must keep id 0 and stay hidden.
    topBar->ResourceItem2 = nullptr;
    topBar->Set(4, 6, 0);
    EXPECT_EQ(items[0]->GetBarID(), 4u);
    EXPECT_EQ(items[1]->GetBarID(), 0u);
    EXPECT_FALSE(items[1]->gameObject()->activeSelf());
    EXPECT_FALSE(items[2]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace cafetest
