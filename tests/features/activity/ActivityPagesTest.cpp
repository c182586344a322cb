// The activity pages and the activity screen on their committed templates: which way an activity
// opens, a native page's banner texts and link buttons (their order, captions, links, the points
// shop's own activity and the period-bound links), the page's midnight close, and the screen's
// tabs and preselected banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "config/tables/rows/CoreTables.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/LaidOut.h"
#include "features/FeatureHooks.h"
#include "features/activity/ActivityInnerLink.h"
#include "features/activity/ActivityInnerLinkButtonStatus.h"
#include "features/activity/ActivitySingleSystemView.h"
#include "features/activity/ActivitySingleSystem_RootUIView.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/ActivitySystemView.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/WebShowParam.h"
#include "features/player/UserPrefsModel.h"
#include "features/reddot/RedDotComp.h"
#include "ui/input/EventTriggerClick.h"
#include "support/RowFields.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/GameActor.h"

namespace uitest {
namespace {

using namespace client;
using testsupport::UInt32s;

// Puts four activities into the test tables, spread over two tabs, and drives the real dialogs
// over them. One is a native page with links, one a web address, one a script and one stands alone
// on the second tab. Tests enter through the page's Show, through OpenFair or through the activity
// screen, then read the open views, their parameters and the bound buttons. Rows and cached models
// are shared state: a test that ends a period edits the rows through TemplateManager, and models
// are cleared so that the lists are built anew.
constexpr uint32_t kFairActivity = 305;
constexpr uint32_t kWebActivity = 306;
constexpr uint32_t kLuaActivity = 307;
constexpr uint32_t kOtherTabActivity = 308;
constexpr int32_t kFairPageAsset = 9305;
constexpr uint32_t kActivityPagesEndedTimer = 50;  // a TIMER row without open days: never valid

class ActivityPagesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        // Drops models left from earlier use, so those the tests ask for are made after the rows
        // below are in place.
        ModelManager::ClearAll();
        // The factories tie each view name to its component and have to be registered before a
        // test opens either dialog.
        UIPaths::SetDialogFactory(ActivitySingleSystem_RootUIView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ActivitySingleSystem_RootUIView>(); });
        UIPaths::SetDialogFactory(ActivitySystemView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ActivitySystemView>(); });
        AddDialog(8171, ActivitySingleSystem_RootUIView::VIEW_NAME);
        AddDialog(8172, ActivitySystemView::VIEW_NAME);
        // The fair's row names this asset number in field 8, which is how its page comes to use
        // the template built by PageJson.
        mViews->Template(kFairPageAsset, "activity_page_test", PageJson());
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 8173, .name = UIPaths::UI_LOBBY, .type = 2, .asset = 9306});
        mViews->Template(9306, UIPaths::UI_LOBBY);
        // ACTIVITY: 2 id, 4 tab, 5 order, 6 title, 8 page, 9 description, 12 main timer, 13 redeem
        // timer, 18 page kind, 19 web link, 20 links, 21 captions, 22 script.
        auto& activities = mTables->Table("activity.bytes");
        // Four links stand against three captions, to show that a link without a caption gets no
        // button. The main timer is the ended one and field 13 is left out, so the main period is
        // over while the redeem period still runs.
        activities.AddRow({{2, kFairActivity}, {4, 1u}, {5, 1u}, {6, 8201u}, {8, static_cast<uint32_t>(kFairPageAsset)},
                           {9, 8202u}, {12, kActivityPagesEndedTimer}, {20, std::string("19,0;21,305;1000,0;7,0")}, {21, 8203u}});
        // Page kind 1 opens field 19 as a web page, and kind 2 in the next row hands field 22 to
        // the script dialog. The fair leaves the kind out and opens natively.
        activities.AddRow({{2, kWebActivity}, {4, 1u}, {5, 2u}, {18, 1u}, {19, std::string("http://events.example/fair")}});
        activities.AddRow({{2, kLuaActivity}, {4, 1u}, {5, 3u}, {18, 2u}, {22, std::string("Fair/FairPage")}});
        // The only activity on tab 2, so that tab disappears once this activity ends.
        activities.AddRow({{2, kOtherTabActivity}, {4, 2u}, {5, 1u}});
        mTables->Table("timer.bytes").AddRow({{2, kActivityPagesEndedTimer}});
        // GLOBAL 95: the link types offered only in an activity's main period.
        using tvrtemplate::GLOBAL;
        // Type 1000 is the fair's third link, so with the main timer ended that link is the one to
        // be hidden.
        mTables->Table("global.bytes")
            .AddRow({{testsupport::FieldNumber<GLOBAL>("id"), 95u}, {testsupport::FieldNumber<GLOBAL>("repeatedvalue"), UInt32s{1000}}});
        mTables->Text(8201, "Spring fair").Text(8202, "Serve all week.").Text(8203, "Shop;Fair;Events");
        Start();
        // Starts each test without a user; the web page test sets the id it expects to find in the
        // address.
        GameCore::ClearUser();
    }
    void TearDown() override {
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }

    // A page with its link buttons in the order 2, 10, 1 and a fourth button never bound.
    static std::string PageJson() {
        // The button carries a picture, a status and a badge but no ActivityInnerLink. The tests
        // still find that component on the bound buttons, so it is added while the page is being
        // filled. The badge has one settings entry, whose parameter is filled in at the same time.
        auto button = [](const std::string& name) {
            return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
                {"type": "ActivityInnerLinkButtonStatus"}, {"type": "RedDotComp", "fields": {"settings": [{"type": 115}]}}],
                "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]})";
        };
        // The names are the contract with the page: it finds its texts and the button list by
        // them, so renaming a node here breaks the lookup.
        return R"({"name": "activity_page_test", "rect": {}, "children": [
            {"name": "ButtonBack", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "BannerNode", "rect": {}, "components": [{"type": "Image"}]},
            {"name": "TitleNode", "rect": {}, "children": [{"name": "TitleText", "rect": {}, "components": [{"type": "Text"}]}]},
            {"name": "DescriptionNode", "rect": {}, "children": [{"name": "TitleText", "rect": {}, "components": [{"type": "Text"}]}]},
            {"name": "Content_Button_InnerLinkList", "rect": {}, "children": [)" +
               button("Button_InnerLink_2") + "," + button("Button_InnerLink_10") + "," + button("Button_InnerLink_1") + "," +
               button("Button_Other") + "]}]}";
    }

    // Waits twice, since the root dialog is there before the native page inside it: first for the
    // root, then up to 60 steps for the page component. The result is null if either fails to
    // appear, so callers assert on it before use.
    ActivitySingleSystemView* OpenFair() {
        ActivitySingleSystem_RootUIView::Show(kFairActivity);
        auto* root = Open<ActivitySingleSystem_RootUIView>(ActivitySingleSystem_RootUIView::VIEW_NAME);
        if (!root) return nullptr;
        StepUntil([root] { return root->gameObject()->GetComponentInChildren<ActivitySingleSystemView>(true) != nullptr; }, 60);
        return root->gameObject()->GetComponentInChildren<ActivitySingleSystemView>(true);
    }
    static std::string Caption(engine::GameObject* button) {
        engine::Transform* t = GameActor::FindChildTransform(button->transform(), "Text");
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

TEST_F(ActivityPagesTest, EachActivityOpensTheWayItsRowSays) {
    GameCore::SetUID("uid-9");
    ActivitySingleSystem_RootUIView::Show(kWebActivity);
    UILogicView* web = UIManager::GetInstance()->FindView("uiwebmain");
    ASSERT_NE(web, nullptr);
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the
    // assertion can report it. The second half of the check covers a pointer that is held but
    // empty.
    const auto* page = std::any_cast<std::shared_ptr<WebShowParam>>(&web->externParam);
    ASSERT_TRUE(page && *page);
    EXPECT_NE((*page)->url.find("http://events.example/fair"), std::string::npos) << (*page)->url;
    // The user id set at the top of the test has to be part of the address, beside the link from
    // the row.
    EXPECT_NE((*page)->url.find("uid-9"), std::string::npos) << (*page)->url;
    // A web activity goes straight to the web view; the native root must not open behind it.
    EXPECT_FALSE(IsOpen(ActivitySingleSystem_RootUIView::VIEW_NAME));

    ActivitySingleSystem_RootUIView::Show(kLuaActivity);
    UILogicView* lua = UIManager::GetInstance()->FindView(UIPaths::UI_LuaDialog);
    ASSERT_NE(lua, nullptr);
    ASSERT_NE(std::any_cast<std::string>(&lua->externParam), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(lua->externParam), "Fair/FairPage");

    ActivitySingleSystem_RootUIView::Show(999);  // no row: nothing
    EXPECT_FALSE(IsOpen(ActivitySingleSystem_RootUIView::VIEW_NAME));
    ActivitySingleSystem_RootUIView::Show(kFairActivity);
    // This closes the contrast: the same call that left the root closed for the web, script and
    // unknown ids opens it for the fair.
    EXPECT_TRUE(IsOpen(ActivitySingleSystem_RootUIView::VIEW_NAME));
}

TEST_F(ActivityPagesTest, ANativePageFillsItsButtonsInNumberOrderFromTheLinksThatHaveCaptions) {
    ActivitySingleSystemView* page = OpenFair();
    ASSERT_NE(page, nullptr);
    ActivitySingleSystem_UI_GameObjects* ui = page->GetUIRoot()->GetActivitySingleSystem_UI_GameObjects();
    ASSERT_EQ(ui->innerLinkObjList.size(), 3u) << "Button_Other is not a link button";
    std::vector<std::string> order;
    for (const auto& button : ui->innerLinkObjList) order.push_back(button->name());
    // The template lists 2, 10, 1. Sorting by name as text would give 1, 10, 2, so this order
    // proves that the number at the end is compared as a number.
    EXPECT_EQ(order, (std::vector<std::string>{"Button_InnerLink_1", "Button_InnerLink_2", "Button_InnerLink_10"}));
    EXPECT_EQ(ui->TitleName->GetComponent<engine::Text>()->text(), "Spring fair");
    EXPECT_EQ(ui->Description->GetComponent<engine::Text>()->text(), "Serve all week.");

    // Four links, three captions: three buttons.
    const char* captions[] = {"Shop", "Fair", "Events"};
    // Links and captions are paired by position: "19,0" with Shop, "21,305" with Fair, "1000,0"
    // with Events. The fourth link, "7,0", has no partner and is dropped.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Caption(ui->innerLinkObjList[i].get()), captions[i]) << i;
    auto* shop = ui->innerLinkObjList[0]->GetComponent<ActivityInnerLink>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->innerLinkAtomItem);
    // The row says "19,0". For the points shop, the parameter 0 is replaced by the id of the
    // page's activity, 305.
    EXPECT_EQ(shop->innerLinkAtomItem->ToString(), "19,305") << "the points shop of this very activity";
    auto* badge = ui->innerLinkObjList[0]->GetComponent<RedDotComp>();
    ASSERT_NE(std::any_cast<uint32_t>(&badge->settings[0].param), nullptr);
    // The badge must hold the id as uint32_t, because any_cast matches the exact type and would
    // not accept another integer type.
    EXPECT_EQ(std::any_cast<uint32_t>(badge->settings[0].param), kFairActivity);
    auto* fair = ui->innerLinkObjList[1]->GetComponent<ActivityInnerLink>();
    EXPECT_EQ(fair->GetInnerLinkType(), InnerLinkType::ACTIVITY_ByACTIVITYID);
    EXPECT_EQ(fair->param, 305u);

    // The main period is over: the period-bound link (1000) is hidden, the others stay offered.
    EXPECT_TRUE(ui->innerLinkObjList[0]->activeSelf());
    EXPECT_TRUE(ui->innerLinkObjList[1]->activeSelf());
    // Type 1000 is listed in GLOBAL 95 and the fair's main timer is never valid, so both
    // conditions for hiding are met. The button is only switched off: the next check shows that it
    // still has its link.
    EXPECT_FALSE(ui->innerLinkObjList[2]->activeSelf());
    EXPECT_EQ(ui->innerLinkObjList[2]->GetComponent<ActivityInnerLink>()->GetInnerLinkType(), InnerLinkType::ACTIVITY_MAIN);

    // With both pictures set, the status shows which buttons are offered.
    auto texture = engine::Texture2D::Create(4, 4);
    auto on = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    auto off = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    for (const auto& button : ui->innerLinkObjList) {
        auto* status = button->GetComponent<ActivityInnerLinkButtonStatus>();
        status->trueSprite = on;
        status->falseSprite = off;
    }
    // The page was filled before these sprites were set, so the pictures change only when the
    // offered state is applied again.
    page->RefreshShowUI();
    EXPECT_EQ(ui->innerLinkObjList[0]->GetComponent<engine::Image>()->sprite(), on);
    EXPECT_EQ(ui->innerLinkObjList[1]->GetComponent<engine::Image>()->sprite(), on);
    EXPECT_EQ(ui->innerLinkObjList[2]->GetComponent<engine::Image>()->sprite(), off) << "the period-bound link is off";
}

