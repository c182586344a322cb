// The ranking screens on their committed templates, opened by name on a client logged in to a
// game server on 127.0.0.1: the tabs' widths, the rank rows, the ranges, the reward tiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/player/IconFactory.h"
#include "features/social/GeneralRankModel.h"
#include "features/social/GeneralRankRewardView.h"
#include "features/social/GeneralRankView.h"
#include "features/social/RankPageShow.h"
#include "features/social/SocialFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace socialtest {
namespace {

using engine::GameObject;

// The three groups keep the cases apart: 10 (ranking 1) has reward tiers, 11 (ranking 2) has none,
// and 12 (ranking 3) goes with the stage column. A request names the group and not the ranking, so
// the tests compare what was sent with these constants, but CurrentGeneralRankID() with 1, 2 or 3.
constexpr uint32_t kRankViewGroup = 10;
constexpr uint32_t kOtherGroup = 11;
constexpr uint32_t kBattleGroup = 12;

// Supplies the tables, texts and dialog factories of the two ranking screens through SocialTest's
// hooks. A typical test opens the screen with OpenScreen, waits for its request at the server,
// delivers a reply built from Entry and reads the drawn rows back through Cells.
class GeneralRankViewTest : public SocialTest {
protected:
    void AddViews() override {
        // A factory adds the view's component to the game object it is handed. It is stored under
        // the view's name in UIPaths, outside this fixture, which is why TearDown has to clear
        // both names.
        UIPaths::SetDialogFactory(GeneralRankView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<GeneralRankView>(); });
        UIPaths::SetDialogFactory(GeneralRankRewardView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<GeneralRankRewardView>(); });
        AddDialog(186, GeneralRankView::VIEW_NAME);
        AddDialog(187, GeneralRankRewardView::VIEW_NAME);
        // 1301 to 1303 name the tabs, 1311 and 1313 the rankings, 1312 and 1314 the extra column's
        // header. AddRows refers to them by number, so an id changed here must change there too.
        mTables->Text(1301, "Tab A").Text(1302, "Tab B").Text(1303, "Tab C").Text(1311, "Popularity").Text(1312, "Level");
        mTables->Text(1313, "Likes").Text(1314, "0");
        // The reward icon the tiers' cells make, as the client does.
        mViews->Template(Icon::IconFactory::ITEM_ICON, "IconItem", testsupport::SourceFile("data/Assets/ui/icons/IconItem.json"));
    }
    void AddRows() override {
        // RANK_TAB: 2 id, 3 name, 4 rankings. GENERALRANK: 2 id, 3 name, 4 rank_assist, 5 group,
        // 6 assist header (text "0" for ranking 2: no extra column).
        mTables->Table("rank_tab.bytes").AddRow({{2, 1u}, {3, 1301u}, {4, UInt32s{1, 2}}});
        // Ranking 2 is listed by tab 1 as well as by tab 2. It is the second category under the
        // first tab and the sole one under the second, so its cell index is 1 or 0 depending on
        // the tab.
        mTables->Table("rank_tab.bytes").AddRow({{2, 2u}, {3, 1302u}, {4, UInt32s{2}}});
        mTables->Table("rank_tab.bytes").AddRow({{2, 3u}, {3, 1303u}, {4, UInt32s{3}}});
        // With rank_assist 0 an entry's assist is shown as a plain number: the 7 that Entry sets
        // is drawn as "7" under the header "Level". Under ranking 3 the same 7 becomes "Stage 7".
        mTables->Table("generalrank.bytes").AddRow({{2, 1u}, {3, 1311u}, {4, 0u}, {5, kRankViewGroup}, {6, 1312u}});
        mTables->Table("generalrank.bytes").AddRow({{2, 2u}, {3, 1313u}, {4, 0u}, {5, kOtherGroup}, {6, 1314u}});
        // Ranking 3 shows the stage of each entry's assist (rank_assist 11: BATTLE id 2, text 5).
        mTables->Table("generalrank.bytes").AddRow({{2, 3u}, {3, 1313u}, {4, 11u}, {5, kBattleGroup}, {6, 1312u}});
        // Id 7 matches the assist that Entry sets. An assist of 8 finds no row here, and the stage
        // column test relies on that gap.
        mTables->Table("battle.bytes").AddRow({{2, 7u}, {5, 1320u}});
        mTables->Text(1320, "Stage 7");
        // RANKING_GROUP: 2 id, 3 type, 7 default_amount, 8 rank_amount, 13 tiers; 11 has none.
        mTables->Table("ranking_group.bytes").AddRow({{2, kRankViewGroup}, {3, 0u}, {7, 3u}, {8, 10u}, {13, UInt32s{21, 22, 23}}});
        // Leaving out column 13 gives the group no tiers, so ranking 2 is expected to hide the
        // reward button even in the server range.
        mTables->Table("ranking_group.bytes").AddRow({{2, kOtherGroup}, {3, 0u}, {7, 3u}, {8, 10u}});
        mTables->Table("ranking_group.bytes").AddRow({{2, kBattleGroup}, {3, 0u}, {7, 3u}, {8, 10u}});
        // RANKING: 2 id, 3 range, 7-9 shown rewards.
        mTables->Table("ranking.bytes").AddRow({{2, 21u}, {3, UInt32s{1}}, {7, UInt32s{6, 6}}, {8, UInt32s{1, 2}}, {9, UInt32s{500, 5}}});
        // Columns 7 to 9 run in parallel, one position per reward: this tier has one, tier 21
        // above has two. The range {4, 10} reads "4-10"; places 2 and 3 belong to no tier.
        mTables->Table("ranking.bytes").AddRow({{2, 22u}, {3, UInt32s{4, 10}}, {7, UInt32s{6}}, {8, UInt32s{1}}, {9, UInt32s{200}}});
        // A 0 as the second value stands for no upper end, so {11, 0} reads "11~".
        mTables->Table("ranking.bytes").AddRow({{2, 23u}, {3, UInt32s{11, 0}}, {7, UInt32s{6}}, {8, UInt32s{1}}, {9, UInt32s{50}}});
        // The rewards' resources (RESOURCEITEM: type 1, id 2, name 3).
        mTables->Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 1u}, {3, 1321u}});
        mTables->Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 2u}, {3, 1322u}});
        mTables->Text(1321, "Stamina").Text(1322, "Spirit");
    }
    // GoogleTest runs this after a failed ASSERT in the test body too, so the factories and icon
    // templates do not reach the next test. The icons are released before the base class takes the
    // rest down.
    void TearDown() override {
        for (const char* name : {GeneralRankView::VIEW_NAME, GeneralRankRewardView::VIEW_NAME}) UIPaths::SetDialogFactory(name, nullptr);
        Icon::IconFactory::Release();  // its icon templates belong to this test's package
        SocialTest::TearDown();
    }

    // The score falls as the rank number grows, which gives neighbouring rows different values:
    // rank 4 has 996. The subtraction is unsigned and wraps for ranks above 1000, so rank
    // 4294967295 gets 1001; no test reads that score.
    static std::shared_ptr<pb::PBRoleRank> Entry(const std::string& uid, uint32_t rank) {
        auto e = std::make_shared<pb::PBRoleRank>();
        e->user = Friend(uid);
        e->rank = rank;
        e->score = 1000 - rank;
        e->assist = 7;
        return e;
    }
    // Passes the range as the view's parameter and returns the opened view, or null when it did
    // not come up, so each caller asserts on the result before using it.
    GeneralRankView* OpenScreen(GeneralRankRangeType range) {
        UIManager::GetInstance()->Show(GeneralRankView::VIEW_NAME, range);
        // View() is tested before uiDialog() is called on it, because the view may not exist yet
        // while its template is loading.
        Wait([&] { return View(GeneralRankView::VIEW_NAME) && View(GeneralRankView::VIEW_NAME)->uiDialog(); }, 5);
        auto* view = Open<GeneralRankView>(GeneralRankView::VIEW_NAME);
        // A condition that stays false makes StepUntil use up its whole allowance, here 3 steps,
        // which gives the opened screen time to fill its lists. The same idiom serves as a plain
        // delay in the other tests.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // The shown cells of a list, by index.
    std::vector<GameObject*> Cells(GameObject* scroll) {
        std::vector<GameObject*> out = ShownCells(scroll);
        // Names are compared as text. That equals index order for up to ten cells, which covers
        // the short lists used here; with more, "10" would sort before "2".
        std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
        return out;
    }
    // Gives the group ids in the order of the requests. The tests compare the whole list, so a
    // surplus request fails them just as a missing one does.
    std::vector<uint32_t> InfoRequests() {
        std::vector<uint32_t> out;
        for (const auto& r : Sent<pb::PBRankInfoREQ>("PBRankInfoREQ")) out.push_back(r->id);
        return out;
    }
};

