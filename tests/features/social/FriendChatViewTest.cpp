// The conversation screen on its committed template, on a client logged in to a game server on
// 127.0.0.1: the history and read requests, measured bubbles, typing, sending and deleting.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "core/global/Global.h"
#include "engine/ui/InputField.h"
#include "engine/PointerDriver.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/LaidOut.h"
#include "features/social/ChatCircleList.h"
#include "features/social/FriendChatView.h"
#include "features/social/SocialFixture.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace socialtest {
namespace {

using engine::GameObject;

// Opens the real screen for a friend's uid and works it through its named controls. Answers and
// pushes come in through Deliver, and what the player does is checked by the requests that reach
// the server.
class FriendChatViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(FriendChatView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<FriendChatView>(); });
        AddDialog(181, FriendChatView::VIEW_NAME);
        AddDialog(5, MsgBoxView::VIEW_NAME);
        mTables->Text(353, "At the limit").Text(355, "Not sent").Text(356, "Remove {0}?").Text(576, "Not a friend");
    }
    void TearDown() override {
        // The factory registry is static and outlives the fixture, so the entry is cleared to keep
        // it from reaching later tests.
        UIPaths::SetDialogFactory(FriendChatView::VIEW_NAME, nullptr);
        SocialTest::TearDown();
    }
    // The uid travels as the dialog's parameter and selects the conversation. The result can be
    // null if the view does not open, so each test asserts it first.
    FriendChatView* OpenChat(const std::string& uid) {
        UIManager::GetInstance()->Show(FriendChatView::VIEW_NAME, uid);
        return Open<FriendChatView>(FriendChatView::VIEW_NAME);
    }
    // The view pointer must not be used after this; a test that goes on opens the chat again and
    // takes the new one.
    void CloseChat(FriendChatView* view) {
        Click(view, "ButtonBack");
        StepUntil([&] { return !IsOpen(FriendChatView::VIEW_NAME); });
    }
    // Even lines come from the friend and odd ones from the player. They start 600 s before noon
    // and are one second apart, so only the first gets a time title and n lines make n + 1 rows.
    void History(const std::string& uid, int lines) {
        pb::PBChatGetRecordACK ack;
        ack.friendUid = uid;
        for (int i = 0; i < lines; ++i) {
            auto m = std::make_shared<pb::PBChatMsg>();
            m->uid = i % 2 ? "role-1" : uid;
            m->content = "line " + std::to_string(i);
            m->timestamp = static_cast<uint32_t>(kNoon - 600 + i);
            ack.records.push_back(m);
        }
        ASSERT_TRUE(Deliver(ack));
    }
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    engine::RectTransform* Content(FriendChatView* view) {
        GameObject* go = Global::GetGameObjectNoErrorLog(view->GetItem("ScrollViewConversation"), "Content");
        return go ? go->GetComponent<engine::RectTransform>() : nullptr;
    }
    // Typing into the field, focused once.
    void TypeInto(FriendChatView* view, const std::string& text) {
        // The field is focused only if it does not have the focus yet, so a second call goes on
        // typing after the earlier text. Two steps are run after activation, before the first key,
        // to let the focus take hold.
        auto* field = view->GetItem("InputField")->GetComponent<engine::InputField>();
        engine::PointerDriver finger;
        if (!field->isFocused()) {
            if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(field->gameObject());
            field->ActivateInputField();
            finger.Step(2);
        }
        finger.Type(text);
    }
};