TEST_F(ActivityPagesTest, AtMidnightAnEndedRedeemPeriodClosesThePageAndWithNothingLeftShowsTheLobby) {
    struct Case {
        const char* name;
        bool otherLeft;
    };
    // Both passes end the fair's redeem period. They differ in whether activity 308 survives,
    // which decides if the lobby is shown.
    for (const Case c : {Case{"another activity left", true}, Case{"nothing left", false}}) {
        SCOPED_TRACE(c.name);
        // Models of the previous pass may hold lists built from the ended rows, so they are
        // dropped before the page is opened again.
        ModelManager::ClearAll();
        ActivitySingleSystemView* page = OpenFair();
        ASSERT_NE(page, nullptr);
        // OpenFair returns the inner page, while the midnight callback belongs to the root dialog
        // around it.
        auto* root = Open<ActivitySingleSystem_RootUIView>(ActivitySingleSystem_RootUIView::VIEW_NAME);
        ASSERT_NE(root, nullptr);
        // Still in its redeem period: nothing happens.
        root->CountDownTimerByMornimgZeroHourCallback({});
        EXPECT_TRUE(IsOpen(ActivitySingleSystem_RootUIView::VIEW_NAME));
        // The redeem period ends; the other activities end too unless one is left.
        for (uint32_t id : {kFairActivity, kWebActivity, kLuaActivity, kOtherTabActivity})
            TemplateManager::GetInstance()->GetACTIVITY(id)->timer_id_redeem = kActivityPagesEndedTimer;
        // Timer 0 puts the activity back into a running redeem period, so one is left when the
        // callback looks for others.
        if (c.otherLeft) TemplateManager::GetInstance()->GetACTIVITY(kOtherTabActivity)->timer_id_redeem = 0;
        root->CountDownTimerByMornimgZeroHourCallback({});
        StepUntil([] { return false; }, 3);
        EXPECT_FALSE(IsOpen(ActivitySingleSystem_RootUIView::VIEW_NAME));
        // The lobby is the way out only when no activity remains; with 308 left, the page closes
        // and nothing takes its place.
        EXPECT_EQ(IsOpen(UIPaths::UI_LOBBY), !c.otherLeft);
        // The rows outlive the pass, so all four timers go back to 0; otherwise the next pass
        // would begin with an ended fair and its first check would fail.
        for (uint32_t id : {kFairActivity, kWebActivity, kLuaActivity, kOtherTabActivity})
            TemplateManager::GetInstance()->GetACTIVITY(id)->timer_id_redeem = 0;
        // Closed after both passes, whether or not it was shown, so that the next IsOpen check on
        // the lobby starts from a closed one.
        UIManager::GetInstance()->Close(UIPaths::UI_LOBBY);
        StepUntil([] { return false; }, 3);
    }
}

