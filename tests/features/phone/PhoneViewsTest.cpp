// The phone's thread view with its bubble list, the contacts list and page, and the two record
// lists, on their committed templates, on a client logged in to a game server on 127.0.0.1.
#include <gtest/gtest.h>

#include "core/global/Global.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/FaceTimeStoryRoot.h"
#include "features/phone/MessageListClass.h"
#include "features/phone/PhoneViewFixture.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/input/EventTriggerClick.h"

namespace phonetest {
namespace {

using engine::GameObject;

// Plays phone conversations and list pages against server records and checks what the views then
// show and what the client sends back. A test first delivers its records, which returns once a
// model has raised an event, and then shows the view, so the view opens on data the models already
// hold. From there Wait and Pass move simulated time in steps of 0.05 s, and the checks read
// template objects by name. Requests are read back from the frames the loopback server kept. The
// thread tests share the small lookups of this class, while the contacts and record list tests use
// the base fixture as it is.
class MessageThreadTest : public PhoneViewTest {
protected:
    Message_ConversationView* Thread(uint32_t id) { return Show<Message_ConversationView>(std::any(id)); }
    // Looks the list up again at each call and gives null when the template lacks the scroll
    // object or its component. Bubble builds on this, so a missing list reads there as a missing
    // bubble.
    static MessageListClass* List(Message_ConversationView* view) {
        GameObject* scroll = view->GetItem("ScrollViewConversation");
        return scroll ? scroll->GetComponent<MessageListClass>() : nullptr;
    }
    // Gives null for an index past the end, so a test can ask for a bubble that has not been
    // created. The pointer is the list's own object, not a copy: tests hold it across steps to see
    // the same bubble hide and return.
    static GameObject* Bubble(Message_ConversationView* view, size_t i) {
        MessageListClass* list = List(view);
        return list && i < list->nodeClassList.size() ? list->nodeClassList[i]->obj.get() : nullptr;
    }
    static GameObject* Part(GameObject* bubble, const std::string& name) { return Global::GetGameObjectNoErrorLog(bubble, name); }
    // Active counts a null object as inactive, so a bubble without the indicator object reads as
    // not typing. Tests therefore first establish that the bubble exists or was typing before they
    // wait for this to turn false.
    static bool Typing(GameObject* bubble) { return Active(Part(bubble, "PointPointPoint")); }
    static std::string Input(Message_ConversationView* view) { return TextIn(view->GetItem("InputFieldText")); }
    static float Y(GameObject* go) { return go->transform()->localPosition().y; }
    static float Height(GameObject* go) { return go->GetComponent<engine::RectTransform>()->rect().height; }
    // Puts the item straight into the user model, with no server frame. Type 6 and id 40 are the
    // same pair that SetUp passes to AddPhoneTables as {6, 40, 1}, so Give(1) covers that entry
    // exactly; change the two together.
    void Give(uint32_t num) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = 900;
        item->itemType = 6;
        item->id = 40;
        item->num = num;
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({item});
    }
};

TEST_F(MessageThreadTest, ACharactersLineTypesForItsPointTimeThenShowsAndTheNextStartsLater) {
    Records({Record(55, 3, 2, 1)});
    Message_ConversationView* view = Thread(3);
    ASSERT_NE(view, nullptr);
    GameObject* first = Bubble(view, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Typing(first));
    EXPECT_EQ(Part(first, "LeftText")->transform()->localScale().x, 0.0f) << "only the typing indicator shows";
    EXPECT_EQ(Input(view), "");
    EXPECT_FALSE(Active(view->GetItem("ResetButton")));
    // Show has already used about 0.1 s of the line's 1 s, so this ends near 0.8 s, with the
    // indicator still due. A longer pass would reach the end of the typing time and make the send
    // below test something else.
    Pass(0.7f);
    EXPECT_TRUE(Typing(first));
    view->OnButtonSendCallBack(nullptr);
    EXPECT_EQ(List(view)->nodeClassList.size(), 1u) << "send while the character types does nothing";
    ASSERT_TRUE(Wait([&] { return !Typing(first); }, 2));
    EXPECT_EQ(TextIn(Part(first, "LeftText")), "line 301");
    EXPECT_EQ(Part(first, "LeftText")->transform()->localScale().x, 1.0f);
    ASSERT_TRUE(Wait([&] { return Input(view) == "line 302"; }, 2)) << "the player's line waits in the input field";
    EXPECT_EQ(List(view)->nodeClassList.size(), 1u);
    ASSERT_TRUE(WaitSent<pb::PBFMViewREQ>(1));
    EXPECT_EQ(Sent<pb::PBFMViewREQ>()[0]->qid, 301u);
}

TEST_F(MessageThreadTest, TheAnswerButtonsFollowTheSelectRowAndTheLastTappedAnswerIsSent) {
    Records({Record(55, 3, 2, 1)});
    Message_ConversationView* view = Thread(3);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return Input(view) == "line 302"; }, 3));
    view->OnButtonSendCallBack(nullptr);
    ASSERT_TRUE(Wait([&] { return view->isShowOptionStatus; }, 1));
    EXPECT_TRUE(Active(view->GetItem("ButtonOption1")));
    EXPECT_FALSE(Active(view->GetItem("ButtonOption2"))) << "an answer of event 0 has no button";
    EXPECT_TRUE(Active(view->GetItem("ButtonOption3")));
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(view->GetItem("ButtonOption1"), "Text")), "line 351");
    EXPECT_FALSE(Active(Global::GetGameObjectNoErrorLog(view->GetItem("ButtonOption1"), "Image_love")));
    const float raised = view->GetItem("Input")->transform()->localPosition().y;
    // The input bar rests at y 0 and is lifted by exactly the height of the options area, which
    // leaves the answers room beneath it. The check after the send expects the same bar back at 0.
    EXPECT_EQ(raised, view->GetItem("OptionsNode")->GetComponent<engine::RectTransform>()->rect().height);

    view->OnButtonOptionCallBack(1);
    EXPECT_EQ(Input(view), "line 311");
    view->OnButtonOptionCallBack(3);
    EXPECT_EQ(Input(view), "line 331") << "a later tap replaces the text";
    // An empty list of sent requests proves nothing while one could still be under way. The fence
    // makes sure that what was queued so far has reached the server before the absence is checked.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBFMChoiceREQ>().empty()) << "a text thread reports its answer when it is sent";
    view->OnButtonSendCallBack(nullptr);
    EXPECT_EQ(view->GetItem("Input")->transform()->localPosition().y, 0.0f);
    // Back at rest the bar takes the place the answers had: none is left standing over it.
    for (const char* answer : {"ButtonOption1", "ButtonOption2", "ButtonOption3"}) EXPECT_FALSE(Active(view->GetItem(answer))) << answer;
    ASSERT_TRUE(WaitSent<pb::PBFMChoiceREQ>(1));
    auto choice = Sent<pb::PBFMChoiceREQ>()[0];
    EXPECT_EQ(choice->category, 55u);
    EXPECT_EQ(choice->id, 3u);
    EXPECT_EQ(choice->qid, 302u);
    EXPECT_EQ(choice->aid, 3u);
    ASSERT_TRUE(Wait([&] { return List(view)->nodeClassList.size() >= 3; }, 3));
    EXPECT_EQ(TextIn(Part(Bubble(view, 2), "RightText")), "line 331");
    ASSERT_TRUE(WaitSent<pb::PBFMCompletedREQ>(1)) << "the last line's typing time, then the end";
}

