// The visitor dialog on its committed template, opened by name through the view manager, with the
// visit component and the friend model fed directly: its two tabs, their cells and the shared
// empty text; then its buttons against the loopback game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "engine/scene/RectTransform.h"
#include "engine/base/Application.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/views/UICafeVisitRewardUI.h"
#include "features/cafe/views/UICafeVistorLeaderboardView.h"
#include "features/cafe/views/UICafeVistorLeaderboardViewItem.h"
#include "features/cafe/views/UICafeVistorListView.h"
#include "features/cafe/views/UICafeVistorListViewItem.h"
#include "features/cafe/views/UICafeVistorUI.h"
#include "features/cafe/views/VisitAmountNodeItem.h"
#include "features/social/FriendModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TempDir.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"
#include "support/ViewPackage.h"

namespace visitortest {

using namespace client;
namespace pb = tvrprotocol;

// Looks up a node by name beneath the given one. A null start or a missing name gives null, so
// lookups can be nested, as in Find(Find(cell, "HeadNode"), "PortraitImage"), without a check
// between them.
engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string TextIn(engine::GameObject* under, const std::string& name) {
    engine::GameObject* go = Find(under, name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
// Reads only the node's own active flag, not its parents', and counts a missing node as not shown.
// An expected false therefore also passes if the part is absent from the cell.
bool Shown(engine::GameObject* under, const std::string& name) {
    engine::GameObject* go = Find(under, name);
    return go && go->activeSelf();
}
// The picture asset the cell's avatar shows, -1 for none.
int32_t Portrait(engine::GameObject* cell) {
    engine::GameObject* image = Find(Find(cell, "HeadNode"), "PortraitImage");
    auto* picture = image ? image->GetComponent<UIAssetSpecify>() : nullptr;
    return picture ? picture->AssetID() : -1;
}
// A tap through the event system, as a finger's click would end.
void Tap(engine::GameObject* go) {
    // A fatal assertion ends only this helper. The calling test carries on after a missing target
    // and fails at its own later checks as well.
    ASSERT_NE(go, nullptr);
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute(go, data, &engine::IPointerClickHandler::OnPointerClick);
}
// Builds a visit record whose picture follows from its type, so a test can tell from the portrait
// which record a cell holds: type 2 gives cgId 102 and icon 4102. An empty uid also leaves the
// name empty, which stands for the visitor without a name.
std::shared_ptr<pb::PBVisitRec> Rec(const std::string& uid, int32_t type, int32_t val, uint64_t timestamp) {
    auto r = std::make_shared<pb::PBVisitRec>();
    r->uid = uid;
    r->name = uid.empty() ? "" : "Player " + uid;
    r->type = type;
    r->val = val;
    r->timestamp = timestamp;
    r->avatar = std::make_shared<pb::PBAvatar>();
    r->avatar->cgId = 100 + type;  // the picture whose icon is 4100 + type
    return r;
}
// Ties the picture to the visit count, so name, count and portrait of a leaderboard row can be
// checked against each other: 9 visits give cgId 109 and icon 4109. SetUp has picture rows for 1
// to 9 only, so keep the counts in that range where the portrait is checked.
std::shared_ptr<pb::PBFriend> Friend(const std::string& uid, uint32_t visits) {
    auto f = std::make_shared<pb::PBFriend>();
    f->uid = uid;
    f->name = "Friend " + uid;
    f->interviewTimes = visits;
    f->avatar = std::make_shared<pb::PBAvatar>();
    f->avatar->cgId = static_cast<int32_t>(100 + visits);  // the picture whose icon is 4100 + visits
    return f;
}
std::shared_ptr<pb::PBVisitInitNOTIFY> Notice(std::vector<std::shared_ptr<pb::PBVisitRec>> recs) {
    auto n = std::make_shared<pb::PBVisitInitNOTIFY>();
    n->recs = std::move(recs);
    return n;
}
// Feeds the list through the model's handler for the server's reply, so no server is needed. The
// list is passed on in the order given; the leaderboard test relies on this to hand over unsorted
// friends.
void GiveFriends(std::vector<std::shared_ptr<pb::PBFriend>> friends) {
    auto ack = std::make_shared<pb::PBRequestFriendDataACK>();
    ack->friendList = std::move(friends);
    ModelManager::GetRequired<FriendModel>()->OnRefreshFriendAndRequestList(ack);
}

class VisitorDialogTest : public uitest::DialogTest {
protected:
    // The base SetUp comes first because the table and view helpers used below belong to it.
    // Factories, dialogs, rows, texts and pictures are all registered before Start() runs.
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(UICafeVistorUI::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICafeVistorUI>(); });
        UIPaths::SetDialogFactory(UICafeVisitRewardUI::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICafeVisitRewardUI>(); });
        AddDialog(81, UICafeVistorUI::VIEW_NAME);
        AddDialog(82, UICafeVisitRewardUI::VIEW_NAME);
        // A single prize tier: id 1, reached at 10 visits. A counter of 4 therefore fills the bar
        // to 4 / 10 = 0.4 and leaves the reward out of reach.
        mTables->Table("social_prize.bytes").AddRow({{2, 1u}, {3, 10u}, {4, 6u}, {5, 1u}, {6, 3u}});
        // The text each record type ends up with: 621 for type 0, then 619, 638 and 1132 for types
        // 1, 2 and 3, with the record's value put in place of {0}.
        mTables->Text(621, "Someone dropped by").Text(619, "Visited: {0}").Text(638, "Liked: {0}").Text(1132, "Prayed: {0}");
        mTables->Text(620, "{0} visits").Text(618, "{0} needed").Text(624, "Reward list");
        // The images for the first three ranks. Their ids don't follow the rank: first place shows
        // 10997, second 10999 and third 10998.
        for (int asset : {10997, 10998, 10999})
            mViews->Asset(asset, "sprite", "ui/rank_" + std::to_string(asset) + ".json", R"({"width": 16, "height": 16})");
        // Avatar pictures: PICTURE id 2, icon 3.
        for (uint32_t n = 1; n <= 9; ++n) {
            mTables->Table("picture.bytes").AddRow({{2, 100 + n}, {3, 4100 + n}});
            mViews->Asset(static_cast<int>(4100 + n), "sprite", "ui/portrait_" + std::to_string(n) + ".json", R"({"width": 16, "height": 16})");
        }
        Start();
    }
    // Undoes what outlives a single test: the factories are registered statically by view name,
    // and the models would carry their visits and friends into the next test. Both are cleared
    // before the base fixture goes down.
    void TearDown() override {
        UIPaths::SetDialogFactory(UICafeVistorUI::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(UICafeVisitRewardUI::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }
    static std::shared_ptr<CoffeeBuildModuleVisit> Visit() { return Cafe()->GetModuleComponent<CoffeeBuildModuleVisit>(); }
    UICafeVistorUI* OpenVisitors() {
        Cafe()->ShowUICafeVistorUI();
        UICafeVistorUI* view = Open<UICafeVistorUI>(UICafeVistorUI::VIEW_NAME);
        // The condition never holds, so this uses up its whole limit of 3 steps, which gives the
        // dialog time to settle before a test looks for cells.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // The live cell of the data index in the named list.
    static engine::GameObject* Cell(UICafeVistorUI* view, const char* list, int index) {
        // Cells are found by their node name, which is the data index in decimal. An index without
        // a live cell gives null, which the test without visit data uses to show that the list is
        // empty.
        return Find(Find(view->GetItem(list), "Content"), std::to_string(index));
    }
    static bool IsOn(UICafeVistorUI* view, const char* toggle) {
        return view->GetItem(toggle)->GetComponent<engine::Toggle>()->isOn();
    }
};

TEST_F(VisitorDialogTest, OpeningShowsTheVisitorTabAndEachRecordTypeItsOwnLines) {
    // One record for each type from 0 to 3, placed so that the index equals the type. That is why
    // the loop below can expect the portrait 4100 + index: index 3 is type 3, with cgId 103 and
    // icon 4103.
    Visit()->OnPBVisitInitNOTIFY(Notice({Rec("", 0, 0, 10), Rec("a", 1, 5, 20), Rec("b", 2, 6, 30), Rec("c", 3, 7, 40)}));
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsOn(view, "Toggle_0"));
    EXPECT_FALSE(IsOn(view, "Toggle_1"));
    EXPECT_TRUE(view->GetItem("ScrollViewVisitorList")->activeSelf());
    EXPECT_FALSE(view->GetItem("ScrollViewLeaderboard")->activeSelf());
    EXPECT_FALSE(view->GetItem("EmptyText")->activeSelf());

    struct Row {
        int index;
        std::string name, detail;
        bool extras;  // head, detail text and visit button
    };
    const Row rows[] = {
        {0, "Someone dropped by", "", false},
        {1, "Player a", "Visited: 5", true},
        {2, "Player b", "Liked: 6", true},
        {3, "Player c", "Prayed: 7", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        engine::GameObject* cell = Cell(view, "ScrollViewVisitorList", row.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextIn(cell, "NameText"), row.name);
        // For the type 0 record all three parts must be hidden, not just blank, so the player
        // can't press a visit button that has no player behind it.
        for (const char* part : {"HeadNode", "ObjectText", "ButtonVisit"}) EXPECT_EQ(Shown(cell, part), row.extras) << part;
        if (row.extras) {
            EXPECT_EQ(TextIn(cell, "ObjectText"), row.detail);
            EXPECT_EQ(Portrait(cell), 4100 + row.index);
        }
    }
}

TEST_F(VisitorDialogTest, ARecycledCellOfAnUnknownTypeKeepsNothingOfItsFormerRecord) {
    Visit()->OnPBVisitInitNOTIFY(Notice({Rec("a", 1, 5, 20)}));
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    engine::GameObject* cell = Cell(view, "ScrollViewVisitorList", 0);
    ASSERT_NE(cell, nullptr);
    // Fetches the item that serves this cell, so that new data can be pushed into the same nodes,
    // as happens when a scrolled list reuses a cell.
    UICafeVistorListViewItem* item = view->GetVisitorListView()->GetUICafeVistorListViewItem(cell, 0);
    ASSERT_NE(item, nullptr);
    // Makes sure the cell really held the first record. Without this, the empty name further down
    // would prove nothing about clearing.
    ASSERT_EQ(TextIn(cell, "NameText"), "Player a");
    // Type 7 is outside the types 0 to 3 shown above. The item must still keep the record as its
    // data while its name is emptied and its other parts are hidden.
    auto odd = Rec("z", 7, 9, 50);
    item->SetData(odd);
    EXPECT_EQ(item->GetData(), odd);
    EXPECT_EQ(TextIn(cell, "NameText"), "");
    for (const char* part : {"HeadNode", "ObjectText", "ButtonVisit"}) EXPECT_FALSE(Shown(cell, part)) << part;
}

TEST_F(VisitorDialogTest, TheLeaderboardRanksTheFirstThreeByImageAndTheRestByNumber) {
    // Given out of order on purpose: the counts 2, 9, 1, 7, 5 must come out as 9, 7, 5, 2, 1, so
    // the expected rows show that the list sorts by visits, highest first.
    GiveFriends({Friend("d", 2), Friend("a", 9), Friend("e", 1), Friend("b", 7), Friend("c", 5)});
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    Tap(view->GetItem("Toggle_1"));
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(view->GetItem("ScrollViewLeaderboard")->activeSelf());
    EXPECT_FALSE(view->GetItem("ScrollViewVisitorList")->activeSelf());

    struct Row {
        int index;
        std::string name, visits;
        int32_t image;       // 0: the rank as a number
        std::string number;  // the rank text when no image
    };
    // The rank text counts from 1 while the index counts from 0, so index 3 shows "4". The images
    // cover indexes 0 to 2.
    const Row rows[] = {
        {0, "Friend a", "9 visits", 10997, ""}, {1, "Friend b", "7 visits", 10999, ""}, {2, "Friend c", "5 visits", 10998, ""},
        {3, "Friend d", "2 visits", 0, "4"},    {4, "Friend e", "1 visits", 0, "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        engine::GameObject* cell = Cell(view, "ScrollViewLeaderboard", row.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextIn(cell, "NameText"), row.name);
        EXPECT_EQ(TextIn(cell, "ObjectText"), row.visits);
        // std::stoi stops at the first character that isn't a digit, so "9 visits" gives 9 and the
        // expected icon is 4109, the one Friend() assigned.
        EXPECT_EQ(Portrait(cell), 4100 + std::stoi(row.visits));
        // Image and number exclude each other: a row with a rank image shows ImageBG and PriceIcon
        // and hides PriceText, and a row without one does the reverse.
        EXPECT_EQ(Shown(cell, "ImageBG"), row.image != 0);
        EXPECT_EQ(Shown(cell, "PriceIcon"), row.image != 0);
        EXPECT_EQ(Shown(cell, "PriceText"), row.image == 0);
        if (row.image != 0) {
            auto* picture = Find(cell, "PriceIcon")->GetComponent<UIAssetSpecify>();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->AssetID(), row.image);
        } else {
            EXPECT_EQ(TextIn(cell, "PriceText"), row.number);
        }
    }
}

// The two tabs as the player sees them: the tab of the shown list lit, the other plain, as the
// player goes to the leaderboard and back.
TEST_F(VisitorDialogTest, TheTabOfTheShownListIsLit) {
    engine::Screen::SetResolution(1080, 1920);
    GiveFriends({Friend("a", 9)});
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    // The empty first entry means no tap, so the first pass checks the tabs just as the dialog
    // opens. The other two go to the leaderboard and back.
    for (const char* tab : {"", "Toggle_1", "Toggle_0"}) {
        SCOPED_TRACE(tab);
        if (*tab) Tap(view->GetItem(tab));
        StepUntil([] { return false; }, 12);  // a face fades in over 0.1 s
        const bool board = std::string(tab) == "Toggle_1";
        // These two are fatal because the checks of the lit tab mean something only once the
        // expected list is shown and its toggle is on.
        ASSERT_EQ(view->GetItem("ScrollViewLeaderboard")->activeSelf(), board);
        ASSERT_EQ(IsOn(view, "Toggle_1"), board);
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});
        // WhyNotSeen gives a reason as text, so an empty string means the mark can be seen; on
        // failure the message names the cause. Which tab's "Chosen" node is examined follows the
        // list that is open.
        EXPECT_EQ(featuretest::WhyNotSeen(view->GetItem(view->GetItem(board ? "Toggle_1" : "Toggle_0"), "Chosen")), "") << "lit";
    }
}

TEST_F(VisitorDialogTest, TheSharedEmptyTextFollowsTheTabThatFilledLast) {
    // A notice without records still counts as data: the visitor list is filled with nothing and
    // turns the shared text on. The test without visit data covers the other case, where no notice
    // came at all.
    Visit()->OnPBVisitInitNOTIFY(Notice({}));
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetItem("EmptyText")->activeSelf());