TEST_F(ActivityPagesTest, TheRankingReplyOpensTheLeaderboardOfThePagesActivity) {
    ASSERT_NE(OpenFair(), nullptr);
    auto bonus = ModelManager::GetRequired<BonusSystemModel>();
    // An unrelated event number comes first, to show that the page reacts to the ranking reply
    // alone and not to every notification of the model.
    bonus->InvokeDelegates(2);
    EXPECT_EQ(UIManager::GetInstance()->FindView(ActivitySingleSystem_RootUIView::LEADERBOARD_VIEW_NAME), nullptr);
    bonus->InvokeDelegates(ActivitySingleSystem_RootUIView::kBonusRankInfoEvent);
    UILogicView* board = UIManager::GetInstance()->FindView(ActivitySingleSystem_RootUIView::LEADERBOARD_VIEW_NAME);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(std::any_cast<uint32_t>(&board->externParam), nullptr);
    // The event itself carries no activity; the id comes from the page that is open, which is the
    // fair's.
    EXPECT_EQ(std::any_cast<uint32_t>(board->externParam), kFairActivity);
}

// ---- the activity screen

TEST_F(ActivityPagesTest, ABannerOpensItsActivityAndBecomesTheNextPreselection) {
    // The preselection travels as a std::any holding uint32_t. The constants have that type
    // already, and a literal needs the u suffix to match it.
    UIManager::GetInstance()->Show(ActivitySystemView::VIEW_NAME, std::any(kWebActivity));
    auto* screen = Open<ActivitySystemView>(ActivitySystemView::VIEW_NAME);
    ASSERT_NE(screen, nullptr);
    // Tab id 0 means that no tab has been chosen yet, so a non-zero id is the sign that the lists
    // can be used.
    StepUntil([screen] { return screen->GetTabId() != 0; }, 30);
    ASSERT_EQ(screen->GetTabId(), 1u);
    EXPECT_GT(ModelManager::GetRequired<UserPrefsModel>()->KeyRedDot_Activity(), 0.0f) << "the opening is remembered";
    NormalCircleList* list = screen->GetUIRoot()->GetActivityNormalCircleList();
    ASSERT_NE(list, nullptr);
    // Cells are named by their position from 0, and banners run by descending order value. On tab
    // 1, "0" is therefore 307 (order 3), "1" is 306 (order 2) and "2" is 305 (order 1). A failed
    // ASSERT leaves only the lambda, which is why the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    auto tapCell = [&](const char* name) {
        engine::GameObject* cell = Global::GetGameObjectNoErrorLog(list->gameObject(), name);
        ASSERT_NE(cell, nullptr) << name;
        auto* click = cell->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << name;
        StepUntil([] { return false; }, 12);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    };
    // The scripted activity (307, first on tab 1) opens its script and changes no preselection.
    ASSERT_NO_FATAL_FAILURE(tapCell("0"));
    UILogicView* lua = UIManager::GetInstance()->FindView(UIPaths::UI_LuaDialog);
    ASSERT_NE(lua, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(lua->externParam), "Fair/FairPage");
    const std::any before = screen->GetInitParam();
    ASSERT_NE(std::any_cast<uint32_t>(&before), nullptr);
    // The screen was opened with 306 and the tapped banner was 307, so a change of the
    // preselection would be visible here.
    EXPECT_EQ(std::any_cast<uint32_t>(before), kWebActivity) << "still the opening's own";
    ASSERT_NO_FATAL_FAILURE(tapCell("2"));
    EXPECT_TRUE(IsOpen(ActivitySingleSystem_RootUIView::VIEW_NAME));
    const std::any after = screen->GetInitParam();
    ASSERT_NE(std::any_cast<uint32_t>(&after), nullptr);
    // Tapping a native activity does replace the opening parameter: 306 has become 305, which the
    // screen would use when it is shown again.
    EXPECT_EQ(std::any_cast<uint32_t>(after), kFairActivity);
}