TEST_F(GeneralRankViewTest, TabsShareTheGroupsWidthAndTheFirstRankingIsAskedFor) {
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Server);
    ASSERT_NE(view, nullptr);
    GameObject* group = view->GetItem("ToggleGroup");
    std::vector<std::string> names;
    for (int c = 0; c < group->transform()->childCount(); ++c) {
        GameObject* tab = group->transform()->GetChild(c)->gameObject();
        // Hidden children are passed over, so the names compared below are those of the tabs on
        // show.
        if (!tab->activeSelf()) continue;
        names.push_back(tab->name());
        // The group is 960 wide at the design size, with 30 between tabs.
        EXPECT_FLOAT_EQ(tab->GetComponent<engine::RectTransform>()->sizeDelta().x, (960.0f - 30.0f) / 3.0f) << tab->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ToggleProto1", "ToggleProto2", "ToggleProto3"}));
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(group, "ToggleProto2"), "Label"), "Tab B");
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    EXPECT_EQ(InfoRequests(), std::vector<uint32_t>{kRankViewGroup});
    EXPECT_EQ(view->CurrentGeneralRankID(), 1u);
    // Tab 1 lists rankings 1 and 2, and the cells follow the order of that column: "Popularity",
    // then "Likes".
    auto categories = Cells(view->GetItem("CategoryScrollView"));
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(TextIn(categories[0], "Label"), "Popularity");
    EXPECT_EQ(TextIn(categories[1], "Label"), "Likes");
    EXPECT_TRUE(Active(view->gameObject(), "ButtonRewards")) << "the server range, a group with tiers";
}

