// The conversation player and the phone's view launcher on the real road: records pushed by a
// game server on 127.0.0.1, the player's reports sent through FaceTimeMsgProxy and decoded where
// the server received them, timers on the stepped clock.
#include <algorithm>
#include <memory>

#include "config/tables/rows/PhoneTables.h"
#include "core/global/TemplateConst.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/lobby/DockModel.h"
#include "features/phone/FaceTimeStoryRoot.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/lobby/DockTipData.h"
#include "features/phone/PhoneFixture.h"
#include "features/tutorial/TutorialModel.h"
#include "support/TutorialRows.h"
#include "ui/UIHooks.h"
#include "ui/layers/MainUI.h"

namespace phonetest {
namespace {

using Ids = std::vector<uint32_t>;

// Fixture for the conversation player. Player() makes one whose callbacks write into shown and
// finished, so a test can follow both what the screen was told and, through Sent, what the server
// received.
class FaceTimeStoryRootTest : public PhoneTest {
protected:
    // A new player's tutorial waiting for a call's end (WaitPhoneFinish 27), then for a draw reply.
    void AddRows(testsupport::TableFixture& tables) override {
        testsupport::AddTutorialTrigger(tables.Table("trigger.bytes"), {.id = 1, .begin = 1, .end = 2, .force = true});
        // Order 2 gives the tutorial somewhere to go: once the call's end completes order 1, the
        // tutorial stands at 2 and waits there.
        testsupport::AddTutorialSteps(tables.Table("tutorial.bytes"),
                                      {{.order = 1, .step = 1, .type = 27}, {.order = 2, .step = 1, .type = 26, .single = "3"}});
        // TELEPHONE 7 (person 2): one line, 701, asking CHOICE 2, whose two answers (events 71
        // and 72) are one line each, 711 and 721, and the call ends there.
        tables.Table("telephone.bytes").AddRow({{2, 7u}, {10, 70u}, {11, 2u}});
        tables.Table("content.bytes").AddRow({{2, 701u}, {3, 70u}, {4, 1u}, {5, 1u}, {6, 2u}, {7, 9701u}});
        tables.Table("choice.bytes").AddRow({{2, 2u}, {4, 71u}, {7, 72u}});
        tables.Table("content.bytes").AddRow({{2, 711u}, {3, 71u}, {4, 1u}, {5, 1u}, {7, 9711u}});
        tables.Table("content.bytes").AddRow({{2, 721u}, {3, 72u}, {4, 1u}, {5, 1u}, {7, 9721u}});
    }
    void Records(std::vector<std::shared_ptr<pb::PBFMRecordData>> list) {
        pb::PBFMRecordsNOTIFY notify;
        notify.list = std::move(list);
        Deliver(notify);
    }
    std::shared_ptr<FaceTimeStoryRoot> Player(uint32_t type, uint32_t id) {
        auto player = std::make_shared<FaceTimeStoryRoot>(type, id);
        // Both callbacks are set before the caller runs Start, which already shows the first line.
        // They capture the fixture, which outlives the player a test holds.
        player->SetRefreshShowCallback([this](const std::shared_ptr<StoryCellClass>& cell) {
            shown.push_back(cell && cell->storyTemplateBase ? cell->storyTemplateBase->contentId : 0);
        });
        player->SetFaceTimeStoryFinishCallback([this] { ++finished; });
        return player;
    }
    Ids Viewed() {
        Ids out;
        for (const auto& r : Sent<pb::PBFMViewREQ>()) out.push_back(r->qid);
        return out;
    }
    // Frames enough for every request due so far to be sent, and a fence for their way to the server.
    void Settle() {
        // The condition is never true, so the clock runs the full half second. The fence then
        // proves that what was sent has arrived, which checks for an absent request depend on.
        Step([] { return false; }, 0.5f);
        EXPECT_TRUE(testsupport::FenceRequests(mServer));
    }