TEST_F(ActivityPagesTest, TheScreenOpensOnTheTabOfItsActivityWithThatBannerFirst) {
    // Tabs and banners by descending order: tab 2 (308) first, then tab 1 (307, 306, 305).
    UIManager::GetInstance()->Show(ActivitySystemView::VIEW_NAME, std::any(kFairActivity));
    auto* screen = Open<ActivitySystemView>(ActivitySystemView::VIEW_NAME);
    ASSERT_NE(screen, nullptr);
    StepUntil([screen] { return screen->GetTabId() != 0; }, 30);
    auto model = ModelManager::GetRequired<ActivitySystemModel>();
    ASSERT_EQ(model->GetTabCount(), 2);
    // Tab indexes count from 0 and follow the list order, so index 0 is tab 2 and index 1 is tab
    // 1. Index and id are easily mixed up here.
    EXPECT_EQ(model->GetTabIdByTabIndex(1), 1u);
    EXPECT_EQ(screen->GetPreActivityId(), kFairActivity);
    EXPECT_EQ(screen->GetPreTabId(), 1u);
    EXPECT_EQ(screen->GetTabId(), 1u) << "the second tab is selected";
    // The position also counts from 0: 307, 306, 305 puts the fair at 2.
    EXPECT_EQ(model->GetActivityIndexByTabIdAndActivityId(1, kFairActivity), 2);

    // An activity no tab lists falls back to the default: the first banner of the first tab.
    UIManager::GetInstance()->Close(ActivitySystemView::VIEW_NAME);
    // Gives the closing a few steps to finish, so the next Show starts a new opening with its own
    // parameter.
    StepUntil([] { return false; }, 3);
    UIManager::GetInstance()->Show(ActivitySystemView::VIEW_NAME, std::any(999u));
    screen = Open<ActivitySystemView>(ActivitySystemView::VIEW_NAME);
    ASSERT_NE(screen, nullptr);
    // Tab 2 is listed first and holds only 308, so that is the default for the unknown id 999.
    EXPECT_EQ(screen->GetPreActivityId(), kOtherTabActivity);
}