// Covers the server range from the reply to the drawn rows, then the switch from the top list to
// the player's own surroundings and back. The four top entries and the single side entry differ in
// number, so the cell count tells which list is drawn.
TEST_F(GeneralRankViewTest, TheTopThreeShowIconsAndTheFourthItsNumber) {
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Server);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    pb::PBRankInfoACK ack;
    ack.id = kRankViewGroup;
    ack.top = {Entry("a", 1), Entry("b", 2), Entry("c", 3), Entry("d", 4)};
    // "role-1" is the logged-in player's id. The top list holds another user at rank 4, so the own
    // row cannot have been taken from there by its id.
    ack.side = {Entry("role-1", 4)};
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    auto rows = Cells(view->GetItem("ScrollView0"));
    ASSERT_EQ(rows.size(), 4u);
    for (uint32_t rank = 1; rank <= 4; ++rank) {
        SCOPED_TRACE(rank);
        GameObject* row = rows[rank - 1];
        // Comparing each icon's state with icon == rank checks both directions: rank 2 must light
        // icon 2 and leave 1 and 3 dark, and rank 4 must leave all three dark.
        for (uint32_t icon = 1; icon <= 3; ++icon) EXPECT_EQ(Active(row, "RankIcon_" + std::to_string(icon)), icon == rank);
        EXPECT_EQ(Active(row, "RankText"), rank == 4);
        // A medal carries its place's number.
        if (rank <= 3) {
            EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(row, "RankIcon_" + std::to_string(rank)), "RankNumber"), std::to_string(rank));
        }
        EXPECT_EQ(TextIn(row, "ValueText"), std::to_string(1000 - rank));
        EXPECT_EQ(TextIn(row, "ObjectText"), "7");
    }
    EXPECT_EQ(TextIn(rows[3], "RankText"), "4");
    EXPECT_EQ(TextIn(rows[0], "NameText"), "Friend a");
    EXPECT_EQ(TextOf(view, "Title4"), "Popularity");
    EXPECT_EQ(TextOf(view, "Title3"), "Level");
    // The own row is the side list's entry; at rank 4, past the top 3, it opens the side page.
    GameObject* mine = view->GetItem("MyRankNode");
    ASSERT_TRUE(mine->activeSelf());
    EXPECT_EQ(TextIn(mine, "RankText"), "4");
    EXPECT_EQ(ModelManager::GetRequired<GeneralRankModel>()->GetMyRankStatus(1, GeneralRankRangeType::Server), 1u);
    Click(view, "MyRankNode");
    EXPECT_EQ(view->State(), GeneralRankState::side);
    EXPECT_EQ(Cells(view->GetItem("ScrollView0")).size(), 1u);
    // A pull more than 100 units down past the list's start returns to the top list, once.
    auto* content = Global::GetGameObjectNoErrorLog(view->GetItem("ScrollView0"), "Content")->GetComponent<engine::RectTransform>();
    // 150 units is beyond the 100 that trigger the return.
    content->SetAnchoredPosition({0, -150});
    ASSERT_TRUE(StepUntil([&] { return view->State() == GeneralRankState::top; }, 5));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Cells(view->GetItem("ScrollView0")).size(), 4u);
    // The callback must be off again after it has fired, otherwise a list still pulled down could
    // trigger another return.
    EXPECT_FALSE(view->GetItem("RankPage")->GetComponent<RankPageShow>()->EnableMoveToTopCB());
}