    // The friends arrive while the visitor tab is open. The leaderboard fills although it is
    // hidden, and having one friend it turns the shared text off, even over the empty visitor
    // list.
    GiveFriends({Friend("a", 1)});
    StepUntil([] { return false; }, 2);
    // The hidden leaderboard filled last.
    EXPECT_FALSE(view->GetItem("EmptyText")->activeSelf());
    EXPECT_EQ(view->GetLeaderboardView()->GetFriends().size(), 1u);

    // Going away and back makes each list fill again as its tab is chosen, so the last word is the
    // empty visitor list's and the text returns.
    Tap(view->GetItem("Toggle_1"));
    Tap(view->GetItem("Toggle_0"));
    EXPECT_TRUE(view->GetItem("EmptyText")->activeSelf());

    // Now the other way round: no friends but one visit record. The text must show on the
    // leaderboard and vanish on the visitor tab, whichever list was filled last before the taps.
    GiveFriends({});
    Visit()->OnPBVisitInitNOTIFY(Notice({Rec("a", 1, 1, 1)}));
    Tap(view->GetItem("Toggle_1"));
    EXPECT_TRUE(view->GetItem("EmptyText")->activeSelf());
    Tap(view->GetItem("Toggle_0"));
    EXPECT_FALSE(view->GetItem("EmptyText")->activeSelf());
}

