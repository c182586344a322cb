// The shop view and its purchase popups on their committed templates (data/Assets/ui), opened
// through ShopModel::Enter and the view manager: the opening page and tab, the tab bar's scroll,
// how cells follow the model, which popup a goods opens, the quantity popup's bounds and its holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/rendering/Camera.h"
#include "engine/input/EventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/player/IconFactory.h"
#include "support/TempDir.h"
#include "engine/ui/Toggle.h"
#include "features/player/ResourceItem.h"
#include "features/shop/ShopFixture.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopItemCellNormal.h"
#include "features/shop/ShopItemInfoPopup.h"
#include "features/shop/ShopItemSimpleInfoPopup.h"
#include "features/shop/ShopMonthCardInfoPopup.h"
#include "features/shop/ShopMultipleItemInfoPopup.h"
#include "features/shop/ShopMultipleItemInfoPopup2.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopView.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "features/shop/ShopViewTopBar.h"
#include "support/ViewPackage.h"
#include "ui/widgets/GameActor.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIPaths.h"

namespace {

using namespace client;
using shoptest::ShopTest;
using testsupport::UInt32s;

// The frame step the view manager needs: the asset queue, then its tick.
class Ticker : public engine::Behaviour {
protected:
    // Runs once in each engine frame, so asset loads and view openings move on only while a test
    // steps frames. The resource manager is looked up anew each time and skipped when there is
    // none.
    void Update() override {
        if (ResourceManager* resources = ResourceManager::GetInstance()) resources->UpdateProcess();
        UIManager::GetInstance()->_UpdateTick();
    }
};

// Reads a template as text from the source tree: "uimall_main" comes from
// data/Assets/ui/uimall_main.json under QVN_SOURCE_DIR. Without the variable or the file the
// result is "", and no failure is raised here.
std::string Committed(const std::string& name) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    if (!source) return "";
    std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / (name + ".json"));
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

// A null parent gives null, so that calls can be nested, as in finding "Content" under
// "ScrollView" and "0" under that, with one check at the end. Where a name may occur more than
// once under the parent, the tests give Transform::Find a path instead.
engine::GameObject* ShopViewFind(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Ties a view name to the dialog class that is added to the view's object. The factories are kept
// by UIPaths itself and not by the fixture, so TearDown has to take each one back.
template <class T>
void Register(const char* name) {
    UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<T>(); });
}

// A test fills the tables, calls Start, opens the shop with OpenShop or a popup with
// ShowShopItemDetail and Open, and then clicks and steps frames. Rows and texts have to be added
// before Start, which loads them. Views and loads advance through the Ticker that Start creates,
// so a check made without stepping sees just what happened synchronously.
class ShopViewTest : public ShopTest {
protected:
    // Currency icons: coins, yuanbao, and five that only the reveal's test asks for.
    static constexpr int kCoinIcon = 19901, kYuanbaoIcon = 19902, kLateIcon = 19903;