// Three clicks in turn: on the ranking already shown, on the same one after the clock has moved
// on, and on the other category. The last one alone may add a request.
TEST_F(GeneralRankViewTest, SelectingTheRankingShownSendsNothingAndAnotherOneAsks) {
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Server);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    auto categories = Cells(view->GetItem("CategoryScrollView"));
    ASSERT_EQ(categories.size(), 2u);
    StepUntil([] { return false; }, 12);
    engine::PointerEventData data;
    categories[0]->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    Wait([] { return false; }, 0.5f);
    // To show that nothing was sent, the test must know that nothing is still on its way. The
    // fence makes sure that what the client has written has arrived before the requests are
    // counted.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(InfoRequests(), std::vector<uint32_t>{kRankViewGroup});
    // Past the throttle the same ranking is still not asked again from the screen.
    mNow += 120;
    StepUntil([] { return false; }, 12);
    categories[0]->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(InfoRequests(), std::vector<uint32_t>{kRankViewGroup});
    StepUntil([] { return false; }, 12);
    categories[1]->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 2));
    EXPECT_EQ(InfoRequests(), (std::vector<uint32_t>{kRankViewGroup, kOtherGroup}));
    EXPECT_EQ(view->CurrentGeneralRankID(), 2u);
    EXPECT_FALSE(Active(view->gameObject(), "ButtonRewards")) << "group 11 has no tiers";
    EXPECT_FALSE(Active(view->gameObject(), "Title3")) << "the header text \"0\" hides the extra column";
}