TEST_F(VisitorDialogTest, WithoutVisitDataTheVisitorTabShowsNothingNew) {
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetItem("ScrollViewVisitorList")->activeSelf());
    EXPECT_TRUE(view->GetVisitorListView()->GetRecords().empty());
    EXPECT_EQ(Cell(view, "ScrollViewVisitorList", 0), nullptr);
    // With no notice received, the list isn't filled, so it doesn't claim to be empty either: the
    // shared text stays hidden even though there are no cells.
    EXPECT_FALSE(view->GetItem("EmptyText")->activeSelf());
}

TEST_F(VisitorDialogTest, EachOfTheThreeClosersClosesTheDialog) {
    for (const char* closer : {"image_mask", "BgCollider", "ButtonBack"}) {
        SCOPED_TRACE(closer);
        // Opened anew on every pass, since the pass before has closed it.
        UICafeVistorUI* view = OpenVisitors();
        ASSERT_NE(view, nullptr);
        Click(view, closer);
        // Closing may take several steps, so this waits until the view manager no longer reports
        // the dialog open, and fails if that hasn't happened within 30.
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICafeVistorUI::VIEW_NAME); }, 30));
    }
}

TEST_F(VisitorDialogTest, CollectingWithNoRewardDueOpensTheRewardList) {
    auto notice = Notice({});
    // The one tier isn't collected yet, but the counter below holds 4 visits of the 10 it needs.
    // So nothing is due, and the button offers the reward list instead of a claim.
    notice->interactionBonusFlag = {false};
    auto counter = std::make_shared<pb::PBInterview>();
    counter->id = 1;
    counter->interviewVal = 4;
    notice->interview = {counter};
    Visit()->OnPBVisitInitNOTIFY(notice);
    UICafeVistorUI* view = OpenVisitors();
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->GetVisitAmountNodeItem()->GetSliderExp()->value(), 0.4f, 1e-5f);
    EXPECT_EQ(TextIn(Find(view->GetItem("VisitAmountNode"), "MainButtonCollect"), "Text"), "Reward list");
    Click(view, "MainButtonCollect");
    EXPECT_NE(Open<UICafeVisitRewardUI>(UICafeVisitRewardUI::VIEW_NAME), nullptr);
}