// The screen on the design's screen: its title in the top bar beside the back button, and the tab
// of the shown activities marked, the other not.
TEST_F(ActivityPagesTest, TheTitleStandsInTheTopBarBesideBackAndTheChosenTabIsMarked) {
    UIManager::GetInstance()->Show(ActivitySystemView::VIEW_NAME, std::any(kFairActivity));
    auto* screen = Open<ActivitySystemView>(ActivitySystemView::VIEW_NAME);
    ASSERT_NE(screen, nullptr);
    StepUntil([screen] { return screen->GetTabId() != 0; }, 30);
    // The boxes and the tab marks are read ten steps after the tab has been chosen, not in the
    // step in which it changes.
    StepUntil([] { return false; }, 10);
    const featuretest::ScreenBox bar = featuretest::BoxOf(screen->GetItem("TopBar"));
    const featuretest::ScreenBox title = featuretest::BoxOf(screen->GetItem("TitleText"));
    const featuretest::ScreenBox back = featuretest::BoxOf(screen->GetItem("ButtonBack"));
    // All four edges are compared, so a title that sticks out on one side only is caught as well.
    EXPECT_TRUE(title.x0 >= bar.x0 && title.x1 <= bar.x1 && title.y0 >= bar.y0 && title.y1 <= bar.y1) << "the title leaves the top bar";
    // One separation is enough: the title begins at or beyond the right edge of the back button,
    // or the two do not overlap vertically. A button ending at x 80 and a title starting at 100
    // pass by the first part alone.
    EXPECT_TRUE(back.x1 <= title.x0 || back.y1 <= title.y0 || title.y1 <= back.y0) << "the title lies under the back button";
    NormalCircleList* tabs = screen->GetUIRoot()->GetTabNormalCircleList();
    ASSERT_NE(tabs, nullptr);
    // Tab 2 (308) is listed first, tab 1 (the fair's) second.
    for (const auto& [cell, chosen] : {std::pair{"0", false}, std::pair{"1", true}}) {
        engine::GameObject* tab = Global::GetGameObjectNoErrorLog(tabs->gameObject(), cell);
        ASSERT_NE(tab, nullptr) << cell;
        auto* toggle = tab->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr) << cell;
        // The mark is this graphic, so it has to exist before its alpha is read below.
        ASSERT_NE(toggle->graphic(), nullptr) << "tab " << cell << " shows no state";
        // The state is judged by what is drawn: an alpha above 0.5 counts as marked. Checking both
        // tabs also catches a screen that marks all of them or none.
        EXPECT_EQ(toggle->graphic()->canvasRenderer().GetAlpha() > 0.5f, chosen) << "tab " << cell;
    }
}