    void SetUp() override {
        ShopTest::SetUp();
        ResourceItem::RegisterComponentType();
        Register<ShopView>(ShopView::VIEW_NAME);
        Register<ShopItemSimpleInfoPopup>(ShopItemSimpleInfoPopup::VIEW_NAME);
        Register<ShopItemInfoPopup>(ShopItemInfoPopup::VIEW_NAME);
        Register<ShopMultipleItemInfoPopup>(ShopMultipleItemInfoPopup::VIEW_NAME);
        Register<ShopMultipleItemInfoPopup2>(ShopMultipleItemInfoPopup2::VIEW_NAME);
        Register<ShopMonthCardInfoPopup>(ShopMonthCardInfoPopup::VIEW_NAME);
    }
    void TearDown() override {
        // Has to name the same views as the Register calls in SetUp; one left out here would keep
        // its factory for the tests that follow.
        for (const char* name : {ShopView::VIEW_NAME, ShopItemSimpleInfoPopup::VIEW_NAME, ShopItemInfoPopup::VIEW_NAME,
                                 ShopMultipleItemInfoPopup::VIEW_NAME, ShopMultipleItemInfoPopup2::VIEW_NAME,
                                 ShopMonthCardInfoPopup::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        ShopTest::TearDown();
    }

    // The views' rows and templates with the rows of the test, then the view manager.
    void Start(testsupport::TableFixture& tables) {
        // Ends the view manager first; it is started again below, when the tables, the resources
        // and the scene objects are there.
        UIManager::GetInstance()->Final();
        testsupport::ViewPackage views(mPackaged);
        const char* names[] = {"uimall_main", "uimall_simpleiteminfo", "uimall_iteminfo", "uimall_multipleitem",
                               "uimall_multipleitem2", "UICharge_Monthly_Purchase"};
        // The index ties each view to its template: row 501 + i points to asset 10501 + i, so
        // "uimall_iteminfo" (i = 2) is row 503 with asset 10503. The shop itself gets sort base
        // 100 and type 2, the five popups 300 and 4.
        for (uint32_t i = 0; i < 6; ++i) {
            testsupport::AddViewRow(tables.Table("uiconfig.bytes"), {.id = 501 + i, .name = names[i], .sortBase = i == 0 ? 100u : 300u,
                                                                    .type = i == 0 ? 2u : 4u, .orientation = 1, .asset = 10501u + i});
            views.Template(10501 + static_cast<int>(i), names[i], Committed(names[i]));
        }
        // The currency icons of the reveal's test, none loaded before it asks.
        for (int id = kCoinIcon; id < kLateIcon + 5; ++id)
            views.Asset(id, "sprite", "ui/shop_icon" + std::to_string(id) + ".json", R"({"width": 8, "height": 8})");
        // The item icons of the package, for the tests that read what an icon shows.
        if (mWithIcons)
            for (auto [id, name] : {std::pair<int, const char*>{4501, "IconCard"}, {4499, "IconItem"}})
                views.Template(id, name, testsupport::SourceFile(std::string("data/Assets/ui/icons/") + name + ".json"));
        // The templates of the shop's pages. Write closes the chain, so every template and asset
        // has to be added above it.
        views.Template(504, "uimall_page_single", Committed("uimall_page_single"))
            .Template(1003, "uimall_page_cash", Committed("uimall_page_cash"))
            .Template(10872, "uimall_page_ornament", Committed("uimall_page_ornament"))
            .Write();
        // Comes after the loop above, which adds the view rows to the same tables.
        Load(tables);
        bool inited = false;
        ResourceManager* resources = ResourceManager::GetInstance();
        resources->SetInitFinishCallback(ResultDelegate([&inited](bool) { inited = true; }));
        resources->Init();
        ASSERT_TRUE(StepUntil([&] { return inited; }));
        // The callback holds a reference to the local flag, so it is taken back before Start
        // returns.
        resources->SetInitFinishCallback({});
        engine::GameObject* ui = engine::GameObject::Create("UI");
        ui->AddComponent<engine::RectTransform>();
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->transform()->SetParent(ui->transform(), false);
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("UITutorial")->AddComponent<engine::RectTransform>();
        UIManager::GetInstance()->Init();
        // Added after Init, so that no tick reaches the view manager before it is started.
        engine::GameObject::Create("ticker")->AddComponent<Ticker>();
        // The role given without an argument owns 400 coins; the quantity tests below count on
        // that number.
        GiveRole();
        if (mWithIcons) {
            Icon::IconFactory::InstallHooks();
            Icon::IconFactory::Init();
            // Three frames for the icon factory's start before a test asks it for icons.
            StepUntil([] { return false; }, 3);
        }
    }
    // Adds the item icon templates to the package and starts the icon factory. Start reads it, so
    // a test has to set it before that call.
    bool mWithIcons = false;
    // Checks before every frame and once more after the last, so a condition that already holds
    // costs no frame. With one that can't hold it steps exactly `frames` frames, which the tests
    // use as a plain wait. Running out of frames returns false and is no failure by itself.
    bool StepUntil(const std::function<bool()>& done, int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Waits until the named view has its dialog, then casts it. Null means that it didn't appear
    // within 40 frames or is no T. T may be a base class: one test opens five different popups as
    // ShopItemSimpleInfoPopup.
    template <class T>
    T* Open(const std::string& name) {
        auto* ui = UIManager::GetInstance();
        if (!StepUntil([&] { return ui->FindView(name) && ui->FindView(name)->uiDialog(); })) return nullptr;
        return dynamic_cast<T*>(ui->FindView(name)->uiDialog());
    }
    // Null when the shop doesn't open in time. Otherwise five more frames have passed, so callers
    // can read positions and widths at once.
    ShopView* OpenShop(ShopCategory category, uint32_t sub) {
        ShopModel::Enter(category, sub, nullptr);
        ShopView* view = Open<ShopView>(ShopView::VIEW_NAME);
        if (view) StepUntil([&] { return false; }, 5);  // the pages' loads and the bar's fit
        return view;
    }
    // The page still belongs to the view's list, so the pointer is good only as long as the view
    // keeps it.
    static ShopPage* PageOf(ShopView* view, ShopCategory category) {
        for (auto& info : view->PageInfoList)
            if (info.Page->Category() == category) return info.Page.get();
        return nullptr;
    }
    // A click through the control's click component, past its repeat interval.
    void Click(engine::GameObject* go) {
        // Waits before the click and not after it, so that two clicks in a row both count,
        // whatever the test did last.
        StepUntil([] { return false; }, 12);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        // Calls the component directly, without a screen position or the event system, so a view
        // lying above the control doesn't stop the click.
        click->OnPointerClick(data);
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // False also for a missing object or click component, so a false result alone doesn't prove
    // that the button exists; the tests pair it with a true one or with a click on the same popup.
    static bool Clickable(engine::GameObject* go) {
        auto* click = go ? go->GetComponent<EventTriggerClick>() : nullptr;
        return click && click->interactable();
    }
    // A token goods paid in coins, on the tab given by label. With the defaults it costs 10 coins,
    // has no limit and opens the plain popup; bulk 1 gives it the quantity popup. A limit goes
    // with a cycle: cycle 1 and limit 5 mean five a day.
    static void Token(testsupport::TableFixture& tables, uint32_t id, uint32_t label, uint32_t price = 10, uint32_t bulk = 0,
                      uint32_t cycle = 0, uint32_t limit = 0) {
        tables.Table("shop_token.bytes")
            .AddRow({{1, 67u}, {2, id}, {3, 900u}, {6, UInt32s{74}}, {7, UInt32s{12}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u},
                     {11, price}, {13, cycle}, {14, limit}, {16, label}, {17, 800u}, {19, bulk}});
    }
    // The base tables with the texts that most tests share. The coins' row has no icon column
    // here; the test of the currency icons starts from Tables instead and adds rows of its own.
    testsupport::TableFixture Texts() {
        testsupport::TableFixture tables = Tables();
        // The coins' resource row (type 1, id 2, name 3).
        tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 4u}, {3, 910u}});
        tables.Text(900, "Drink").Text(800, "Tab").Text(910, "coins").Text(260, "Not enough {0}").Text(246, "{0} left today");
        return tables;
    }
};

// The cash goods carry the labels 101 and 201, so 999 matches neither and the page falls back to
// the first toggle, 101.
TEST_F(ShopViewTest, AnUnknownTabOpensTheFirstToggleWithTheBarAtItsStart) {
    testsupport::TableFixture tables = Texts();
    for (auto [id, label] : {std::pair{1u, 101u}, {2u, 201u}})
        tables.Table("cash.bytes").AddRow({{1, 65u}, {2, id}, {6, 6u}, {7, 1u}, {10, label}, {11, 800u}});
    Start(tables);
    ShopView* view = OpenShop(ShopCategory::Cash, 999);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentCategory(), ShopCategory::Cash);
    ShopPage* page = PageOf(view, ShopCategory::Cash);
    ASSERT_TRUE(page->IsLoaded());
    EXPECT_TRUE(page->gameObject->activeSelf());
    // The other page exists in the list as well, but just the opened one is shown.
    EXPECT_FALSE(PageOf(view, ShopCategory::Token)->gameObject->activeSelf());
    EXPECT_EQ(page->CurrentSubCategory(), 101u);
    auto* bar = page->mToggleScrollView->GetComponent<engine::ScrollRect>();
    EXPECT_FLOAT_EQ(bar->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ShopViewTest, TheBarScrollsToTheOpeningTab) {
    testsupport::TableFixture tables = Texts();
    // Each goods gets a label of its own, so five goods make five tabs, one more than the bar can
    // show.
    for (uint32_t label = 1; label <= 5; ++label) Token(tables, label, label);
    Start(tables);
    // Tab 5 puts the bar at its far end, 1.0, and tab 3 in between. Both rounds go through a new
    // opening of the shop.
    for (auto [tab, position] : {std::pair{5u, 1.0f}, {3u, 0.4f}}) {
        SCOPED_TRACE(tab);
        ShopView* view = OpenShop(ShopCategory::Token, tab);
        ASSERT_NE(view, nullptr);
        ShopPage* page = PageOf(view, ShopCategory::Token);
        ASSERT_EQ(page->mToggleNodes.size(), 5u);
        EXPECT_EQ(page->CurrentSubCategory(), tab);
        EXPECT_NEAR(page->mToggleScrollView->GetComponent<engine::ScrollRect>()->horizontalNormalizedPosition(), position,
                    0.001f);
        EXPECT_EQ(TextOf(ShopViewFind(page->mToggleNodes[0].root.get(), "Label")), "Tab");
        // Four of the five tabs fit (the template's MaxChildCount 4, ChildWidth 100, BgExpandWidth 1).
        auto* bg = dynamic_cast<engine::RectTransform*>(ShopViewFind(page->gameObject.get(), "ToggleBg")->transform());
        auto* area = dynamic_cast<engine::RectTransform*>(page->mToggleScrollView->transform());
        // Four tabs of 100 make the area 400 wide; the background is 2 wider than that.
        EXPECT_FLOAT_EQ(bg->rect().width, 402.0f);
        EXPECT_FLOAT_EQ(area->rect().width, 400.0f);
        UIManager::GetInstance()->Close(ShopView::VIEW_NAME);
        // Open is content with any dialog of that name, so without this wait the next round could
        // pick up the shop that is still closing.
        StepUntil([] { return !UIManager::GetInstance()->IsInQueue(ShopView::VIEW_NAME); });
    }
}

TEST_F(ShopViewTest, AnAnswerRefreshesTheCellsWhereTheyAreAndARebuildStartsFromTheTop) {
    testsupport::TableFixture tables = Texts();
    // Fifteen goods on one tab make the list longer than its window, so that it can be scrolled at
    // all. Each may be bought three times a day.
    for (uint32_t id = 1; id <= 15; ++id) Token(tables, id, 1, 10, 0, 1, 3);
    Start(tables);
    ShopView* view = OpenShop(ShopCategory::Token, 1);
    ASSERT_NE(view, nullptr);
    ShopPage* page = PageOf(view, ShopCategory::Token);
    engine::GameObject* list = ShopViewFind(page->gameObject.get(), "ScrollView");
    auto* scroll = list->GetComponent<engine::ScrollRect>();
    engine::GameObject* first = ShopViewFind(ShopViewFind(list, "Content"), "0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(ShopViewFind(first, "LimitedTimesText")), "3 left today");
    EXPECT_EQ(TextOf(ShopViewFind(first, "NameText")), "Drink");
    // The price is looked up by its path, which pins it to the PriceNode's own text.
    EXPECT_EQ(TextOf(first->transform()->Find("PriceNode/PriceText")->gameObject()), "10");

    scroll->SetVerticalNormalizedPosition(0.5f);
    // Read back after setting it, so the comparison below is with the position that the list
    // really took, not with the 0.5 asked for.
    const float at = scroll->verticalNormalizedPosition();
    Bought(67, 1, 1);
    // The answer is left empty: the new count comes from the purchase recorded above, 3 - 1 = 2,
    // and the answer just sets off the refresh.
    auto ack = std::make_shared<tvrprotocol::PBShopBuyACK>();
    Shop()->OnShopBuyAck(ack);
    StepUntil([] { return false; }, 3);
    // `first` was found before the answer, so the new text on it shows that the cell was refreshed
    // and not replaced.
    EXPECT_EQ(TextOf(ShopViewFind(first, "LimitedTimesText")), "2 left today");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), at, 0.001f) << "in place";