    Ids shown;
    int finished = 0;
};

TEST_F(FaceTimeStoryRootTest, AFreshThreadReportsEachLineItsAnswerAndItsEnd) {
    Records({Record(55, 1, 2, 1)});
    auto player = Player(55, 1);
    player->Start();
    EXPECT_EQ(player->GetNowContentId(), 102u) << "lines play by their place, not their id";
    player->PlayNext();  // the player's line 103: typed
    player->PlayNext();  // sent
    player->PlayNext();  // its answers offered
    EXPECT_EQ(player->GetNowContentId(), 103u);
    // The first argument is the event the answer leads to, the second its index, which the server
    // receives as aid beside the question's qid 103.
    player->PlayNextByOption(10, 1);
    EXPECT_EQ(shown.back(), 110u) << "the answer's first line is shown while the choice stays present";
    EXPECT_EQ(player->GetNowContentId(), 103u);
    player->PlayNext();  // leaves the choice: the character's 110, then the player's 111 typed
    EXPECT_EQ(player->GetNowContentId(), 111u);
    player->PlayNext();  // 111 sent
    player->PlayNext();  // back to the line after the choice, the last
    EXPECT_EQ(player->GetNowContentId(), 101u);
    EXPECT_TRUE(player->IsFinish());
    EXPECT_EQ(finished, 1);
    Settle();
    EXPECT_EQ(Viewed(), (Ids{102, 103, 110, 111, 101}));
    auto choices = Sent<pb::PBFMChoiceREQ>();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0]->category, 55u);
    EXPECT_EQ(choices[0]->id, 1u);
    EXPECT_EQ(choices[0]->qid, 103u);
    EXPECT_EQ(choices[0]->aid, 1u);
    EXPECT_TRUE(Sent<pb::PBFMCompletedREQ>().empty()) << "a thread's end waits for its last line's typing time";
    // Settle covers half a second, less than the typing time of the last line, so the end is still
    // on its timer there and goes out during this wait.
    ASSERT_TRUE(WaitSent<pb::PBFMCompletedREQ>(1));
    EXPECT_EQ(Sent<pb::PBFMCompletedREQ>()[0]->category, 55u);
    EXPECT_EQ(Sent<pb::PBFMCompletedREQ>()[0]->id, 1u);

    const size_t before = shown.size();
    player->PlayNext();
    player->PlayNext();
    EXPECT_EQ(shown.size(), before) << "after the end nothing more is shown";
    EXPECT_EQ(finished, 1);
    Settle();
    EXPECT_EQ(Sent<pb::PBFMCompletedREQ>().size(), 1u);
}

TEST_F(FaceTimeStoryRootTest, AReplayOfACompletedThreadReportsNothing) {
    auto done = Record(55, 1, 2, 1, 0, true);
    // The saved answer to 103 stands in for a pick: the loop below calls PlayNext alone and never
    // chooses an option.
    done->records.push_back(Answer(103, 1, 0, 1));
    Records({done});
    auto player = Player(55, 1);
    player->Start();
    // The bound of 20 turns a player that never ends into a failed check instead of a hang.
    for (int i = 0; i < 20 && !player->IsFinish(); ++i) player->PlayNext();
    EXPECT_TRUE(player->IsFinish());
    EXPECT_EQ(finished, 1);
    // Three seconds rather than Settle's half, because a thread's end is reported late; a report
    // made by mistake gets time to go out and be seen.
    Step([] { return false; }, 3);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Viewed().empty());
    EXPECT_TRUE(Sent<pb::PBFMChoiceREQ>().empty());
    EXPECT_TRUE(Sent<pb::PBFMCompletedREQ>().empty());
}

TEST_F(FaceTimeStoryRootTest, ACallReportsItsAnswerAtOnceAndALineWithoutChoiceFinishesWhenShown) {
    Records({Record(52, 5, 2, 1)});
    auto player = Player(52, 5);
    player->Start();
    EXPECT_EQ(player->GetNowContentId(), 501u);
    player->PlayNext();  // its answers offered
    player->PlayNextByOption(60, 1);
    // Settled before the next PlayNext, so the choice request can only come from the pick itself.
    Settle();
    ASSERT_EQ(Sent<pb::PBFMChoiceREQ>().size(), 1u) << "a call reports the answer when it is picked";
    EXPECT_EQ(Sent<pb::PBFMChoiceREQ>()[0]->qid, 501u);
    player->PlayNext();  // a single answer: straight to its line 601, finished when shown
    EXPECT_EQ(player->GetNowContentId(), 601u);
    EXPECT_FALSE(player->IsFinish());
    player->PlayNext();  // back to the line after the choice
    EXPECT_EQ(player->GetNowContentId(), 502u);
    EXPECT_TRUE(player->IsFinish()) << "a line without a choice has the one step it is shown in";
    Settle();
    EXPECT_EQ(Viewed(), (Ids{501, 601, 502}));
    EXPECT_EQ(Sent<pb::PBFMCompletedREQ>().size(), 1u) << "a call's end is reported at once";
}