// The buttons that send requests, on cells and the amount node built from the dialog's template,
// against the loopback game server.
class VisitorRequestsTest : public cafetest::CafeTest {
protected:
    // Tiers at 10, 60 and 90 visits. The claim test's 65 visits lie between the second and the
    // third, so the second can be claimed and the third can't.
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("social_prize.bytes").AddRow({{2, 1u}, {3, 10u}, {4, 6u}, {5, 1u}, {6, 3u}});
        tables.Table("social_prize.bytes").AddRow({{2, 2u}, {3, 60u}, {4, 6u}, {5, 1u}, {6, 5u}});
        tables.Table("social_prize.bytes").AddRow({{2, 3u}, {3, 90u}, {4, 6u}, {5, 1u}, {6, 7u}});
        tables.Text(619, "Visited: {0}").Text(620, "{0} visits").Text(179, "Claim").Text(624, "Reward list");
    }
    void SetUp() override {
        CafeTest::SetUp();
        // The tree comes from the dialog's own template file, so the cells and the amount node are
        // built on the node names the dialog really has. If loading fails, the assertion leaves
        // mTree null, which TearDown allows for.
        engine::GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_VisitorList.json")),
                                                              "ui/UICafe_VisitorList.json");
        ASSERT_NE(tmpl, nullptr);
        mTree = engine::Instantiate(tmpl, nullptr, false);
    }
    void TearDown() override {
        // The tree goes before the base fixture it was built under. DestroyImmediate takes effect
        // at once, so no node is left when CafeTest shuts down.
        if (mTree) engine::DestroyImmediate(mTree);
        CafeTest::TearDown();
    }
    std::shared_ptr<CoffeeBuildModuleVisit> Visit() { return mCafe->GetModuleComponent<CoffeeBuildModuleVisit>(); }
    // Calls the button's click component directly, unlike Tap, which goes through the event
    // system. A button without that component fails here with its name, so a missing hookup is
    // told apart from a request that wasn't sent.
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        Step([] { return false; }, 0.6f);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // The visit requests the server got, as (uid, origin).
    std::vector<std::pair<std::string, std::string>> VisitRequests() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& env : Frames("PBCafeVisitGetREQ")) {
            auto req = pb::Decode<pb::PBCafeVisitGetREQ>(*env->payload);
            // A frame that doesn't decode is left out, so a malformed request shows up as one
            // missing from the result. Fields not set come back as empty strings.
            if (req.Ok()) out.emplace_back(req.value->uid.value_or(""), req.value->sceneFrom.value_or(""));
        }
        return out;
    }

    engine::GameObject* mTree = nullptr;
};