    Shop()->RebuildAllShopItemData();
    StepUntil([] { return false; }, 3);
    // The vertical position counts from the bottom: 1 is the top of the list, 0 its end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 0.001f) << "from the top";
}

// Both goods are sold in bulk, and the second price decides between the popups: the first has one
// price and opens uimall_multipleitem, the second also costs 3 of currency 5 and opens
// uimall_multipleitem2. The cells follow the same split with PriceNode and DoublePriceNode.
TEST_F(ShopViewTest, ABulkOrnamentOpensTheQuantityPopupOfItsPrices) {
    testsupport::TableFixture tables = Texts();
    // Ornament goods: id 2, prices 9 to 11, label 16, bulk 19, second price 21 to 24.
    tables.Table("shop_ornament.bytes")
        .AddRow({{1, 142u}, {2, 1u}, {6, UInt32s{9}}, {7, UInt32s{501}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u}, {11, 10u},
                 {16, 1u}, {19, 1u}});
    tables.Table("shop_ornament.bytes")
        .AddRow({{1, 142u}, {2, 2u}, {6, UInt32s{9}}, {7, UInt32s{501}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u}, {11, 10u},
                 {16, 1u}, {19, 1u}, {21, 1u}, {22, 6u}, {23, 5u}, {24, 3u}});
    Start(tables);
    ShopView* view = OpenShop(ShopCategory::Ornament, 1);
    ASSERT_NE(view, nullptr);
    engine::GameObject* content = ShopViewFind(ShopViewFind(PageOf(view, ShopCategory::Ornament)->gameObject.get(), "ScrollView"), "Content");
    engine::GameObject* one = ShopViewFind(content, "0");
    engine::GameObject* two = ShopViewFind(content, "1");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(ShopViewFind(one, "PriceNode")->activeSelf());
    EXPECT_FALSE(ShopViewFind(one, "DoublePriceNode")->activeSelf());
    EXPECT_TRUE(ShopViewFind(two, "DoublePriceNode")->activeSelf());
    EXPECT_EQ(TextOf(ShopViewFind(ShopViewFind(two, "DoublePriceNode"), "PriceText2")), "3");
    Click(ShopViewFind(one, "Bg"));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uimall_multipleitem"));
    // Has to be checked before the second click, which queues exactly this view.
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("uimall_multipleitem2"));
    // The first popup is still open at this point; Click goes straight to the cell's component, so
    // that doesn't matter.
    Click(ShopViewFind(two, "Bg"));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uimall_multipleitem2"));
}