TEST_F(MessageThreadTest, AnAnswerChosenBeforeIsMarkedAndAsksFirst) {
    auto record = Record(55, 3, 2, 1);
    record->records.push_back(Answer(302, 1, 5, 0));
    Records({record});
    Message_ConversationView* view = Thread(3);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return Input(view) == "line 302"; }, 3));
    view->OnButtonSendCallBack(nullptr);
    ASSERT_TRUE(Wait([&] { return view->isShowOptionStatus; }, 1));
    EXPECT_TRUE(Active(Global::GetGameObjectNoErrorLog(view->GetItem("ButtonOption1"), "Image_love")));
    EXPECT_FALSE(Active(Global::GetGameObjectNoErrorLog(view->GetItem("ButtonOption3"), "Image_love")));
    view->OnButtonOptionCallBack(1);
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME));
    // The cast of a pointer yields null when the box was queued with another parameter type, which
    // the next check catches without an exception. The message is read from the queued parameter,
    // so the box need not have been drawn.
    auto* box = std::any_cast<MsgBoxView::ParamData>(&UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "chosen before");
    EXPECT_EQ(Input(view), "") << "nothing is taken before the answer";
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    EXPECT_EQ(Input(view), "line 311");
}

TEST_F(MessageThreadTest, ACompletedThreadReplaysAtOnceAndItsResetPlaysItAgainFromTheTop) {
    auto done = Record(55, 3, 2, 1, 0, true);
    done->records.push_back(Answer(302, 3, 0, 1));
    done->times = 1;
    Records({done});
    Message_ConversationView* view = Thread(3);
    ASSERT_NE(view, nullptr);
    MessageListClass* list = List(view);
    EXPECT_EQ(list->nodeClassList.size(), 4u) << "every line at once: 301, 302, the chosen 331 and 303";
    EXPECT_FALSE(Typing(Bubble(view, 0)));
    EXPECT_EQ(TextIn(Part(Bubble(view, 3), "LeftText")), "line 303");
    EXPECT_TRUE(Active(view->GetItem("ResetButton")));
    // Send and a further second of play must leave a completed thread alone. The fence then makes
    // the two empty request lists meaningful, as no view or completion request can still be on its
    // way.
    view->OnButtonSendCallBack(nullptr);
    Pass(1);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBFMViewREQ>().empty());
    EXPECT_TRUE(Sent<pb::PBFMCompletedREQ>().empty());

    Give(1);
    view->OnResetButtonCallBack(nullptr);
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(WaitSent<pb::PBFMResetREQ>(1));
    EXPECT_EQ(Sent<pb::PBFMResetREQ>()[0]->category, 55u);
    EXPECT_EQ(Sent<pb::PBFMResetREQ>()[0]->id, 3u);
    // The unfinished record is delivered before the acknowledgement. The acknowledgement is what
    // restarts the view, and by then the model must hold the fresh record, or the thread would be
    // read as completed and replayed at once.
    pb::PBFMModifyNOTIFY fresh;
    fresh.data = Record(55, 3, 2, 1);
    fresh.data->times = 1;
    Deliver(fresh);
    // An acknowledgement for category 52 must not touch a thread of category 55. Deliver returns
    // only after a model event, so the unchanged list of four shows that the message was handled
    // and passed over, not that it was still to come.
    pb::PBFMResetACK call;
    call.category = 52;
    call.id = 5;
    Deliver(call);
    EXPECT_EQ(list->nodeClassList.size(), 4u) << "a call's reset leaves the thread as it is";
    EXPECT_EQ(view->storyId, 3u);
    pb::PBFMResetACK ack;
    ack.category = 55;
    ack.id = 3;
    Deliver(ack);
    ASSERT_EQ(list->nodeClassList.size(), 1u) << "the list is emptied and the thread starts again";
    EXPECT_TRUE(Typing(Bubble(view, 0)));
    Pass(2);
    EXPECT_EQ(Input(view), "line 302");
}

