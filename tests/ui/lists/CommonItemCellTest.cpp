/*
 * Fills a CommonItemCell through SetData and checks its labels, its icon and the tip that a click
 * on the icon opens. SetUp writes one item row with its texts and sprite before Start, then builds
 * the cell and its children by hand. Tips are not displayed but recorded through a hook in
 * ItemTipManager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/rows/PlayerTables.h"
#include "core/ItemDataManager.h"
#include "support/Journal.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RowFields.h"
#include "ui/UIHooks.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/ViewFixture.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/widgets/ItemTipManager.h"

namespace {

using client::CommonItemCell;
using client::DBItemDataBase;
using engine::GameObject;

// The view framework's package with the icon sprite 4501 and the item texts.
class CommonItemCellTest : public uitest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        testsupport::Journal::Clear();
        client::UIHooks::Install();  // the click registrations reach the click component
        using tvrtemplate::ITEM;
        // Type 74 and id 7 together identify the item. The three texts differ, so a label filled
        // from the wrong field would show: the description must come from 303, not from the type
        // text 302.
        mTables->Table("item.bytes")
            .AddRow({{testsupport::FieldNumber<ITEM>("type"), 74u},
                     {testsupport::FieldNumber<ITEM>("id"), 7u},
                     {testsupport::FieldNumber<ITEM>("txt_name"), 301u},
                     {testsupport::FieldNumber<ITEM>("txt_desc_type"), 302u},
                     {testsupport::FieldNumber<ITEM>("txt_desc"), 303u},
                     {testsupport::FieldNumber<ITEM>("icon"), 4501u}});
        mTables->Text(301, "Espresso").Text(302, "Drink").Text(303, "Strong and short");
        mViews->Asset(4501, "sprite", "ui/espresso.json", R"({"width": 16, "height": 16})");
        Start();
        // Writes each tip as "type/id", with a suffix when the obtain button is asked for, so a
        // test can compare plain strings.
        client::ItemTipManager::sShowHook.Install([this](std::shared_ptr<client::ItemTipParam> tip) {
            tips.push_back(std::to_string(tip->item->itemType) + "/" + std::to_string(tip->item->ID) +
                           (tip->showGetButton ? " with obtain button" : ""));
        });
        GameObject* go = GameObject::Create("Item");
        go->AddComponent<engine::RectTransform>();
        cell = go->AddComponent<CommonItemCell>();
        icon = GameObject::Create("Icon");
        icon->AddComponent<engine::RectTransform>()->SetParent(go->transform(), false);
        icon->AddComponent<engine::Image>();
        cell->Icon = icon;
        cell->Name = Label(go, "Name")->GetComponent<engine::Text>();
        cell->Count = Label(go, "Count")->GetComponent<engine::Text>();
        cell->Description = Label(go, "Description")->GetComponent<engine::Text>();
    }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it must be removed before
        // the fixture goes.
        client::ItemTipManager::sShowHook.Install(nullptr);
        ViewTest::TearDown();
    }
    static GameObject* Label(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetParent(parent->transform(), false);
        // The placeholder tells a label that was set to an empty text from one that was never
        // touched.
        go->AddComponent<engine::Text>()->SetText("<template>");
        return go;
    }

    CommonItemCell* cell = nullptr;
    GameObject* icon = nullptr;
    std::vector<std::string> tips;
};

TEST_F(CommonItemCellTest, CountsAndTextsOfTheItem) {
    struct Case {
        int count;
        const char* shown;
    } cases[] = {{-1, ""}, {0, "0"}, {12, "12"}};
    // A count of -1 leaves the label blank, while 0 is a real count and is shown.
    for (const Case& c : cases) {
        cell->SetData(74, 7, c.count);
        EXPECT_EQ(cell->Count->text(), c.shown) << c.count;
    }
    EXPECT_EQ(cell->Name->text(), "Espresso");
    EXPECT_EQ(cell->Description->text(), "Strong and short");
    auto* picture = icon->GetComponent<client::UIAssetSpecify>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->AssetID(), 4501);
    auto* image = icon->GetComponent<engine::Image>();
    // The asset id is set during SetData, but the sprite arrives only once its load has finished.
    ASSERT_TRUE(StepUntil([&] { return image->sprite() != nullptr; }));
    EXPECT_EQ(image->sprite()->name(), "espresso");
}

TEST_F(CommonItemCellTest, AnItemWithoutARowStillSetsEveryLabel) {
    // Id 99 has no row here, so name and description are overwritten with empty text instead of
    // keeping the placeholder. The count does not depend on the row.
    cell->SetData(74, 99, 1);
    EXPECT_EQ(cell->Name->text(), "");  // text id 0
    EXPECT_EQ(cell->Description->text(), "");
    EXPECT_EQ(cell->Count->text(), "1");
    // The 5 must be ignored along with the missing item, so the label keeps its "1".
    cell->SetData(nullptr, 5);  // no item: nothing changes
    EXPECT_EQ(cell->Count->text(), "1");
}

TEST_F(CommonItemCellTest, TheIconOpensTheTipOfTheLastItemShown) {
    engine::PointerEventData data;
    cell->SetData(3, 7, 1);
    EXPECT_EQ(icon->GetComponent<client::EventTriggerClick>(), nullptr);  // tips are off
    // The click handler is attached in SetData, so the flag has to be set before the next call.
    cell->showItemTip = true;
    cell->SetData(3, 7, 1);
    cell->SetData(6, 8, 1);  // a reused cell: the new handler replaces the old
    auto* click = icon->GetComponent<client::EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    click->OnPointerClick(data);
    // Exactly one tip, for 6/8: the handler for 3/7 is gone rather than called as well.
    EXPECT_EQ(tips, (std::vector<std::string>{"6/8 with obtain button"}));
}

}  // namespace
