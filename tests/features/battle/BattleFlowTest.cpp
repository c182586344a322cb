// A serving battle from the stage entry to the stage result: the states over the event sequence,
// the one serving request, the server's verdict and the leave, against the loopback server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "features/battle/BattleFixture.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/battle/CoffeeShopBattleNetMessageProxy.h"
#include "features/battle/CoffeeShopBattleStates.h"
#include "features/battle/UICoffeeShopBattle.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateModel.h"

namespace battletest {

using client::UIPaths;

// Drives whole battles through the real module, state machine and network path, while the screens
// a battle opens are mostly probes that just keep their open parameter. A test enters a stage,
// plays the player's part by calling the callbacks found in those parameters, and then reads the
// state id, the requests the server received and the result views. A scripted answer has to be set
// before the last serving, because that is when the request goes out. The second fixture puts in
// the real battle root view and checks how opening and closing it bind the battle's lifetime.
class BattleFlowTest : public BattleTest {
protected:
    // Score and stars are the same for a won and a lost battle, so a different result view can
    // come only from succeed. The score also appears in the text of ResultViews, which shows that
    // this message was handed on. A ret other than 0 makes it an error reply.
    static pb::PBBattleServingACK Verdict(bool succeed, uint32_t ret = 0) {
        pb::PBBattleServingACK ack;
        ack.ret = ret;
        ack.star = 2;
        ack.score = 120;
        ack.succeed = succeed;
        return ack;
    }
    // Polls the battle data and not the socket, so true means that the reply was decoded and
    // stored. An error reply is not stored, so waiting for one would use up the 3 simulated
    // seconds and return false.
    bool WaitForVerdict() {
        return Wait([&] { return Data() && Data()->GetPBBattleServingACK(); }, 3);
    }
};

TEST_F(BattleFlowTest, StoryOnlyBattleEndsWithoutRequestOrEvaluation) {
    // The stage map hears of the entered stage after the battle has started.
    std::vector<std::pair<int32_t, uint32_t>> heard;
    auto tollgate = client::ModelManager::GetRequired<client::TollgateModel>();
    tollgate->AddDelegate("battle-test", [&](int32_t type, std::any param) {
        heard.emplace_back(type, std::any_cast<uint32_t>(param));
        EXPECT_NE(Data(), nullptr);
    });
    ASSERT_NO_FATAL_FAILURE(EnterStage(1));
    // The delegate refers to the local list, so it goes as soon as the entry is over. The
    // comparison below then covers just what was heard during the entry.
    tollgate->RemoveDelegate("battle-test");
    EXPECT_EQ(tollgate->GetSelectedTollgateId(), 1u);
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, uint32_t>>{{0, 1}}));
    ASSERT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UI_STORY); }));
    ASSERT_TRUE(FinishStory());
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(mStoriesShown, (std::vector<std::string>{"1"}));
    // Ended without a verdict: the stage moves on, and a battle stage that is not set to go on by
    // itself shows the map at the stage.
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"UILevel_3DMap at 1, entry false, from 0"}));
    // StateId gives -1 when there is no state machine as well as when the machine reports -1, so
    // this does not tell the two apart.
    EXPECT_EQ(StateId(), -1);
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_EVALUATION));
    // A request may still be on its way to the server. Without the fence the list could be empty
    // merely because it was read too early.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(ServingRequests().empty());
}