// Each popup's panel and the rows below it share names ("Item", "Content", "ClassText"): the popup
// takes its own panel's nodes, once, without the warning of a name found twice, and the product
// row template stays the row's.
TEST_F(ShopViewTest, EveryPopupTakesItsOwnPanelsNodesAndLeavesTheRowsTheirs) {
    testsupport::TableFixture tables = Texts();
    Token(tables, 1, 1);                      // uimall_iteminfo
    Token(tables, 2, 1, 10, 1);               // bulk: uimall_multipleitem
    tables.Table("shop_ornament.bytes")       // bulk with a second price: uimall_multipleitem2
        .AddRow({{1, 142u}, {2, 1u}, {6, UInt32s{9}}, {7, UInt32s{501}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u}, {11, 10u},
                 {16, 1u}, {19, 1u}, {21, 1u}, {22, 6u}, {23, 5u}, {24, 3u}});
    tables.Table("shop_ornament.bytes")       // neither: uimall_simpleiteminfo
        .AddRow({{1, 142u}, {2, 2u}, {6, UInt32s{9}}, {7, UInt32s{501}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u}, {11, 10u}, {16, 1u}});
    tables.Table("mcard.bytes").AddRow({{2, 3u}, {3, 950u}, {6, 7u}, {8, UInt32s{6}}, {9, UInt32s{5}}, {10, UInt32s{100}}});
    tables.Table("shop_yuanbao.bytes")       // a month card: UICharge_Monthly_Purchase
        .AddRow({{1, 66u}, {2, 7u}, {4, 951u}, {8, UInt32s{132}}, {9, UInt32s{3}}, {10, UInt32s{1}}, {11, 60u}, {17, 301u}});
    Start(tables);
    struct Case {
        uint32_t type, id;
        const char* view;
        bool rows;  // a product list with its row template
    };
    // The goods' rows above pick the popup: plain, bulk, bulk with a second price, neither, and a
    // month card. The three token and two-price popups have a product list, the other two don't.
    const Case cases[] = {{67, 1, "uimall_iteminfo", true},       {67, 2, "uimall_multipleitem", true},
                          {142, 1, "uimall_multipleitem2", true}, {142, 2, "uimall_simpleiteminfo", false},
                          {66, 7, "UICharge_Monthly_Purchase", false}};
    // Compared as a difference, so that warnings logged during Start don't count against the
    // popups.
    const int warningsBefore = ConsoleCount(engine::LogType::Warning, "finds more than one nodes by name");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        ShopView::ShowShopItemDetail(Shop()->GetShopItemData(c.type, c.id));
        // All five are opened through their common base class, whose fields for the item, the
        // texts and the buy button are checked for every case.
        auto* popup = Open<ShopItemSimpleInfoPopup>(c.view);
        ASSERT_NE(popup, nullptr);
        // Transform::Find takes a path from the popup's root, so this is the panel itself and not
        // the "Content" inside the panel's scroll view.
        engine::Transform* panel = popup->transform()->Find("Content");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(popup->item.get(), panel->Find("Item")->gameObject());
        EXPECT_EQ(popup->descText.get(), panel->Find("ClassText")->gameObject());
        EXPECT_EQ(popup->commonText.get(), panel->Find("CommonText")->gameObject());
        EXPECT_EQ(popup->buttonBuy.get(), panel->Find("Button")->gameObject());
        if (c.rows) {
            auto* info = dynamic_cast<ShopItemInfoPopup*>(popup);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->scrollContent.get(), panel->Find("ScrollView/Viewport/Content")->gameObject());
            // The row template is also called "Item" and lies deeper in the same panel; the
            // popup's own `item` checked above has to be the other one.
            EXPECT_EQ(info->productTemplate.get(), panel->Find("ScrollView/Viewport/Content/Item")->gameObject());
            EXPECT_FALSE(info->productTemplate->activeSelf());
        }
        UIManager::GetInstance()->Close(c.view);
        // The popup has to be gone before the next round, so that each case works on its own view.
        StepUntil([&] { return !UIManager::GetInstance()->IsInQueue(c.view); });
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "finds more than one nodes by name"), warningsBefore);
}

// 100 coins pay for three at 30 each, but three of the five for the day are already bought, so 5 -
// 3 = 2 is the tighter bound. From the opening count of 1 a single click on plus reaches it; the
// cost becomes 2 * 30 = 60, and the buttons swap their states.
TEST_F(ShopViewTest, TheQuantityIsBoundByTheMoneyAndThePurchasesLeft) {
    testsupport::TableFixture tables = Texts();
    Token(tables, 1, 1, 30, 1, 1, 5);  // 30 coins, five a day
    Start(tables);
    // Has to follow Start, which gives the role its default 400 coins.
    GiveRole(100);
    Bought(67, 1, 3);
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(67, 1));
    auto* popup = Open<ShopMultipleItemInfoPopup>("uimall_multipleitem");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMaxCanBuyNum(), 2);
    EXPECT_FALSE(Clickable(popup->minusButton.get()));
    EXPECT_TRUE(Clickable(popup->plusButton.get()));
    Click(popup->plusButton.get());
    EXPECT_EQ(popup->inputNum, 2);
    EXPECT_EQ(TextOf(popup->numText.get()), "2");
    EXPECT_EQ(TextOf(popup->costNumText.get()), "60");
    EXPECT_FALSE(Clickable(popup->plusButton.get()));
    EXPECT_TRUE(Clickable(popup->minusButton.get()));
}