TEST_F(MessageThreadTest, AFalseStartTypesThenHidesThenGoesOn) {
    Records({Record(55, 2, 3, 1)});
    Message_ConversationView* view = Thread(2);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return List(view)->nodeClassList.size() == 2; }, 3)) << "201 types, shows, then 202 starts";
    // The pointer is taken once and kept through the hiding and showing that follow. Were the
    // bubble replaced between steps, the later checks would be looking at the wrong object, which
    // is why the list size is checked again as well.
    GameObject* second = Bubble(view, 1);
    EXPECT_TRUE(Typing(second));
    ASSERT_TRUE(Wait([&] { return !Active(second); }, 1)) << "after the first time the bubble hides";
    ASSERT_TRUE(Wait([&] { return Active(second); }, 1)) << "after the second time the next false start shows it again";
    EXPECT_EQ(List(view)->nodeClassList.size(), 2u) << "one bubble through all the line's steps";
    EXPECT_TRUE(Typing(second));
    ASSERT_TRUE(Wait([&] { return !Typing(second) && Part(second, "LeftText")->transform()->localScale().x == 1.0f; }, 5))
        << "the line itself types, then shows";
    ASSERT_TRUE(Wait([&] { return Active(Part(second, "Cancel")); }, 5)) << "then it is withdrawn";
}

