// The stage messages through the real codec and proxy manager, on a client logged in to a game
// server on 127.0.0.1: the two record requests at the end of the login, the replies and pushes
// reaching the stage model, its notices, the battle's start and the story reward box.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "core/IGameState.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "features/dating/DateModel.h"
#include "features/social/SocialFixture.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TutorialRows.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIManager.h"

namespace socialtest {
namespace {

// Entering and leaving do nothing, so the state change that the end of the login causes can
// complete without building a real game state.
class StageMsgPlainState : public IGameState {
public:
    void Enter() override {}
    void Leave() override {}
};

// The stage model's two outputs are recorded here as plain lists: battle starts through the static
// hook in mBattles, notices through a delegate in mNotices. Tests compare whole lists, so a notice
// too many or in the wrong order fails as well as a missing one.
class TollgateMsgProxyTest : public SocialTest {
protected:
    void AddViews() override { AddDialog(40, UICommonCollectionConfirm::VIEW_NAME); }
    void AddRows() override {
        // Chapter 1 (CHAPTER: 2 id, 3 order, 4 type, 7 stages, 17 box stars) with stages 101, 102.
        mTables->Table("chapter.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {7, UInt32s{101, 102}}, {17, UInt32s{3, 6, 9}}});
        mTables->Table("battle.bytes").AddRow({{2, 101u}, {3, 1u}});
        mTables->Table("battle.bytes").AddRow({{2, 102u}, {3, 2u}, {4, 101u}, {7, 1u}});
        // A new player's tutorial waiting for the story reply of stage 102 (WaitACK 26 of
        // TollageStoryACK 10), then for a draw reply.
        testsupport::AddTutorialTrigger(mTables->Table("trigger.bytes"), {.id = 1, .begin = 1, .end = 2, .force = true});
        // The first step is met by reply 10 for stage 102. Meeting it makes the step of order 2
        // the current one, which the reward test reads back as tutorial id 2.
        testsupport::AddTutorialSteps(mTables->Table("tutorial.bytes"),
                                      {{.order = 1, .step = 1, .type = 26, .single = "10", .many = {102}},
                                       {.order = 2, .step = 1, .type = 26, .single = "3"}});
        // Dating character 1 waits for stage 101; its one section (21) for stage 102.
        mTables->Table("date.bytes").AddRow({{2, 1u}, {8, 101u}, {10, UInt32s{2}}});
        // The character's column 10 names instance 2, which names section 21; that section's last
        // column names stage 102. A stage record for 102 therefore changes the section, one for
        // 101 the character.
        mTables->Table("instance.bytes").AddRow({{2, 2u}, {7, UInt32s{21}}});
        mTables->Table("section.bytes").AddRow({{2, 21u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {8, 102u}});
        mTables->Table("global.bytes").AddRow({{2, 14u}, {5, UInt32s{10, 30, 60}}});
    }
    void SetUp() override {
        // The base set-up comes first because the model fetched below is taken from the model
        // manager.
        SocialTest::SetUp();
        TollgateModel::sEnterBattleHook.Install([this](uint32_t id) { mBattles.push_back(id); });
        // Kind and parameter arrive as std::any; the pointer form of any_cast gives null for
        // another type instead of throwing. A kind without a uint32_t parameter is recorded as
        // "6", one with a stage id as "0 102".
        Model()->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            const auto* v = std::any_cast<int32_t>(&ty);
            if (!v) return;
            const auto* id = std::any_cast<uint32_t>(&param);
            mNotices.push_back(std::to_string(*v) + (id ? " " + std::to_string(*id) : std::string()));
        });
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        // The login end arms the common proxy's report timer, which would outlive the proxy.
        TimerManager::GetInstance()->Destory();
        // The manager goes before the factory is emptied, so no state made by one test's factory
        // is left for the next test.
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory({});
        SocialTest::TearDown();
    }
    static std::shared_ptr<TollgateModel> Model() { return ModelManager::GetRequired<TollgateModel>(); }
    // The names of the requests the server has received, oldest first.
    std::vector<std::string> Requests(const std::vector<std::string>& names) {
        // Frames whose envelope does not decode are skipped. Matches keep the order of arrival
        // across different names, so passing two names shows which of the two was sent first.
        std::vector<std::string> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok()) continue;
            for (const auto& name : names)
                if (env.value->proto == name) out.push_back(name);
        }
        return out;
    }
    static std::vector<std::string> StageCalls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& call : testsupport::Journal::Calls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }
    // Gives null on an empty list, so tests assert the result before they read through it.
    static std::shared_ptr<DateModel::CharacterData> Dating() {
        const auto& list = ModelManager::GetRequired<DateModel>()->CharacterList();
        return list.empty() ? nullptr : list.front();
    }
    // Items differ in category alone; that is what decides in the reward test whether the box
    // appears.
    static std::shared_ptr<pb::PBItemDis> Item(uint32_t category) {
        auto item = std::make_shared<pb::PBItemDis>();
        item->category = category;
        item->id = 1;
        item->num = 5;
        return item;
    }
    bool RewardBoxShown() {
        // The condition is never met, so five frames pass in full. A box that opens a few frames
        // late would still be caught by the tests that expect none.
        StepUntil([] { return false; }, 5);
        return IsOpen(UICommonCollectionConfirm::VIEW_NAME);
    }
    std::vector<uint32_t> mBattles;
    std::vector<std::string> mNotices;
};