TEST_F(ShopViewTest, HoldingPlusOrMinusStepsTheQuantityToItsBoundAndTheReleaseAddsNoClick) {
    testsupport::TableFixture tables = Texts();
    Token(tables, 1, 1, 10, 1);  // 10 coins, no limit: 40 can be bought with the 400 owned
    Start(tables);
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(67, 1));
    auto* popup = Open<ShopMultipleItemInfoPopup>("uimall_multipleitem");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMaxCanBuyNum(), 40);
    // Presses go through the event system here, unlike Click, because the hold and the click that
    // a release might raise are what is tested.
    engine::PointerDriver finger;
    // Holds the button for `frames` frames through the event system; the counts shown on the way,
    // each new one with the cost shown at the same time.
    auto hold = [&](engine::GameObject* button, int frames) {
        std::vector<std::string> shown;
        // The screen point is taken once from the button's rectangle, and the finger rests there
        // for the whole hold.
        finger.Press(engine::PointerDriver::ScreenPointOf(dynamic_cast<engine::RectTransform*>(button->transform())));
        for (int i = 0; i < frames; ++i) {
            finger.Step();
            const std::string count = TextOf(popup->numText.get());
            // Notes a count only when it changes, beginning with the one shown right after the
            // press. A step of two units would leave a gap in the list, such as 1, 3.
            if (shown.empty() || shown.back() != count) {
                shown.push_back(count);
                EXPECT_EQ(TextOf(popup->costNumText.get()), std::to_string(10 * std::stoi(count))) << count;
            }
        }
        finger.Release();
        // Two more frames, so that a click caused by the release would have taken effect before
        // the count is read.
        finger.Step(2);
        return shown;
    };
    const std::vector<std::string> firstSteps = hold(popup->plusButton.get(), 30);
    ASSERT_GE(firstSteps.size(), 3u) << "one step every 0.1 s from 0.5 s on";
    for (size_t i = 0; i < firstSteps.size(); ++i) EXPECT_EQ(firstSteps[i], std::to_string(i + 1)) << "one unit a step";
    // The list starts at 1 and grows by one unit a step, so its size equals the last count shown.
    // An extra click from the release would make inputNum one larger.
    EXPECT_EQ(popup->inputNum, static_cast<int32_t>(firstSteps.size())) << "the release is no click of its own";
    // Moves the real clock on, so that the tap below isn't dropped as a repeat of the press before
    // it.
    engine::Engine::AdvanceRealTime(1.0f);
    finger.Tap(popup->plusButton.get());
    EXPECT_EQ(popup->inputNum, static_cast<int32_t>(firstSteps.size()) + 1) << "a tap after the hold clicks again";

    // 240 frames are more than the steps up to 40 need, so the hold goes on after the bound is
    // reached and shows that the count stays there.
    EXPECT_EQ(hold(popup->plusButton.get(), 240).back(), "40") << "the hold stops at the largest count";
    EXPECT_EQ(popup->inputNum, 40);
    EXPECT_FALSE(Clickable(popup->plusButton.get()));
    EXPECT_EQ(hold(popup->minusButton.get(), 240).back(), "1") << "and down to one";
    EXPECT_EQ(popup->inputNum, 1);
    EXPECT_FALSE(Clickable(popup->minusButton.get()));
    EXPECT_TRUE(Clickable(popup->plusButton.get()));
}

// 400 coins buy none at 500, so the largest count is 0. The popup still shows 1, and since it can
// move neither way both buttons are off. The buy button does work, and answers with text 260, in
// which {0} is the currency's name, "coins".
TEST_F(ShopViewTest, WithNothingAffordableTheQuantityStaysOneAndBuyingSaysSo) {
    testsupport::TableFixture tables = Texts();
    Token(tables, 2, 1, 500, 1);  // 500 coins, 400 owned
    Start(tables);
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(67, 2));
    auto* popup = Open<ShopMultipleItemInfoPopup>("uimall_multipleitem");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMaxCanBuyNum(), 0);
    EXPECT_EQ(popup->inputNum, 1);
    EXPECT_FALSE(Clickable(popup->minusButton.get()));
    EXPECT_FALSE(Clickable(popup->plusButton.get()));
    Click(popup->buttonBuy.get());
    EXPECT_EQ(OkBox(), "Not enough coins");
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uimall_multipleitem")) << "the popup stays";
}

// The first goods is affordable at 10 of 400 coins but its one purchase for the day is used up, so
// the limit stops it and no request is waited for. The second has no limit and gets as far as the
// waiting view.
TEST_F(ShopViewTest, APurchaseChecksTheMoneyThenTheLimitThenWaitsForTheServer) {
    testsupport::TableFixture tables = Texts();
    Token(tables, 1, 1, 10, 0, 1, 1);  // one a day
    Token(tables, 2, 1, 10);
    tables.Text(607, "No more for {0} today");
    Start(tables);
    Bought(67, 1, 1);
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(67, 1));
    auto* popup = Open<ShopItemInfoPopup>("uimall_iteminfo");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->limitedText.get()), "0 left today");
    // The hidden row template stays a child of the list, so one product makes two children.
    ASSERT_EQ(popup->scrollContent->transform()->childCount(), 2) << "the template and the one product";
    Click(popup->buttonBuy.get());
    EXPECT_EQ(OkBox(), "No more for coins today");
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue("ui_waiting"));

    UIManager::GetInstance()->Close(MsgBoxOkView::VIEW_NAME);
    UIManager::GetInstance()->Close("uimall_iteminfo");
    // Both goods open the same view name, so the old popup has to leave the queue first; otherwise
    // Open could return it.
    StepUntil([] { return !UIManager::GetInstance()->IsInQueue("uimall_iteminfo"); });
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(67, 2));
    popup = Open<ShopItemInfoPopup>("uimall_iteminfo");
    ASSERT_NE(popup, nullptr);
    // Makes sure that the popup is the one of the second goods before its button is pressed.
    ASSERT_EQ(popup->shopItemData->id, 2u);
    Click(popup->buttonBuy.get());
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("ui_waiting")) << "the purchase is on its way";
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uimall_iteminfo")) << "the popup stays";
}

