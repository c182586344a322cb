// The friend screen on its committed template, its rows, the request dialog and the player card,
// opened by name through the view manager on a client logged in to a game server on 127.0.0.1.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/PointerDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "core/global/Global.h"
#include "engine/ui/InputField.h"
#include "engine/rendering/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/rendering/Shader.h"
#include "engine/base/Application.h"
#include "engine/PointerDriver.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/ScrollRect.h"
#include "features/DrawnOver.h"
#include "features/LaidOut.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Sprite.h"
#include "support/ScreenInk.h"
#include "support/TempDir.h"
#include "features/player/HeadNode.h"
#include "features/social/FriendListView.h"
#include "features/activity/WebMainView.h"
#include "config/launch/ConfigManager.h"
#include "features/social/FriendRequestMsgBoxView.h"
#include "features/social/SocialFixture.h"
#include "features/social/UICommon_IndividualInfoView.h"
#include "net/NetManager.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace socialtest {
namespace {

using engine::GameObject;

// Fixture behind the tests below. AddViews puts in place the dialogs, texts and assets the screens
// need before one can open, the helpers drive a screen and read what it shows or what the server
// received, and TearDown takes the dialog factories out again. Most tests start from OpenList,
// whose pointer must be checked for null before use.
class FriendListViewTest : public SocialTest {
protected:
    // A dialog here takes two entries: a factory that attaches the view's component to the object
    // it is handed, and an AddDialog row under the same VIEW_NAME. MsgBoxView gets just the row
    // here, so TearDown has no factory of its to clear.
    void AddViews() override {
        UIPaths::SetDialogFactory(FriendListView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<FriendListView>(); });
        UIPaths::SetDialogFactory(FriendRequestMsgBoxView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<FriendRequestMsgBoxView>(); });
        UIPaths::SetDialogFactory(UICommon_IndividualInfoView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<UICommon_IndividualInfoView>(); });
        AddDialog(180, FriendListView::VIEW_NAME);
        AddDialog(182, FriendRequestMsgBoxView::VIEW_NAME);
        AddDialog(183, UICommon_IndividualInfoView::VIEW_NAME);
        AddDialog(5, MsgBoxView::VIEW_NAME);
        UIPaths::SetDialogFactory(WebMainView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<WebMainView>(); });
        AddDialog(184, WebMainView::VIEW_NAME);
        // Each text is a short word unlike the others, so the string read from a box tells which
        // message was picked. A {0} is filled in: text 356 with the name "Friend a" reads "Remove
        // Friend a?".
        mTables->Text(357, "Copied").Text(358, "Sent").Text(360, "Ask?").Text(361, "Own").Text(362, "Friend already");
        mTables->Text(363, "Full").Text(356, "Remove {0}?").Text(612, "Cafe {0}").Text(613, "Deli {0}").Text(614, "Lux {0}");
        mTables->Text(1264, "Nobody").Text(50, "No");
        // Ties error code 264 to text 1264, so a reply carrying error 264 ends as "Nobody" in the
        // OK box.
        mTables->Table("error_code.bytes").AddRow({{2, 9u}, {3, 264u}, {5, 1264u}});
        // The head template and the grey material of offline portraits.
        mViews->Template(HeadNode::HEAD_TEMPLATE_ASSET, "AvatarHead", testsupport::SourceFile("data/Assets/ui/icons/AvatarHead.json"));
        mViews->Asset(147, "material", "ui/materials/UIGray.json", testsupport::SourceFile("data/Assets/ui/materials/UIGray.json"));
        mViews->Asset(10336, "animatorController", "ui/uimsgbox_ok_anim.json", testsupport::SourceFile("data/Assets/ui/uimsgbox_ok_anim.json"));
        // The shader is registered by name, and the test of the offline card compares the
        // portrait's shader with this same name.
        mViews->Shader("QVN/UI/Gray", "shaders/UIGray.json", testsupport::SourceFile("data/Assets/shaders/UIGray.json"));
    }
    // The factories are set through static calls on UIPaths and would outlive the test, so each
    // one set in AddViews is replaced by null. A factory added there needs its name in this list
    // too. The base class tears down last.
    void TearDown() override {
        for (const char* name : {FriendListView::VIEW_NAME, FriendRequestMsgBoxView::VIEW_NAME, UICommon_IndividualInfoView::VIEW_NAME,
                                 WebMainView::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        SocialTest::TearDown();
    }

    // Opens the friend screen and answers its friend data request.
    FriendListView* OpenList(std::vector<std::shared_ptr<pb::PBFriend>> friends = {},
                             std::vector<std::shared_ptr<pb::PBFriend>> applies = {}) {
        // The order matters: the screen must be up and its request must have reached the server
        // before GiveFriends answers it. A failure on the way returns null, which the callers
        // assert on. Called without arguments it answers with no friends and no applications.
        UIManager::GetInstance()->Show(FriendListView::VIEW_NAME, {});
        auto* view = Open<FriendListView>(FriendListView::VIEW_NAME);
        if (!view) return nullptr;
        if (!WaitSent<pb::PBRequestFriendDataREQ>("PBRequestFriendDataREQ", 1)) return nullptr;
        GiveFriends(std::move(friends), std::move(applies));
        // The condition is never true, so StepUntil uses up its whole count of 3 steps, giving the
        // list time to build its rows from the reply. The same idiom is used throughout to let a
        // number of steps pass.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // The shown cells of a list, by index.
    std::vector<GameObject*> Cells(UIDialog* view, const std::string& scroll) {
        // The cells belong to a recycling list, so a vector taken before a scroll or a refill may
        // no longer match the rows. Callers fetch it again after either.
        return ShownCells(Global::GetGameObjectNoErrorLog(view->gameObject(), scroll));
    }
    // The node is looked up under root and not across the screen, because names such as
    // ButtonRequest occur in several rows. The lookup comes after the 12 steps, so it finds the
    // node as it stands at the moment of the click.
    void ClickIn(GameObject* root, const std::string& name) {
        StepUntil([] { return false; }, 12);
        ClickNode(Global::GetGameObjectNoErrorLog(root, name));
    }
    std::string OkBoxText() {
        // The view can be known to the manager before its dialog exists, so both are tested before
        // the text is read.
        if (!StepUntil([&] { return View(MsgBoxOkView::VIEW_NAME) && View(MsgBoxOkView::VIEW_NAME)->uiDialog(); })) return "<none>";
        return TextIn(View(MsgBoxOkView::VIEW_NAME)->uiDialog()->gameObject(), "maintext_OK");
    }
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    // Counts over everything the server has received since the test began. The number is not reset
    // between steps, so a test that triggers a second RECOMMEND waits for 2, not for 1.
    size_t Operations(pb::PBFriendOperateType type) {
        size_t n = 0;
        for (const auto& r : Sent<pb::PBFriendOperateREQ>("PBFriendOperateREQ"))
            if (r->type == type) ++n;
        return n;
    }
    // The view must have an item of this name with an InputField on it; neither is checked here.
    void Type(UIDialog* view, const std::string& input, const std::string& text) {
        view->GetItem(input)->GetComponent<engine::InputField>()->SetText(text);
    }
};

// The list is not empty without friends: the NPC row is a cell of its own. Other tests therefore
// expect one cell more than the friends they hand in.
TEST_F(FriendListViewTest, WithoutFriendsOnlyTheNpcRowShowsWithTheReminderAndNoCount) {
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    auto cells = Cells(view, "ScrollViewContacts");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(Active(cells[0], "NPC"));
    EXPECT_FALSE(Active(cells[0], "IndividualNode")) << "no name, unread mark or buttons";
    EXPECT_EQ(TextIn(cells[0], "NPCName"), "Duvarovi") << "the template's own content";
    EXPECT_TRUE(Active(view->gameObject(), "MyFriendsNode"));
    EXPECT_TRUE(Active(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "Reminder"));
    EXPECT_EQ(TextOf(view, "FriendNumValueText"), "0");
    EXPECT_EQ(TextOf(view, "TotalValueText"), "20") << "friends_max of level 2";
    // The address goes into the shared ConfigManager before the click, since the button passes it
    // on to the web view as its show data. ClearAll at the end takes it out again, so that it does
    // not reach the next test.
    ConfigManager::GetInstance()->InitGlobalConfig(std::string("<INITIAL><SPRITE val=\"http://sprite.test/page\"/></INITIAL>"));
    ClickIn(cells[0], "ButtonWeb");
    ASSERT_TRUE(StepUntil([&] { return View(WebMainView::VIEW_NAME) && View(WebMainView::VIEW_NAME)->uiDialog(); }));
    auto* web = dynamic_cast<WebMainView*>(View(WebMainView::VIEW_NAME)->uiDialog());
    ASSERT_NE(web, nullptr);
    ASSERT_NE(web->GetShowData(), nullptr);
    EXPECT_EQ(web->GetShowData()->url, "http://sprite.test/page") << "the sprite page, as configured";
    ConfigManager::GetInstance()->ClearAll();
}

// The friend page's heading is drawn inside its panel, clear of the panel's border.
TEST_F(FriendListViewTest, TheHeadingStandsInsideItsPanelClearOfItsBorder) {
    engine::Screen::SetResolution(1080, 1920);  // the design's size: a unit a pixel
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    GameObject* panel = view->GetItem("InfoNode");
    GameObject* title = view->GetItem(panel, "TitleText");
    ASSERT_TRUE(panel && title);
    engine::Vector3 p[4], t[4];
    // Corners 0 and 2 lie diagonally opposite: 0 supplies the left and lower edges and 2 the right
    // and upper ones in all the checks below.
    panel->GetComponent<engine::RectTransform>()->GetWorldCorners(p);
    title->GetComponent<engine::RectTransform>()->GetWorldCorners(t);
    // The border's x value stands for all four sides in this test. A panel without a sprite counts
    // as having no border.
    const auto* sprite = panel->GetComponent<engine::Image>()->sprite().get();
    const float border = sprite ? sprite->border().x : 0.0f;
    // One pixel is taken off at the top and at the bottom, so a rounded edge does not bring a
    // neighbouring row of pixels into the search.
    const int y0 = static_cast<int>(t[0].y) + 1, y1 = static_cast<int>(t[2].y) - 1;
    // The colour taken as background comes from the panel's middle column at the heading's mid
    // height. The spot has to be free of lettering, or the search would measure against the colour
    // of the text.
    const engine::Color ground = engine::ScreenDrawing::Pixel(static_cast<int>((p[0].x + p[2].x) / 2), (y0 + y1) / 2);
    // From just inside the panel's edge to the heading's right end.
    const std::optional<testsupport::InkBox> ink =
        testsupport::InkIn(static_cast<int>(p[0].x + border) + 1, y0, static_cast<int>(t[2].x) - 1, y1, ground);
    ASSERT_TRUE(ink) << "the heading is drawn";
    // The search begins 1 pixel past the border but the ink must begin more than 4 past it. With
    // the panel's left edge at 100 and a border of 20, pixels are examined from 121 and the first
    // ink must lie beyond 124, so lettering that crowds the border is found and fails.
    EXPECT_GT(ink->x0, p[0].x + border + 4) << "clear of the border";
    EXPECT_LT(ink->x1, p[2].x - border);
    EXPECT_GT(ink->y0, p[0].y + border);
    EXPECT_LT(ink->y1, p[2].y - border);
}

// Friend a has 3 unread messages and is online, b and c have none. Three friends and the NPC row
// make the four cells.
TEST_F(FriendListViewTest, FriendRowsShowTheUnreadCountOnlyAboveZero) {
    FriendListView* view = OpenList({Friend("a", 3, true), Friend("b", 0), Friend("c", 0, false, 1)});
    ASSERT_NE(view, nullptr);
    auto cells = Cells(view, "ScrollViewContacts");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(TextOf(view, "FriendNumValueText"), "3");
    EXPECT_FALSE(Active(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "Reminder"));
    // Rows are found by name, so the test does not depend on their order. The count check below
    // comes first because operator[] would insert a null cell for a name that is absent.
    std::map<std::string, GameObject*> byName;
    for (GameObject* cell : cells) byName[TextIn(cell, "NameText")] = cell;
    ASSERT_TRUE(byName.count("Friend a") && byName.count("Friend b"));
    EXPECT_TRUE(Active(byName["Friend a"], "FriendChatRedDot"));
    EXPECT_EQ(TextIn(byName["Friend a"], "UnreadNumText"), "3");
    EXPECT_TRUE(Active(byName["Friend a"], "BgOnline"));
    EXPECT_FALSE(Active(byName["Friend b"], "FriendChatRedDot"));
    EXPECT_TRUE(Active(byName["Friend b"], "BgOffline"));
}

TEST_F(FriendListViewTest, APushedRowSlidesHomeAfterTwoSecondsAndSnapsBackOnARefreshOrADelete) {
    FriendListView* view = OpenList({Friend("a")});
    ASSERT_NE(view, nullptr);
    auto cells = Cells(view, "ScrollViewContacts");
    ASSERT_EQ(cells.size(), 2u);
    // Either cell may be the NPC row. The first is taken if it carries friend a's record;
    // otherwise the second must be it, as there are just two.
    GameObject* row = cells[0]->GetComponent<FriendListView::UIFriendItem>() &&
                              cells[0]->GetComponent<FriendListView::UIFriendItem>()->FriendUser()->uid == "a"
                          ? cells[0]
                          : cells[1];
    auto* content = Global::GetGameObjectNoErrorLog(row, "IndividualContent")->GetComponent<engine::RectTransform>();
    ASSERT_NE(content, nullptr);
    auto x = [&] { return content->anchoredPosition().x; };
    // The offset is set directly in place of a drag. What follows tests the return alone; the drag
    // itself has a test of its own further down.
    content->SetAnchoredPosition({-150, 0});
    // The times bracket the two second delay. At 1.9 s the row must still be at -150, within the
    // next 0.3 s, so by 2.2 s, it must have started to move, and 0.25 s more is enough for a slide
    // of 0.2 s.
    Wait([] { return false; }, 1.9f);
    EXPECT_FLOAT_EQ(x(), -150) << "still pushed aside";
    ASSERT_TRUE(Wait([&] { return x() > -150; }, 0.3f));
    EXPECT_TRUE(Wait([&] { return x() == 0; }, 0.25f)) << "home in 0.2 s";

    // A refresh of the friend list snaps it back at once.
    content->SetAnchoredPosition({-150, 0});
    // A read receipt for this friend is what makes the list refresh. The check after it has no
    // Wait in front, so the delayed slide is not what brings the row to 0.
    pb::PBChatMsgReadACK read;
    read.friendUid = "a";
    ASSERT_TRUE(Deliver(read));
    EXPECT_FLOAT_EQ(x(), 0);
    // So does the delete button, before it asks.
    content->SetAnchoredPosition({-150, 0});
    // The position is checked while the question is still unanswered, which shows that the button
    // itself moves the row and not the answer.
    ClickIn(row, "ButtonDelete");
    EXPECT_FLOAT_EQ(x(), 0);
    auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Remove Friend a?");
    Click(box, "ButtonYes");
    // The wait ends at the first delete to arrive and so could not notice a second. The fence then
    // lets all that was sent before it come in, and only after that is the count of exactly 1
    // worth asserting. The other tests use the same three steps: wait, fence, assert.
    Wait([&] { return Operations(pb::PBFriendOperateType::DELETE) == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::DELETE), 1u);
    EXPECT_EQ(Sent<pb::PBFriendOperateREQ>("PBFriendOperateREQ").back()->friends, std::vector<std::string>{"a"});
}

// A friend row's Remove button waits beside the row, outside the list's viewport; a drag across
// the row pushes it aside to uncover the button, while a drag up and down still scrolls the list.
TEST_F(FriendListViewTest, ADragAcrossARowUncoversItsRemoveButtonAndADragAlongTheListScrollsIt) {
    engine::Screen::SetResolution(1080, 1920);
    std::vector<std::shared_ptr<pb::PBFriend>> friends;
    // Seven friends and the NPC row have to be taller than the viewport, or the drag up and down
    // would have nothing to scroll.
    for (const char* uid : {"a", "b", "c", "d", "e", "f", "g"}) friends.push_back(Friend(uid));
    FriendListView* view = OpenList(friends);
    ASSERT_NE(view, nullptr);
    GameObject* list = view->GetItem("ScrollViewContacts");
    auto* listContent = list->GetComponent<engine::ScrollRect>()->content();
    const featuretest::ScreenBox viewport = featuretest::BoxOf(Global::GetGameObjectNoErrorLog(list, "Viewport"));
    // The recycled list may give the row another cell after a scroll: found afresh each time.
    auto rowOf = [&](const std::string& name) -> GameObject* {
        for (GameObject* cell : Cells(view, "ScrollViewContacts"))
            if (TextIn(cell, "NameText") == name) return cell;
        return nullptr;
    };
    auto nameOf = [](GameObject* row) {
        return engine::PointerDriver::ScreenPointOf(Global::GetGameObjectNoErrorLog(row, "NameText")->rectTransform());
    };
    // The part that slides is IndividualContent inside the cell. The cell keeps its place in the
    // list, so the list's position and the row's offset can be checked apart from each other.
    auto slideOf = [](GameObject* row) { return Global::GetGameObjectNoErrorLog(row, "IndividualContent")->GetComponent<engine::RectTransform>(); };
    engine::PointerDriver finger;

    // Up and down on a row: the list scrolls, the row stays where it is.
    GameObject* row = rowOf("Friend a");
    ASSERT_NE(row, nullptr);
    // Kept for two uses: to measure the scroll, and to put the list back before the sideways drag,
    // which must leave it at this very value.
    const float top = listContent->anchoredPosition().y;
    finger.Drag(nameOf(row), nameOf(row) + engine::Vector2{0, 300}, 8);
    StepUntil([] { return false; }, 2);
    // Well over 100 of the 300 dragged is enough, so the check does not hang on how much of the
    // drag the list uses up before it starts to follow.
    EXPECT_GT(listContent->anchoredPosition().y, top + 100) << "the list scrolled";
    EXPECT_FLOAT_EQ(slideOf(row)->anchoredPosition().x, 0);
    // The list may still be coasting after the drag. Without the stop, its remaining speed could
    // carry it away from the position restored on the next line, and the later check that it stays
    // at top would fail.
    list->GetComponent<engine::ScrollRect>()->StopMovement();
    listContent->SetAnchoredPosition({listContent->anchoredPosition().x, top});
    StepUntil([] { return false; }, 1);

    // The row is fetched again because the scroll may have given it another cell. From here on the
    // list does not move, so content and remove hold to the end of the test.
    row = rowOf("Friend a");
    ASSERT_NE(row, nullptr);
    auto* content = slideOf(row);
    GameObject* remove = Global::GetGameObjectNoErrorLog(row, "ButtonDelete");
    ASSERT_TRUE(content && remove);
    // Collects the audit's faults for paths that contain ButtonDelete, in whichever row, and
    // leaves the rest of the screen out. Path and detail are kept, so a failure prints what is
    // wrong and where.
    auto faultsOnRow = [&] {
        std::vector<std::string> out;
        for (const auto& f : engine::DrawAudit::Check({view->gameObject()}).faults)
            if (f.path.find("ButtonDelete") != std::string::npos) out.push_back(f.path + ": " + f.detail);
        return out;
    };
    // One unit of slack absorbs rounding. At rest the button's left edge lies at or past the
    // viewport's right edge, so the row has to be moved before it shows.
    EXPECT_GE(featuretest::BoxOf(remove).x0, viewport.x1 - 1) << "waiting beside the row";
    EXPECT_EQ(faultsOnRow(), std::vector<std::string>{}) << "within the row's reach: no fault";

    finger.Drag(nameOf(row), nameOf(row) + engine::Vector2{-400, 0}, 8);
    StepUntil([] { return false; }, 1);
    EXPECT_LT(content->anchoredPosition().x, -150) << "pushed aside";
    EXPECT_FLOAT_EQ(listContent->anchoredPosition().y, top) << "the list stays";
    const featuretest::ScreenBox shown = featuretest::BoxOf(remove);
    EXPECT_GE(shown.x0, viewport.x0);
    EXPECT_LE(shown.x1, viewport.x1 + 1) << "the Remove button is in the viewport";
    EXPECT_EQ(featuretest::WhyNotSeen(remove), "");
    // The tap has to fall within the two seconds before the row slides home and takes the button
    // with it. Just one step has been run since the drag, so longer waits should not be put in
    // between.
    finger.Tap(remove);
    auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Remove Friend a?");
    Click(box, "ButtonNo");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "snapped home by the button";
}

// The friend page's heading, its uid line and the count over the limit lie inside their panel,
// clear of its border, and each shows.
TEST_F(FriendListViewTest, TheFriendPagesHeadingAndCountsLieInsideTheirPanel) {
    engine::Screen::SetResolution(1080, 1920);
    FriendListView* view = OpenList({Friend("a")});
    ASSERT_NE(view, nullptr);
    GameObject* panel = view->GetItem("InfoNode");
    ASSERT_NE(panel, nullptr);
    const featuretest::ScreenBox inside = featuretest::BoxOf(panel);
    // Every side must keep this distance. For a panel from 40 to 1040 a part has to lie between 64
    // and 1016.
    const float margin = 24;  // the panel's border and some air
    for (const char* part : {"TitleText", "IDLabel", "IDValueText", "FriendNumValueText", "Slash", "TotalValueText"}) {
        SCOPED_TRACE(part);
        GameObject* go = Global::GetGameObjectNoErrorLog(panel, part);
        ASSERT_NE(go, nullptr);
        const featuretest::ScreenBox box = featuretest::BoxOf(go);
        EXPECT_GE(box.x0, inside.x0 + margin);
        EXPECT_LE(box.x1, inside.x1 - margin);
        EXPECT_GE(box.y0, inside.y0 + margin);
        EXPECT_LE(box.y1, inside.y1 - margin);
        EXPECT_EQ(featuretest::WhyNotSeen(go), "");
    }
}

TEST_F(FriendListViewTest, CopyingTheUidGoesToTheClipboardWithATip) {
    // The agent is put in the scene before the screen opens. The result is read back from the
    // platform layer's clipboard, so the path from the button down to that layer is covered.
    GameObject::Create("s_kestrelsdk_agent")->AddComponent<KestrelSDKAgent>();
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "IDValueText"), "role-1");
    Click(view, "ButtonCopy");
    EXPECT_EQ(platform::KestrelSDK::Clipboard(), "role-1");
    // The tip is read from the model's pending contents and not from the screen. Comparing the
    // whole vector also rules out a second tip.
    EXPECT_EQ(Tips(), std::vector<std::string>{"Copied"});
}