TEST_F(VisitorRequestsTest, BothVisitButtonsAskForThatPlayersCafeFromInsideTheCafe) {
    // The item is put straight onto the template's cell, without a dialog or a list around it, so
    // only the cell's own button handling is under test.
    UICafeVistorListViewItem visitor(Find(mTree, "VisitorCell"));
    visitor.SetData(Rec("uid-a", 1, 3, 10));
    Press(Find(visitor.GetParent(), "ButtonVisit"));
    UICafeVistorLeaderboardViewItem board(Find(mTree, "LeaderboardCell"));
    board.SetData(Friend("uid-b", 4), 1);
    Press(Find(board.GetParent(), "ButtonVisit"));
    // Requests reach the server some time after the press, so the test waits until both are in
    // before it compares them, in the order of the presses.
    ASSERT_TRUE(StepUntilEvent([&] { return VisitRequests().size() >= 2; }));
    EXPECT_EQ(VisitRequests(), (std::vector<std::pair<std::string, std::string>>{{"uid-a", "CF"}, {"uid-b", "CF"}}));

    // Once dropped, the cells send nothing: their buttons pressed again, a probe request sent
    // after the presses arrives alone.
    visitor.Destory();
    board.Destory();
    EXPECT_EQ(visitor.GetData(), nullptr);
    EXPECT_EQ(board.GetData(), nullptr);
    // A click component left on a button must not reach its dropped cell.
    for (engine::GameObject* button : {Find(visitor.GetParent(), "ButtonVisit"), Find(board.GetParent(), "ButtonVisit")})
        if (button->GetComponent<EventTriggerClick>()) Press(button);
    // Counted beforehand, because friend data may already have been requested; only a count above
    // this one shows that the probe has arrived.
    const size_t probes = Frames("PBRequestFriendDataREQ").size();
    mNet->SendMsg(std::make_shared<pb::PBRequestFriendDataREQ>());
    // That nothing was sent can't be waited for directly. The probe went out after the presses, so
    // once it is in, a visit request caused by them would have come in before it, and the count
    // would be above 2.
    ASSERT_TRUE(StepUntilEvent([&] { return Frames("PBRequestFriendDataREQ").size() > probes; }));
    EXPECT_EQ(VisitRequests().size(), 2u);
}