TEST_F(MessageThreadTest, AWaitOfTheThreadBeforeItsResetDoesNotMoveTheNewPlay) {
    Records({Record(55, 4, 2, 1)});
    Message_ConversationView* view = Thread(4);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return !Active(Bubble(view, 0)); }, 1)) << "the false start hides for 3 s";
    // The false start types for 0.2 s and hides for 3 s. After these 2 s the first play's wait has
    // about 1 s left, so it is still pending when the reset arrives and runs out during the second
    // play.
    Pass(2.0f);
    pb::PBFMResetACK ack;
    ack.category = 55;
    ack.id = 4;
    Deliver(ack);
    ASSERT_EQ(List(view)->nodeClassList.size(), 1u);
    GameObject* again = Bubble(view, 0);
    ASSERT_TRUE(Wait([&] { return !Active(again); }, 1));
    // The first play's 3 s run out in this stretch; the new play's do not.
    Pass(1.5f);
    EXPECT_FALSE(Active(again)) << "the old wait did not move the new play on";
    // The false start and the real line belong to the same row, 411, so the content id stays at
    // 411 until the new play has finished both. An old wait that moved the thread on would show up
    // here or in the bubble becoming active.
    EXPECT_EQ(view->mFaceTimeStoryRoot->GetNowContentId(), 411u);
    ASSERT_TRUE(Wait([&] { return Input(view) == "line 302"; }, 3)) << "the new play goes on after its own wait";
}

TEST_F(MessageThreadTest, BubblesStackFromTheTopWithTheirGapsAndShortLinesAreNarrow) {
    auto done = Record(55, 3, 2, 1, 0, true);
    done->records.push_back(Answer(302, 3, 0, 1));
    Records({done});
    Message_ConversationView* view = Thread(3);
    ASSERT_NE(view, nullptr);
    Pass(0.2f);
    MessageListClass* list = List(view);
    ASSERT_EQ(list->nodeClassList.size(), 4u);
    float below = 0;
    for (size_t i = 0; i < 4; ++i) {
        GameObject* bubble = Bubble(view, i);
        // Positions run downward as negative y, and each bubble has a gap of 20 above it. With a
        // first bubble of height h, the first stands at -20 and the second at -(h + 40). The
        // running sum includes these gaps, and so must GetAllNodeHeight at the end.
        EXPECT_EQ(Y(bubble), -(below + 20)) << "bubble " << i;
        below += 20 + list->nodeClassList[i]->height;
    }
    // "line 301": 8 units at font 36, with the label's 24 units of margin on each side (the
    // template's design size).
    GameObject* bg = Part(Bubble(view, 0), "BgOpponent");
    EXPECT_EQ(bg->GetComponent<engine::RectTransform>()->rect().width, 8 * 36 + 2 * 24);
    EXPECT_EQ(list->GetAllNodeHeight(), below);
}

TEST_F(MessageThreadTest, TheNewestBubbleIsScrolledToTheBottomEdge) {
    Records({Record(55, 3, 2, 1, 0, true)});
    Message_ConversationView* view = Thread(3);
    ASSERT_NE(view, nullptr);
    MessageListClass* list = List(view);
    Pass(0.2f);
    auto* content = list->contentArea.get();
    const float viewH = list->GetViewHeight();
    EXPECT_EQ(content->localPosition().y, 0.0f) << "a short column is not moved";
    EXPECT_EQ(content->rect().height, viewH);
    // Makes the column taller than the view by repeating its first entry, so no further
    // conversation rows are needed. Play then has to lay out and scroll again.
    for (int i = 0; i < 30; ++i) list->nodeClassList.push_back(list->nodeClassList.front());
    list->Play();
    const float d = list->GetAllNodeHeight() - viewH;
    ASSERT_GT(d, 0);
    // The content moves up by just the part that does not fit: a column 300 units taller than the
    // view stands at y 300, which brings its lower edge to the view's lower edge. The content
    // height follows the column here, while for a short column it equals the view's height.
    EXPECT_EQ(content->localPosition().y, d);
    EXPECT_EQ(content->rect().height, list->GetAllNodeHeight());
}