TEST_F(FriendListViewTest, SearchingTheOwnUidOrAFriendsShowsABoxAndSendsNothing) {
    FriendListView* view = OpenList({Friend("f")});
    ASSERT_NE(view, nullptr);
    // The add page starts on the recommendations, and the search field typed into below belongs to
    // that page.
    ClickIn(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "ButtonAdd");
    EXPECT_EQ(view->ViewState(), FriendListViewState::RecommendList);
    struct Case {
        std::string typed, box;
    };
    for (const Case& c : {Case{"role-1", "Own"}, Case{"f", "Friend already"}}) {
        Type(view, "IDTextNode", c.typed);
        Click(view, "ButtonSearch");
        EXPECT_EQ(OkBoxText(), c.box) << c.typed;
        // Closed before the next case, because OkBoxText takes whatever OK box is open and would
        // otherwise read the text of the first search again.
        UIManager::GetInstance()->Close(MsgBoxOkView::VIEW_NAME);
        StepUntil([] { return false; }, 3);
    }
    // This uid is neither the player's own nor a friend's, so the search goes out. It also proves
    // the other two: requests arrive in order, so one sent for "role-1" or "f" would be in by now
    // and the count would be above 1.
    Type(view, "IDTextNode", "x");
    Click(view, "ButtonSearch");
    Wait([&] { return Operations(pb::PBFriendOperateType::SEARCH) == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::SEARCH), 1u);
    EXPECT_EQ(Sent<pb::PBFriendOperateREQ>("PBFriendOperateREQ").back()->friends, std::vector<std::string>{"x"})
        << "only the third search went out";
}

