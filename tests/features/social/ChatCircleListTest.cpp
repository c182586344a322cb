// The conversation's bubble list on a scroll area built in code, with rows whose text sizes are
// already measured: row heights from the template's insets, the visible range, the pool, the
// "stopped" state and both reminders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/social/ChatCircleList.h"
#include "support/EngineFixture.h"

namespace {

using client::ChatCircleList;
using client::ChatFromType;
using client::ChatInfo;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Insets of the template cell: bubbles 10 below the cell's top with text 20 inside them (40 of
// height margin, 40 of width margin), the time strip 10 below the top with its text 8 inside.
// So a message row is textHeight + 100 high and a time title textHeight + 76 (spacing 50 each).
class ChatCircleListTest : public testsupport::EngineTest {
protected:
    // Builds one node. The default anchors and pivot are the parent's top left corner, so a
    // position lower down has a negative y. Both anchors are the same point, which makes sizeDelta
    // the node's real size.
    static RectTransform* Rect(const std::string& name, RectTransform* parent, Vector2 size, Vector2 pos = {},
                               Vector2 anchor = {0, 1}, Vector2 pivot = {0, 1}) {
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent, false);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(pos);
        return rect;
    }
    // Builds one speaker's half of the template. The bubble hangs from the top right corner, 120
    // in and 10 down, and its text sits 20 inside it: 80 high around 40 leaves the height margin
    // of 40, and 300 wide around 260 the width margin of 40.
    void SubCell(RectTransform* cell, const std::string& sub, const std::string& bg, const std::string& text) {
        RectTransform* s = Rect(sub, cell, {720, 100});
        RectTransform* b = Rect(bg, s, {300, 80}, {-120, -10}, {1, 1}, {1, 1});
        Rect(text, b, {260, 40}, {-20, -20}, {1, 1}, {1, 1})->gameObject()->AddComponent<engine::Text>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The whole view 800 high, its header 200 and the line 100: the list gets 500.
        RectTransform* view = Rect("uifriendchat", nullptr, {720, 800});
        RectTransform* headBar = Rect("HeadBar", view, {720, 200});
        RectTransform* line = Rect("Image_line", view, {720, 100});
        root = Rect("ScrollViewConversation", view, {720, 300});
        scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        // Without inertia and with unrestricted movement the content stays exactly where a test
        // puts it, even above the top. The test of the top reminder depends on this, as it holds
        // the content at -0.5.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        viewport = Rect("Viewport", root, {720, 300});
        content = Rect("Content", viewport, {720, 0});
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        // The template cell must be the first child of Content, and its own children must keep
        // this order: the player's half, the other player's half, the time title. The tests reach
        // them by index.
        RectTransform* cell = Rect("ChatCell", content, {720, 100});
        SubCell(cell, "Chat_player", "Image_player_chat_bg", "Text_player_Dialog");
        SubCell(cell, "Chat_otherplayer", "Image_otherplayer_chat_bg", "Text_otherplayer_Dialog");
        RectTransform* title = Rect("Time_Title", cell, {720, 40}, {0, -10});
        // The time text is 24 high and starts 8 below the top of a strip 40 high, which leaves 8
        // under it as well. A title therefore adds 16 to its text's height.
        Rect("Text_Time", title, {300, 24}, {-210, -8}, {1, 1}, {1, 1})->gameObject()->AddComponent<engine::Text>();
        top = Rect("TopReminder", root, {300, 40})->gameObject();
        newMessages = Rect("NewMessageReminder", root, {300, 40})->gameObject();
        Rect("CommonText", newMessages->GetComponent<RectTransform>(), {300, 40})->gameObject()->AddComponent<engine::Text>();
        list = root->gameObject()->AddComponent<ChatCircleList>();
        // The list works out its height from these three nodes, so they are set before the first
        // frame runs: 800 - 200 - 100 = 500.
        list->uifriendchat = view;
        list->HeadBar = headBar;
        list->Image_line = line;
        // Notes each fill as "cell name:row index", so the number of entries tells how often cells
        // were placed.
        list->RegisterCellRefresh(ChatCircleList::ListCellCallback([this](GameObject* go, int32_t i) {
            filled.emplace_back(go->name() + ":" + std::to_string(i));
        }));
        // The flag is true when the list moved the content itself and false when the scroll area
        // reported a move by the user.
        list->RegisterScrollRectonValueChangedcellRefreshCallback(
            ChatCircleList::ScrollRectonValueChangedcellRefresh([this](Vector2, bool byList) { scrolls.push_back(byList); }));
    }

