// The story model over the story tables of the fixture: the play order, branches spliced in by
// choices and by recorded choices, the skip to the next choice, and a choice the server records,
// sent to a game server on 127.0.0.1 and applied when its reply comes back through the codec.
#include "config/tables/rows/StoryTables.h"
#include "features/player/UserDataModel.h"
#include "features/story/StoryFixture.h"
#include "features/story/StoryMsgProxy.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace storytest {
namespace {

using V = std::vector<std::string>;
using Story::StoryModel;
using Story::StoryRefreshType;

// The value is the one-based index of the picked option, not a story id: with option 10, value 1
// leads to story K and value 2 to story E.
std::shared_ptr<pb::PBChoice> Choice(uint32_t id, uint32_t value) {
    auto c = std::make_shared<pb::PBChoice>();
    c->id = id;
    c->value = value;
    return c;
}

// Plays the model to its end and names each row by story and place, so the second row of K reads
// "K2". Rows already taken by MoveToNext are not in the list, so tests that advance first expect a
// shorter one. The guard stops after 100 rows, so a model that loops gives a failed comparison and
// not a hanging test.
std::vector<std::string> Drain(StoryModel& model) {
    std::vector<std::string> out;
    for (int guard = 0; guard < 100; ++guard) {
        auto row = model.MoveToNext();
        if (!row) break;
        out.push_back(row->event_id + std::to_string(row->dialog_id));
    }
    return out;
}

using StoryModelTest = StoryTest;

// The ids are played in the order given, and each story after the first is treated as a branch.
// The end is stable: a further MoveToNext gives null again, while GetEventID still answers with
// the story of the last row.
TEST_F(StoryModelTest, RowsPlayByPlaceThenTheNextIdBecomesABranch) {
    mModel->Init(Story::StorySourceType::None, 0, {"A", "B"}, nullptr, false);
    EXPECT_EQ(Drain(*mModel), (V{"A1", "A2", "A3", "B1"}));
    EXPECT_TRUE(mModel->IsBranchDialog("B"));
    EXPECT_FALSE(mModel->IsBranchDialog("A"));
    EXPECT_EQ(mModel->MoveToNext(), nullptr);
    EXPECT_EQ(mModel->GetEventID(), std::optional<std::string>("B"));
}

TEST_F(StoryModelTest, NestedRecordedChoicesAreSplicedOnceEach) {
    // Option 10 is recorded twice with different values. The first, 1, brings in K behind A2. The
    // answer to option 11 then brings in M behind K2, inside K, and K3 and A3 follow. Had the
    // later value 2 won, story E would stand in K's place.
    std::vector<std::shared_ptr<pb::PBChoice>> records{Choice(10, 1), Choice(11, 1), Choice(10, 2)};
    mModel->Init(Story::StorySourceType::None, 0, {"A"}, &records, false);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "select options has the same id10"), 1) << "the first value stays";
    EXPECT_EQ(Ids(mModel->Dialogs()), (V{"A1", "A2", "K1", "K2", "M1", "M2", "K3", "A3"}));
    EXPECT_EQ(Drain(*mModel), (V{"A1", "A2", "K1", "K2", "M1", "M2", "K3", "A3"}));
    EXPECT_TRUE(mModel->IsBranchDialog("K"));
    EXPECT_TRUE(mModel->IsBranchDialog("M"));
}