TEST_F(FriendListViewTest, ASearchReplyWithError264NeverOpensTheDialogAndAFoundPlayerDoes) {
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    pb::PBFriendOperateACK ack;
    ack.type = pb::PBFriendOperateType::SEARCH;
    ack.error_code = 264;
    // The failed reply carries a player all the same. The dialog thus stays shut because of the
    // error code and not because there was nobody to show.
    ack.friends.push_back(Friend("z"));
    ASSERT_TRUE(Deliver(ack));
    EXPECT_EQ(OkBoxText(), "Nobody");
    EXPECT_FALSE(IsOpen(FriendRequestMsgBoxView::VIEW_NAME));

    // Nothing but the error code changes, and the same reply now opens the dialog.
    ack.error_code = 0;
    ASSERT_TRUE(Deliver(ack));
    auto* box = Open<FriendRequestMsgBoxView>(FriendRequestMsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Ask?");
    EXPECT_EQ(TextOf(box, "NameText"), "Friend z");
    EXPECT_EQ(TextOf(box, "LevelText"), "等级:0");
    EXPECT_EQ(TextOf(box, "text_button_no"), "No");
    // The background closes it without an answer: no request.
    Click(box, "AllBg");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(FriendRequestMsgBoxView::VIEW_NAME); }));
    ASSERT_TRUE(Deliver(ack));
    box = Open<FriendRequestMsgBoxView>(FriendRequestMsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    // A count of zero means little while a request could still be on its way. The fence comes
    // first, so a request sent by closing the dialog through its background would have been
    // counted.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Operations(pb::PBFriendOperateType::REQUEST), 0u);
    Click(box, "ButtonYes");
    Wait([&] { return Operations(pb::PBFriendOperateType::REQUEST) == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::REQUEST), 1u);
}

