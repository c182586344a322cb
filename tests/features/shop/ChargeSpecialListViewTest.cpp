// The special-offer carousel "UICharge_SpecialList" on its committed template: the page counter
// and arrows, swipes through the event system (over the banner list, whose drags its relay hands
// on), the animated change and the banners' offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/shop/ChargePage.h"
#include "features/shop/ChargeSpecialListView.h"
#include "features/shop/KeepChargeSpecialListViewDrag.h"
#include "features/shop/MonthCardView.h"
#include "features/shop/ShopModel.h"
#include "features/shop/SpecialListPage.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"

namespace shoptest {
namespace {

using namespace client;

// A page that notes its show and hide hooks.
class CarouselProbePage : public ChargePage {
public:
    // The notes vector is borrowed, not owned. Hooks write to it for as long as the page lives,
    // the hide at destruction included, so it must outlive the page.
    CarouselProbePage(ChargeSpecialListView* view, engine::GameObject* node, std::vector<std::string>* notes)
        : ChargePage(view, node), mNotes(notes) {}
    // The note carries the name of the page's node, as in "show OneYuan", so a test can tell which
    // probe ran and in what order.
    void OnEnable() override { mNotes->push_back("show " + (parent ? parent->name() : std::string("<none>"))); }
    void OnDisable() override { mNotes->push_back("hide " + (parent ? parent->name() : std::string("<none>"))); }

private:
    std::vector<std::string>* mNotes;
};

// Fixture that opens the real carousel view over table rows it adds itself. A test calls Start,
// then OpenCarousel, and then AddProbePages if it needs more than the one page.
class ChargeSpecialListViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        // The factory puts the real view component on the dialog's object. The registration is
        // static and outlives the fixture, so TearDown has to take it back.
        UIPaths::SetDialogFactory(ChargeSpecialListView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ChargeSpecialListView>(); });
        AddDialog(7, ChargeSpecialListView::VIEW_NAME);
        // The ids run from 20 to 23, as mNextRow grows with each row, so no two of these rows
        // share one.
        for (const char* name : {"UICharge_Fund_Level", "UICharge_Fund_Login", "uiVIP", MonthCardView::VIEW_NAME})
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = mNextRow++, .name = name, .sortBase = 300, .type = 4});
    }
    // The factory, the message handlers and the models are reached through static calls, so
    // whatever stayed here would carry over into the next test. They go before the base takes down
    // the dialogs' own setup.
    void TearDown() override {
        UIPaths::SetDialogFactory(ChargeSpecialListView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // The one-yuan gift already bought, so the banner list is the only page of its own.
    ChargeSpecialListView* OpenCarousel() {
        // The purchase record goes to the model before the view is shown, so the view finds the
        // gift already bought when it opens. Sent later, it would come after the view had opened.
        auto records = std::make_shared<tvrprotocol::PBShopBuyRecordNOTIFY>();
        records->list.push_back(std::make_shared<tvrprotocol::PBShopBuyData>());
        records->list.back()->category = 65;
        records->list.back()->id = 8;
        records->list.back()->num = 1;
        ModelManager::GetRequired<ShopModel>()->OnShopBuyRecordNotify(records);
        ui()->Show(ChargeSpecialListView::VIEW_NAME, {});
        ChargeSpecialListView* view = Open<ChargeSpecialListView>(ChargeSpecialListView::VIEW_NAME);
        // The test's view layer makes no canvas; this one takes the finger's events.
        if (view && !view->gameObject()->GetComponent<engine::Canvas>()) {
            view->gameObject()->AddComponent<engine::Canvas>();
            view->gameObject()->AddComponent<engine::GraphicRaycaster>();
        }
        // This may be null, as the guard above allows, so each test asserts the view before using
        // it.
        return view;
    }
    // Three more pages over the template's other page nodes, the counter then redrawn on page 1.
    void AddProbePages(ChargeSpecialListView* view) {
        // The view owns the probes through its page list. The banner list keeps index 0 and the
        // probes take 1 to 3 in the order of these names, which makes four pages.
        for (const char* name : {"OneYuan", "FirstPurchase", "Oppo"})
            view->pages.push_back(std::make_unique<CarouselProbePage>(view, view->GetItem(view->pageRoot.get(), name), &mNotes));
        // Going to page 1 and back leaves pageIndex at 0 with the counter drawn for the longer
        // list, so it reads "1/4" instead of the earlier "1/1".
        view->ShowPage(1, true);
        view->ShowPage(0, true);
        // The two page changes above ran hooks of their own; clearing the notes leaves a test with
        // just those it causes itself.
        mNotes.clear();
    }
    // A missing object or one without a Button reads as false instead of being dereferenced.
    static bool Interactable(const engine::Ref<engine::GameObject>& go) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }
    static std::string Counter(ChargeSpecialListView* view) {
        auto* text = view->pageText ? view->pageText->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A fatal failure in here returns from this helper alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE again to stop the test.
    void Press(ChargeSpecialListView* view, const char* name) { ASSERT_NO_FATAL_FAILURE(Click(view, name)); }
    // A finger swipe of (dx, dy) screen units from where the drag begins: the finger first moves
    // past the drag threshold (the drag begins there), then by (dx, dy), then lifts.
    void Swipe(float dx, float dy) {
        const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
        // The threshold step goes 30 units against the swipe, and the swipe is then measured from
        // that point. Measured from the press instead, a swipe of -401 would end just 371 to the
        // left of it and the cases close to 400 would lose their meaning.
        const engine::Vector2 begun{middle.x + (dx < 0 ? 30.0f : -30.0f), middle.y};
        engine::PointerDriver finger;
        finger.Press(middle);
        finger.MoveTo(begun);
        finger.MoveTo({begun.x + dx, begun.y + dy}, 0, 4);
        finger.Release();
    }

    uint32_t mNextRow = 20;
    std::vector<std::string> mNotes;
};

TEST_F(ChargeSpecialListViewTest, ASinglePageReadsOneOfOneWithBothArrowsOff) {
    Start();
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->PageCount(), 1) << "neither a channel build nor a first-purchase state: the banner list alone";
    EXPECT_EQ(Counter(view), "1/1");
    EXPECT_FALSE(Interactable(view->leftButton));
    EXPECT_FALSE(Interactable(view->rightButton));
    EXPECT_TRUE(view->GetItem(view->pageRoot.get(), "SpecialList")->activeSelf());
    for (const char* hidden : {"OneYuan", "FirstPurchase", "Oppo", "Meizu"})
        EXPECT_FALSE(view->GetItem(view->pageRoot.get(), hidden)->activeSelf()) << hidden << ": nodes without a page stay hidden";
    // Calling the handler directly goes past the disabled button, so this checks that the handler
    // itself stops at the last page. The swipe after it is long enough to turn a page if there
    // were a second one.
    view->OnNextClick(nullptr);
    Swipe(-500, 0);
    EXPECT_EQ(view->pageIndex, 0);
    EXPECT_EQ(Counter(view), "1/1");
}

