// The item tip "uiitemtip" on its packaged template: texts and icon of the item, the get button
// by showGetButton and the path, closing by the back button or the background, and get closing
// the tip before the link list opens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/input/EventData.h"
#include "features/player/IconFactory.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/InnerLinkUIView.h"
#include "features/player/ItemTipView.h"
#include "support/TempDir.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace {

using namespace client;

using testsupport::SourceFile;

// The link list asked for, caught in the model's patch slot: whether the tip was still queued
// at that moment, and the path asked for.
struct LinkListCatcher : hotfix::Bridge {
    // Asked during the call itself, because only the state at that moment tells whether the tip
    // closed before or after the list was requested.
    std::function<bool()> tipOpen;
    std::vector<std::pair<std::string, bool>> asks;
    // Stands in for the model's method while it sits in the slot, so no list opens. The path is
    // the argument at index 1, and at() throws if the call passes fewer arguments.
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override {
        asks.emplace_back(args.at(1).AsString(), tipOpen());
        return {};
    }
};

// Opens the real tip from its packaged template and the real link list beside it, so that tests
// can follow the hand-over from one dialog to the other.
class ItemTipViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::Journal::Clear();
        ModelManager::ClearAll();
        Icon::IconFactory::InstallHooks();
        // ItemTipManager::ShowItem ends up in the view through this hook. Without it ShowTip would
        // have nothing to open.
        ItemTipManager::sShowHook.Install([](std::shared_ptr<ItemTipParam> p) { ItemTipView::Show(std::move(p)); });
        for (auto [id, name] : {std::pair<int, const char*>{4547, "IconItem300"}, {4499, "IconItem"}})
            mViews->Template(id, name, SourceFile(std::string("data/Assets/ui/icons/") + name + ".json"));
        // The factory puts the dialog's component on the loaded object. Both dialogs need one, as
        // the get button leads from the tip to the list.
        UIPaths::SetDialogFactory(ItemTipView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ItemTipView>(); });
        UIPaths::SetDialogFactory(InnerLinkUIView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<InnerLinkUIView>(); });
        AddDialog(43, ItemTipView::VIEW_NAME);
        AddDialog(44, InnerLinkUIView::VIEW_NAME);
        // Keys 501 to 503 are the name, type and description of the item made by Item(). The
        // markup in 503 checks that the description reaches the text unchanged.
        mTables->Text(501, "Coffee beans").Text(502, "Material").Text(503, "Roasted <b>dark</b>");
        mTables->Text(211, "Main stages");
        Start();
        // The view framework's fixture rows "uiitemtip" as a bare template: the file becomes the
        // committed one before the first opening reads it (the row above wins over its row).
        mViews->Template(507, ItemTipView::VIEW_NAME, SourceFile("data/Assets/ui/uiitemtip.json"));
    }
    void TearDown() override {
        ModelManager::ClearAll();
        testsupport::Journal::Clear();
        DialogTest::TearDown();
    }

    // An item built by hand, not read from the tables. Only its path differs between tests, since
    // the path decides what the get button can offer.
    static std::shared_ptr<DBItemDataBase> Item(const std::string& path) {
        auto item = std::make_shared<DBItemDataBase>();
        item->itemType = 2;
        item->ID = 7;
        item->NameKey = 501;
        item->typeKey = 502;
        item->descKey = 503;
        item->path = path;
        return item;
    }
    // Shows the item and returns the opened view, or null if it didn't open, so callers check the
    // result first.
    ItemTipView* ShowTip(const std::string& path, bool flag) {
        ItemTipManager::ShowItem(Item(path), flag);
        return Open<ItemTipView>(ItemTipView::VIEW_NAME);
    }
    void Tap(engine::GameObject* go) {
        // Spends twelve steps first, so the dialog has settled before it is tapped. The object is
        // then checked for being alive, as it could have gone in the meantime.
        StepUntil([] { return false; }, 12);
        ASSERT_TRUE(engine::IsAlive(go));
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
};

TEST_F(ItemTipViewTest, FillsTheTextsAndTheIconOfTheItem) {
    ItemTipView* view = ShowTip("9", true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "text_name"), "Coffee beans");
    EXPECT_EQ(TextOf(view, "text_type"), "Material");
    EXPECT_EQ(TextOf(view, "text_des"), "Roasted <b>dark</b>");
    ASSERT_TRUE(engine::IsAlive(view->itemNode.get()));
    EXPECT_NE(view->itemNode->m_Icon, nullptr);
    ASSERT_NE(view->m_tipParam, nullptr);
    // The view keeps the item of its parameter and makes no copy: both pointers are the same.
    EXPECT_EQ(view->itemData, view->m_tipParam->item);
}