TEST_F(FriendListViewTest, OpeningTwiceWithinTwelveSecondsSendsOneRequest) {
    ASSERT_NE(OpenList({Friend("f")}), nullptr);
    UIManager::GetInstance()->Close(FriendListView::VIEW_NAME);
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(FriendListView::VIEW_NAME); }));
    // Moves the test's clock by 11, just short of the twelve seconds, so the second opening still
    // falls within the span in which the reply is kept.
    mNow += 11;
    UIManager::GetInstance()->Show(FriendListView::VIEW_NAME, {});
    FriendListView* view = Open<FriendListView>(FriendListView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 5);
    // The NPC row and friend f. OpenList is not used for this opening, since it waits for a
    // request and hands in a reply, and here the rows must appear without either.
    EXPECT_EQ(Cells(view, "ScrollViewContacts").size(), 2u) << "filled from the kept reply";
    // Gives a wrongly sent second request time to leave before the fence, so that the count of 1
    // covers both openings.
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBRequestFriendDataREQ>("PBRequestFriendDataREQ").size(), 1u);
}

TEST_F(FriendListViewTest, BackOnEitherTabOfTheAddPageReturnsToTheFriendPage) {
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    for (const char* tab : {"Toggle_0", "Toggle_1"}) {
        // Pressed anew in each round, because Back has returned the screen to the friend page.
        ClickIn(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "ButtonAdd");
        Click(view, tab);
        EXPECT_TRUE(Active(view->gameObject(), "AddFriendsNode"));
        Click(view, "ButtonBack");
        EXPECT_EQ(view->ViewState(), FriendListViewState::MyFriendList) << tab;
        EXPECT_TRUE(Active(view->gameObject(), "MyFriendsNode"));
        EXPECT_FALSE(Active(view->gameObject(), "AddFriendsNode"));
        EXPECT_TRUE(IsOpen(FriendListView::VIEW_NAME));
    }
    // On the friend page there is nothing further to go back to, so the same button closes the
    // screen.
    Click(view, "ButtonBack");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(FriendListView::VIEW_NAME); }));
}