TEST_F(VisitorRequestsTest, AnEmptyFriendListAsksTheServerForTheFriends) {
    UICafeVistorLeaderboardView board(Find(mTree, "ScrollViewLeaderboard"), nullptr);
    // No friends were given to the model, so switching the view on must ask for them. The wait
    // needs a count of exactly 1, so a view that sent two requests together would not pass.
    board.SetActive(true);
    EXPECT_TRUE(StepUntilEvent([&] { return Frames("PBRequestFriendDataREQ").size() == 1; }));
    board.Destory();
}

TEST_F(VisitorRequestsTest, CollectingClaimsTheFirstRewardNotYetCollectedWhenItIsDue) {
    auto notice = std::make_shared<pb::PBVisitInitNOTIFY>();
    // One flag for each tier in order, true once collected. Tier 1 is taken, so tier 2 is the next
    // to claim.
    notice->interactionBonusFlag = {true, false, false};
    // Two counters that only together reach the second tier: 40 + 25 = 65 against its 60. Neither
    // would be enough alone, so the claim depends on the sum.
    for (int32_t val : {40, 25}) {
        auto counter = std::make_shared<pb::PBInterview>();
        counter->id = val;
        counter->interviewVal = val;
        notice->interview.push_back(counter);
    }
    Visit()->OnPBVisitInitNOTIFY(notice);
    // Built after the notice, so the node must pick up the visits already held by the component
    // instead of waiting for the next notice.
    VisitAmountNodeItem node(Find(mTree, "VisitAmountNode"), nullptr);
    EXPECT_EQ(TextIn(Find(node.GetParent(), "MainButtonCollect"), "Text"), "Claim");
    Press(Find(node.GetParent(), "MainButtonCollect"));
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBVisitGetBonusREQ").empty(); }));
    auto req = pb::Decode<pb::PBVisitGetBonusREQ>(*Frames("PBVisitGetBonusREQ")[0]->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->id, 2);

    // The reply marks it taken: the second marker gets its check, and 65 visits do not reach 90.
    auto ack = std::make_shared<pb::PBVisitGetBonusACK>();
    // The reply is handed to the component directly. With tier 2 taken, tier 3 is next and needs
    // 90, so the label changes from the claim back to the reward list.
    ack->id = 2;
    Visit()->OnPBVisitGetBonusACK(ack);
    ASSERT_EQ(node.GetRewardItems().size(), 3u);
    EXPECT_TRUE(node.GetRewardItems()[1]->check->activeSelf());
    EXPECT_FALSE(node.GetRewardItems()[2]->check->activeSelf());
    EXPECT_EQ(TextIn(Find(node.GetParent(), "MainButtonCollect"), "Text"), "Reward list");
    // Dropped by hand while the tree still exists, since TearDown destroys the nodes it works on.
    node.Destory();
}