TEST_F(FaceTimeStoryRootTest, ACallEndingOnItsAnswerReportsItsEndOnce) {
    struct Case {
        int eventId;
        int index;
        uint32_t answerLine;
    };
    for (const Case& c : {Case{71, 1, 711}, Case{72, 2, 721}}) {
        SCOPED_TRACE(c.answerLine);
        // Requests pile up over both rounds, so the check below is relative to this count, and
        // back() reads the newest.
        const size_t ends = Sent<pb::PBFMCompletedREQ>().size();
        finished = 0;
        Records({Record(52, 7, 2, 1)});
        auto player = Player(52, 7);
        player->Start();
        player->PlayNext();  // its answers offered
        player->PlayNextByOption(c.eventId, c.index);
        EXPECT_EQ(shown.back(), c.answerLine);
        EXPECT_FALSE(player->IsFinish()) << "the question stays present while its answer shows";
        player->PlayNext();  // leaves the question for the answer, the last line
        EXPECT_EQ(player->GetNowContentId(), c.answerLine);
        EXPECT_TRUE(player->IsFinish());
        EXPECT_EQ(finished, 1);
        // Comes before Settle, so a second end report would be among the requests counted.
        player->PlayNext();  // nothing is left: no second end
        Settle();
        ASSERT_EQ(Sent<pb::PBFMCompletedREQ>().size(), ends + 1) << "a call's end is reported at once";
        EXPECT_EQ(Sent<pb::PBFMCompletedREQ>().back()->category, 52u);
        EXPECT_EQ(Sent<pb::PBFMCompletedREQ>().back()->id, 7u);
        EXPECT_EQ(Sent<pb::PBFMChoiceREQ>().back()->aid, static_cast<uint32_t>(c.index));
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(FaceTimeStoryRootTest, ATutorialTakingTheEndStopsTheCallbackNotTheReport) {
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    tutorial->CheckTutorial(1, {});
    ASSERT_TRUE(tutorial->BeginTutorial());
    Records({Record(52, 5, 2, 1)});
    auto player = Player(52, 5);
    player->Start();
    player->PlayNext();
    player->PlayNextByOption(60, 1);
    player->PlayNext();
    player->PlayNext();
    EXPECT_TRUE(player->IsFinish());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tutorial->GetTutorialID(), 2u) << "the end completed the waiting step";
    EXPECT_TRUE(WaitSent<pb::PBFMCompletedREQ>(1));
}

TEST_F(FaceTimeStoryRootTest, APersonWithoutARowPlaysNothing) {
    tvrtemplate::MESSAGE* row = TemplateManager::GetInstance()->GetMESSAGEById(2);
    ASSERT_NE(row, nullptr);
    // The row is changed in place and before the player is made; 99 has no person row, so the
    // player finds nobody to speak and stops before its first line.
    row->people = 99;
    Records({Record(55, 2, 99, 1)});
    auto player = Player(55, 2);
    player->Start();
    player->PlayNext();
    EXPECT_EQ(player->GetNowContentId(), 0u);
    EXPECT_EQ(player->CheckNowSpeakType(), FaceTimeStorySpeakerType::None);
    EXPECT_FALSE(player->IsFinish());
    EXPECT_TRUE(shown.empty());
    EXPECT_GT(ConsoleCount(engine::LogType::Error, "peopleTemplate == null by id = 99"), 0);
}

// The launcher, with the main UI's queue of views waiting to show written down.
class FaceTimeLauncherTest : public FaceTimeStoryRootTest {
protected:
    // The view manager is made anew in a fixed order: the old one is finished and deleted, the
    // hook installed, and only then does GetInstance make the next. A hook installed after that
    // would come too late for the link.
    void SetUp() override {
        FaceTimeStoryRootTest::SetUp();
        // The main UI's link is taken when the view manager is made.
        UIManager::GetInstance()->Final();
        UIManager::DeleteSelf();
        UIManager::sMainUIHook.Install([this] {
            UIManager::MainUILink link;
            // Writes down just the name in place of showing the view, so a view handed to the main
            // UI appears in waits and not in the manager's queue.
            link.pushWaitForShow = [this](const std::string& name, std::any) { waits.push_back(name); };
            return link;
        });
        UIManager::GetInstance()->Init();
    }
    // The manager's link captures this fixture, so the manager is deleted here, while the fixture
    // still exists, and UIHooks::Install then sets the hooks for the tests that follow.
    void TearDown() override {
        FaceTimeStoryRootTest::TearDown();
        UIManager::DeleteSelf();
        UIHooks::Install();
    }
    bool Opened(const std::string& name) { return UIManager::GetInstance()->IsInQueue(name); }
    std::vector<std::string> waits;
};

TEST_F(FaceTimeLauncherTest, NothingOpensForAConversationThePlayerDoesNotOwn) {
    // The last argument chooses between announcing a conversation (true) and opening it to play
    // (false); neither has an effect without a held record.
    FaceTime_UI_Root::Show(55, 1, false);
    FaceTime_UI_Root::Show(55, 1, true);
    FaceTime_UI_Root::Show(52, 5, true);
    EXPECT_FALSE(Opened(FaceTime_UI_Root::UI_IMESSAGE_CONVERSATION));
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(ModelManager::GetRequired<DockModel>()->TipDataCount(), 0u);
}

TEST_F(FaceTimeLauncherTest, ARingingCallWaitsOutsideATutorialAndOpensAtOnceInside) {
    Records({Record(52, 5, 2, 1)});
    pb::PBFMAddNOTIFY add;
    add.data = Record(52, 5, 2, 2);
    Deliver(add);
    ASSERT_TRUE(mModel->IsNew(52, 5));
    FaceTime_UI_Root::Show(52, 5, true);
    EXPECT_EQ(waits, (std::vector<std::string>{"uifacetime_commoncall"}));
    EXPECT_FALSE(Opened("uifacetime_commoncall"));
    EXPECT_TRUE(mModel->IsNew(52, 5)) << "announcing keeps the new-record entry";

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    // The same call, now inside a tutorial: the view goes straight to the manager, and waits stays
    // at its one earlier entry.
    FaceTime_UI_Root::Show(52, 5, true);
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_TRUE(Opened("uifacetime_commoncall"));

    FaceTime_UI_Root::Show(52, 5, false);
    EXPECT_TRUE(Opened("uifacetime_commoncallrecord"));
    EXPECT_FALSE(mModel->IsNew(52, 5)) << "playing it removes the new-record entry";
}

TEST_F(FaceTimeLauncherTest, ACallPushedWaitsInTheNewListUntilAnOpeningViewAnnouncesIt) {
    // The lobby and the stage maps announce at their opening: a push alone rings nothing.
    pb::PBFMAddNOTIFY add;
    add.data = Record(52, 5, 2, 2);
    Deliver(add);
    Step([] { return false; }, 0.5f);
    EXPECT_TRUE(waits.empty());
    EXPECT_FALSE(Opened("uifacetime_commoncall"));
    EXPECT_TRUE(mModel->IsNew(52, 5));
    mModel->ShowFaceTimeStory();
    EXPECT_EQ(waits, (std::vector<std::string>{"uifacetime_commoncall"}));
    EXPECT_TRUE(mModel->mNewPBFMRecordDataList.empty());
    mModel->ShowFaceTimeStory();
    EXPECT_EQ(waits.size(), 1u) << "announced once";
}

TEST_F(FaceTimeLauncherTest, ACallOfAnUnknownKindOpensNothingYetLeavesTheNewList) {
    // The row is edited in place. Kind 2 matches neither the common nor the video call, so
    // announcing and playing both find no view, but playing still removes the new-list entry.
    TemplateManager::GetInstance()->GetTELEPHONEById(5)->facetime = 2;
    pb::PBFMAddNOTIFY add;
    add.data = Record(52, 5, 2, 2);
    Deliver(add);
    FaceTime_UI_Root::Show(52, 5, true);
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(mModel->IsNew(52, 5));
    FaceTime_UI_Root::Show(52, 5, false);
    EXPECT_FALSE(Opened("uifacetime_commoncallrecord"));
    EXPECT_FALSE(Opened("uifacetime_videocallrecord"));
    EXPECT_FALSE(mModel->IsNew(52, 5));
}

TEST_F(FaceTimeLauncherTest, ANewThreadIsTippedOnTheDockAndItsTipOpensIt) {
    pb::PBFMAddNOTIFY add;
    add.data = Record(55, 1, 2, 2);
    Deliver(add);
    FaceTime_UI_Root::Show(55, 1, true);
    EXPECT_FALSE(Opened(FaceTime_UI_Root::UI_IMESSAGE_CONVERSATION));
    EXPECT_TRUE(mModel->IsNew(55, 1));
    auto dock = ModelManager::GetRequired<DockModel>();
    ASSERT_EQ(dock->TipDataList.size(), 1u);
    // The pointer is borrowed from the dock's list and read again after the click, so the tip has
    // to stay in that list until then.
    auto* tip = dynamic_cast<IMessageDockTipData*>(dock->TipDataList[0].get());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->messageId, 1u);
    EXPECT_EQ(tip->showType, 1);
    EXPECT_FALSE(tip->IsFinished());
    tip->OnClickItem();
    EXPECT_TRUE(tip->IsFinished());
    EXPECT_TRUE(Opened(FaceTime_UI_Root::UI_IMESSAGE_CONVERSATION));
}