// The add page's two tabs as the player sees them: the one whose list shows is on and drawn on the
// phone's chosen face, the other off, as the player goes from one to the other and back.
TEST_F(FriendListViewTest, OnTheAddPageOnlyTheTabOfTheShownListIsOnAndDrawnChosen) {
    engine::Screen::SetResolution(1080, 1920);
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    ClickIn(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "ButtonAdd");
    engine::PointerDriver finger;
    // The first round taps no tab and checks the page as ButtonAdd opened it. The next two go to
    // the applications and back, which shows that a tab is also switched off again when left.
    for (const char* tab : {"", "Toggle_1", "Toggle_0"}) {
        SCOPED_TRACE(tab);
        if (*tab) {
            StepUntil([] { return false; }, 12);
            finger.Tap(view->GetItem(tab));
        }
        StepUntil([] { return false; }, 12);  // a face fades in over 0.1 s
        // One flag settles all three checks. After Toggle_1 the request list shows, Toggle_1 is on
        // and Toggle_0 is off; in the other two rounds each of these is the opposite.
        const bool requests = std::string(tab) == "Toggle_1";
        EXPECT_EQ(Active(view->gameObject(), "ScrollViewRequest"), requests);
        EXPECT_EQ(view->GetItem("Toggle_1")->GetComponent<engine::Toggle>()->isOn(), requests);
        EXPECT_EQ(view->GetItem("Toggle_0")->GetComponent<engine::Toggle>()->isOn(), !requests);
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});
    }
}