    // The text sizes are given by hand because the list does not measure text; it only adds the
    // template's insets to them.
    static std::shared_ptr<ChatInfo> Row(ChatFromType kind, float textHeight, float textWidth = 100) {
        auto row = std::make_shared<ChatInfo>();
        row->chatFromType = kind;
        row->textHeight = textHeight;
        row->textWidth = textWidth;
        row->content = "line";
        return row;
    }
    // n message rows of 200 each (text 100), alternating the two speakers.
    static ChatCircleList::ChatList Rows(int n, float firstTextHeight = 100) {
        // A larger first row pushes the others down without changing their heights: with a first
        // text height of 1000 that row is 1100 high and each later one 200.
        ChatCircleList::ChatList rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(Row(i % 2 ? ChatFromType::otherPlayer : ChatFromType::player, i == 0 ? firstTextHeight : 100));
        return rows;
    }
    // The user drags the content to y; the scroll area reports it at the end of the frame.
    void UserScrollTo(float y) {
        // Setting the position tells the list nothing. The scroll area notices the change while
        // the frame runs, so the list's state is valid only after it.
        content->SetAnchoredPosition({0, y});
        Frames(1);
    }
    std::string UnreadLabel() {
        auto* text = newMessages->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
        return text ? text->text() : "<none>";
    }
    // Placed cells are named after their row index and released ones are renamed, so null means
    // that the row has no cell at the moment.
    GameObject* CellNamed(const std::string& name) {
        for (int c = 0; c < content->childCount(); ++c)
            if (content->GetChild(c)->gameObject()->name() == name) return content->GetChild(c)->gameObject();
        return nullptr;
    }

    RectTransform* root = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    GameObject* top = nullptr;
    GameObject* newMessages = nullptr;
    ChatCircleList* list = nullptr;
    std::vector<std::string> filled;
    std::vector<bool> scrolls;
};

TEST_F(ChatCircleListTest, SetUpSizesTheAreaAndRowHeightsComeFromTheTemplatesInsets) {
    Frames(1);
    EXPECT_TRUE(list->IsInit());
    EXPECT_FLOAT_EQ(root->sizeDelta().y, 500);
    EXPECT_FLOAT_EQ(viewport->sizeDelta().y, 500);
    EXPECT_FALSE(content->GetChild(0)->gameObject()->activeSelf()) << "the template cell is hidden";
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(newMessages->activeSelf());
    struct Case {
        ChatFromType kind;
        float textHeight;
        float height;
    };
    // A text 30 high gives 30 + 40 margin + 10 above + 50 spacing = 130, and a title's 24 gives 24
    // + 16 + 10 + 50 = 100.
    for (const Case& c : {Case{ChatFromType::player, 30, 130}, Case{ChatFromType::otherPlayer, 30, 130},
                          Case{ChatFromType::timeTitle, 24, 100}})
        EXPECT_FLOAT_EQ(list->GetChatHeight(Row(c.kind, c.textHeight)), c.height) << static_cast<int>(c.kind);

    // Bubbles hang from their side, sized by their text plus the margins.
    list->InitListByCell({Row(ChatFromType::player, 30, 120), Row(ChatFromType::otherPlayer, 60, 200),
                          Row(ChatFromType::timeTitle, 24)},
                         0, 3, true);
    // Child 0 of the cell is the player's half, and its child 0 is the bubble.
    auto* mine = CellNamed("0")->transform()->GetChild(0)->GetChild(0);
    auto* mineRect = dynamic_cast<RectTransform*>(mine);
    ASSERT_NE(mineRect, nullptr);
    EXPECT_EQ(mineRect->pivot(), (Vector2{1, 1}));
    // Text of 120 by 30 plus 40 each way.
    EXPECT_EQ(mineRect->sizeDelta(), (Vector2{160, 70}));
    auto* theirs = dynamic_cast<RectTransform*>(CellNamed("1")->transform()->GetChild(1)->GetChild(0));
    ASSERT_NE(theirs, nullptr);
    // The template hangs both bubbles from the right. The list moves the other player's to the
    // left edge, so this also proves that the anchors are rewritten and not just copied.
    EXPECT_EQ(theirs->anchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(theirs->sizeDelta(), (Vector2{240, 100}));
    EXPECT_FALSE(CellNamed("1")->transform()->GetChild(0)->gameObject()->activeSelf()) << "one sub-cell per row";
    // Row 2 begins where rows 0 and 1 end, 130 and 60 + 100 = 160 high. It is negative because
    // positions are measured down from the top.
    EXPECT_FLOAT_EQ(CellNamed("2")->GetComponent<RectTransform>()->anchoredPosition().y, -(130 + 160));
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 130 + 160 + 100);
}