TEST_F(ShopViewTest, SelectingATabHidesItsRedDotAndAPageComesBackOnItsOpeningTab) {
    testsupport::TableFixture tables = Texts();
    // Both token goods refer to timer 3 in column 20, which makes them new while it runs. Each
    // sits on a tab of its own, so each tab starts with a red dot.
    Timer(tables, 3, -60, 60);
    tables.Table("shop_token.bytes")
        .AddRow({{1, 67u}, {2, 1u}, {9, 6u}, {10, 4u}, {11, 10u}, {16, 1u}, {20, 3u}});  // new, tab 1
    tables.Table("shop_token.bytes")
        .AddRow({{1, 67u}, {2, 2u}, {9, 6u}, {10, 4u}, {11, 10u}, {16, 2u}, {20, 3u}});  // new, tab 2
    tables.Table("cash.bytes").AddRow({{1, 65u}, {2, 1u}, {6, 6u}, {7, 1u}, {10, 101u}});
    Start(tables);
    ShopView* view = OpenShop(ShopCategory::Token, 1);
    ASSERT_NE(view, nullptr);
    ShopPage* token = PageOf(view, ShopCategory::Token);
    ASSERT_EQ(token->mToggleNodes.size(), 2u);
    EXPECT_FALSE(Shop()->IsShowRedPoint(ShopCategory::Token, 1)) << "the opening tab was seen";
    EXPECT_FALSE(token->mToggleNodes[0].red->activeSelf());
    EXPECT_TRUE(token->mToggleNodes[1].red->activeSelf());
    // The list's first entry is the token page, whose dot stays as long as one of its tabs has
    // something new: tab 1 was seen on opening, tab 2 not yet.
    EXPECT_TRUE(view->PageInfoList[0].Red->activeSelf()) << "tab 2 is still new";

    // Setting the toggle is enough to select the tab; the checks follow without a frame in
    // between, so the change has to be handled at once.
    token->mToggleNodes[1].toggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(token->CurrentSubCategory(), 2u);
    EXPECT_FALSE(token->mToggleNodes[1].red->activeSelf());
    EXPECT_FALSE(view->PageInfoList[0].Red->activeSelf());

    // The third entry is the cash page, which the next line confirms.
    view->PageInfoList[2].Toggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(view->CurrentCategory(), ShopCategory::Cash);
    EXPECT_FALSE(token->gameObject->activeSelf());
    view->PageInfoList[0].Toggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(token->gameObject->activeSelf());
    // Tab 2 was selected when the page was left, so this tells the shop's opening tab from a
    // remembered one.
    EXPECT_EQ(token->CurrentSubCategory(), 1u) << "back on the opening tab, not the last one chosen";
}

// Builds the bar by hand from three widgets, without the shop view, so just the tables are loaded
// and Start isn't needed.
TEST_F(ShopViewTest, TheTopBarShowsTheWidgetsOfTheTabsNonZeroBars) {
    testsupport::TableFixture tables = Texts();
    Load(tables);
    engine::GameObject* root = engine::GameObject::Create("TopBar");
    auto* bar = root->AddComponent<ShopViewTopBar>();
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* widget = engine::GameObject::Create("Resource" + std::to_string(k));
        widget->transform()->SetParent(root->transform(), false);
        bar->resources.emplace_back(widget->AddComponent<ResourceItem>());
    }
    // Each entry is a tab with its three bar ids, one for each widget by position. For token tab 1
    // the ids 7, 0, 3 show the first and third widgets and hide the middle one; cash tab 101 has
    // three zeros and hides them all.
    bar->configs = {{ShopCategory::Token, {{1, "", {7, 0, 3}}}}, {ShopCategory::Cash, {{101, "", {0, 0, 0}}}}};
    bar->OnCategoryPageChanged(ShopCategory::Token, 1);
    EXPECT_TRUE(bar->resources[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bar->resources[1]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->resources[2]->gameObject()->activeSelf());
    EXPECT_EQ(bar->resources[0]->GetBarID(), 7u);
    bar->OnCategoryPageChanged(ShopCategory::Token, 9);  // no such tab: the bar keeps its look
    EXPECT_TRUE(bar->resources[0]->gameObject()->activeSelf());
    bar->OnCategoryPageChanged(ShopCategory::Cash, 101);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(bar->resources[static_cast<size_t>(k)]->gameObject()->activeSelf()) << k;
}