TEST_F(StoryModelTest, ARecordedChoiceLeadingBackIntoItsOwnStoryIsNotExpandedAgain) {
    // Value 1 of option 40 points back to L itself. Splicing it would meet the same recorded
    // choice again without end, so the model logs the loop and keeps L's single row.
    std::vector<std::shared_ptr<pb::PBChoice>> records{Choice(40, 1)};
    mModel->Init(Story::StorySourceType::None, 0, {"L"}, &records, false);
    EXPECT_EQ(Ids(mModel->Dialogs()), (V{"L1"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Story: recorded choice loops back into story L"), 1);
}

TEST_F(StoryModelTest, AnAlbumReplayAppliesAKnownChoiceWithoutTheServer) {
    mModel->Init(Story::StorySourceType::AccompanyAlbum, 0, {"A"}, nullptr, false);
    // The review selections map an option id to the values picked earlier. Option 30 is one that
    // is otherwise sent to the server, as the server test below shows. Here the known answer 2 is
    // applied within the SelectOptionItem call, which leaves nothing pending.
    mModel->SetDateParams(StoryModel::ReviewSelections{{30, {2}}}, std::nullopt, 0);
    mModel->MoveToNext();
    mModel->MoveToNext();
    mModel->SelectOptionItem(TemplateManager::GetInstance()->GetOption(30), 2);
    EXPECT_FALSE(mModel->HasPendingSelect());
    EXPECT_EQ(EventTypes(), (std::vector<int32_t>{102}));
    EXPECT_EQ(Drain(*mModel), (V{"E1", "E2", "A3"}));
}

TEST_F(StoryModelTest, AChosenBranchPlaysRightAfterTheCurrentRow) {
    int callbacks = 0;
    mModel->Init(Story::StorySourceType::None, 0, {"A"}, nullptr, false);
    // The callback receives the option id and the same one-based index that was passed to
    // SelectOptionItem. Option 10 needs no reply, so the callback and the event have both happened
    // by the time that call returns.
    mModel->SetOptionSelectedCallback(StoryModel::OptionSelected([&](uint32_t id, uint32_t index) {
        EXPECT_EQ(id, 10u);
        EXPECT_EQ(index, 2u);
        ++callbacks;
    }));
    mModel->MoveToNext();
    auto a2 = mModel->MoveToNext();
    EXPECT_TRUE(mModel->HasValidOption(a2.get()));
    mModel->SelectOptionItem(TemplateManager::GetInstance()->GetOption(10), 2);
    EXPECT_EQ(EventTypes(), (std::vector<int32_t>{static_cast<int32_t>(StoryRefreshType::SelectedOption)}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(mModel->HasValidOption(a2.get())) << "answered";
    // Two rows were taken before the choice, so the drain starts with the branch: E1 and E2 are
    // inserted behind A2, and A3 of the original story is still played after them.
    EXPECT_EQ(Drain(*mModel), (V{"E1", "E2", "A3"}));
}

// The index counts from one. Index 6 is logged and yields no id, and a null option yields no id
// either, so callers have to handle an empty optional in both cases.
TEST_F(StoryModelTest, OptionIndexesOutsideOneToFiveGiveNoStory) {
    auto* option = TemplateManager::GetInstance()->GetOption(10);
    EXPECT_EQ(StoryModel::GetOptionEventIDByIndex(option, 1), std::optional<std::string>("K"));
    EXPECT_EQ(StoryModel::GetOptionEventIDByIndex(option, 6), std::nullopt);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not match the option index!!!!! 6"), 1);
    EXPECT_EQ(StoryModel::GetOptionEventIDByIndex(nullptr, 1), std::nullopt);
}

// The skip publishes two events, and their order matters: 104 carries the skipped rows, then 100
// follows. With T1 as the current row the list holds T2 to T5, without T1 itself, and the next
// MoveToNext delivers row 6.
TEST_F(StoryModelTest, SkipCarriesTheRowsBeforeThePendingChoice) {
    mModel->Init(Story::StorySourceType::None, 0, {"T"}, nullptr, false);
    mModel->MoveToNext();
    mModel->SkipDialog();
    ASSERT_EQ(EventTypes(), (std::vector<int32_t>{104, 100}));
    // The pointer form of any_cast gives null when the payload has another type, where the
    // reference form would throw. The assertion below therefore also checks the type of the
    // event's payload.
    const auto* skipped = std::any_cast<StoryModel::RowList>(&mEvents[0].second);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(Ids(*skipped), (V{"T2", "T3", "T4", "T5"}));
    EXPECT_EQ(mModel->MoveToNext()->dialog_id, 6u);
}

TEST_F(StoryModelTest, SkipWithoutAChoiceOrAnotherIdEndsTheStory) {
    mModel->Init(Story::StorySourceType::None, 0, {"K"}, nullptr, false);
    std::vector<std::shared_ptr<pb::PBChoice>> records{Choice(11, 1)};
    // Adding the record after Init marks option 11 as answered but splices nothing: the skipped
    // rows are K2 and K3 without M1 and M2 between them. As the choice no longer counts as open,
    // the skip runs through to the end of the story.
    mModel->AddSelectedOptions(records);
    mModel->MoveToNext();
    mModel->SkipDialog();
    ASSERT_EQ(EventTypes(), (std::vector<int32_t>{104, 100}));
    EXPECT_EQ(Ids(*std::any_cast<StoryModel::RowList>(&mEvents[0].second)), (V{"K2", "K3"}));
    EXPECT_EQ(mModel->MoveToNext(), nullptr);
}

TEST_F(StoryModelTest, TheNameRowAsksOnlyWhileThePlayerHasNoName) {
    // Two option ids have a special meaning on a row: 999 asks for the player's name, and 1000
    // inserts a story and is not a question to the player. The name is looked up at each call, so
    // the same row stops asking once the role message has set one.
    auto name = Row();
    name->option_id = 999;
    auto insert = Row();
    insert->option_id = 1000;
    EXPECT_TRUE(mModel->HasValidOption(name.get()));
    EXPECT_FALSE(mModel->HasValidOption(insert.get()));
    pb::PBRoleInfoNOTIFY role;
    role.name = "Mira";
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>(role));
    EXPECT_FALSE(mModel->HasValidOption(name.get()));
}

TEST_F(StoryModelTest, IdsAndTextsThatCountAsNone) {
    // Both the empty string and "0" stand for no story and are filtered out, so callers can pass
    // table values as they are. The review check applies to text ids: id 0 is refused, but so are
    // 8100 and 8102, although those ids are not zero. An unknown speaker gives an empty name.
    EXPECT_EQ(StoryModel::ValidateStoryIds({"0", "12", ""}), (V{"12"}));
    EXPECT_FALSE(StoryModel::IsStoryIdValid("0"));
    EXPECT_FALSE(StoryModel::IsStoryIdValid(""));
    EXPECT_FALSE(StoryModel::IsStoryValidReview(0));
    EXPECT_FALSE(StoryModel::IsStoryValidReview(8100));
    EXPECT_FALSE(StoryModel::IsStoryValidReview(8102));
    EXPECT_TRUE(StoryModel::IsStoryValidReview(8101));
    EXPECT_EQ(StoryModel::GetSpeakerName(2), "Leo");
    EXPECT_EQ(StoryModel::GetSpeakerName(99), "");
}

TEST_F(StoryModelTest, AutoPlayIsOnOnlyForOne) {
    EXPECT_FALSE(mModel->AutoPlay());
    mModel->SetAutoPlay(true);
    EXPECT_TRUE(mModel->AutoPlay());
    // The setting is stored under a key that ends in the player's uid, so each player has their
    // own. Writing 2 behind the model's back shows that AutoPlay reads the stored number again and
    // compares it with 1; treating any non-zero number as on would fail here.
    engine::PlayerPrefs::SetInt(std::string(StoryModel::PREFS_AUTO_PLAY) + ModelManager::GetRequired<UserDataModel>()->GetRoleUID(), 2);
    EXPECT_FALSE(mModel->AutoPlay());
}

TEST_F(StoryModelTest, QuitOnlyWhenAllowed) {
    mModel->Init(Story::StorySourceType::None, 0, {"A"}, nullptr, false);
    mModel->Quit();
    EXPECT_TRUE(mEvents.empty());
    // The last argument of Init decides whether quitting is allowed, and a second Init replaces
    // the earlier answer. A refused Quit publishes nothing, while an accepted one publishes 103
    // and also empties the row list.
    mModel->Init(Story::StorySourceType::None, 0, {"A"}, nullptr, true);
    mModel->Quit();
    EXPECT_EQ(EventTypes(), (std::vector<int32_t>{103}));
    EXPECT_TRUE(mModel->Dialogs().empty());
}

class StoryModelServerTest : public StoryTest {
protected:
    // Asks the fixture for the local game server, which the tests below reach through mServer. The
    // tests on the plain fixture do without it.
    bool WithServer() const override { return true; }
};

TEST_F(StoryModelServerTest, ARecordedChoiceWaitsForTheServersReply) {
    mModel->Init(Story::StorySourceType::None, 0, {"A"}, nullptr, false);
    mModel->MoveToNext();
    mModel->MoveToNext();
    auto* option = TemplateManager::GetInstance()->GetOption(30);
    // The first call sends a request and leaves the choice pending. Until the reply arrives a
    // further choice is dropped, not queued, so value 2 is the one that counts.
    mModel->SelectOptionItem(option, 2);
    mModel->SelectOptionItem(option, 1);  // ignored while the first waits
    Step([&] { return !Sent<pb::PBStorySelectREQ>().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(Sent<pb::PBStorySelectREQ>().empty());
    // A condition that stays false makes Step run for its full time. This gives a wrongly sent
    // second request the chance to reach the server; without the pause, the count of one below
    // could pass just because it was taken too early.
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    auto sent = Sent<pb::PBStorySelectREQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->choice_id, 30u);
    EXPECT_EQ(sent[0]->choice_value, 2u);
    EXPECT_TRUE(mEvents.empty()) << "nothing applied before the reply";
    EXPECT_TRUE(mModel->HasPendingSelect());

    // The reply names no choice here, so the model has to apply the one it kept when it sent the
    // request. Its arrival is what counts: the choice is applied although the success flag is
    // false.
    pb::PBStorySelectACK ack;
    ack.is_success = false;  // not read
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(ack)));
    ASSERT_TRUE(Step([&] { return !mEvents.empty(); }, 5));
    EXPECT_EQ(EventTypes(), (std::vector<int32_t>{102}));
    EXPECT_EQ(Drain(*mModel), (V{"E1", "E2", "A3"})) << "the branch once";
}

TEST_F(StoryModelServerTest, TheProxyDropsARecordOfAnotherType) {
    auto proxy = MsgProxyManager::GetRequired<StoryMsgProxy>();
    // The handler expects the select reply and gets a choice record. It must log one error, return
    // zero and publish no event, so a record of the wrong type cannot complete a pending choice.
    EXPECT_EQ(proxy->OnStorySelectACK(std::make_shared<pb::PBChoice>(), false, {}), 0.0f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
    EXPECT_TRUE(mEvents.empty());
}

}  // namespace
}  // namespace storytest