// What arrived is not kept for later: with the list emptied, a ShowFaceTimeStory after the
// tutorial has nothing left to announce.
TEST_F(FaceTimeLauncherTest, ShowFaceTimeStoryInATutorialOnlyEmptiesTheNewList) {
    pb::PBFMAddNOTIFY add;
    add.data = Record(55, 1, 2, 2);
    Deliver(add);
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    mModel->ShowFaceTimeStory();
    EXPECT_TRUE(mModel->mNewPBFMRecordDataList.empty());
    EXPECT_EQ(ModelManager::GetRequired<DockModel>()->TipDataCount(), 0u);
    EXPECT_TRUE(waits.empty());
}

// A text label of a width and font size, alone in the scene.
engine::GameObject* Label(float width, int fontSize) {
    engine::GameObject* go = engine::GameObject::Create("RecordText");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 40});
    go->AddComponent<engine::Text>()->SetFontSize(fontSize);
    return go;
}

// Room is width over font size, rounded down. 60 over 24 gives two, fewer than the dots need, so
// the dots stand alone; font size 0 ends the same way. 240 over 24 gives ten: the eleven
// three-byte characters are cut to seven, so characters are counted and not bytes.
TEST_F(FaceTimeLauncherTest, TheSummaryLineIsCutToTheLabelsWidth) {
    struct Case {
        float width;
        int fontSize;
        std::string text;
        std::string shown;
    };
    // 100 units at font 24 fit four characters: a longer text keeps four minus three and "...".
    const Case cases[] = {
        {100, 24, "abcdefghij", "a..."},
        {100, 24, "abcd", "abcd"},
        {100, 24, "abcde", "a..."},
        {60, 24, "abcde", "..."},
        {100, 0, "abc", "..."},
        {240, 24, "\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96",
         "\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96\xE5\x95\xA1\xE5\x92\x96..."},
        {100, 24, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "..."},
    };
    // The last case has three four-byte characters that do not fit into four places, so each takes
    // more than one. As UTF-16 they are six units; the single one kept would be half a character,
    // and it is left out.
    for (const Case& c : cases)
        EXPECT_EQ(FaceTime_UI_Root::CutToOneLine(c.text, c.width, c.fontSize), c.shown) << c.text << " in " << c.width;
}