TEST_F(GeneralRankViewTest, AnotherTabShowsItsRankingAndTheStageColumnNamesEachEntrysBattle) {
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Server);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    GameObject* tab = Global::GetGameObjectNoErrorLog(view->GetItem("ToggleGroup"), "ToggleProto3");
    ASSERT_NE(tab, nullptr);
    StepUntil([] { return false; }, 12);
    // The toggle is switched and the click handler called separately, because the components are
    // driven directly here and no pointer event does both.
    tab->GetComponent<engine::Toggle>()->SetIsOn(true);
    engine::PointerEventData data;
    tab->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 2));
    EXPECT_EQ(InfoRequests(), (std::vector<uint32_t>{kRankViewGroup, kBattleGroup}));
    EXPECT_EQ(view->CurrentGeneralRankID(), 3u);
    pb::PBRankInfoACK ack;
    ack.id = kBattleGroup;
    ack.top = {Entry("a", 1), Entry("b", 2)};
    // The second entry points at a stage that has no row. Its cell must stay blank and not fall
    // back to the number 8.
    ack.top[1]->assist = 8;
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    auto rows = Cells(view->GetItem("ScrollView0"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextIn(rows[0], "ObjectText"), "Stage 7");
    EXPECT_EQ(TextIn(rows[1], "ObjectText"), "") << "no BATTLE row 8";
}

// Which tab and which ranking the player looks at, as drawn: the chosen tab on the phone's chosen
// face and the chosen category lit, one of each, as the player takes another category and tab.
TEST_F(GeneralRankViewTest, TheChosenTabAndCategoryAloneAreDrawnChosen) {
    engine::Screen::SetResolution(1080, 1920);
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Server);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitSent<pb::PBRankInfoREQ>("PBRankInfoREQ", 1));
    // Returns the names of the toggles that are on, so a comparison with a single name fails both
    // when none is lit and when two are.
    auto chosen = [&](GameObject* parent) {
        std::vector<std::string> on;
        for (int c = 0; c < parent->transform()->childCount(); ++c) {
            GameObject* t = parent->transform()->GetChild(c)->gameObject();
            // The visibility test comes first and cuts the condition short, so a hidden child
            // needs no Toggle component, while each shown child must have one.
            if (t->activeInHierarchy() && t->GetComponent<engine::Toggle>()->isOn()) on.push_back(t->name());
        }
        return on;
    };
    GameObject* tabs = view->GetItem("ToggleGroup");
    GameObject* content = Global::GetGameObjectNoErrorLog(view->GetItem("CategoryScrollView"), "Content");
    auto expectShown = [&](const char* when, const std::vector<std::string>& tab, const std::vector<std::string>& category) {
        StepUntil([] { return false; }, 12);  // a face fades in over 0.1 s
        EXPECT_EQ(chosen(tabs), tab) << when;
        EXPECT_EQ(chosen(content), category) << when;
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << when;
    };
    expectShown("on opening", {"ToggleProto1"}, {"0"});
    engine::PointerDriver finger;
    finger.Tap(Cells(view->GetItem("CategoryScrollView"))[1]);
    expectShown("the second category taken", {"ToggleProto1"}, {"1"});
    // Tab 2 holds one ranking, so the chosen category goes from cell "1" back to cell "0".
    finger.Tap(Global::GetGameObjectNoErrorLog(tabs, "ToggleProto2"));
    expectShown("the second tab taken", {"ToggleProto2"}, {"0"});
}

// The friends range has a request and a reply of its own, with one list and no side list. The own
// row must therefore come from the player's entry within that list.
TEST_F(GeneralRankViewTest, TheFriendsRangeHidesTheRewardsAndAsksForFriends) {
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Friends);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->gameObject(), "ButtonRewards"));
    ASSERT_TRUE(WaitSent<pb::PBFriendRankREQ>("PBFriendRankREQ", 1));
    EXPECT_TRUE(InfoRequests().empty());
    pb::PBFriendRankACK ack;
    ack.id = kRankViewGroup;
    ack.list = {Entry("a", 1), Entry("role-1", 2)};
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Cells(view->GetItem("ScrollView0")).size(), 2u);
    EXPECT_FALSE(Active(view->gameObject(), "ButtonRewards"));
    EXPECT_TRUE(view->GetItem("MyRankNode")->activeSelf());
}

