#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ItemDataManager.h"
#include "core/standin/StandIn.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"
#include "ui/UIHooks.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/CommonItemCell.h"

namespace {

using client::CommonItemCell;
using client::DBItemDataBase;
using engine::GameObject;

class CommonItemCellTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::StandIn::Reset();
        client::ItemDataManager::GetInstance()->StandInClear();
        client::UIHooks::Install();  // the click registrations reach the click component
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        testsupport::TableFixture tables(mPackaged);
        tables.Text(301, "Espresso").Text(302, "Drink").Text(303, "Strong and short");
        ASSERT_TRUE(tables.Load());
        GameObject* go = GameObject::Create("Item");
        go->AddComponent<engine::RectTransform>();
        cell = go->AddComponent<CommonItemCell>();
        icon = Label(go, "Icon");
        cell->Icon = icon;
        cell->Name = icon->GetComponent<engine::Text>();  // any label will do for the name
        cell->Count = Label(go, "Count")->GetComponent<engine::Text>();
        cell->Description = Label(go, "Description")->GetComponent<engine::Text>();
    }
    void TearDown() override {
        client::ItemDataManager::GetInstance()->StandInClear();
        EngineTest::TearDown();
    }
    static GameObject* Label(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetParent(parent->transform(), false);
        go->AddComponent<engine::Text>()->SetText("<template>");
        return go;
    }

    CommonItemCell* cell = nullptr;
    GameObject* icon = nullptr;
};

TEST_F(CommonItemCellTest, CountsAndTextsOfTheItem) {
    DBItemDataBase row;
    row.itemType = 3;
    row.id = 7;
    row.NameKey = 301;
    row.typeKey = 302;
    row.descKey = 303;
    client::ItemDataManager::GetInstance()->StandInSetItem(row);
    struct Case {
        int count;
        const char* shown;
    } cases[] = {{-1, ""}, {0, "0"}, {12, "12"}};
    for (const Case& c : cases) {
        cell->SetData(3, 7, c.count);
        EXPECT_EQ(cell->Count->text(), c.shown) << c.count;
    }
    EXPECT_EQ(cell->Name->text(), "Espresso");
    EXPECT_EQ(cell->Description->text(), "Strong and short");
}

TEST_F(CommonItemCellTest, AnItemWithoutARowStillSetsEveryLabel) {
    cell->SetData(9, 99, 1);
    EXPECT_EQ(cell->Name->text(), "");  // text id 0
    EXPECT_EQ(cell->Description->text(), "");
    EXPECT_EQ(cell->Count->text(), "1");
    cell->SetData(nullptr, 5);  // no item: nothing changes
    EXPECT_EQ(cell->Count->text(), "1");
}

TEST_F(CommonItemCellTest, TheIconOpensTheTipOfTheLastItemShown) {
    engine::PointerEventData data;
    cell->SetData(3, 7, 1);
    EXPECT_EQ(icon->GetComponent<client::EventTriggerClick>(), nullptr);  // tips are off
    cell->showItemTip = true;
    cell->SetData(3, 7, 1);
    cell->SetData(4, 8, 1);  // a reused cell: the new handler replaces the old
    auto* click = icon->GetComponent<client::EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    click->OnPointerClick(data);
    EXPECT_EQ(client::StandIn::Calls(), (std::vector<std::string>{"ItemTipManager.Show(4, 8)"}));
}

}  // namespace