TEST_F(ChatCircleListTest, AnEmptyRebuildHidesTheContentAndKeepsThePreviousRows) {
    list->InitListByCell(Rows(3), 0, 3, true);
    // An empty list only hides the content. The three earlier rows keep their count and their 3 *
    // 200 = 600 of height, and the next rebuild that has rows shows the content again.
    list->InitListByCell({}, 0, 0, true);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    EXPECT_EQ(list->AllCount(), 3);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 600);
    list->InitListByCell(Rows(1), 0, 1, true);
    EXPECT_TRUE(content->gameObject()->activeSelf());
    EXPECT_EQ(list->AllCount(), 1);
}

TEST_F(ChatCircleListTest, ContentShorterThanTheViewportSitsAtTheTopAndCountsAsTheBottom) {
    list->InitListByCell(Rows(2), 0, 2, true);  // 400 of 500
    EXPECT_TRUE(list->IsBottom());
    // Index 2 is one past the last row and 5 is far beyond it. With 400 of content in a viewport
    // of 500 there is nowhere to scroll, so each of them ends at 0.
    for (int32_t index : {0, 1, 2, 5}) {
        list->SetContentPos(index, true);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << index;
    }
    list->MoveToBottom();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ChatCircleListTest, AScrollToARowClampsToTheEndAndItsOwnEchoIsIgnored) {
    // The start index 10 is one past the last row, which asks for the end: 10 * 200 - 500 = 1500.
    list->InitListByCell(Rows(10), 0, 10, true);  // 2000 high: the end is at 1500
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1500);
    // The rebuild moved the content too. This frame lets the scroll area report that move, so that
    // clearing the record afterwards leaves it really empty.
    Frames(1);
    scrolls.clear();
    // Rows are 200 high, so row 3 starts at 3 * 200 = 600, which is below the limit of 1500 and
    // needs no clamping.
    list->SetContentPos(3, true);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600) << "the top of row 3";
    EXPECT_EQ(scrolls, std::vector<bool>{true});
    Frames(1);
    EXPECT_EQ(scrolls, std::vector<bool>{true}) << "the echo of the list's own move";
    EXPECT_FALSE(list->IsStop());
    // 50 beyond the list's own position. A move the list did not make is what sets the stopped
    // state.
    UserScrollTo(650);
    EXPECT_EQ(scrolls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(list->IsStop());
    EXPECT_EQ(list->GetStopContentPos(), 3) << "row 3 (600 to 800) is at the top";
    list->SetContentPos(99, true);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1500);
}