TEST_F(ChargeSpecialListViewTest, ArrowsStopAtTheEndsAndTheCounterFollowsThePage) {
    Start();
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    AddProbePages(view);
    EXPECT_EQ(Counter(view), "1/4");
    EXPECT_FALSE(Interactable(view->leftButton));
    EXPECT_TRUE(Interactable(view->rightButton));
    // The left arrow is disabled here, so the handler is called directly to show that it keeps to
    // the first page by its own check.
    view->OnPrevClick(nullptr);
    EXPECT_EQ(view->pageIndex, 0) << "left on the first page";
    EXPECT_EQ(Counter(view), "1/4");

    std::vector<std::string> counters;
    for (int i = 0; i < 3; ++i) {
        view->OnNextClick(nullptr);
        counters.push_back(Counter(view));
    }
    // Three steps from the first of four pages reach the last one. The counter starts at 1 and
    // pageIndex at 0, so "4/4" goes with index 3.
    EXPECT_EQ(counters, (std::vector<std::string>{"2/4", "3/4", "4/4"}));
    EXPECT_TRUE(Interactable(view->leftButton));
    EXPECT_FALSE(Interactable(view->rightButton));
    view->OnNextClick(nullptr);
    EXPECT_EQ(view->pageIndex, 3) << "right on the last page";
    // The refused step leaves lastPageIndex alone too: it still names page 2, from which the last
    // real change came.
    EXPECT_EQ(view->lastPageIndex, 2);
}

TEST_F(ChargeSpecialListViewTest, TwoQuickPressesEndOnPageThreeFadedIn) {
    Start();
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    AddProbePages(view);
    ASSERT_NO_FATAL_FAILURE(Press(view, "Right_button"));
    // The second press comes without waiting for the first change to show its page. The counter
    // follows the index at once and reads "3/4", while the page node appears later.
    ASSERT_NO_FATAL_FAILURE(Press(view, "Right_button"));
    EXPECT_EQ(Counter(view), "3/4");
    engine::GameObject* third = view->GetItem(view->pageRoot.get(), "FirstPurchase");
    ASSERT_TRUE(StepUntil([&] { return third->activeSelf(); }, 30)) << "shown by the delayed step";
    // Being active is not yet being faded in, so more frames run before the alpha is compared with
    // 1.
    Frames(40);
    auto* group = third->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(view->GetItem(view->pageRoot.get(), "SpecialList")->activeSelf());
    EXPECT_FALSE(view->GetItem(view->pageRoot.get(), "OneYuan")->activeSelf());
    // Pages are set in list order and Oppo is the last of them, so its hide is the final note
    // although it was never the page on show.
    EXPECT_EQ(mNotes.back(), "hide Oppo") << "every page is set at each step";
}

