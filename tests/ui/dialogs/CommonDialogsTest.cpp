/*
 * Checks two dialogs that list items, a reward popup and a preview, and a dialog that asks how
 * many of an item to buy. The list tests put items into a bundle, show a dialog by name, and look
 * at the grid, panel height, title, drawn pixels and closing. The purchase tests share a parameter
 * record with the dialog: a button changes the count, the record's refresh callback updates text
 * and cost, and the dialog then redraws. Opening and closing take frames, so the tests step until
 * the dialog is there or gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGenerator.h"
#include "protocol/messages/RoleMessages.h"
#include "support/ScreenInk.h"
#include "ui/ProbeIcon.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/UIBuyItemConfirm.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/dialogs/UIItemPreview.h"
#include "ui/framework/Bundle.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/ItemNode.h"

namespace uitest {
namespace {

using namespace client;
using ItemList = UICommonCollectionConfirm::PBItemDisList;

std::shared_ptr<tvrprotocol::PBItemDis> Item(uint32_t category, uint32_t id, bool isNew = false) {
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = 1;
    item->new_item = isNew;
    return item;
}

// Ids run from 100 upward in list order, so a test can check both which items are shown and their
// order.
ItemList Items(int n, uint32_t category = 2) {
    ItemList list;
    for (int i = 0; i < n; ++i) list.push_back(Item(category, 100 + static_cast<uint32_t>(i)));
    return list;
}

std::shared_ptr<Bundle> WithItems(const ItemList& list) {
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<ItemList>("list_pbitemdis", list);
    return bundle;
}

// The shown ids, in grid order.
std::vector<uint32_t> ShownIds(std::vector<engine::Ref<ItemNode>>& nodes) {
    std::vector<uint32_t> ids;
    // Nodes that are destroyed or inactive are passed over, so the result holds just what the
    // player would see.
    for (auto& node : nodes)
        if (engine::IsAlive(node.get()) && node->gameObject()->activeSelf()) ids.push_back(uitest::ProbeIcon::ShownId(node.get()));
    return ids;
}

class CommonDialogsTest : public DialogTest {
protected:
    // The dialogs are registered before Start, and the probe icon goes in before a test shows one,
    // since ShownIds reads the ids from it.
    void SetUp() override {
        DialogTest::SetUp();
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
        AddDialog(41, UIItemPreview::VIEW_NAME);
        AddDialog(43, UIBuyItemConfirm::VIEW_NAME);
        Start();
        uitest::ProbeIcon::Install();
    }
    static float PanelHeight(UIDialog* d) {
        return d->GetItem("IndividualNode")->GetComponent<engine::RectTransform>()->sizeDelta().y;
    }
    static bool Scrolls(UIDialog* d) { return d->GetItem("RewardNode")->GetComponent<engine::ScrollRect>()->vertical(); }
    static engine::TextAnchor Alignment(UIDialog* d) {
        return d->GetItem("Content")->GetComponent<engine::GridLayoutGroup>()->childAlignment();
    }
    // Waits until the dialog counts as closed, so the next Show of the same name does not meet the
    // old one.
    void CloseAll(const std::string& name) {
        ui()->Close(name);
        StepUntil([&] { return !IsOpen(name); });
    }
};

struct FitRow {
    int items;
    float growth;  // rows of 180 + 30
    bool scrolls;
    engine::TextAnchor alignment;
};

TEST_F(CommonDialogsTest, ThePanelFitsTheNumberOfItems) {
    // Four items fit in a row. Five make two rows and add 210; twelve make three and add 420;
    // thirteen would need a fourth, but the panel stops growing at 420 and scrolls instead. A
    // single row is centred, and from two rows on the items line up from the left.
    const FitRow rows[] = {
        {4, 0, false, engine::TextAnchor::UpperCenter},
        {5, 210, false, engine::TextAnchor::UpperLeft},
        {12, 420, false, engine::TextAnchor::UpperLeft},
        {13, 420, true, engine::TextAnchor::UpperLeft},
    };
    for (const FitRow& row : rows) {
        for (const char* name : {UICommonCollectionConfirm::VIEW_NAME, UIItemPreview::VIEW_NAME}) {
            SCOPED_TRACE(std::string(name) + " with " + std::to_string(row.items) + " items");
            ui()->Show(name, WithItems(Items(row.items)));
            UIDialog* d = Open<UIDialog>(name);
            ASSERT_NE(d, nullptr);
            EXPECT_FLOAT_EQ(PanelHeight(d), 480 + row.growth);  // the template's panel is 480 high
            EXPECT_EQ(Scrolls(d), row.scrolls);
            EXPECT_EQ(Alignment(d), row.alignment);
            CloseAll(name);
        }
    }
}

TEST_F(CommonDialogsTest, CategoryZeroCountsOnlyInThePreview) {
    // Four shown items and a fifth of category 0: the popup stays at four (no growth), the
    // preview counts five.
    ItemList list = Items(4);
    // Goes in at index 2, so the preview must show 999 between 101 and 102 and not at the end.
    list.insert(list.begin() + 2, Item(0, 999));
    ui()->Show(UICommonCollectionConfirm::VIEW_NAME, WithItems(list));
    auto* popup = Open<UICommonCollectionConfirm>(UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShownIds(popup->m_ItemNodes()), (std::vector<uint32_t>{100, 101, 102, 103}));
    EXPECT_FLOAT_EQ(PanelHeight(popup), 480);
    EXPECT_FALSE(popup->GetItem("ItemNode")->activeSelf()) << "the prototype stays hidden";

    ui()->Show(UIItemPreview::VIEW_NAME, WithItems(list));
    auto* preview = Open<UIItemPreview>(UIItemPreview::VIEW_NAME);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(ShownIds(preview->m_ItemNodes()), (std::vector<uint32_t>{100, 101, 999, 102, 103}));
    EXPECT_FLOAT_EQ(PanelHeight(preview), 690);
}

TEST_F(CommonDialogsTest, EachListKindFillsTheGridAndTheTitleIsApplied) {
    auto pbItems = std::make_shared<Bundle>();
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> items;
    // Ids are 10 plus the type: 13, 10 and 14. The popup drops type 0, so 13 and 14 are left.
    for (uint32_t type : {3u, 0u, 4u}) {
        auto item = std::make_shared<tvrprotocol::PBItem>();
        item->itemType = type;
        item->id = 10 + type;
        items.push_back(item);
    }
    pbItems->SetValue("list_pbitem", items).SetValue("title_text", "Gifts");
    ui()->Show(UICommonCollectionConfirm::VIEW_NAME, pbItems);
    auto* popup = Open<UICommonCollectionConfirm>(UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShownIds(popup->m_ItemNodes()), (std::vector<uint32_t>{13, 14}));
    EXPECT_EQ(uitest::ProbeIcon::ShownKind(popup->m_ItemNodes()[0].get()), uitest::ProbeIcon::Shown::PBItem);
    EXPECT_EQ(TextOf(popup, "TitleText"), "Gifts");
    CloseAll(UICommonCollectionConfirm::VIEW_NAME);

    auto records = std::make_shared<Bundle>();
    // The first record has itemType 0 and is still expected, as the preview does not filter by
    // type.
    std::vector<std::shared_ptr<DBItemDataBase>> data = {std::make_shared<DBItemDataBase>(DBItemDataBase{.itemType = 0, .ID = 1, .count = 1}),
                                                         std::make_shared<DBItemDataBase>(DBItemDataBase{.itemType = 5, .ID = 2, .count = 9})};
    records->SetValue("list_dbItemBase", data);
    ui()->Show(UIItemPreview::VIEW_NAME, records);
    auto* preview = Open<UIItemPreview>(UIItemPreview::VIEW_NAME);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(ShownIds(preview->m_ItemNodes()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(uitest::ProbeIcon::ShownKind(preview->m_ItemNodes()[1].get()), uitest::ProbeIcon::Shown::ItemData);
}

// What the player sees of the popup and of its twin, the preview: the view behind shows through
// the dimmed background, darker (a different view behind reads as a different colour), and the
// title stands in the middle of the panel.
TEST_F(CommonDialogsTest, ThePopupsDimTheViewBehindThemAndCentreTheirTitles) {
    engine::Screen::SetResolution(1080, 1920);  // the design's size: a unit a pixel
    engine::GameObject* behind = engine::GameObject::Create("Behind");
    behind->AddComponent<engine::RectTransform>();
    behind->AddComponent<engine::Canvas>()->SetSortingOrder(0);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* wallRect = wall->AddComponent<engine::RectTransform>();
    wallRect->SetParent(behind->transform(), false);
    // Anchors in opposite corners and a zero size delta stretch the wall over the whole canvas, so
    // its colour lies behind the sampled pixel too.
    wallRect->SetAnchorMin({0, 0});
    wallRect->SetAnchorMax({1, 1});
    wallRect->SetSizeDelta({0, 0});
    auto* paint = wall->AddComponent<engine::Image>();

    for (const char* name : {UICommonCollectionConfirm::VIEW_NAME, UIItemPreview::VIEW_NAME}) {
        SCOPED_TRACE(name);
        paint->SetColor({1, 0, 0, 1});
        auto bundle = WithItems(Items(2));
        bundle->SetValue("title_text", "Your rewards");
        ui()->Show(name, bundle);
        UIDialog* popup = Open<UIDialog>(name);
        ASSERT_NE(popup, nullptr);
        // The condition is never true, so this runs to its limit, which lets the dialog be drawn
        // before the pixel is read.
        StepUntil([] { return false; }, 2);
        const engine::Color onRed = engine::ScreenDrawing::Pixel(40, 40);  // outside the panel
        // Two conditions work together: red well above green rules out a solid grey or black
        // background, and red below 0.85 rules out a missing dim.
        EXPECT_GT(onRed.r, onRed.g + 0.15f) << "the red view behind shows through";
        EXPECT_LT(onRed.r, 0.85f) << "dimmed";
        paint->SetColor({0, 0, 1, 1});
        // Same dialog, new wall colour: a background fixed at some reddish tint would pass the
        // first check and fail this one.
        StepUntil([] { return false; }, 1);
        const engine::Color onBlue = engine::ScreenDrawing::Pixel(40, 40);
        EXPECT_GT(onBlue.b, onBlue.r + 0.15f) << "so does a blue one";
        EXPECT_LT(onBlue.b, 0.85f);

        engine::Vector3 panel[4], title[4];
        popup->GetItem("IndividualNode")->GetComponent<engine::RectTransform>()->GetWorldCorners(panel);
        popup->GetItem("TitleText")->GetComponent<engine::RectTransform>()->GetWorldCorners(title);
        // Corner 0 is used as the low corner and corner 2 as the high one; one pixel is taken off
        // each side so that the scan stays inside the title's rectangle.
        const int x0 = static_cast<int>(title[0].x) + 1, y0 = static_cast<int>(title[0].y) + 1;
        const int x1 = static_cast<int>(title[2].x) - 1, y1 = static_cast<int>(title[2].y) - 1;
        // The pixel at the rectangle's corner serves as the reference colour for the scan, so the
        // text must not reach that corner.
        const std::optional<testsupport::InkBox> ink = testsupport::InkIn(x0, y0, x1, y1, engine::ScreenDrawing::Pixel(x0, y0));
        ASSERT_TRUE(ink) << "the title is drawn";
        // The drawn letters are measured rather than the rectangle, since a centred rectangle
        // could still hold text aligned to one side.
        EXPECT_NEAR(ink->centreX(), (panel[0].x + panel[2].x) / 2, 3.0f) << "in the middle of the panel";
        CloseAll(name);
        StepUntil([] { return false; }, 3);  // gone from the screen too
    }
}

TEST_F(CommonDialogsTest, ABundleWithoutAListLogsAndAnEmptyListClosesOnlyThePopup) {
    const std::string error = "UICommonCollectionConfirm: can not find the valid datas.";
    for (const char* name : {UICommonCollectionConfirm::VIEW_NAME, UIItemPreview::VIEW_NAME}) {
        SCOPED_TRACE(name);
        ClearConsole();
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("title_text", "Nothing");
        ui()->Show(name, bundle);
        UIDialog* d = Open<UIDialog>(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, error), 1);
        EXPECT_EQ(TextOf(d, "TitleText"), "Nothing") << "the title is still applied";
        CloseAll(name);
    }

    ui()->Show(UIItemPreview::VIEW_NAME, WithItems({}));
    ASSERT_NE(Open<UIItemPreview>(UIItemPreview::VIEW_NAME), nullptr);
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(IsOpen(UIItemPreview::VIEW_NAME)) << "an empty preview stays open";

    ui()->Show(UICommonCollectionConfirm::VIEW_NAME, WithItems({}));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICommonCollectionConfirm::VIEW_NAME); }))
        << "an empty popup closes itself";
}

TEST_F(CommonDialogsTest, ThePopupRunsItsCallbackAfterClosingAndOnlyWhenBoundToAnObject) {
    struct Owner {
        int calls = 0;
        // Starts as true, so the check passes only if Done ran and found the dialog gone from the
        // queue.
        bool openAtCall = true;
        void Done() {
            ++calls;
            openAtCall = UIManager::GetInstance()->IsInQueue(UICommonCollectionConfirm::VIEW_NAME);
        }
    } owner;
    // Static, because a static member function of a local struct cannot use the automatic
    // variables of the test around it.
    static int staticCalls = 0;
    struct Free {
        static void Done() { ++staticCalls; }
    };
    for (const char* button : {"Button_Collect", "BackBg"}) {
        SCOPED_TRACE(button);
        owner.calls = 0;
        auto bundle = WithItems(Items(2));
        bundle->SetValue("callback", DelegateUtils::VoidDelegate::Method(&owner, &Owner::Done));
        ui()->Show(UICommonCollectionConfirm::VIEW_NAME, bundle);
        auto* popup = Open<UICommonCollectionConfirm>(UICommonCollectionConfirm::VIEW_NAME);
        ASSERT_NE(popup, nullptr);
        Click(popup, button);
        EXPECT_EQ(owner.calls, 1);
        EXPECT_FALSE(owner.openAtCall) << "closed before the callback";
        StepUntil([&] { return !IsOpen(UICommonCollectionConfirm::VIEW_NAME); });
    }

    auto bundle = WithItems(Items(2));
    // Built from a function alone, with no object, where the loop above used Method with the
    // owner.
    bundle->SetValue("callback", DelegateUtils::VoidDelegate::Static(&Free::Done));
    ui()->Show(UICommonCollectionConfirm::VIEW_NAME, bundle);
    auto* popup = Open<UICommonCollectionConfirm>(UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    Click(popup, "Button_Collect");
    EXPECT_EQ(staticCalls, 0) << "a callback of no object is not called";
}

// ---- the purchase confirmation

class BuyConfirmTest : public CommonDialogsTest {
protected:
    // Plays the part of the code that opens the purchase dialog. Its two methods are the record's
    // callbacks, and each notes the count it was called with, so calls gives the order of events.
    struct Caller {
        std::vector<std::string> calls;
        UIBuyItemConfirm* dialog = nullptr;
        void Refresh(std::shared_ptr<BuyItemConfirmParam> p) {
            // What the dialog shows when it is told: the redraw must come after this.
            calls.push_back("refresh " + std::to_string(p->currentCount) + " shown " +
                            (dialog ? DialogTest::TextOf(dialog, "Buy_Count_Text") : "-"));
            // A unit costs 5, so a count of 4 gives the text "4 for 20" and a cost of 20. The
            // dialog is expected to show these after the callback returns.
            p->textContent = std::to_string(p->currentCount) + " for " + std::to_string(p->currentCount * 5);
            p->costItem->count = p->currentCount * 5;
        }
        void Confirm(std::shared_ptr<BuyItemConfirmParam> p) { calls.push_back("confirm " + std::to_string(p->currentCount)); }
    };

    UIBuyItemConfirm* OpenWith(uint32_t min, uint32_t max) {
        param = std::make_shared<BuyItemConfirmParam>(RefreshBuyItemCount::Method(&caller, &Caller::Refresh),
                                                      RefreshBuyItemCount::Method(&caller, &Caller::Confirm));
        param->costItem = std::make_shared<DBItemDataBase>(DBItemDataBase{.itemType = 1, .ID = 2, .count = 0});
        param->minCount = min;
        param->currentCount = min;
        param->maxCount = max;
        param->textMaxTips = "max";
        param->textMinTips = "min";
        // Fills in the text and the cost for the first drawing; with minimum 1 the dialog opens on
        // "1 for 5".
        param->InvokeRefresh();
        UIBuyItemConfirm::Show(param);
        caller.dialog = Open<UIBuyItemConfirm>(UIBuyItemConfirm::VIEW_NAME);
        caller.calls.clear();
        // The tip list belongs to a shared model, so tips from before the dialog opened are
        // skipped by position and not by clearing the model.
        tipsBefore = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size();
        return caller.dialog;
    }
    // The tips since the dialog opened.
    std::vector<std::string> Tips() {
        // Needs a list that has not shrunk since OpenWith, as the start would otherwise lie past
        // the end; call it before taking tips out with GetData.
        std::vector<std::string> all = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(tipsBefore), all.end());
    }

    Caller caller;
    std::shared_ptr<BuyItemConfirmParam> param;
    size_t tipsBefore = 0;
};

TEST_F(BuyConfirmTest, AtTheDefaultBoundsEveryButtonOnlyTips) {
    UIBuyItemConfirm* d = OpenWith(1, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d, "Buy_Count_Text"), "1");
    EXPECT_EQ(TextOf(d, "CostText"), "5");
    EXPECT_EQ(TextOf(d, "ClassText"), "1 for 5");
    // With minimum and maximum both 1 no click can change the count: minus answers "min", plus and
    // max answer "max", and the refresh callback stays silent.
    for (const char* button : {"ButtonMinus", "ButtonPlus", "ButtonMax"}) Click(d, button);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"min", "max", "max"}));
    EXPECT_TRUE(caller.calls.empty());
    EXPECT_EQ(param->currentCount, 1u);
    // Short bubble tips, not the plain ones.
    auto tips = ModelManager::GetRequired<BubbleTipsModel>();
    int shortTips = 0;
    // Taking tips one at a time until null empties the list, and tips with other texts are passed
    // over.
    while (auto tip = tips->GetData())
        if (tip->conetnt == "min" || tip->conetnt == "max") {
            EXPECT_FLOAT_EQ(tip->duration, BubbleTipsModel::DURATION_SHORT) << tip->conetnt;
            ++shortTips;
        }
    EXPECT_EQ(shortTips, 3);
}

TEST_F(BuyConfirmTest, EachAcceptedChangeRefreshesOnceBeforeTheRedraw) {
    UIBuyItemConfirm* d = OpenWith(1, 5);
    ASSERT_NE(d, nullptr);
    Click(d, "ButtonPlus");
    Click(d, "ButtonMax");
    Click(d, "ButtonMax");  // already at the maximum
    Click(d, "ButtonMinus");
    // Plus goes 1 to 2 while the dialog still shows 1, max goes 2 to 5 while it shows 2, and minus
    // goes 5 to 4 while it shows 5. The second click on max leaves no entry, only a tip.
    EXPECT_EQ(caller.calls, (std::vector<std::string>{"refresh 2 shown 1", "refresh 5 shown 2", "refresh 4 shown 5"}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"max"}));
    EXPECT_EQ(TextOf(d, "Buy_Count_Text"), "4");
    EXPECT_EQ(TextOf(d, "CostText"), "20");
    EXPECT_EQ(TextOf(d, "ClassText"), "4 for 20");
}

TEST_F(BuyConfirmTest, ConfirmBuysTheChosenNumberAndTheMaskOnlyCloses) {
    UIBuyItemConfirm* d = OpenWith(1, 3);
    ASSERT_NE(d, nullptr);
    Click(d, "image_mask");
    EXPECT_TRUE(caller.calls.empty());
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UIBuyItemConfirm::VIEW_NAME); }));

    d = OpenWith(1, 3);
    ASSERT_NE(d, nullptr);
    Click(d, "ButtonPlus");
    Click(d, "Button");
    // Only the last entry is compared, because the click on plus has already put a refresh in
    // front of it.
    EXPECT_EQ(caller.calls.back(), "confirm 2");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UIBuyItemConfirm::VIEW_NAME); }));

    UIBuyItemConfirm::Show(nullptr);
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(IsOpen(UIBuyItemConfirm::VIEW_NAME)) << "no record opens nothing";
}

}  // namespace
}  // namespace uitest