TEST_F(ChatCircleListTest, TheNewMessageReminderShowsTheCountOnlyWhileStopped) {
    list->InitListByCell(Rows(10), 0, 10, true);
    Frames(1);
    // Five unread messages are passed while the list stands at its end. Index 11 again means the
    // end, so the reader sees the new rows and there is nothing to remind of.
    list->InitListByCell(Rows(11), 5, 11, true);
    EXPECT_FALSE(newMessages->activeSelf()) << "at the bottom the count is dropped";
    Frames(1);
    // 300 lies inside row 1, which covers 200 to 400, so GetStopContentPos gives 1.
    UserScrollTo(300);
    ASSERT_TRUE(list->IsStop());
    list->InitListByCell(Rows(12), 5, list->GetStopContentPos(), true);
    EXPECT_TRUE(newMessages->activeSelf());
    EXPECT_EQ(UnreadLabel(), "5条未读消息");
    // The rebuild goes to the start of the row that was on top, not to the exact offset, so the
    // content moves from 300 back to 200.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200) << "row 1 stays at the top";
    Frames(1);
    // The last argument turns the count off. The list is still stopped and the number is still 5,
    // so the flag alone decides here.
    list->InitListByCell(Rows(12), 5, list->GetStopContentPos(), false);
    EXPECT_FALSE(newMessages->activeSelf()) << "never shown when the count is off";
    Frames(1);
    list->InitListByCell(Rows(12), 5, list->GetStopContentPos(), true);
    ASSERT_TRUE(newMessages->activeSelf());
    list->MoveToBottom();
    // Unlike SetContentPos, whose echo is swallowed, MoveToBottom takes effect on the stopped
    // state through the scroll area's report. That report arrives only when a frame runs.
    Frames(1);
    EXPECT_FALSE(list->IsStop()) << "the move to the bottom is handled as the reader's own";
    EXPECT_FALSE(newMessages->activeSelf());
}

TEST_F(ChatCircleListTest, PullingPastTheTopShowsTheTopReminderUntilReleased) {
    // Start index 0 leaves the content at the top, so the next negative position is a pull past
    // it.
    list->InitListByCell(Rows(10), 0, 0, true);
    Frames(1);
    // The literal is a float, so it meets the limit exactly and shows that the comparison is
    // strict.
    UserScrollTo(-0.1f);
    EXPECT_FALSE(top->activeSelf()) << "exactly -0.1 is not past it";
    UserScrollTo(-0.5f);
    EXPECT_TRUE(top->activeSelf());
    UserScrollTo(0);
    EXPECT_FALSE(top->activeSelf());
}

TEST_F(ChatCircleListTest, TheFirstElevenCellsAreNewAndTheTwelfthComesFromThePool) {
    // A first row taller than the viewport lays every row out. A rebuild places the cells, then
    // scrolls to its row, which releases them all and places them again.
    std::vector<size_t> made;
    // Each pass places its 5 rows twice, before and after the scroll to row 0, so 10 cells are
    // asked for every time.
    for (int rebuild = 0; rebuild < 4; ++rebuild) {
        list->InitListByCell(Rows(5, 1000), 0, 0, true);
        // The size counts every cell ever made, released ones included, so it can grow but does
        // not shrink when rows are released.
        made.push_back(list->ItemCellObjs().size());
    }
    // 10 made by the first rebuild; the second makes an 11th though 10 are released, and takes
    // the next four from the pool; from then on every cell comes from the pool.
    EXPECT_EQ(made, (std::vector<size_t>{10, 11, 11, 11}));
    int pooled = 0;
    for (const auto& cell : list->ItemCellObjs())
        if (cell->name() == ChatCircleList::kPoolName) {
            ++pooled;
            EXPECT_FALSE(cell->activeSelf());
        }
    // 11 cells exist and 5 rows are placed, which leaves 6 in the pool.
    EXPECT_EQ(pooled, 6) << "released cells keep the name Pool";
    // Six rows need one cell more than before. The pool covers it, so the total stays at 11.
    list->InitListByCell(Rows(6, 1000), 0, 0, true);
    EXPECT_EQ(list->ItemCellObjs().size(), 11u);
    EXPECT_NE(CellNamed("5"), nullptr);
    // Four rebuilds of 5 rows placed twice give 40 fills, and the last one of 6 rows placed twice
    // gives 12.
    EXPECT_EQ(filled.size(), 4u * 10 + 12) << "each placed cell was filled";
}

}  // namespace
