// Item nodes with the player's icon factory on the sample package's four icon templates: the
// widget kept or replaced by kind and size, the tip on a tap, greying, privilege labels, and the
// record of a shop entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/rows/PlayerTables.h"
#include "core/ItemDataManager.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "engine/input/EventData.h"
#include "engine/rendering/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/player/IconFactory.h"
#include "features/player/IconWidgets.h"
#include "features/player/ItemTipView.h"
#include "features/shop/ShopItemData.h"
#include "protocol/messages/RoleMessages.h"
#include "support/RowFields.h"
#include "support/TempDir.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UILogicView.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace {

using namespace client;
using engine::GameObject;

using testsupport::SourceFile;

// Puts one item node on a bare cell, with the icon factory's hooks and tip hook installed and the
// four icon templates loaded. Tests feed records to the node and look at the widget it builds.
class ItemNodeTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::Journal::Clear();
        Icon::IconFactory::InstallHooks();
        // The tip manager reaches the tip view through this hook, so a tap on a node can open the
        // real view. TearDown takes it out again.
        ItemTipManager::sShowHook.Install([](std::shared_ptr<ItemTipParam> p) { ItemTipView::Show(std::move(p)); });
        // These ids are what the tests later read as AssetId: 4499 and 4547 for item widgets, 4501
        // and 4500 for cards, where the second of each pair is the 300 size.
        for (auto [id, name] : {std::pair<int, const char*>{4500, "IconCard300"}, {4501, "IconCard"}, {4547, "IconItem300"},
                                {4499, "IconItem"}})
            mViews->Template(id, name, SourceFile(std::string("data/Assets/ui/icons/") + name + ".json"));
        mViews->Asset(147, "material", "ui/materials/Gray.json", R"({"name": "Gray"})");
        using tvrtemplate::ITEM;
        // The one ITEM row, type 74 and id 7, whose name key 301 shows up wherever a record is
        // filled from the table.
        mTables->Table("item.bytes").AddRow({{testsupport::FieldNumber<ITEM>("type"), 74u},
                                             {testsupport::FieldNumber<ITEM>("id"), 7u},
                                             {testsupport::FieldNumber<ITEM>("txt_name"), 301u}});
        Start();
        Icon::IconFactory::Init();
        // The condition never holds, so this only spends four steps to let the factory's loading
        // finish. The journal is cleared afterwards so that nothing from the start-up remains in
        // it.
        StepUntil([] { return false; }, 4);
        testsupport::Journal::Clear();
        GameObject* go = GameObject::Create("Cell");
        go->AddComponent<engine::RectTransform>();
        node = go->AddComponent<ItemNode>();
    }
    void TearDown() override {
        Icon::IconFactory::Release();
        ItemTipManager::sShowHook.Install(nullptr);
        DialogTest::TearDown();
    }
    static std::shared_ptr<DBItemDataBase> Item(uint32_t type, uint32_t id) {
        return ItemDataManager::GetInstance()->GetItem(type, id, 0);
    }
    static std::shared_ptr<tvrprotocol::PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num) {
        auto dis = std::make_shared<tvrprotocol::PBItemDis>();
        dis->category = category;
        dis->id = id;
        dis->num = num;
        return dis;
    }
    // The assertion ends only this helper, so a missing handler fails the test but the caller goes
    // on.
    void Tap(GameObject* target) {
        auto* click = target ? target->GetComponent<EventTriggerClick>() : nullptr;
        ASSERT_NE(click, nullptr) << "no tap handler";
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }

    // Made anew for each test by SetUp, with no icon until a setter gives it a record.
    ItemNode* node = nullptr;
};