TEST_F(FriendListViewTest, RecommendationRowsKeepTheirMarkAndAFullListAnswersText363) {
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    ClickIn(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "ButtonAdd");
    // Entering the add page asks for recommendations by itself, with no further click.
    Wait([&] { return Operations(pb::PBFriendOperateType::RECOMMEND) == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::RECOMMEND), 1u);
    pb::PBFriendOperateACK ack;
    ack.type = pb::PBFriendOperateType::RECOMMEND;
    ack.friends = {Friend("r1"), Friend("r2")};
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    auto cells = Cells(view, "ScrollViewProposal");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(TextIn(cells[0], "LuxLvText"), "Lux 0");
    ClickIn(cells[0], "ButtonRequest");
    // The server's answer to the request has not been delivered at this point, so the click alone
    // swaps the button for its mark.
    EXPECT_FALSE(Active(cells[0], "ButtonRequest"));
    EXPECT_TRUE(Active(cells[0], "ButtonRequestED"));
    Wait([&] { return Operations(pb::PBFriendOperateType::REQUEST) == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::REQUEST), 1u);
    // The visit button does nothing: between two fences the server gets the second's heartbeat only.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // The fence just above settles the earlier traffic, which keeps a late frame from being
    // counted against the visit button. With 9 frames here, 10 are expected afterwards.
    const size_t frames = mServer.GameFrames().size();
    ClickIn(cells[1], "ButtonVisit");
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(mServer.GameFrames().size(), frames + 1);
    // A refill keeps the mark of the player already asked.
    Click(view, "Button");
    Wait([&] { return Operations(pb::PBFriendOperateType::RECOMMEND) == 2; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::RECOMMEND), 2u);
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    // Both players come back in the second reply. The mark has to follow r1 through the refill,
    // while r2, who was not asked, still offers the button.
    cells = Cells(view, "ScrollViewProposal");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Active(cells[0], "ButtonRequestED"));
    EXPECT_TRUE(Active(cells[1], "ButtonRequest"));
    // A full friend list (20 at level 2) answers with the box and keeps the button.
    std::vector<std::shared_ptr<pb::PBFriend>> many;
    // Twenty friends reach the limit exactly, so the test covers the boundary and not just a list
    // that is over it.
    for (int i = 0; i < 20; ++i) many.push_back(Friend("m" + std::to_string(i)));
    GiveFriends(many);
    ClickIn(cells[1], "ButtonRequest");
    EXPECT_EQ(OkBoxText(), "Full");
    EXPECT_TRUE(Active(cells[1], "ButtonRequest"));
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // The one request is that of r1 from before. The refused click on r2 adds none, even after the
    // half second and the fence.
    EXPECT_EQ(Operations(pb::PBFriendOperateType::REQUEST), 1u);
}