TEST_F(MessageThreadTest, AVoiceBubbleStopsEverySoundAndPlaysItsLineOnTheDialogGroup) {
    // The sound manager has to exist before the sound checks, because Playing answers false
    // without one and a check that nothing plays would then pass by itself. TearDown finishes the
    // manager through mAudio.
    MakeAudio();
    Records({Record(55, 2, 3, 1, 0, true)});
    Message_ConversationView* view = Thread(2);
    ASSERT_NE(view, nullptr);
    Pass(0.2f);
    ASSERT_EQ(List(view)->nodeClassList.size(), 4u);
    GameObject* voice = Part(Bubble(view, 3), "Sound");
    ASSERT_TRUE(Active(voice)) << "a voice line played before shows its voice button";
    // The same clip, asset 7, is started as music, so only the group tells the two sounds apart.
    // Waiting until it plays makes its later absence a result of the tap.
    mAudio->Play(SoundGroupType::BGM, 7, 0, 0);
    ASSERT_TRUE(Wait([&] { return Playing(SoundGroupType::BGM, 7); }, 2));
    Tap(voice);
    ASSERT_TRUE(Wait([&] { return Playing(SoundGroupType::Dialog, 7); }, 2));
    EXPECT_FALSE(Playing(SoundGroupType::BGM, 7)) << "the music stops with every other sound";
    Pass(0.6f);
    Tap(voice);
    ASSERT_TRUE(Wait([&] { return Playing(SoundGroupType::Dialog, 7); }, 2));
    int playing = 0;
    // Playing stops at the first agent that matches and cannot tell one voice from two. Counting
    // over the agents shows that the second tap did not leave the first voice running beside the
    // new one.
    for (const auto& agent : mAudio->GetSoundGroup(SoundGroupType::Dialog)->Agents()) playing += agent->IsPlayingAssetID(7) ? 1 : 0;
    EXPECT_EQ(playing, 1) << "a second tap stops the first voice";
    view->gameObject()->SetActive(false);
    ASSERT_TRUE(Wait([&] { return !Playing(SoundGroupType::Dialog, 7); }, 2)) << "hiding the thread cuts its voice";
}

class PhoneContactsTest : public PhoneViewTest {};

TEST_F(PhoneContactsTest, CharactersAreListedByIdWithTheirUnfinishedConversations) {
    Records({Record(55, 1, 12, 1), Record(52, 5, 5, 2, 0, true), Record(55, 2, 9, 3), Record(52, 6, 5, 4), Record(55, 7, 12, 5, 0, true), Record(55, 3, 5, 6),
             Record(52, 8, 20, 7, 0, true)});
    Contacts_MainListView* view = Show<Contacts_MainListView>({});
    ASSERT_NE(view, nullptr);
    // Row finds the objects a list shows by their index as a name. Waiting for index 3, the last
    // of the four people, lets the loop below read all rows.
    ASSERT_TRUE(Wait([&] { return Row(view, "ScrollViewContacts", 3) != nullptr; }, 1));
    // 5: one of two calls done and one thread; 9: one thread; 12: one of two threads done; 20: all
    // done. The count is read on its mark, which says what it counts; with nothing pending the
    // mark is hidden and its 0 with it.
    const std::string names[] = {"person 5", "person 9", "person 12", "person 20"};
    const std::string counts[] = {"2", "1", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        GameObject* row = Row(view, "ScrollViewContacts", i);
        EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(row, "NameText")), names[i]) << i;
        GameObject* count = Global::GetGameObjectNoErrorLog(row, "Text_num");
        EXPECT_EQ(TextIn(count), counts[i]) << i;
        EXPECT_EQ(Active(Global::GetGameObjectNoErrorLog(row, "ExclamationIcon")), i < 3) << i;
        EXPECT_EQ(Active(count), i < 3) << i << ": the count shows on its mark, with it";
    }
}