TEST_F(FriendChatViewTest, TheFirstOpeningAsksForTheHistoryAndASecondOnlyMarksItRead) {
    GiveFriends({Friend("f")});
    FriendChatView* view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    // Nothing is cached for "f" on the first opening, so the history is requested along with the
    // read mark. The chat stays empty until the answer is delivered.
    ASSERT_TRUE(WaitSent<pb::PBChatGetRecordREQ>("PBChatGetRecordREQ", 1));
    EXPECT_EQ(Sent<pb::PBChatGetRecordREQ>("PBChatGetRecordREQ")[0]->friendUid, "f");
    ASSERT_TRUE(WaitSent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ", 1));
    EXPECT_EQ(TextOf(view, "NameText"), "Friend f");
    EXPECT_TRUE(view->Chats().empty());
    History("f", 20);
    // Measuring the new rows and scrolling to the end take place in the frames after the answer.
    StepUntil([] { return false; }, 3);
    ASSERT_EQ(view->Chats().size(), 21u) << "a time title and 20 lines";
    for (const auto& row : view->Chats()) EXPECT_GT(row->textHeight, 0) << row->content;
    EXPECT_TRUE(view->List()->IsBottom());
    EXPECT_GT(Content(view)->anchoredPosition().y, 0) << "long enough to scroll, shown at its end";
    CloseChat(view);

    view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Chats().size(), 21u) << "the cached rows at once";
    // Requests are counted over the whole test: the second read mark is this opening's, while the
    // history count below is still the one from the first.
    ASSERT_TRUE(WaitSent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ", 2));
    EXPECT_EQ(Sent<pb::PBChatGetRecordREQ>("PBChatGetRecordREQ").size(), 1u);
}

TEST_F(FriendChatViewTest, BubblesAreAsWideAsTheirTextUpToTheLimitAndWrapBeyondIt) {
    // Template: dialog texts 600 wide at size 34 (17 per Latin character, lines 34 high), bubbles
    // 40 wider and 50 higher than their text, 16 below the cell's top; rows 50 apart.
    GiveFriends({Friend("f")});
    FriendChatView* view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    pb::PBChatGetRecordACK ack;
    ack.friendUid = "f";
    // Both messages have the same time, so one title stands before them: row 0 is the title, row 1
    // the short line and row 2 the long one.
    for (const std::string& text : {std::string("line 0"), std::string(40, 'a')}) {
        auto m = std::make_shared<pb::PBChatMsg>();
        m->uid = "f";
        m->content = text;
        m->timestamp = static_cast<uint32_t>(kNoon);
        ack.records.push_back(m);
    }
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    ASSERT_EQ(view->Chats().size(), 3u);
    const auto& shortLine = view->Chats()[1];
    const auto& longLine = view->Chats()[2];
    // Six characters of 17 make 102.
    EXPECT_FLOAT_EQ(shortLine->textWidth, 102);
    EXPECT_FLOAT_EQ(shortLine->textHeight, 34);
    EXPECT_FLOAT_EQ(longLine->textWidth, 600) << "680 on one line, held to the limit";
    // 600 / 17 allows 35 whole characters, so 40 of them wrap into two lines of 34.
    EXPECT_FLOAT_EQ(longLine->textHeight, 68) << "35 characters a line";
    // The text, its distance from the cell's top, the bubble's margin and the row spacing add up
    // to 184.
    EXPECT_FLOAT_EQ(view->List()->GetChatHeight(longLine), 68 + 16 + 50 + 50);
    GameObject* content = Global::GetGameObjectNoErrorLog(view->GetItem("ScrollViewConversation"), "Content");
    GameObject* cell = nullptr;
    // The list names each cell after its row, so "2" is the long line.
    for (int c = 0; c < content->transform()->childCount(); ++c)
        if (content->transform()->GetChild(c)->gameObject()->name() == "2") cell = content->transform()->GetChild(c)->gameObject();
    ASSERT_NE(cell, nullptr);
    auto* bubble = Global::GetGameObjectNoErrorLog(cell, "Image_otherplayer_chat_bg")->GetComponent<engine::RectTransform>();
    // 600 + 40 wide and 68 + 50 high. The bubble follows the wrapped size, not the 680 of the
    // unwrapped line.
    EXPECT_FLOAT_EQ(bubble->sizeDelta().x, 640);
    EXPECT_FLOAT_EQ(bubble->sizeDelta().y, 118);
    EXPECT_EQ(TextOf(view, "NameText"), "Friend f");
    auto* text = Global::GetGameObjectNoErrorLog(cell, "Text_otherplayer_Dialog")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), std::string(40, 'a'));
}