TEST_F(BattleFlowTest, TwoServingEventsSendOneRequestAfterTheSecond) {
    // Answer looks at the scripted reply at the moment the request arrives, so a reply set after
    // that would not be sent.
    ReplyToServing(Verdict(true));
    ASSERT_NO_FATAL_FAILURE(EnterStage(2));
    ASSERT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UIStage_Auncel); }));
    // The serving screen is opened with the battle unit's id: event 2 lists the values 11 and 12,
    // so the first screen gets 11 and the second gets 12.
    EXPECT_EQ(std::any_cast<uint32_t>(ParamOf(UIPaths::UI_BATTLE_SERVING)->initParam), 11u);
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9001));
    EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleServing);
    Wait(0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(ServingRequests().empty());
    ASSERT_NE(ParamOf(UIPaths::UI_BATTLE_SERVING), nullptr);
    EXPECT_EQ(std::any_cast<uint32_t>(ParamOf(UIPaths::UI_BATTLE_SERVING)->initParam), 12u);
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9002));
    ASSERT_TRUE(WaitForVerdict());
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    auto requests = ServingRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->tollgate_id, 2u);
    EXPECT_EQ(requests[0]->sids, (std::vector<uint32_t>{9001, 9002}));
    EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleEvaluation);
    ASSERT_TRUE(StepUntil([&] { return ParamOf(UIPaths::UI_BATTLE_EVALUATION) != nullptr; }));
    // The balance opened once, at the first serving event.
    int auncelInits = 0;
    // Searching with rfind from position 0 is a prefix test, so only Init lines count. Opening the
    // balance again for unit 12 would add a second such line.
    for (const std::string& line : uitest::Journal())
        if (line.rfind("Init(", 0) == 0 && line.find("name UIStage_Auncel") != std::string::npos) ++auncelInits;
    EXPECT_EQ(auncelInits, 1);
    // The probe does not close itself, so the test calls the close callbacks in place of the
    // player.
    for (const auto& c : ParamOf(UIPaths::UI_BATTLE_EVALUATION)->closeCallBack.callables()) c.fn();
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"uistage_victoryresult score 120"})) << "the won verdict, handed on";
    EXPECT_FALSE(IsOpen(UIPaths::UIStage_Auncel));
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_EVALUATION));
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_SERVING));
}

TEST_F(BattleFlowTest, LostVerdictSkipsTheClosingStoryButShowsTheEvaluation) {
    ReplyToServing(Verdict(false));
    ASSERT_NO_FATAL_FAILURE(EnterStage(3));
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9001));
    ASSERT_TRUE(WaitForVerdict());
    // The full 3 seconds pass because the condition is never true. This gives story 3 time to open
    // if the lost verdict did not skip it.
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UIPaths::UI_STORY));
    EXPECT_TRUE(mStoriesShown.empty());
    ASSERT_TRUE(StepUntil([&] { return ParamOf(UIPaths::UI_BATTLE_EVALUATION) != nullptr; }));
    for (const auto& c : ParamOf(UIPaths::UI_BATTLE_EVALUATION)->closeCallBack.callables()) c.fn();
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"uistage_loseresult score 120"}));
}

TEST_F(BattleFlowTest, SelectionsOfCardsEmptyCardEventsAndDishesGoOutInOrder) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(5));  // [BATTLE 11, STORY 3, BATTLE 13]
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9001));
    ASSERT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UI_STORY); }));
    ASSERT_TRUE(FinishStory());
    // Type 1 is a dish event, and the selection is the dish group 17, not the food 171 in it. The
    // story between the two servings adds no entry, so the request carries 9001 and 17.
    ASSERT_NO_FATAL_FAILURE(Serve(1, 17));
    Wait([&] { return !ServingRequests().empty(); }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(ServingRequests().size(), 1u);
    EXPECT_EQ(ServingRequests()[0]->sids, (std::vector<uint32_t>{9001, 17}));
    EXPECT_EQ(mStoriesShown, (std::vector<std::string>{"3"}));
}

TEST_F(BattleFlowTest, EmptyCardEventSendsZero) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(2));
    // The zero keeps its place in the list. If it were dropped, 9002 would move to the first
    // position and be taken for the answer to unit 11.
    ASSERT_NO_FATAL_FAILURE(Serve(2, 0));
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9002));
    Wait([&] { return !ServingRequests().empty(); }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(ServingRequests().size(), 1u);
    EXPECT_EQ(ServingRequests()[0]->sids, (std::vector<uint32_t>{0, 9002}));
}

TEST_F(BattleFlowTest, LeavingBeforeTheReplyReturnsToTheMapAndALateReplyChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(2));
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9001));
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9002));
    Wait([&] { return !ServingRequests().empty(); }, 2);
    // The leave confirmation of the serving screen.
    auto end = std::dynamic_pointer_cast<client::CoffeeShopBattleStateEndBattle>(
        Module()->GetStateMachine()->GetState(client::CoffeeShopBattleStatesId::SetBattleEndBattle));
    ASSERT_NE(end, nullptr);
    // The flag has to be set before the state is entered, since entering reads it to tell a leave
    // from a normal end and clears it again, as checked below.
    end->isBack = true;
    Module()->GotoState(client::CoffeeShopBattleStatesId::SetBattleEndBattle);
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"UILevel_3DMap at 2, entry false, from 0"})) << "the leave";
    EXPECT_FALSE(end->isBack);
    EXPECT_EQ(StateId(), -1);
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_SERVING));
    // The verdict arrives late: it is kept, but no state moves and no result is shown again.
    auto late = Verdict(true);
    // Sent by the test itself, because no reply was scripted and Answer left the request open. The
    // battle data outlives the leave, which is why the verdict can still be stored.
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(late)));
    ASSERT_TRUE(WaitForVerdict());
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(StateId(), -1);
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"UILevel_3DMap at 2, entry false, from 0"}));
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_EVALUATION));
}