TEST_F(FriendListViewTest, ApplicationRowsAnswerAndTheirVisitButtonDoesNothing) {
    FriendListView* view = OpenList({}, {Friend("p")});
    ASSERT_NE(view, nullptr);
    ClickIn(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "ButtonAdd");
    Click(view, "Toggle_1");
    StepUntil([] { return false; }, 3);
    auto cells = Cells(view, "ScrollViewRequest");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FALSE(Active(Global::GetGameObjectNoErrorLog(view->gameObject(), "AddFriendsNode"), "Reminder"));
    // A request sent after the others fences them: once it has arrived, so has everything earlier.
    auto fenced = [&] {
        // EXPECT is used because the lambda returns a value, and gtest's ASSERT macros work only
        // in functions returning void. Each call adds a frame of its own to the count it returns.
        EXPECT_TRUE(testsupport::FenceRequests(mServer));
        return mServer.GameFrames().size();
    };
    const size_t frames = fenced();
    ClickIn(cells[0], "ButtonVisit");
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(fenced(), frames + 1) << "nothing but the fence's own request";
    ClickIn(cells[0], "ButtonAccept");
    Wait([&] { return Operations(pb::PBFriendOperateType::ACCEPT) == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Operations(pb::PBFriendOperateType::ACCEPT), 1u);
}

// An application pushed while the applications tab is open is seen there at once: nothing is left
// marked new, and the tab's dot stays off. On the friend page it marks the page and the tab.
TEST_F(FriendListViewTest, AnApplicationArrivingWithItsTabOpenIsMarkedSeen) {
    FriendListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    // Builds a reply of type APPLY that no request has asked for, which is how a new application
    // reaches the client.
    auto apply = [](const std::string& uid) {
        pb::PBFriendOperateACK ack;
        ack.type = pb::PBFriendOperateType::APPLY;
        ack.friends = {Friend(uid)};
        return ack;
    };
    auto model = ModelManager::GetRequired<FriendModel>();
    // The dot is looked up under its tab, so that a dot of the same name elsewhere is not taken
    // for it.
    GameObject* tabDot = Global::GetGameObjectNoErrorLog(view->GetItem("Toggle_1"), "RedDot");
    ASSERT_NE(tabDot, nullptr);
    ASSERT_TRUE(Deliver(apply("p")));
    EXPECT_TRUE(model->HasNewApply) << "on the friend page";
    // activeSelf reads the dot's own flag whether or not its parents are active, so it can be
    // checked while the friend page is up and the add page is hidden.
    EXPECT_TRUE(tabDot->activeSelf());

    ClickIn(Global::GetGameObjectNoErrorLog(view->gameObject(), "MyFriendsNode"), "ButtonAdd");
    Click(view, "Toggle_1");
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(model->HasNewApply) << "the tab opened";
    // The tab is already open and no further click follows, so the mark must be cleared by the
    // arrival itself and not by opening the tab.
    ASSERT_TRUE(Deliver(apply("q")));
    EXPECT_FALSE(model->HasNewApply) << "arrived with the tab open";
    EXPECT_FALSE(tabDot->activeSelf());
    EXPECT_EQ(Cells(view, "ScrollViewRequest").size(), 2u) << "both applications listed";
}

// A finger's tap on a friend's portrait opens the friend's card (the frame over the portrait takes
// no touch). The page's own buttons copy the player's code and add a friend: no rankings button
// (the rankings among the friends open from the developer console alone).
TEST_F(FriendListViewTest, AFriendsPortraitOpensTheCardAndThePageHoldsNoRankingsButton) {
    FriendListView* view = OpenList({Friend("r")});
    ASSERT_NE(view, nullptr);
    auto cells = Cells(view, "ScrollViewContacts");
    ASSERT_EQ(cells.size(), 2u);
    StepUntil([] { return false; }, 12);
    engine::PointerDriver finger;
    // The friend's row is taken to be the second, after the NPC row. The tap goes through the
    // pointer at a place on the screen, so an element that covers the portrait and takes touches
    // would make this fail.
    finger.Tap(Global::GetGameObjectNoErrorLog(cells[1], "PortraitImage"));
    ASSERT_TRUE(StepUntil([&] { return View(UICommon_IndividualInfoView::VIEW_NAME) && View(UICommon_IndividualInfoView::VIEW_NAME)->uiDialog(); }));
    auto* card = Open<UICommon_IndividualInfoView>(UICommon_IndividualInfoView::VIEW_NAME);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card, "NameText"), "Friend r");
    Click(card, "Bg");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(UICommon_IndividualInfoView::VIEW_NAME); }));

    GameObject* info = Global::GetGameObjectNoErrorLog(view->gameObject(), "InfoNode");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> buttons;
    // The argument true takes in inactive objects as well, so a rankings button that is merely
    // hidden would also turn up. The comparison below fixes the order of the two names too.
    for (engine::Button* button : info->GetComponentsInChildren<engine::Button>(true)) buttons.push_back(button->gameObject()->name());
    EXPECT_EQ(buttons, (std::vector<std::string>{"ButtonCopy", "ButtonAdd"}));
    EXPECT_EQ(Global::GetGameObjectNoErrorLog(view->gameObject(), "ButtonRank"), nullptr);
}