TEST_F(PhoneContactsTest, TheContactPageOpensOnItsTabAndShowsTheFavorLevel) {
    Records({Record(55, 1, 2, 1, 0, true), Record(52, 5, 2, 2, 0, true), Record(55, 2, 2, 3)});
    Contacts_IndividualInfoView* view = Show<Contacts_IndividualInfoView>(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(2, 0));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(view->GetItem("InfoNode")));
    EXPECT_FALSE(Active(view->GetItem("MessageNode")));
    EXPECT_EQ(TextIn(view->GetItem("NameText")), "person 2");
    EXPECT_EQ(TextIn(view->GetItem("LevelText")), "1") << "no favor at all is level 1";
    EXPECT_EQ(TextIn(view->GetItem("CountValueText")), "0");
    EXPECT_EQ(TextIn(view->GetItem("CountTotalText")), "10");
    EXPECT_FALSE(Active(view->GetItem("FullLevel")));

    pb::PBFavorNOTIFY favor;
    favor.favor.push_back(std::make_shared<pb::PBFavor>());
    favor.favor.back()->id = 2;
    favor.favor.back()->val = 75;
    // Sent directly and awaited by the stored value instead of by an event, so the page is shown
    // again only once the model answers 75. That lies beyond the last threshold of 60, hence level
    // 4, a full bar and no count.
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(favor)));
    ASSERT_TRUE(Wait([] { return ModelManager::GetRequired<Contacts_IndividualInfoModel>()->GetFavorByPeopleId(2) == 75; }, 5));
    view = Show<Contacts_IndividualInfoView>(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(2, 0));
    EXPECT_EQ(TextIn(view->GetItem("LevelText")), "4");
    EXPECT_TRUE(Active(view->GetItem("FullLevel")));
    EXPECT_EQ(TextIn(view->GetItem("FullLevel")), "full");
    EXPECT_FALSE(Active(view->GetItem("CountValueText")));
    EXPECT_EQ(view->GetItem("Slider")->GetComponent<engine::Slider>()->value(), 1.0f);

    // The second parameter picks the tab by record category: 0 opens the info page, 55 the
    // messages and 52 the calls. Person 2 has threads 1 and 2, of which only 1 is completed, so
    // the message tab has a single row.
    view = Show<Contacts_IndividualInfoView>(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(2, 55));
    EXPECT_TRUE(Active(view->GetItem("MessageNode")));
    EXPECT_FALSE(Active(view->GetItem("InfoNode")));
    ASSERT_TRUE(Wait([&] { return Row(view, "MessageNode", 0) != nullptr; }, 1));
    EXPECT_EQ(Row(view, "MessageNode", 1), nullptr) << "only the completed thread";
    view = Show<Contacts_IndividualInfoView>(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(2, 52));
    EXPECT_TRUE(Active(view->GetItem("ConversationsNode")));
    ASSERT_TRUE(Wait([&] { return Row(view, "ConversationsNode", 0) != nullptr; }, 1));
    Tap(Row(view, "ConversationsNode", 0));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uifacetime_commoncallrecord")) << "the n-th cell opens the n-th completed call";
}

// The contact's page as the player sees it: the tab of the shown page on the phone's chosen face,
// whichever tab the player takes, and the favour bar drawn as far as the favour has gone.
TEST_F(PhoneContactsTest, TheChosenTabIsDrawnOnTheChosenFaceAndTheFavourBarToItsProgress) {
    engine::Screen::SetResolution(1080, 1920);
    Records({Record(55, 1, 2, 1, 0, true), Record(52, 5, 2, 2, 0, true)});
    pb::PBFavorNOTIFY favor;
    favor.favor.push_back(std::make_shared<pb::PBFavor>());
    favor.favor.back()->id = 2;
    // A value of 5 lies inside level 1, which ends at 10, so the slider stands strictly between
    // its ends. An empty or full bar could match its value without showing that the fill follows
    // progress.
    favor.favor.back()->val = 5;
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(favor)));
    ASSERT_TRUE(Wait([] { return ModelManager::GetRequired<Contacts_IndividualInfoModel>()->GetFavorByPeopleId(2) == 5; }, 5));
    Contacts_IndividualInfoView* view = Show<Contacts_IndividualInfoView>(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(2, 0));
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 0.2f);  // a face fades in over 0.1 s
    EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << "the info tab";
    auto* bar = view->GetItem("Slider")->GetComponent<engine::Slider>();
    ASSERT_GT(bar->value(), 0.0f);
    ASSERT_LT(bar->value(), 1.0f);
    EXPECT_NEAR(featuretest::FillReach(bar), bar->value(), featuretest::RoundEnd(bar));
    engine::PointerDriver finger;
    for (const char* tab : {"Toggle_Message", "Toggle_Conversation"}) {
        // Taps through the pointer driver, unlike the fixture's Tap, which calls the click handler
        // on the object itself. The toggle has to receive the press as player input for this check
        // to count.
        finger.Tap(view->GetItem(tab));
        Wait([] { return false; }, 0.2f);
        ASSERT_TRUE(view->GetItem(tab)->GetComponent<engine::Toggle>()->isOn()) << tab;
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << tab;
    }
}