TEST_F(BattleFlowTest, ErrorReplyStoresNothingAndKeepsServingWaiting) {
    ReplyToServing(Verdict(true, 5));
    ASSERT_NO_FATAL_FAILURE(EnterStage(2));
    int changes = 0;
    Data()->AddOnCoffeeShopBattleDataChanged(
        [&](client::CoffeeShopBattleData::CoffeeShopBattleDataUpdateType type, std::any) {
            // Other kinds of change are reported through the same delegate, so only the arrival of
            // a verdict is counted.
            if (type == client::CoffeeShopBattleData::CoffeeShopBattleDataUpdateType::UpdateBattleServingACK) ++changes;
        });
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9001));
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9002));
    Wait([&] { return !ServingRequests().empty(); }, 2);
    // The request has only just reached the server. This extra time lets the error reply arrive,
    // so that the checks below do not pass simply for being early.
    Wait(0.5f);
    EXPECT_EQ(Data()->GetPBBattleServingACK(), nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleServing);
    EXPECT_TRUE(IsOpen(UIPaths::UI_BATTLE_SERVING));
}

TEST_F(BattleFlowTest, AReplyWithoutSucceedCountsAsWon) {
    // ret 0 (field 1), star 2 (field 2), score 120 (field 6); no field 5.
    const std::vector<uint8_t> bytes = {0x08, 0x00, 0x10, 0x02, 0x30, 0x78};
    auto bare = pb::Decode<pb::PBBattleServingACK>(bytes);
    ASSERT_TRUE(bare.Ok());
    // Checked before the battle starts, so that a failure further down points to the battle flow
    // and not to the decoding.
    ASSERT_TRUE(bare.value->succeed);
    ReplyToServing(*bare.value);
    ASSERT_NO_FATAL_FAILURE(EnterStage(3));  // [BATTLE 11, STORY 3]
    ASSERT_NO_FATAL_FAILURE(Serve(2, 9001));
    ASSERT_TRUE(WaitForVerdict());
    EXPECT_EQ(Data()->GetPBBattleServingACK()->score, 120u);
    // The closing story plays, as after a won verdict.
    ASSERT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UI_STORY); }));
    ASSERT_TRUE(FinishStory());
    EXPECT_EQ(mStoriesShown, (std::vector<std::string>{"3"}));
}

TEST_F(BattleFlowTest, BattlesThatCannotRunEndAsALeave) {
    // 6 names an event without a row and 7 an event of an unknown kind: the map at the stage;
    // 9 has no BATTLE row, so no stage record either, and no map to show it on.
    const std::pair<uint32_t, std::vector<std::string>> cases[] = {
        {6u, {"UILevel_3DMap at 6, entry false, from 0"}}, {7u, {"UILevel_3DMap at 7, entry false, from 0"}}, {9u, {}}};
    for (const auto& [id, views] : cases) {
        // The map opened by the previous case would otherwise be listed again, which matters most
        // for stage 9, where no view at all is expected.
        ui()->Close(client::UIPaths::UILevel_3DMap);
        // The stage the map entered, as the server's acceptance records it.
        client::ModelManager::GetRequired<client::TollgateModel>()->SetSelectStageId(id);
        BattleLogLines logs;
        Module()->Enter(std::any(id));
        EXPECT_EQ(ResultViews(), views) << id;
        EXPECT_EQ(StateId(), -1) << id;
        EXPECT_FALSE(logs.lines.empty()) << id;
    }
}