// The node on a bar 300 units wide with two source cells, tiers of 10, 30 and 60 visits.
class VisitAmountTest : public cafetest::CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // SOCIAL_PRIZE: 2 id, 3 total_num_demand. SOCIAL_UPPERBAND: 2 id, 5 upperband.
        for (auto [id, need] : {std::pair{1u, 10u}, {2u, 30u}, {3u, 60u}})
            tables.Table("social_prize.bytes").AddRow({{2, id}, {3, need}, {4, 6u}, {5, 1u}, {6, 3u}});
        // Caps of 20 and 50 for sources 1 and 2, whose cells are Item1 and Item2: the source id
        // picks the cell by name.
        tables.Table("social_upperband.bytes").AddRow({{2, 1u}, {5, 20u}});
        tables.Table("social_upperband.bytes").AddRow({{2, 2u}, {5, 50u}});
        tables.Table("social_upperband.bytes").AddRow({{2, 7u}, {5, 9u}});  // no cell in the layout
        tables.Text(179, "Claim").Text(624, "Reward list");
    }
    // Builds by hand the node names the amount node looks for, instead of loading the template, so
    // that the bar's width and the number of source cells are fixed and known to the tests.
    void SetUp() override {
        CafeTest::SetUp();
        mTree = engine::GameObject::Create("VisitAmountNode");
        auto child = [](engine::GameObject* parent, const std::string& name) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->AddComponent<engine::RectTransform>();
            go->transform()->SetParent(parent->transform(), false);
            return go;
        };
        auto label = [&](engine::GameObject* parent, const std::string& name) {
            // The word "layout" marks a label that nobody has written to yet. The first test
            // relies on it to show that the button's label is left alone before a notice.
            child(parent, name)->AddComponent<engine::Text>()->SetText("layout");
        };
        engine::GameObject* items = child(mTree, "ItemNode");
        for (const char* name : {"Item1", "Item2"}) label(child(items, name), "ValueText");
        engine::GameObject* exp = child(mTree, "ExpNode");
        engine::GameObject* bar = child(exp, "SliderExp");
        bar->AddComponent<engine::Slider>();
        dynamic_cast<engine::RectTransform*>(bar->transform())->SetSizeDelta({300, 20});
        engine::GameObject* marker = child(bar, "ValueNode");
        // The height the markers must take over from this template node: only their horizontal
        // place is worked out from the tier.
        dynamic_cast<engine::RectTransform*>(marker->transform())->SetAnchoredPosition({0, -24});
        label(marker, "ValueText");
        child(marker, "Check");
        label(child(mTree, "MainButtonCollect"), "Text");
    }
    void TearDown() override {
        // The node is dropped before its tree, while the nodes it refers to still exist. Both
        // checks are needed because a test may not have called Make, or may have stopped early.
        if (mNode) mNode->Destory();
        mNode.reset();
        if (mTree) engine::DestroyImmediate(mTree);
        CafeTest::TearDown();
    }
    std::shared_ptr<CoffeeBuildModuleVisit> Visit() { return mCafe->GetModuleComponent<CoffeeBuildModuleVisit>(); }
    // Sends a notice with the given pairs of source id and visit count, and one collected flag per
    // tier. It works before Make, to set the starting state, or after it, to update a live node.
    void Give(const std::vector<std::pair<int32_t, int32_t>>& visits, std::vector<bool> flags) {
        auto notice = std::make_shared<pb::PBVisitInitNOTIFY>();
        notice->interactionBonusFlag = std::move(flags);
        for (auto [id, val] : visits) {
            auto counter = std::make_shared<pb::PBInterview>();
            counter->id = id;
            counter->interviewVal = val;
            notice->interview.push_back(counter);
        }
        Visit()->OnPBVisitInitNOTIFY(notice);
    }
    void Make() { mNode = std::make_unique<VisitAmountNodeItem>(mTree, nullptr); }
    std::string Label() { return TextIn(Find(mTree, "MainButtonCollect"), "Text"); }
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        Step([] { return false; }, 0.6f);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }

    engine::GameObject* mTree = nullptr;
    std::unique_ptr<VisitAmountNodeItem> mNode;
};

TEST_F(VisitAmountTest, TierMarkersStandAlongTheBarAtTheirShareOfTheHighestTier) {
    Make();
    // The node in the layout serves only as the pattern for the markers. It stays hidden, while
    // the copies, named by tier id, are shown.
    EXPECT_FALSE(Find(mTree, "ValueNode")->activeSelf()) << "the template hides";
    ASSERT_EQ(mNode->GetRewardItems().size(), 3u);
    // Position is width times demand over the highest demand: 300 * 10 / 60 = 50, 300 * 30 / 60 =
    // 150, and 300 * 60 / 60 = 300 at the far end.
    const std::pair<const char*, float> expected[] = {{"1", 50.0f}, {"2", 150.0f}, {"3", 300.0f}};
    const char* labels[] = {"10", "30", "60"};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* marker = mNode->GetRewardItems()[i]->GetParent();
        EXPECT_EQ(marker->name(), expected[i].first);
        EXPECT_TRUE(marker->activeSelf());
        const engine::Vector2 at = dynamic_cast<engine::RectTransform*>(marker->transform())->anchoredPosition();
        EXPECT_NEAR(at.x, expected[i].second, 1e-3f) << marker->name();
        EXPECT_NEAR(at.y, -24.0f, 1e-3f);
        EXPECT_EQ(TextIn(marker, "ValueText"), labels[i]);
    }
    EXPECT_EQ(Label(), "layout") << "before the first notice the label keeps its layout text";
}