// The bars run the screen's width, the header's buttons stand apart, and a wrapped line's text,
// as tall as its lines, lies inside its bubble.
TEST_F(FriendChatViewTest, TheBarsSpanTheScreenTheButtonsStandApartAndALinesTextFitsItsBubble) {
    GiveFriends({Friend("f")});
    FriendChatView* view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    pb::PBChatGetRecordACK ack;
    ack.friendUid = "f";
    auto m = std::make_shared<pb::PBChatMsg>();
    // "role-1" is the player's own uid, so the row uses the player's half of the cell. The test
    // above covers the other half.
    m->uid = "role-1";
    m->content = std::string(40, 'a');
    m->timestamp = static_cast<uint32_t>(kNoon);
    ack.records.push_back(m);
    ASSERT_TRUE(Deliver(ack));
    StepUntil([] { return false; }, 3);
    // Boxes are compared on the screen and not by local rects, because the nodes have different
    // parents, anchors and pivots.
    const featuretest::ScreenBox root = featuretest::BoxOf(view->gameObject());
    for (const char* bar : {"HeadBar", "InputBar"}) {
        const featuretest::ScreenBox b = featuretest::BoxOf(view->GetItem(bar));
        EXPECT_NEAR(b.x0, root.x0, 0.5f) << bar;
        EXPECT_NEAR(b.x1, root.x1, 0.5f) << bar;
    }
    const featuretest::ScreenBox visit = featuretest::BoxOf(view->GetItem("ButtonVisit"));
    const featuretest::ScreenBox remove = featuretest::BoxOf(view->GetItem("ButtonDelete"));
    // Two boxes overlap only if their ranges cross on both axes. The comparisons are strict, so
    // buttons that merely touch still pass.
    EXPECT_FALSE(visit.x0 < remove.x1 && remove.x0 < visit.x1 && visit.y0 < remove.y1 && remove.y0 < visit.y1);
    GameObject* content = Global::GetGameObjectNoErrorLog(view->GetItem("ScrollViewConversation"), "Content");
    GameObject* cell = nullptr;
    // Row 0 is the time title, so the message is in the cell named "1".
    for (int c = 0; c < content->transform()->childCount(); ++c)
        if (content->transform()->GetChild(c)->gameObject()->name() == "1") cell = content->transform()->GetChild(c)->gameObject();
    ASSERT_NE(cell, nullptr);
    GameObject* text = Global::GetGameObjectNoErrorLog(cell, "Text_player_Dialog");
    ASSERT_NE(text, nullptr);
    // The text node must be at least as high as the measured lines; otherwise the last line would
    // be cut even if the bubble is large enough.
    EXPECT_GE(text->GetComponent<engine::RectTransform>()->rect().height, view->Chats()[1]->textHeight) << "the text is cut";
    const featuretest::ScreenBox words = featuretest::BoxOf(text);
    const featuretest::ScreenBox bubble = featuretest::BoxOf(Global::GetGameObjectNoErrorLog(cell, "Image_player_chat_bg"));
    EXPECT_TRUE(words.x0 >= bubble.x0 && words.x1 <= bubble.x1 && words.y0 >= bubble.y0 && words.y1 <= bubble.y1);
}

TEST_F(FriendChatViewTest, TypingUpToTheLimitShowsTheTipAndSendingToAFormerFriendSendsNothing) {
    GiveFriends({Friend("f")});
    // The chat opens for a uid that is not among the friends. Friendship is tested on sending, not
    // on opening.
    FriendChatView* view = OpenChat("gone");
    ASSERT_NE(view, nullptr);
    auto* field = view->GetItem("InputField")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->characterLimit(), 500);
    // 499 characters stay one below the limit, so no tip may appear yet. Of the next two, "b"
    // makes it 500 and "c" is refused, and together they raise a single tip.
    TypeInto(view, std::string(499, 'a'));
    EXPECT_TRUE(Tips().empty());
    TypeInto(view, "bc");
    EXPECT_EQ(field->text().size(), 500u);
    EXPECT_EQ(Tips(), std::vector<std::string>{"At the limit"});
    Click(view, "ButtonSend");
    // Pending tips pile up, so the earlier one is still in front.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"At the limit", "Not a friend"}));
    // The absence of a request can be judged only after it has had time to arrive, so the test
    // waits and then fences the server before looking.
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBChatSendREQ>("PBChatSendREQ").empty());
}