TEST_F(ChargeSpecialListViewTest, OnlyALongMostlyHorizontalSwipeTurnsAPage) {
    Start();
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    AddProbePages(view);
    // The cases build on one another: expected is the index after this swipe, starting from where
    // the one before it ended. The last case reaches page 1 because the two before it left the
    // index at 0.
    struct Case {
        float dx, dy;
        int32_t expected;  // the page after the swipe
    };
    // Swipes start over the banner list, whose scroll area hands them on.
    const Case cases[] = {
        {300, 0, 0},      // short
        {500, 600, 0},    // more vertical than horizontal
        {-500, 0, 1},     // to the left: next page
        {401, 100, 0},    // to the right: back
        {-401, 450, 0},   // more vertical
        {-400, 0, 0},     // not more than 400
        {-401, 100, 1},
    };
    for (const Case& c : cases) {
        Swipe(c.dx, c.dy);
        EXPECT_EQ(view->pageIndex, c.expected) << c.dx << ", " << c.dy;
        // These frames let a page change play on before the next swipe begins.
        Frames(20);
    }
}

TEST_F(ChargeSpecialListViewTest, TheBannersOpenTheirOffersByPosition) {
    Start();
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<SpecialListPage*>(view->GetPage(0));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->buttonNodes.size(), 4u);
    const std::vector<std::string> offers = {MonthCardView::VIEW_NAME, SpecialListPage::kLevelFundView, SpecialListPage::kLoginFundView,
                                             SpecialListPage::kVipView};
    // The index is cast to the button type, so the order of the offers above has to match the
    // enum's values 0 to 3.
    for (size_t i = 0; i < offers.size(); ++i) {
        auto& node = page->buttonNodes.at(static_cast<SpecialListPage::ButtonNodeType>(i));
        ASSERT_TRUE(node->butttonEnter && node->redDot) << i;
        auto* click = node->butttonEnter->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << i;
        EXPECT_TRUE(click->isIgnoreDrag) << i;
        engine::PointerEventData data;
        // The frames keep successive clicks apart, so that none is dropped as a repeat. The click
        // then goes straight to the component, without a raycast.
        Frames(12);
        click->OnPointerClick(data);
        EXPECT_TRUE(IsOpen(offers[i])) << i;
        EXPECT_TRUE(IsOpen(ChargeSpecialListView::VIEW_NAME)) << "the carousel stays beneath";
    }
    // A fifth entry leads nowhere.
    SpecialListPage::ButtonNode fifth(view->GetItem(view->pageRoot.get(), "VIP")->transform(), static_cast<SpecialListPage::ButtonNodeType>(4));
    // Type 4 lies just past the four offers, and the second call has no node at all. The test
    // holds if both calls return.
    page->OnEnterClick(&fifth);
    page->OnEnterClick(nullptr);
}

TEST_F(ChargeSpecialListViewTest, DestroyingTheCarouselRunsEveryPagesHideHook) {
    Start();
    ChargeSpecialListView* view = OpenCarousel();
    ASSERT_NE(view, nullptr);
    AddProbePages(view);
    engine::Destroy(view->gameObject());
    // The destruction is carried out as the frame runs, so the notes are read after it. The banner
    // list is no probe and writes none, which leaves three hides in page order.
    Frames(1);
    EXPECT_EQ(mNotes, (std::vector<std::string>{"hide OneYuan", "hide FirstPurchase", "hide Oppo"}));
}

TEST_F(ChargeSpecialListViewTest, ADragRelayOutsideTheCarouselLogsOnceAndIgnoresDrags) {
    Start();
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    stray->AddComponent<KeepChargeSpecialListViewDrag>();
    // The relay has no carousel above it. Two frames let it start and look for one, and a count of
    // exactly one also shows that the second frame doesn't log again.
    Frames(2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "KeepChargeSpecialListVIewDrag: cannot find ChargeSpecialListView in parent."), 1);
    engine::PointerEventData data;
    // The relay found no view, so this call has to return without using one.
    stray->GetComponent<KeepChargeSpecialListViewDrag>()->OnEndDrag(data);
    engine::Destroy(stray);
}

}  // namespace
}  // namespace shoptest