// A goods slot is see-through from each refresh until its currency icon is in: at once when the
// goods has no icon or the icon is already shown, else when the icon's load completes; a second
// refresh while the first icon is still on its way ends opaque all the same.
TEST_F(ShopViewTest, ACellTurnsOpaqueWhenItsCurrencyIconIsIn) {
    // Not Texts, because that would already add a coins row without an icon; here the coins and
    // the yuanbao need one in column 4.
    testsupport::TableFixture tables = Tables();
    tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 4u}, {3, 910u}, {4, static_cast<uint32_t>(kCoinIcon)}});
    tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 5u}, {3, 911u}, {4, static_cast<uint32_t>(kYuanbaoIcon)}});
    tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 7u}, {3, 912u}});
    // Three goods of the first tab, for coins, yuanbao and a currency without an icon.
    for (uint32_t id = 1; id <= 3; ++id)
        tables.Table("shop_token.bytes")
            .AddRow({{1, 67u}, {2, id}, {3, 900u}, {6, UInt32s{74}}, {7, UInt32s{12}}, {8, UInt32s{1}}, {9, 6u},
                     {10, id == 1 ? 4u : id == 2 ? 5u : 7u}, {11, 10u}, {16, 1u}, {17, 800u}});
    tables.Text(900, "Drink").Text(800, "Tab");
    Start(tables);
    ShopView* view = OpenShop(ShopCategory::Token, 1);
    ASSERT_NE(view, nullptr);
    ShopPage* page = PageOf(view, ShopCategory::Token);
    engine::GameObject* content = ShopViewFind(ShopViewFind(page->gameObject.get(), "ScrollView"), "Content");
    // Gives -1 for a slot without a CanvasGroup, a value that matches neither of the 0 and 1 the
    // test looks for.
    auto alpha = [](engine::GameObject* slot) {
        auto* group = slot ? slot->GetComponent<engine::CanvasGroup>() : nullptr;
        return group ? group->alpha() : -1.0f;
    };
    std::vector<std::shared_ptr<ShopItemData>> goods;
    for (const char* name : {"0", "1", "2"}) {
        engine::GameObject* slot = ShopViewFind(content, name);
        ASSERT_NE(slot, nullptr) << name;
        // The count comes before the subscript, which on a map would otherwise add an empty entry
        // for an unknown slot.
        ASSERT_TRUE(page->ItemCells.count(slot) && page->ItemCells[slot]) << name;
        EXPECT_EQ(alpha(slot), 1.0f) << "the slot of goods " << name << " is shown once its icon is in";
        goods.push_back(page->ItemCells[slot]->shopItemData);
    }
    engine::GameObject* slot = ShopViewFind(content, "0");
    std::shared_ptr<ShopItemCell> cell = page->ItemCells[slot];
    auto iconOf = [&] { return slot->transform()->Find("PriceNode/PriceIcon")->gameObject()->GetComponent<UIAssetSpecify>()->AssetID(); };
    // The same goods again: its icon is shown already.
    cell->RefreshWithData(goods[0]);
    // No frame was stepped since the refresh, so the cell has to turn opaque within the call when
    // there is nothing to load.
    EXPECT_EQ(alpha(slot), 1.0f) << "icon already shown";
    // Goods whose currency has no icon.
    cell->RefreshWithData(goods[2]);
    EXPECT_EQ(alpha(slot), 1.0f) << "no icon";
    // The yuanbao icon, which the next slot shows.
    cell->RefreshWithData(goods[1]);
    // May take some frames, so it waits for the end state and doesn't ask for an opaque slot at
    // once.
    EXPECT_TRUE(StepUntil([&] { return alpha(slot) == 1.0f; })) << "another icon";

    // Icons never loaded before: the slot waits for them.
    auto paidWith = [&](int icon) {
        // A copy with just the icon changed, so that the goods held by the model and the other
        // cells stay as they are.
        auto data = std::make_shared<ShopItemData>(*goods[0]);
        data->costIcon = static_cast<uint32_t>(icon);
        return data;
    };
    // Every step from here on uses an icon id not asked for before, 19903 to 19907, since one that
    // is already loaded might not make the slot wait.
    cell->RefreshWithData(paidWith(kLateIcon));
    // Read before any frame is stepped, while the load can't have been processed by the Ticker.
    EXPECT_EQ(alpha(slot), 0.0f) << "see-through while the icon loads";
    EXPECT_TRUE(StepUntil([&] { return alpha(slot) == 1.0f; })) << "opaque when it is in";
    // A second refresh before the first one's icon is in, back to the coins...
    cell->RefreshWithData(paidWith(kLateIcon + 1));
    cell->RefreshWithData(goods[0]);
    EXPECT_TRUE(StepUntil([&] { return alpha(slot) == 1.0f; })) << "back to the coins";
    // Five more frames let the abandoned icon arrive; the slot has to stay opaque and keep the
    // coins' icon, 19901.
    StepUntil([] { return false; }, 5);
    EXPECT_EQ(alpha(slot), 1.0f) << "the first one's late load changes nothing";
    EXPECT_EQ(iconOf(), kCoinIcon);
    // ... to the same icon on its way...
    cell->RefreshWithData(paidWith(kLateIcon + 2));
    // The second call asks for the same icon as the first. It mustn't take that as already shown,
    // nor leave the slot see-through for good.
    cell->RefreshWithData(paidWith(kLateIcon + 2));
    EXPECT_EQ(alpha(slot), 0.0f);
    EXPECT_TRUE(StepUntil([&] { return alpha(slot) == 1.0f; })) << "the same icon asked twice";
    // ... and to another icon on its way.
    cell->RefreshWithData(paidWith(kLateIcon + 3));
    cell->RefreshWithData(paidWith(kLateIcon + 4));
    EXPECT_EQ(alpha(slot), 0.0f);
    EXPECT_TRUE(StepUntil([&] { return alpha(slot) == 1.0f; })) << "two icons on their way";
    // The last request wins, whatever the order in which the two loads end: 19907, not 19906.
    EXPECT_EQ(iconOf(), kLateIcon + 4);
}

// The labels 101 and 201 put the two goods on the cash page's first and second tabs. The cash
// price is the 6 of column 6 behind the sign of text 314, with no currency icon; the pack's lines
// fill its 20 and 5 into texts 268 and 269.
TEST_F(ShopViewTest, CashAndMarketCellsShowTheirPricesLimitsAndFirstPurchaseLines) {
    testsupport::TableFixture tables = Texts();
    // A cash goods limited to five (13), a market pack with a first-purchase bonus (7) and an
    // extra bonus (8), on the cash page's first two tabs.
    tables.Table("cash.bytes").AddRow({{1, 65u}, {2, 1u}, {6, 6u}, {7, 1u}, {10, 101u}, {11, 800u}, {13, 5u}});
    tables.Table("market.bytes").AddRow({{1, 30u}, {2, 1u}, {5, 60u}, {7, 20u}, {8, 5u}, {9, 201u}, {10, 800u}});
    tables.Text(314, "$").Text(268, "First: +{0}").Text(269, "Extra +{0}").Text(253, "New").Text(254, "Hot");
    Start(tables);
    ShopView* view = OpenShop(ShopCategory::Cash, 101);
    ASSERT_NE(view, nullptr);
    ShopPage* page = PageOf(view, ShopCategory::Cash);
    engine::GameObject* cash = ShopViewFind(ShopViewFind(ShopViewFind(page->gameObject.get(), "Page0"), "Content"), "0");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(TextOf(cash->transform()->Find("PriceNode/PriceText")->gameObject()), "$6");
    EXPECT_FALSE(cash->transform()->Find("PriceNode/PriceIcon")->gameObject()->activeSelf());
    EXPECT_TRUE(ShopViewFind(cash, "LimitedIcon")->activeSelf());
    EXPECT_TRUE(ShopViewFind(cash, "LabelBg")->activeSelf());
    // The limit of five shows as the icon and label checked above; the line with the purchases
    // left stays empty for this goods.
    EXPECT_EQ(TextOf(ShopViewFind(cash, "LimitedTimesText")), "");
    EXPECT_FALSE(ShopViewFind(cash, "RecommendIcon")->activeSelf());

    ASSERT_TRUE(page->mToggleNodes.size() == 2);
    // Each tab of this page has a list object of its own, Page0 and Page1, so the pack has to be
    // looked up under the second one after the switch.
    page->mToggleNodes[1].toggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    StepUntil([] { return false; }, 3);
    engine::GameObject* pack = ShopViewFind(ShopViewFind(ShopViewFind(page->gameObject.get(), "Page1"), "Content"), "0");
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(ShopViewFind(page->gameObject.get(), "Page0")->activeSelf()) << "one list for each tab";
    EXPECT_EQ(TextOf(ShopViewFind(pack, "LimitedText")), "First: +20");
    EXPECT_EQ(TextOf(pack->transform()->Find("LimitedIcon/Text")->gameObject()), "Extra +5");
    EXPECT_TRUE(ShopViewFind(pack, "LimitedIcon")->activeSelf());
    Bought(30, 1, 1);
    // The test hands over no answer here: the recorded purchase alone has to bring the cell up to
    // date.
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(TextOf(ShopViewFind(pack, "LimitedText")), "") << "bought once: no first-purchase line";
}