TEST_F(FriendChatViewTest, SpacesAreSentAsTypedAndAFailedAnswerShowsText355) {
    GiveFriends({Friend("f")});
    FriendChatView* view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    // The text is set directly, without focus or typing. Spaces alone count as a message and are
    // not trimmed.
    view->GetItem("InputField")->GetComponent<engine::InputField>()->SetText("   ");
    Click(view, "ButtonSend");
    ASSERT_TRUE(WaitSent<pb::PBChatSendREQ>("PBChatSendREQ", 1));
    auto sent = Sent<pb::PBChatSendREQ>("PBChatSendREQ")[0];
    EXPECT_EQ(sent->content, "   ");
    EXPECT_EQ(sent->receiverId, "f");
    // The field is emptied on sending, before any answer has come, so a refused message does not
    // return to it.
    EXPECT_EQ(view->GetItem("InputField")->GetComponent<engine::InputField>()->text(), "");
    pb::PBChatSendACK ack;
    // Code 300 is the one the model reports as a send error. The answer has no message, so the
    // screen has to cope with a null one.
    ack.code = 300;
    ASSERT_TRUE(Deliver(ack));
    EXPECT_EQ(Tips(), std::vector<std::string>{"Not sent"});
}

TEST_F(FriendChatViewTest, AMessageWhileScrolledUpKeepsTheTopRowAndCountsIt) {
    GiveFriends({Friend("f")});
    FriendChatView* view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    History("f", 30);
    StepUntil([] { return false; }, 3);
    ASSERT_TRUE(view->List()->IsBottom());
    // Moved behind the list's back to a place near the top, so that the list takes it for the
    // reader's scroll and stops following the end.
    Content(view)->SetAnchoredPosition({0, 10});
    StepUntil([] { return false; }, 2);
    ASSERT_TRUE(view->List()->IsStop());
    const int32_t topRow = view->List()->GetStopContentPos();
    pb::PBChatMsgNOTIFY push;
    push.msg = std::make_shared<pb::PBChatMsg>();
    push.msg->uid = "f";
    push.msg->content = "are you there?";
    // The history began 600 s before noon and its last line is 571 s before it. Neither the
    // silence rule nor the title's age limit is passed, so the push adds one row without a title.
    push.msg->timestamp = static_cast<uint32_t>(kNoon);
    ASSERT_TRUE(Deliver(push));
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(view->UnReadNum(), 1);
    // The rebuild for the new row must return to the same top row. Following the end here would
    // pull the reader away from what is being read.
    EXPECT_EQ(view->List()->GetStopContentPos(), topRow);
    EXPECT_TRUE(view->List()->IsStop());
    GameObject* reminder = view->GetItem("NewMessageReminder");
    ASSERT_NE(reminder, nullptr);
    EXPECT_TRUE(reminder->activeSelf());
    EXPECT_EQ(TextOf(view, "CommonText"), "1条未读消息");
    // Back at the bottom the count goes.
    view->List()->MoveToBottom();
    // The count falls when the scroll area reports the move, so it needs a step and is not yet 0
    // right after the call.
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(view->UnReadNum(), 0);
    EXPECT_FALSE(reminder->activeSelf());
}

TEST_F(FriendChatViewTest, DeleteThenCancelKeepsTheViewAndSendsNothing) {
    GiveFriends({Friend("f")});
    FriendChatView* view = OpenChat("f");
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonDelete");
    auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    // The friend's display name fills the {0} of text 356, not the uid.
    EXPECT_EQ(TextOf(box, "MainText"), "Remove Friend f?");
    EXPECT_EQ(TextOf(box, "text_button_no"), "取消");
    Click(box, "ButtonNo");
    Wait([] { return false; }, 0.5f);
    EXPECT_TRUE(IsOpen(FriendChatView::VIEW_NAME));
    // As with sending, the server is fenced before an empty result is taken as proof that nothing
    // was sent.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBFriendOperateREQ>("PBFriendOperateREQ").empty());
    // Cancelling leaves the conversation current, so messages that arrive afterwards are still
    // filed and marked read for it.
    EXPECT_EQ(Chat()->CurrentChatUID, "f");
}

}  // namespace
}  // namespace socialtest