TEST_F(VisitAmountTest, TheBarSumsTheSourcesUpToFullAndEachCellShowsItsCountOverItsCap) {
    Give({{1, 25}, {2, 20}}, {false, false, false});
    Make();
    // 25 + 20 = 45 visits of 60 give 0.75. The cap of 20 on the first source doesn't limit the
    // sum, which would otherwise be 40 and fill only two thirds; nor does it limit the cell's
    // text, "25/20".
    EXPECT_NEAR(mNode->GetSliderExp()->value(), 0.75f, 1e-5f);
    EXPECT_EQ(TextIn(Find(mTree, "Item1"), "ValueText"), "25/20");
    EXPECT_EQ(TextIn(Find(mTree, "Item2"), "ValueText"), "20/50");
    ASSERT_EQ(mNode->GetValueItems().size(), 2u) << "a source without a cell is skipped";
    // 12 + 58 = 70 is more than the 60 of a full bar, so the fill must stop at 1. The notice
    // reaches the node already built, which updates in place.
    Give({{1, 12}, {2, 58}}, {false, false, false});
    EXPECT_NEAR(mNode->GetSliderExp()->value(), 1.0f, 1e-5f) << "70 visits stay at full";
    EXPECT_EQ(TextIn(Find(mTree, "Item1"), "ValueText"), "12/20");
    // Only the second source is in this notice. The first cell isn't reset to zero but keeps what
    // the previous notice wrote.
    Give({{2, 1}}, {false, false, false});
    EXPECT_EQ(TextIn(Find(mTree, "Item1"), "ValueText"), "12/20") << "a source without an entry keeps its text";
}

TEST_F(VisitAmountTest, TakenTiersShowTheirCheckAndTheButtonClaimsTheFirstUntakenOnlyWhenReached) {
    struct Case {
        int32_t visits;
        bool sends;
    };
    // The first untaken tier is the second, which needs 30. 20 visits fall short, and 30 reach it
    // exactly, so meeting the demand is enough. The taken third tier doesn't matter, though its
    // own demand of 60 isn't met.
    for (const Case& c : {Case{20, false}, Case{30, true}}) {
        SCOPED_TRACE(c.visits);
        Give({{1, c.visits}}, {true, false, true});
        if (mNode) mNode->Destory();
        mNode.reset();
        // SetUp overwrites mTree with a new tree, so the old one has to be destroyed first, and
        // the node built on it before that. The visits are then given again and the node is made
        // last.
        engine::DestroyImmediate(mTree);
        SetUp();
        Give({{1, c.visits}}, {true, false, true});
        Make();
        const auto& markers = mNode->GetRewardItems();
        ASSERT_EQ(markers.size(), 3u);
        EXPECT_EQ((std::vector<bool>{markers[0]->check->activeSelf(), markers[1]->check->activeSelf(), markers[2]->check->activeSelf()}),
                  (std::vector<bool>{true, false, true}));
        const size_t before = Frames("PBVisitGetBonusREQ").size();
        // Closes a reward list that may still be open, so that finding the view after the press
        // shows that this press opened it.
        UIManager::GetInstance()->Close("UICafe_VisitRewardsList");
        Press(Find(mTree, "MainButtonCollect"));
        if (c.sends) {
            EXPECT_EQ(Label(), "Claim");
            ASSERT_TRUE(StepUntilEvent([&] { return Frames("PBVisitGetBonusREQ").size() > before; }));
            // Takes the newest frame, matching the count kept above: the one that arrived after
            // this press.
            auto req = pb::Decode<pb::PBVisitGetBonusREQ>(*Frames("PBVisitGetBonusREQ").back()->payload);
            ASSERT_TRUE(req.Ok());
            EXPECT_EQ(req.value->id, 2);
        } else {
            EXPECT_EQ(Label(), "Reward list");
            EXPECT_NE(UIManager::GetInstance()->FindView("UICafe_VisitRewardsList"), nullptr);
        }
    }
}

TEST_F(VisitAmountTest, WithEveryTierTakenTheLabelSaysRewardListAndATapOpensIt) {
    // 99 visits are beyond the top tier of 60, so it is the collected flags alone, not a lack of
    // visits, that leave nothing to claim.
    Give({{1, 99}}, {true, true, true});
    Make();
    EXPECT_EQ(Label(), "Reward list");
    // GetRewardId gives the position of the first false flag, counted from 1, and 0 when there is
    // none or the list is empty. {true, false, true} has its first false in second place, hence 2.
    EXPECT_EQ(VisitAmountNodeItem::GetRewardId({true, true, true}), 0);
    EXPECT_EQ(VisitAmountNodeItem::GetRewardId({}), 0);
    EXPECT_EQ(VisitAmountNodeItem::GetRewardId({true, false, true}), 2);
    Press(Find(mTree, "MainButtonCollect"));
    EXPECT_NE(UIManager::GetInstance()->FindView("UICafe_VisitRewardsList"), nullptr);
    // Leaves time for a claim to reach the server. Checked right after the press, the empty result
    // would also pass for a request still on its way.
    Step([] { return false; }, 0.3f);
    EXPECT_TRUE(Frames("PBVisitGetBonusREQ").empty());
}

}  // namespace visitortest
