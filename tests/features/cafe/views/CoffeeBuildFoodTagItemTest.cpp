/*
 * Checks how food tags, their toggles and the filter panel turn table rows into a label, an icon
 * and a colour. The fixture fills the tables and sprite assets and starts the dialog system, then
 * the tests build small node trees by hand and wrap them in the items, or open the real filter
 * panel. A tag id leads to a name, and that name's text leads to the icon and the colour, so a tag
 * may lack either. Sprites arrive some frames after they are asked for, so sprite checks step the
 * frames first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/TextManager.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/views/CaffeeBuildFoodFilterUI.h"
#include "features/cafe/views/CoffeeBuildFoodSortTypeToggleItem.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/CoffeeBuildFoodTagToggleItem.h"
#include "features/cafe/views/CoffeeBuildFoodTypeToggleItem.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using Panel = CaffeeBuildFoodFilterUI;

// SetParent with false keeps the child's local transform as created instead of preserving its
// world position.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

GameObject* TextChild(GameObject* parent, const std::string& name, const std::string& text) {
    GameObject* go = Child(parent, name);
    go->AddComponent<engine::Text>()->SetText(text);
    return go;
}

// A missing node or text component reads as "?", which keeps it apart from a label that is present
// but empty.
std::string TextIn(GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "?";
}

// Tags: 3 "Sweet" (icon and colour), 7 "Spicy" (icon, no colour), 9 "Plain" (neither). The
// TAG and COLOR rows name the tag through texts of their own that read the same.
class FoodTagTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The factory has to be registered before the panel is shown, since it tells the framework
        // which component to put on the dialog's object.
        UIPaths::SetDialogFactory(Panel::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<Panel>(); });
        AddDialog(60, Panel::VIEW_NAME);
        // FOODTAG: 2 id, 3 txt_tag_name.
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 3u}, {3, 903u}});
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 7u}, {3, 907u}});
        mTables->Table("foodtag.bytes").AddRow({{1, 1u}, {2, 9u}, {3, 909u}});
        // TAG: 2 id, 3 txt_color_name, 6 tag_icon. COLOR: 2 id, 3 txt_color_name, 5 hex_value.
        mTables->Table("tag.bytes").AddRow({{2, 1u}, {3, 803u}, {6, 4601u}});
        mTables->Table("tag.bytes").AddRow({{2, 2u}, {3, 807u}, {6, 4602u}});
        mTables->Table("color.bytes").AddRow({{2, 1u}, {3, 803u}, {5, "#ff0000"}});
        // The texts are what joins the tables. Tag 3 has name text 903, "Sweet"; the TAG row with
        // text 803 also reads "Sweet" and gives asset 4601, and the COLOR row with 803 gives
        // #ff0000. Tag 7 reaches asset 4602 through "Spicy" but no colour, and "Plain" matches
        // neither table.
        mTables->Text(903, "Sweet").Text(907, "Spicy").Text(909, "Plain").Text(803, "Sweet").Text(807, "Spicy");
        mTables->Text(261, "Starter").Text(366, "By rarity");
        mViews->Asset(4601, "sprite", "ui/sweet.json", R"({"width": 8, "height": 8})");
        mViews->Asset(4602, "sprite", "ui/spicy.json", R"({"width": 8, "height": 8})");
        // Started last, after all rows, texts and assets are in place.
        Start();
    }

    // The sprite on the node's image once the asset manager has handed it over; "" for none.
    std::string SpriteOf(GameObject* go, const std::string& expected) {
        auto* image = go->GetComponent<engine::Image>();
        if (!image) return "?";
        // When no sprite is expected there is nothing to wait for, so the wait runs out its limit
        // to give an unwanted sprite time to turn up. Otherwise it stops once the named sprite is
        // there, and on a timeout the caller's comparison fails on whatever name is returned.
        if (expected.empty())
            StepUntil([] { return false; }, 4);
        else
            StepUntil([&] { return image->sprite() && image->sprite()->name() == expected; });
        return image->sprite() ? image->sprite()->name() : "";
    }
    // Compared with a small tolerance because the hex colour is held as float channels.
    static bool Red(GameObject* go) {
        engine::Color c = go->GetComponent<engine::Image>()->color();
        return c.r > 0.99f && c.g < 0.01f && c.b < 0.01f;
    }

    // A tag node as the lists lay it out.
    struct TagNode {
        GameObject* root;
        GameObject* bg;
        GameObject* icon;
        GameObject* label;
        GameObject* value;
    };
    TagNode MakeTagNode(bool withValue) {
        // Zeroed first, so value stays null when the node is made without a PropertyValue child.
        TagNode n{};
        n.root = GameObject::Create("Tag");
        n.bg = Child(n.root, "LabelBg");
        n.bg->AddComponent<engine::Image>();
        n.icon = Child(n.bg, "Icon");
        n.icon->AddComponent<engine::Image>();
        n.label = TextChild(n.bg, "Label", "label");
        if (withValue) n.value = TextChild(n.root, "PropertyValue", "value");
        return n;
    }
};

TEST_F(FoodTagTest, TheNumberStartsAtZeroAndZeroHidesTheItem) {
    // The number label is optional: without it the item must still show and hide its root by the
    // number.
    for (bool withValue : {true, false}) {
        SCOPED_TRACE(withValue);
        TagNode n = MakeTagNode(withValue);
        CoffeeBuildFoodTagItem item(n.root);
        if (withValue) {
            // The constructor itself writes the zero, replacing the "value" placeholder, before
            // SetPropertyValue is called.
            EXPECT_EQ(TextIn(n.value), "0");
        }
        item.SetPropertyValue(3);
        EXPECT_TRUE(n.root->activeSelf());
        if (withValue) {
            EXPECT_EQ(TextIn(n.value), "3");
        }
        item.SetPropertyValue(0);
        EXPECT_FALSE(n.root->activeSelf());
        if (withValue) {
            EXPECT_EQ(TextIn(n.value), "0");
        }
        // A number above zero after a zero has to bring the hidden root back.
        item.SetPropertyValue(12);
        EXPECT_TRUE(n.root->activeSelf());
    }
}

TEST_F(FoodTagTest, ATagShowsItsNameIconAndColourAndMissingRowsKeepWhatWasShown) {
    TagNode n = MakeTagNode(false);
    CoffeeBuildFoodTagItem item(n.root);
    EXPECT_EQ(item.GetFoodTag(), 0u);

    // One item goes through all four ids in turn, because each later check is about what the
    // earlier ids left on the node.
    item.SetData(3);
    EXPECT_EQ(item.GetFoodTag(), 3u);
    EXPECT_EQ(TextIn(n.label), "Sweet");
    EXPECT_EQ(SpriteOf(n.icon, "sweet"), "sweet");
    EXPECT_TRUE(Red(n.bg));

    // No TAG row for the name: the name changes, icon and background stay.
    item.SetData(9);
    EXPECT_EQ(TextIn(n.label), "Plain");
    EXPECT_EQ(SpriteOf(n.icon, "sweet"), "sweet");
    EXPECT_TRUE(Red(n.bg));

    // No FOODTAG row: the id is kept, nothing shown changes.
    item.SetData(42);
    EXPECT_EQ(item.GetFoodTag(), 42u);
    EXPECT_EQ(TextIn(n.label), "Plain");

    // A TAG row without a COLOR row: the icon changes, the background keeps its colour.
    item.SetData(7);
    EXPECT_EQ(TextIn(n.label), "Spicy");
    EXPECT_EQ(SpriteOf(n.icon, "spicy"), "spicy");
    EXPECT_TRUE(Red(n.bg));

    // The reference tests false once its object is gone. The frames stepped below let the
    // destruction take effect before it is read.
    engine::Ref<GameObject> root(n.root);
    item.Destory();
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(root);
}

TEST_F(FoodTagTest, TheFilterPanelsTagTogglesShowTheIconTintedOnCafeIcon) {
    ui()->Show(Panel::VIEW_NAME, std::make_shared<CoffeeFilterViewInitParam>());
    Panel* panel = Open<Panel>(Panel::VIEW_NAME);
    ASSERT_NE(panel, nullptr);
    // One toggle per FOODTAG row, in row order: 3, 7, 9.
    ASSERT_EQ(panel->TagToggles().size(), 3u);
    auto cafeIcon = [&](size_t i) { return panel->TagToggles()[i]->GetParent()->transform()->Find("CafeIcon")->gameObject(); };
    EXPECT_EQ(SpriteOf(cafeIcon(0), "sweet"), "sweet");
    EXPECT_TRUE(Red(cafeIcon(0)));
    EXPECT_EQ(SpriteOf(cafeIcon(1), "spicy"), "spicy");
    // Tag 7 has no COLOR row, so its icon keeps an untinted colour.
    EXPECT_FALSE(Red(cafeIcon(1)));
    EXPECT_EQ(SpriteOf(cafeIcon(2), ""), "");
    EXPECT_EQ(panel->TagToggles()[2]->GetFootTag(), 9u);
}

TEST_F(FoodTagTest, TogglesLabelOnlyTheirDirectLabelAndOutOfRangeValuesAskTextZero) {
    // Read from the text manager rather than written out, so the checks hold whatever it returns
    // for id 0.
    const std::string textZero = TextManager::GetInstance()->GetLocalizationString(0, true);
    GameObject* type = GameObject::Create("Toggle");
    GameObject* typeLabel = TextChild(type, "Label", "keep");
    GameObject* sort = GameObject::Create("Toggle");
    GameObject* sortLabel = TextChild(sort, "Label", "keep");
    GameObject* tag = GameObject::Create("Toggle");
    // This label sits one level deeper, under Inner, so the tag toggle must leave it alone.
    GameObject* nested = TextChild(Child(tag, "Inner"), "Label", "keep");

    // 6 and 5 lie outside the values that have a label, and the constructors must cope with them
    // by showing text 0.
    CoffeeBuildFoodTypeToggleItem typeItem(type, static_cast<CoffeeBuildConfig::FoodType>(6));
    CoffeeBuildFoodSortTypeToggleItem sortItem(sort, static_cast<CoffeeBuildConfig::SortType>(5));
    CoffeeBuildFoodTagToggleItem tagItem(tag, 3);
    EXPECT_EQ(TextIn(typeLabel), textZero);
    EXPECT_EQ(TextIn(sortLabel), textZero);
    EXPECT_EQ(TextIn(nested), "keep");
    EXPECT_EQ(tagItem.GetFootTag(), 3u);

    // Value 1 is in range for both items: text 261 for the food type and text 366 for the sort
    // type.
    typeItem.SetSortType(static_cast<CoffeeBuildConfig::FoodType>(1));
    sortItem.SetSortType(static_cast<CoffeeBuildConfig::SortType>(1));
    EXPECT_EQ(TextIn(typeLabel), "Starter");
    EXPECT_EQ(TextIn(sortLabel), "By rarity");
    EXPECT_EQ(static_cast<int>(typeItem.GetFoodType()), 1);

    // Switching from code only moves the toggle.
    tagItem.SetIsOn(true);
    typeItem.SetIsOn(true);
    EXPECT_TRUE(tagItem.GetIsOn());
    EXPECT_TRUE(typeItem.GetIsOn());
    // The sort toggle was not switched, so it shows that the items do not affect one another.
    EXPECT_FALSE(sortItem.GetIsOn());
    EXPECT_EQ(TextIn(typeLabel), "Starter");
}

}  // namespace
}  // namespace uitest