TEST_F(ItemNodeTest, TheWidgetIsKeptForTheSameKindAndSizeAndReplacedOtherwise) {
    // A server-side display record of category 2 gets the small item template, 4499.
    node->SetPBItemDis(Dis(2, 100, 1));
    ASSERT_NE(node->m_Icon, nullptr);
    EXPECT_EQ(node->m_Icon->AssetId, 4499);
    engine::Transform* first = node->m_Icon->GetGobjTransform();
    ASSERT_NE(first, nullptr);
    // A tracking reference rather than a raw pointer: it turns false once the widget is destroyed,
    // which is checked further down.
    engine::Ref<engine::GameObject> firstWidget(first->gameObject());
    EXPECT_EQ(first->parent(), node->transform()) << "placed under the node";

    // Type 74 uses the same template as category 2, so the transform stays and only the record
    // shown on it changes.
    node->SetItemData(Item(74, 7));
    EXPECT_EQ(node->m_Icon->GetGobjTransform(), first) << "an item widget again: kept";
    auto* shown = dynamic_cast<Icon::IconShown*>(node->m_Icon.get());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->mItem, nullptr);
    EXPECT_EQ(shown->mItem->itemType, 74u);
    EXPECT_EQ(shown->mItem->ID, 7u) << "the second record is shown on the kept widget";

    // Type 1 needs a card, template 4501. The item widget can't be reused and has to go.
    node->SetItemData(Item(1, 5));
    EXPECT_EQ(node->m_Icon->AssetId, 4501);
    EXPECT_NE(dynamic_cast<Icon::IconCard*>(node->m_Icon.get()), nullptr) << "a character: a card widget";
    // Destruction isn't complete at the moment of the replacement, so two steps pass before the
    // old widget is checked.
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(firstWidget) << "the item widget went";

    // A larger icon of the same kind is another template.
    node->m_Param.IconSize = Icon::EIconSize::ICON_300;
    // The scale applies to all three axes, hence 0.5 for x, y and z below.
    node->m_Param.IconScale = 0.5f;
    // Type 71 is shown on a card as well. With the size now 300 the template changes from 4501 to
    // 4500, even though the node already holds a card.
    node->SetItemData(Item(71, 5));
    EXPECT_EQ(node->m_Icon->AssetId, 4500);
    EXPECT_EQ(node->m_Icon->GetGobjTransform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    node->DestoryIcon();
    EXPECT_EQ(node->m_Icon, nullptr);
}

TEST_F(ItemNodeTest, ATapOpensTheItemTipWithTheButtonFlagOfTapTime) {
    // Set before the record, because the tap handler is registered while the icon is being built.
    node->showItemTip = true;
    node->SetItemData(Item(74, 7));
    auto* widget = dynamic_cast<Icon::IconItem*>(node->m_Icon.get());
    ASSERT_NE(widget, nullptr);
    // Changed after the icon exists. The parameter passed to the tip must still carry this value,
    // so the handler has to read the flag when tapped.
    node->showGetButton = false;
    Tap(Global::GetGameObject(node->gameObject(), "ItemBkg"));
    UILogicView* tip = ui()->FindView("uiitemtip");
    ASSERT_NE(tip, nullptr);
    // The tip receives its item as a shared ItemTipParam inside a std::any, and the cast throws if
    // another type was stored.
    auto param = std::any_cast<std::shared_ptr<ItemTipParam>>(tip->externParam);
    EXPECT_EQ(param->item->ID, 7u);
    EXPECT_EQ(param->item->NameKey, 301u);
    EXPECT_FALSE(param->showGetButton);

    // A card's tap target is its background.
    node->SetItemData(Item(1, 5));
    auto* card = dynamic_cast<Icon::IconCard*>(node->m_Icon.get());
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->m_Gobj);
    EXPECT_NE(card->m_Gobj->m_GobjBkg->GetComponent<EventTriggerClick>(), nullptr);

    // Without tips nothing is registered.
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<engine::RectTransform>();
    // This node keeps its default of no tips, so the same record leaves the widget without a tap
    // handler.
    auto* quiet = other->AddComponent<ItemNode>();
    quiet->SetItemData(Item(74, 7));
    EXPECT_EQ(Global::GetGameObject(other, "ItemBkg")->GetComponent<EventTriggerClick>(), nullptr);
}