TEST_F(TollgateMsgProxyTest, TheLoginEndAsksForStagesThenChaptersAndTheRepliesFillTheTree) {
    // The login end asks for a game state; the factory answers with the plain one whatever state
    // is asked for.
    GameStateManager::SetStateFactory([](EGAMESTATE) -> std::shared_ptr<IGameState> { return std::make_shared<StageMsgPlainState>(); });
    ASSERT_TRUE(Deliver(pb::PBInitEndNOTIFY()));
    Wait([&] { return Requests({"PBChapterRecordREQ"}).size() == 1; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Counted again after the fence, so a second chapter request sent right behind the first would
    // show up here.
    ASSERT_EQ(Requests({"PBChapterRecordREQ"}).size(), 1u);
    EXPECT_EQ(Requests({"PBTollgateRecordREQ", "PBChapterRecordREQ"}),
              (std::vector<std::string>{"PBTollgateRecordREQ", "PBChapterRecordREQ"}));
    pb::PBTollgateRecordACK stages;
    stages.tollgates.push_back(std::make_shared<pb::PBTollgateRecordData>());
    stages.tollgates.back()->id = 101;
    stages.tollgates.back()->star = 3;
    ASSERT_TRUE(Deliver(stages));
    pb::PBChapterRecordACK chapters;
    chapters.list.push_back(std::make_shared<pb::PBChapterRecordData>());
    chapters.list.back()->id = 1;
    // Three stars reach the first of the chapter's box limits 3, 6 and 9, which is what lights the
    // red point checked below.
    chapters.list.back()->total_star = 3;
    ASSERT_TRUE(Deliver(chapters));
    // Kind 1 comes from the stage records, kind 6 from the chapter records, one notice for each
    // reply.
    EXPECT_EQ(mNotices, (std::vector<std::string>{"1", "6"}));
    EXPECT_TRUE(Model()->IsCompleteByStageId(101));
    EXPECT_TRUE(Model()->IsShowRedPointBySceId(1));
    ASSERT_TRUE(Dating());
    EXPECT_EQ(Dating()->state, DateModel::CharacterState::CLICKABLE) << "the dating states follow the stage records";
    EXPECT_EQ(Dating()->instanceList[0]->sectionList[0]->state, DateModel::SectionState::Locked) << "stage 102 is not cleared";
}

TEST_F(TollgateMsgProxyTest, AStageEntryReplySelectsTheStageAndStartsItsBattle) {
    ASSERT_TRUE(Dating());
    Dating()->state = DateModel::CharacterState::CLICKABLE;  // stale: stage 101 is not cleared
    // The request goes to the server, but the reply is delivered by hand below, so the test
    // decides which stage it names.
    MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateRequest(102);
    ASSERT_TRUE(WaitSent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ", 1));
    EXPECT_EQ(Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ")[0]->tollgate_id, 102u);
    pb::PBTollgateRequestACK ack;
    ack.tollgate_id = 102;
    ASSERT_TRUE(Deliver(ack));
    EXPECT_EQ(Model()->GetSelectStageId(), 102u);
    EXPECT_EQ(Model()->GetSelectEnterStageId(), 102u);
    EXPECT_EQ(mBattles, (std::vector<uint32_t>{102}));
    // This kind carries the stage id as its parameter, hence the number after the 0.
    EXPECT_EQ(mNotices, (std::vector<std::string>{"0 102"}));
    EXPECT_EQ(Dating()->state, DateModel::CharacterState::LOCKED) << "the reply recomputes the dating states";
}

TEST_F(TollgateMsgProxyTest, ChapterPushesReplaceTheRecordAndNotifyEachTime) {
    // The same chapter is pushed twice, first with 3 stars and then with 9. The total read
    // afterwards must be 9, not 3 or the sum 12.
    for (uint32_t stars : {3u, 9u}) {
        pb::PBChapterRecordModifyNOTIFY push;
        push.data = std::make_shared<pb::PBChapterRecordData>();
        push.data->id = 1;
        push.data->total_star = stars;
        ASSERT_TRUE(Deliver(push));
    }
    EXPECT_EQ(mNotices, (std::vector<std::string>{"6", "6"}));
    EXPECT_EQ(Model()->GetTollgateDataRoot()->GetSingleScenarioData(1)->GetPBChapterRecordData()->total_star, 9u);
    pb::PBTollgateRecordModifyNOTIFY stage;
    stage.tollgate = std::make_shared<pb::PBTollgateRecordData>();
    stage.tollgate->id = 102;
    ASSERT_TRUE(Deliver(stage));
    ASSERT_TRUE(Dating());
    EXPECT_EQ(Dating()->instanceList[0]->sectionList[0]->state, DateModel::SectionState::Unlocked) << "stage 102 cleared";
    // The stage push above gave kind 2. These three replies are empty and give 3, 4 and 5 in the
    // order they are delivered.
    pb::PBQuickBattleACK quick;
    ASSERT_TRUE(Deliver(quick));
    pb::PBTollgateResetACK reset;
    ASSERT_TRUE(Deliver(reset));
    pb::PBChapterRewardACK reward;
    ASSERT_TRUE(Deliver(reward));
    EXPECT_EQ(mNotices, (std::vector<std::string>{"6", "6", "2", "3", "4", "5"}));
    EXPECT_TRUE(Model()->IsCompleteByStageId(102));
}

TEST_F(TollgateMsgProxyTest, AStoryRewardShowsOnlyWhatThePhoneDoesNotAndNothingTheTutorialTakes) {
    pb::PBBattleStoryACK phoneOnly;
    phoneOnly.tollgate_id = 102;
    // Both categories belong to the phone, so nothing is left for the box to show.
    phoneOnly.items = {Item(52), Item(55)};
    ASSERT_TRUE(Deliver(phoneOnly));
    EXPECT_FALSE(RewardBoxShown());
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // No finished trigger states are passed, so the forced trigger 1 is free to begin.
    tutorial->CheckTutorial(1, {});
    ASSERT_TRUE(tutorial->BeginTutorial());
    pb::PBBattleStoryACK taken;
    taken.tollgate_id = 102;
    // Category 6 does open the box in the last part of this test, so its absence here comes from
    // the tutorial taking the reply and not from the item.
    taken.items = {Item(6)};
    ASSERT_TRUE(Deliver(taken));
    EXPECT_FALSE(RewardBoxShown());
    EXPECT_EQ(tutorial->GetTutorialID(), 2u) << "the reply completed the waiting step";
    // A later login with the tutorial done: the reply is the stage's again.
    tutorial->Reset();
    auto done = std::make_shared<pb::TutorialTriggerState>();
    done->trigger_id = 1;
    done->trigger_state = 3;
    tutorial->CheckTutorial(0, {done});
    pb::PBBattleStoryACK coins;
    coins.tollgate_id = 102;
    // A phone item is mixed with another one: a single item that the box may show is enough to
    // open it.
    coins.items = {Item(55), Item(6)};
    ASSERT_TRUE(Deliver(coins));
    EXPECT_TRUE(RewardBoxShown());
    EXPECT_TRUE(mNotices.empty()) << "a story reward notifies nobody";
}

}  // namespace
}  // namespace socialtest