TEST_F(FaceTimeLauncherTest, AThreadsSummaryIsItsFirstLineOrTheWithdrawnNotice) {
    Records({Record(55, 1, 2, 1)});
    // 2400 over 24 leaves room for a hundred characters, so no text in this test is cut.
    engine::GameObject* desc = Label(2400, 24);
    engine::GameObject* name = engine::GameObject::Create("NameText");
    name->AddComponent<engine::RectTransform>();
    name->AddComponent<engine::Text>();
    // The conversation id comes first here and the category second, the reverse of Show. A null
    // target is accepted and its part left out, as the later calls do with the name.
    FaceTime_UI_Root::SetMenInfoByStoryId(1, 55, nullptr, name, desc);
    // Playing starts with 102, the first by place, whereas the summary goes by id and takes 101.
    EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), "line 101") << "not started: the smallest line id of its first event";
    EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "person 2");

    TemplateManager::GetInstance()->GetTEXTById(110)->cancel = 1;
    Records({Record(55, 1, 2, 1, 110)});
    FaceTime_UI_Root::SetMenInfoByStoryId(1, 55, nullptr, nullptr, desc);
    EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), "line 110") << "a withdrawn line not yet seen shows its text";
    auto seen = Record(55, 1, 2, 1, 110);
    seen->views.push_back(110);
    Records({seen});
    FaceTime_UI_Root::SetMenInfoByStoryId(1, 55, nullptr, nullptr, desc);
    EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), "withdrawn");
}

}  // namespace
}  // namespace phonetest