TEST_F(ItemNodeTest, GreyingTakesThePictureAndFrameAndTheCoinLabelOnlyTheCoin) {
    ClearConsole();
    // With no icon yet there is nothing to grey: the call logs one error and returns.
    node->SetGray(true);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== ItemNode:SetGray error, the node has no icon!"), 1);

    node->SetItemData(Item(74, 7));
    auto* widget = dynamic_cast<Icon::IconItem*>(node->m_Icon.get());
    ASSERT_NE(widget, nullptr);
    auto* picture = widget->m_Gobj->gobjIcon->GetComponent<engine::Image>();
    auto* frame = widget->m_Gobj->GobjFrame->GetComponent<engine::Image>();
    node->SetGray(true);
    // The grey material may arrive some steps after the call, so the test waits for the picture to
    // change. Taking the grey away needs no loading and is checked at once.
    StepUntil([&] { return picture->material() != picture->defaultMaterial(); });
    EXPECT_NE(picture->material(), picture->defaultMaterial());
    // Picture and frame share one material, so both turn grey together.
    EXPECT_EQ(frame->material(), picture->material());
    node->SetGray(false);
    EXPECT_EQ(picture->material(), picture->defaultMaterial());

    struct Case {
        uint32_t type, id;
        Icon::PrivilegeType label;
        Icon::PrivilegeType shown;
    };
    // The BattleCoin label appears only for type 6 with id 4. Id 3 of the same type, or id 4 of
    // type 74, gives None instead. A label of another kind, here 3, passes through even for an
    // ordinary item.
    const Case cases[] = {
        {6, 4, Icon::PrivilegeType::BattleCoin, Icon::PrivilegeType::BattleCoin},
        {6, 3, Icon::PrivilegeType::BattleCoin, Icon::PrivilegeType::None},
        {74, 4, Icon::PrivilegeType::BattleCoin, Icon::PrivilegeType::None},
        {74, 7, static_cast<Icon::PrivilegeType>(3), static_cast<Icon::PrivilegeType>(3)},
    };
    for (const Case& c : cases) {
        // Reset before each case, so a label left by the previous one can't make this one pass.
        widget->mPrivilegeType = Icon::PrivilegeType::None;
        node->SetPrivilegeType(c.type, c.id, c.label);
        EXPECT_EQ(widget->mPrivilegeType, c.shown) << c.type << "/" << c.id;
    }
}

TEST_F(ItemNodeTest, AShopEntryShowsItsFirstItemUnlessItHasAPictureOfItsOwn) {
    auto entry = std::make_shared<ShopItemData>();
    entry->id = 90;
    entry->templateType = 142;
    entry->nameKey = 555;
    // Two items, of which only the first, 74/7, is used for the picture.
    entry->itemList = {{.count = 1, .id = 7, .type = 74}, {.count = 1, .id = 1, .type = 2}};
    auto first = ItemDataManager::GetInstance()->GetItem(entry);
    EXPECT_EQ(first->itemType, 74u);
    EXPECT_EQ(first->ID, 7u);
    // The name comes from the item's own table row, 301, and not from the entry's key 555.
    EXPECT_EQ(first->NameKey, 301u);
    // Any icon of its own makes the entry stand for itself: type 142, id 90 and name 555 replace
    // the first item's values, and the count stays 0.
    entry->icon = 4321;
    auto own = ItemDataManager::GetInstance()->GetItem(entry);
    EXPECT_EQ(own->itemType, 142u);
    EXPECT_EQ(own->ID, 90u);
    EXPECT_EQ(own->icon, 4321u);
    EXPECT_EQ(own->NameKey, 555u);
    EXPECT_EQ(own->count, 0u);
    // Icon 0 means no own picture, so the entry would fall back to its first item. With the list
    // empty there is none, and the entry itself is used again.
    entry->icon = 0;
    entry->itemList.clear();
    EXPECT_EQ(ItemDataManager::GetInstance()->GetItem(entry)->itemType, 142u) << "no items: the entry itself";
}

TEST_F(ItemNodeTest, AMissingTemplateGivesAnIconWithoutWidgetAndANullRecordChangesNothing) {
    // Releasing the factory drops the templates that SetUp loaded, so the next record finds none
    // for 4499.
    Icon::IconFactory::Release();
    ClearConsole();
    node->SetItemData(Item(74, 7));
    // The icon object still exists, only without a widget. Code that uses the node therefore has
    // to check the transform as well as the icon.
    ASSERT_NE(node->m_Icon, nullptr);
    EXPECT_EQ(node->m_Icon->GetGobjTransform(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the component by type: 4499"), 1);
    auto before = node->m_Icon;
    // Each of the three setters ignores null: the node keeps the very same icon object instead of
    // being emptied.
    node->SetPBItem(nullptr);
    node->SetItemData(nullptr);
    node->SetPBItemDis(nullptr);
    EXPECT_EQ(node->m_Icon, before);
}

}  // namespace