TEST_F(BattleFlowTest, ANewBattleReplacesTheRunningOne) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(1));
    ASSERT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UI_STORY); }));
    const std::any param = View(UIPaths::UI_STORY)->externParam;
    // Taken before the replacement, so that the old callback can still be called whatever happens
    // to the story view.
    auto bag = *std::any_cast<std::shared_ptr<client::Bundle>>(&param);
    Module()->Enter(std::any(uint32_t{2}));
    EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleServing);
    // The first battle's story ends after it was replaced: the new battle stays where it is.
    auto finish = bag->GetValue<client::Story::StoryView::BagCallback>("finishCallback");
    for (const auto& c : finish.callables()) c.fn(bag);
    EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleServing);
    // The state alone would not reveal a stray step: both events of battle 2 are servings, so the
    // state would be the same at index 1.
    EXPECT_EQ(Data()->GetCurrentEventIndex(), 0);
}

}  // namespace battletest

namespace battletest {

class BattleRootViewTest : public BattleTest {
protected:
    void AddBattleDialogs() override {
        Factory<client::UICoffeeShopBattle>(UIPaths::UI_BATTLE);
        // A full-screen view, as the package has it: the view manager destroys closed views
        // when it walks down to one.
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / "ui_battle.json");
        std::stringstream json;
        json << in.rdbuf();
        // The asset follows the fixture's rule of 600 plus the row id, so 9620 gives 10220, and
        // the template below must use the same number. The fixture numbers its own rows upwards
        // from 9601.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 9620, .name = UIPaths::UI_BATTLE, .sortBase = 100, .type = 2, .orientation = 1, .asset = 10220});
        mViews->Template(10220, UIPaths::UI_BATTLE, json.str());
        mViews->Template(client::UICoffeeShopBattle::kBattleRootAsset, "battle_root");
    }
    // A full-screen view under the battle, as the stage map is in the game: closed views above
    // it are destroyed when the view manager walks down to it.
    void OpenMapUnderneath() {
        ui()->Show("uimall_main", std::any());
        ASSERT_TRUE(Built("uimall_main"));
    }
};

TEST_F(BattleRootViewTest, OpeningWithABattleIdStartsItAndClosingEndsIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMapUnderneath());
    ui()->Show(UIPaths::UI_BATTLE, std::any(uint32_t{2}));
    auto* root = Open<client::UICoffeeShopBattle>(UIPaths::UI_BATTLE);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(Data(), nullptr);
    EXPECT_EQ(Data()->GetBattleId(), 2u);
    EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleServing);
    ui()->Close(UIPaths::UI_BATTLE);
    // Waits for the data as well as the view, because closing the view and dropping the battle
    // need not happen in the same frame.
    StepUntil([&] { return !IsOpen(UIPaths::UI_BATTLE) && !Data(); });
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Data(), nullptr);
    EXPECT_EQ(Module()->GetStateMachine(), nullptr);
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_SERVING));
}

TEST_F(BattleRootViewTest, TheSameBattleKeepsItsCursorAnotherStartsAfresh) {
    ASSERT_NO_FATAL_FAILURE(OpenMapUnderneath());
    struct Case {
        uint32_t id;
        int32_t cursor;
    };
    // Both cases start from battle 4 with its story finished, so the cursor stands at 1. Opening
    // the view with 4 keeps that cursor, while opening it with 2 gives new data with the cursor at
    // 0.
    for (const Case& c : {Case{4, 1}, Case{2, 0}}) {
        Module()->Enter(std::any(uint32_t{4}));  // [STORY 1, BATTLE 11, BATTLE 12]
        ASSERT_TRUE(StepUntil([&] { return IsOpen(UIPaths::UI_STORY); }));
        ASSERT_TRUE(FinishStory());
        // Holding the old data keeps its address in use, so new data cannot be created there and
        // pass for the same battle in the comparison.
        auto before = Data();
        ui()->Show(UIPaths::UI_BATTLE, std::any(c.id));
        ASSERT_NE(Open<client::UICoffeeShopBattle>(UIPaths::UI_BATTLE), nullptr);
        EXPECT_EQ(Data() == before, c.id == 4) << c.id;
        EXPECT_EQ(Data()->GetCurrentEventIndex(), c.cursor) << c.id;
        ui()->Close(UIPaths::UI_BATTLE);
        StepUntil([&] { return !IsOpen(UIPaths::UI_BATTLE) && !Data(); });
        EXPECT_EQ(Data(), nullptr) << c.id;
    }
}

}  // namespace battletest