TEST_F(ActivityPagesTest, WithNoActivityTheScreenShowsNoTabs) {
    // The periods end before the screen is opened, so its tab list is built with no activity to
    // show.
    for (uint32_t id : {kFairActivity, kWebActivity, kLuaActivity, kOtherTabActivity})
        TemplateManager::GetInstance()->GetACTIVITY(id)->timer_id_redeem = kActivityPagesEndedTimer;
    UIManager::GetInstance()->Show(ActivitySystemView::VIEW_NAME, std::any(kFairActivity));
    auto* screen = Open<ActivitySystemView>(ActivitySystemView::VIEW_NAME);
    ASSERT_NE(screen, nullptr);
    // A fixed number of steps, because the tab id stays 0 here and cannot serve as the sign that
    // the screen is ready.
    StepUntil([] { return false; }, 5);
    EXPECT_EQ(ModelManager::GetRequired<ActivitySystemModel>()->GetTabCount(), 0);
    EXPECT_EQ(screen->GetTabId(), 0u);
    // With no tab there is no first banner to fall back to, so even the fair's id passed at the
    // opening ends as 0.
    EXPECT_EQ(screen->GetPreActivityId(), 0u);
    screen->CountDownTimerByMornimgZeroHourCallback({});
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(ActivitySystemView::VIEW_NAME)) << "the daily reset closes an empty screen";
}

}  // namespace
}  // namespace uitest