// A month card's popup lists its rewards at once and by the day under their captions, each reward
// with its icon, name and count, the count written once (the row's own count line once printed it
// a second time over the name).
TEST_F(ShopViewTest, AMonthCardsPopupListsItsRewardsAtOnceAndByTheDayEachCountOnce) {
    testsupport::TableFixture tables = Texts();
    // MCARD 3 (2 id, 3 name, 6 days, 8-10 at once, 11-13 daily), sold by yuanbao goods 7.
    tables.Table("mcard.bytes").AddRow({{2, 3u}, {3, 950u}, {6, 7u}, {8, UInt32s{6, 6}}, {9, UInt32s{5, 4}},
                                        {10, UInt32s{100, 2000}}, {11, UInt32s{6}}, {12, UInt32s{5}}, {13, UInt32s{50}}});
    tables.Table("shop_yuanbao.bytes")
        .AddRow({{1, 66u}, {2, 7u}, {4, 951u}, {8, UInt32s{132}}, {9, UInt32s{3}}, {10, UInt32s{1}}, {11, 60u}, {17, 301u}});
    // Texts has already added a coins row whose name is "coins"; the "Coins" expected below comes
    // from this later row.
    tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 4u}, {3, 952u}});
    tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 5u}, {3, 953u}});
    tables.Text(950, "A week of yuanbao").Text(951, "Weekly card").Text(952, "Coins").Text(953, "Yuanbao");
    tables.Text(603, "At once").Text(604, "Every day for {0} days");
    // Has to be set before Start, which packs the item icons and starts their factory by it.
    mWithIcons = true;
    Start(tables);
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(66, 7));
    auto* popup = Open<ShopMonthCardInfoPopup>("UICharge_Monthly_Purchase");
    ASSERT_NE(popup, nullptr);
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(TextOf(popup->GetItem("CommonText")), "A week of yuanbao");
    EXPECT_EQ(TextOf(popup->gameObject()->transform()->Find("Content/Direct/ClassText")->gameObject()), "At once");
    EXPECT_EQ(TextOf(popup->gameObject()->transform()->Find("Content/Daily/ClassText")->gameObject()), "Every day for 7 days");
    // The shown texts under a row, in order.
    auto texts = [](engine::GameObject* row) {
        std::vector<std::string> out;
        // False leaves out inactive children, so a count line that is present but hidden isn't
        // listed, while one that is shown twice is.
        for (engine::Text* text : row->GetComponentsInChildren<engine::Text>(false)) out.push_back(text->text());
        return out;
    };
    // The rows expected in one of the popup's two lists, each as its shown texts from first to
    // last.
    struct Want {
        engine::GameObject* list;
        std::vector<std::vector<std::string>> rows;
    };
    for (const Want& want : {Want{popup->directContent.get(), {{"x100", "Yuanbao"}, {"x2000", "Coins"}}},
                             Want{popup->dailyContent.get(), {{"x50", "Yuanbao"}}}}) {
        std::vector<std::vector<std::string>> shown;
        // Goes through all children and keeps the active rows, which passes over the hidden row
        // template.
        for (int i = 0; i < want.list->transform()->childCount(); ++i)
            if (engine::GameObject* row = want.list->transform()->GetChild(i)->gameObject(); row->activeSelf()) shown.push_back(texts(row));
        // Compares rows and texts as a whole, so an extra row, another order or a repeated count
        // fails.
        EXPECT_EQ(shown, want.rows);
    }
}

// The goods leads to card 44, for which there is no row. The popup has to open all the same, log
// the error once and leave both reward lists without rows.
TEST_F(ShopViewTest, AMonthCardWithoutItsRowOpensWithAnErrorAndNoRewards) {
    testsupport::TableFixture tables = Texts();
    // A yuanbao goods whose first product is month card 44 (type 132), which has no MCARD row.
    tables.Table("shop_yuanbao.bytes")
        .AddRow({{1, 66u}, {2, 7u}, {8, UInt32s{132}}, {9, UInt32s{44}}, {10, UInt32s{1}}, {11, 30u}, {17, 301u}});
    Start(tables);
    ShopView::ShowShopItemDetail(Shop()->GetShopItemData(66, 7));
    auto* popup = Open<ShopMonthCardInfoPopup>("UICharge_Monthly_Purchase");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Errors("ShopMonthCardInfoPopup.Init: Invlaid mcard id 44"), 1);
    EXPECT_EQ(popup->directContent->transform()->childCount(), 1) << "the hidden template only";
    EXPECT_EQ(popup->dailyContent->transform()->childCount(), 1);
}

}  // namespace