TEST_F(GeneralRankViewTest, AnOwnFriendsPlacePastWhatAListCountsIsTakenAtItsTop) {
    // The own row of the friends' ranking moves the list to the player's place; a place of 2^31
    // or more made a negative list position, one less of which overflowed. It is taken at
    // 2^31 - 1, with one line, and the list stays on its rows.
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Friends);
    ASSERT_NE(view, nullptr);
    pb::PBFriendRankACK ack;
    ack.id = kRankViewGroup;
    ack.list = {Entry("a", 1), Entry("role-1", 4294967295u)};
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    // Clears what opening and delivery may have logged, so the count of one below belongs to the
    // click on the own row.
    ClearConsole();
    Click(view, "MyRankNode");
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBRoleRank.rank: 4294967295 is out of range, taken as 2147483647"), 1);
    EXPECT_EQ(Cells(view->GetItem("ScrollView0")).size(), 2u);
}

TEST_F(GeneralRankViewTest, TheRewardTiersReadOneValueARangeAndAnOpenEnd) {
    // One value stands for a single place, two for a range, and two with a trailing 0 for an open
    // end.
    EXPECT_EQ(GeneralRankRewardView::RangeText({1}), "1");
    EXPECT_EQ(GeneralRankRewardView::RangeText({4, 10}), "4-10");
    EXPECT_EQ(GeneralRankRewardView::RangeText({11, 0}), "11~");
    // An empty list and one of three values have no reading and give nullopt instead of a text.
    EXPECT_EQ(GeneralRankRewardView::RangeText({}), std::nullopt);
    EXPECT_EQ(GeneralRankRewardView::RangeText({1, 2, 3}), std::nullopt);

    // Opened from the screen's reward button, for the group of the ranking shown, on the phone's
    // screen.
    engine::Screen::SetResolution(720, 1280);
    // Sets up the icon factory before the reward cells ask it for icons; TearDown releases it
    // again.
    Icon::IconFactory::Init();
    GeneralRankView* view = OpenScreen(GeneralRankRangeType::Server);
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonRewards");
    Wait([&] { return View(GeneralRankRewardView::VIEW_NAME) && View(GeneralRankRewardView::VIEW_NAME)->uiDialog(); }, 5);
    auto* rewards = Open<GeneralRankRewardView>(GeneralRankRewardView::VIEW_NAME);
    ASSERT_NE(rewards, nullptr);
    StepUntil([] { return false; }, 3);
    auto tiers = Cells(rewards->GetItem("ScrollViewPointItems"));
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(TextIn(tiers[0], "RankText"), "1");
    EXPECT_EQ(TextIn(tiers[1], "RankText"), "4-10");
    EXPECT_EQ(TextIn(tiers[2], "RankText"), "11~");
    // The search starts at the first tier's own cell, so the inner list found is that tier's and
    // not a neighbour's.
    const auto rewardCells = Cells(Global::GetGameObjectNoErrorLog(tiers[0], "ScrollView"));
    EXPECT_EQ(rewardCells.size(), 2u) << "the first tier's two rewards";
    // Each reward's icon within its cell and the row's list: its count and its name read whole.
    for (GameObject* cell : rewardCells) {
        SCOPED_TRACE(cell->name());
        for (const char* part : {"Count", "Name"}) {
            GameObject* text = Global::GetGameObjectNoErrorLog(cell, part);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(featuretest::WhyNotSeen(text), "") << part;
        }
    }
    // A click on the background is what closes the reward view.
    Click(rewards, "Bg");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(GeneralRankRewardView::VIEW_NAME); }));
}

}  // namespace
}  // namespace socialtest