TEST_F(ItemTipViewTest, GetButtonFollowsTheFlagAndThePath) {
    struct Case {
        const char* path;
        bool flag, shown;
    };
    // The button needs the flag and at least one link whose first number isn't 0. "1,0;14,7"
    // counts, since a 0 as second number does no harm, while "0,5;0" holds two links of type 0 and
    // hides the button. With the flag off even the good path "9" shows none.
    for (const Case& c : {Case{"9", true, true}, Case{"1,0;14,7", true, true}, Case{"9", false, false},
                          Case{"", true, false}, Case{"0", true, false}, Case{"0,5;0", true, false}}) {
        ItemTipView* view = ShowTip(c.path, c.flag);
        ASSERT_NE(view, nullptr) << c.path;
        ASSERT_TRUE(engine::IsAlive(view->getButton.get()));
        EXPECT_EQ(view->getButton->activeSelf(), c.shown) << "path \"" << c.path << "\" flag " << c.flag;
        // The tip is closed and gone before the next case, so each case reads a freshly opened
        // view and not the previous one.
        view->OnOKClick(nullptr);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(ItemTipView::VIEW_NAME); })) << c.path;
    }
}

TEST_F(ItemTipViewTest, BackButtonAndBackgroundBothClose) {
    // The back button and the full background are separate tap targets with the same effect.
    // Neither may open the link list on the way out.
    for (const char* node : {"btnback", "AllBg"}) {
        ItemTipView* view = ShowTip("9", true);
        ASSERT_NE(view, nullptr) << node;
        // Looks the node up by name in the view, and Tap fails the test if it is missing or has no
        // click handler.
        Tap(view->GetItem(node));
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(ItemTipView::VIEW_NAME); })) << node;
        EXPECT_FALSE(IsOpen(InnerLinkUIView::VIEW_NAME)) << node;
    }
}

TEST_F(ItemTipViewTest, GetClosesTheTipAndOpensTheLinkListOfThePath) {
    ItemTipView* view = ShowTip("9", true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->getButton->activeSelf());
    Tap(view->getButton.get());
    // No steps are run between the tap and these checks: the tip is closed and the list is open by
    // the time the click returns.
    EXPECT_FALSE(IsOpen(ItemTipView::VIEW_NAME));
    EXPECT_TRUE(IsOpen(InnerLinkUIView::VIEW_NAME));
    auto* list = Open<InnerLinkUIView>(InnerLinkUIView::VIEW_NAME);
    ASSERT_NE(list, nullptr);
    // The path "9" holds a single link, so the list has one cell.
    EXPECT_EQ(list->mInnerLinkItemCells.size(), 1u);
}

TEST_F(ItemTipViewTest, GetAsksForTheListOnlyOnceTheTipIsClosed) {
    ItemTipView* view = ShowTip("1,0;9", true);
    ASSERT_NE(view, nullptr);
    // The slot is found by the model's class name and the patched method's name. A change to
    // either name makes this lookup fail.
    hotfix::Slot* slot = hotfix::Registry::Find("client.InnerLinkModel", "__Hotfix0_TryShowInnerLinkView");
    ASSERT_NE(slot, nullptr);
    LinkListCatcher catcher;
    catcher.tipOpen = [this] { return IsOpen(ItemTipView::VIEW_NAME); };
    // The slot holds a plain pointer to a local object, so it is emptied again right after the
    // click, before the catcher goes out of scope.
    slot->Set(&catcher);
    // Calls the handler directly, without the waiting steps of Tap, so only the order inside the
    // handler itself is measured.
    view->OnGetClick(nullptr);
    slot->Set(nullptr);
    // One request with the whole path, unsplit, and false because the tip was no longer open when
    // it came.
    EXPECT_EQ(catcher.asks, (std::vector<std::pair<std::string, bool>>{{"1,0;9", false}}));
}

TEST_F(ItemTipViewTest, GetWithoutAPathOrItemLeavesTheTipOpen) {
    ItemTipView* view = ShowTip("", true);
    // The empty path hides the button, so the handler is called directly: it must do nothing on
    // its own account, first without a path and then without an item.
    ASSERT_NE(view, nullptr);
    view->OnGetClick(nullptr);
    view->itemData = nullptr;
    view->OnGetClick(nullptr);
    // Gives a wrongly requested close or list a few steps to show up before the two checks.
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(IsOpen(ItemTipView::VIEW_NAME));
    EXPECT_FALSE(IsOpen(InnerLinkUIView::VIEW_NAME));
}

TEST_F(ItemTipViewTest, NoItemOpensNothingAndAnotherParameterCountsAsNone) {
    // Null is turned away on both routes: through the manager and directly at the view.
    ItemTipManager::ShowItem(nullptr, true);
    ItemTipView::Show(nullptr);
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(ItemTipView::VIEW_NAME));

    ItemTipView* view = ShowTip("9", true);
    ASSERT_NE(view, nullptr);
    // Init takes a std::any. A string in it isn't the expected shared parameter, so the earlier
    // parameter is dropped and no exception escapes. An empty any is treated the same way.
    view->Init(std::string("9"));
    EXPECT_EQ(view->m_tipParam, nullptr);
    view->Init(std::any());
    EXPECT_EQ(view->m_tipParam, nullptr);
}

}  // namespace