TEST_F(FriendListViewTest, TheCardOfAnOfflineFriendIsGreyWithItsThreeLevels) {
    auto f = Friend("o");
    // The four levels all differ, so a label filled from the wrong field shows at once. The
    // popularity level is the one that appears on the Deli line.
    f->luxuryLv = 4;
    f->popularityLv = 5;
    f->cafeLv = 6;
    f->level = 7;
    f->avatar = std::make_shared<pb::PBAvatar>();
    f->avatar->type = 1;
    // Tried before the real record, while no card is open, so that IsOpen can tell whether this
    // call opened one.
    UICommon_IndividualInfoView::Show(nullptr);
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UICommon_IndividualInfoView::VIEW_NAME)) << "an absent record opens nothing";
    UICommon_IndividualInfoView::Show(f);
    auto* card = Open<UICommon_IndividualInfoView>(UICommon_IndividualInfoView::VIEW_NAME);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card, "NameText"), "Friend o");
    EXPECT_EQ(TextOf(card, "LevelText"), "7");
    EXPECT_EQ(TextOf(card, "LuxLvText"), "Lux 4");
    EXPECT_EQ(TextOf(card, "DeliLvText"), "Deli 5");
    EXPECT_EQ(TextOf(card, "CafeLvText"), "Cafe 6");
    auto* head = card->GetItem("UserHead")->GetComponent<HeadNode>();
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->m_isOnline);
    // The portrait, its image, the material and the shader may each be absent while the head is
    // being built, so every link is tested for null and the check is repeated until the grey
    // shader is in place.
    EXPECT_TRUE(StepUntil([&] {
        GameObject* portrait = head->gameObject()->FindInChildren("PortraitImage");
        auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
        auto material = image ? image->material() : nullptr;
        return material && material->shader() && material->shader()->name() == "QVN/UI/Gray";
    })) << "an offline portrait is grey";
    Click(card, "Bg");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICommon_IndividualInfoView::VIEW_NAME); }));
}

TEST_F(FriendListViewTest, TheRequestDialogKeepsItsTemplateMessageAndRefusesAnotherParameter) {
    // With empty strings for the message and both buttons, the dialog leaves the texts of its
    // template as they are.
    FriendRequestMsgBoxView::Show(Friend("q"), "", {}, "", "");
    auto* box = Open<FriendRequestMsgBoxView>(FriendRequestMsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Send a friend request?") << "the template's text";
    EXPECT_EQ(TextOf(box, "text_button_yes"), "OK");
    Click(box, "ButtonNo");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(FriendRequestMsgBoxView::VIEW_NAME); }));
    // A plain string in place of the dialog's parameter does not keep it from opening. The
    // mismatch is reported when Yes is pressed.
    UIManager::GetInstance()->Show(FriendRequestMsgBoxView::VIEW_NAME, std::string("not a parameter"));
    box = Open<FriendRequestMsgBoxView>(FriendRequestMsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    // Cleared right before the click, so the one error counted below comes from the click and not
    // from opening the dialog.
    ClearConsole();
    Click(box, "ButtonYes");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not Convert to ParamData!"), 1);
}

}  // namespace
}  // namespace socialtest