class PhoneRecordListTest : public PhoneViewTest {};

TEST_F(PhoneRecordListTest, ThreadsShowTheirUnfinishedCountsByFirstAppearance) {
    // Person 3 comes first in the delivered list and also first on screen, which rules out an
    // order by person id. Person 2 has threads 1, 3 and 7, with 3 completed, which leaves the
    // count of 2.
    Records({Record(55, 2, 3, 9), Record(55, 1, 2, 1), Record(55, 3, 2, 2, 0, true), Record(55, 7, 2, 3)});
    IMessage_RecordListView* view = Show<IMessage_RecordListView>({});
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return Row(view, "ScrollViewContacts", 1) != nullptr; }, 1));
    GameObject* first = Row(view, "ScrollViewContacts", 0);
    GameObject* second = Row(view, "ScrollViewContacts", 1);
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(first, "NameText")), "person 3") << "the person who appears first";
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(second, "NameText")), "person 2");
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(second, "Text_num")), "2") << "three threads, one done";
    EXPECT_TRUE(Active(Global::GetGameObjectNoErrorLog(second, "ExclamationIcon")));
    Tap(second);
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue(Message_ConversationView::VIEW_NAME));
}

TEST_F(PhoneRecordListTest, ACallRowOpensTheCallInProgressOrTheOldestUnfinishedOrTheLatest) {
    struct Case {
        std::vector<std::shared_ptr<pb::PBFMRecordData>> records;
        uint32_t opened;
    };
    auto call = [](uint32_t id, uint32_t time, uint32_t current, bool completed) { return Record(52, id, 2, time, current, completed); };
    // The cases in order: both calls completed, so the later one, 5 at time 2, opens; call 6 is in
    // progress at 601 and wins over the older unfinished 5; neither is in progress, so 5 at time 2
    // wins over 6 at time 3, although it is listed second.
    const Case cases[] = {
        {{call(5, 2, 0, true), call(6, 1, 0, true)}, 5},
        {{call(5, 1, 0, false), call(6, 2, 601, false)}, 6},
        {{call(6, 3, 0, false), call(5, 2, 0, false)}, 5},
    };
    for (const Case& c : cases) {
        // Each case names both calls again, so the state of 5 and 6 is restated in full before the
        // choice is read from the model.
        Records(c.records);
        EXPECT_EQ(mModel->GetFirstStoryIdByPid(52, 2), c.opened);
    }
    Records({call(5, 1, 0, false), call(6, 2, 0, true)});
    FaceTime_RecordListView* view = Show<FaceTime_RecordListView>({});
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([&] { return Row(view, "ScrollViewContacts", 0) != nullptr; }, 1));
    GameObject* row = Row(view, "ScrollViewContacts", 0);
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(row, "Text_num")), "1");
    Tap(row);
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue("uifacetime_commoncallrecord"));
    // The info button sits inside the row but has its own click target: the row leads to the call,
    // the button to the contact's page.
    Tap(Global::GetGameObjectNoErrorLog(row, "ButtonInfo"));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue(Contacts_IndividualInfoView::VIEW_NAME));
}

}  // namespace
}  // namespace phonetest
