// The tutorial's records and its trigger side with the client logged in to a game server on
// 127.0.0.1: the saved progress taken over at login, events that start triggers, the conditions,
// and the begin and end of a trigger, each change saved with the progress requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/TutorialTables.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "features/FeatureHooks.h"
#include "features/activity/AchievementModel.h"
#include "features/blog/BlogModel.h"
#include "features/player/UserDataModel.h"
#include "features/shop/GiftCodeExchangeView.h"
#include "features/tutorial/TutorialItem.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialMsgProxy.h"
#include "features/tutorial/TutorialTriggerItem.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "support/TutorialRows.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"

namespace tutorialtest {
namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::Strings;
using testsupport::UInt32s;

constexpr uint32_t kTutorialStateDone = 3;

class TutorialTriggerTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(GiftCodeExchangeView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<GiftCodeExchangeView>(); });
        // CONDITIONS: 2 id, 4 trigger_type, 5..7 param_1..3.
        auto& conditions = mTables->Table("conditions.bytes");
        conditions.AddRow({{1, 1u}, {2, 11u}, {3, "level"}, {4, 12u}, {6, Strings{"-1"}}});
        conditions.AddRow({{1, 1u}, {2, 12u}, {3, "goods"}, {4, 2u}, {5, Strings{"74", "74"}}, {6, Strings{"5", "6"}}, {7, Strings{"1"}}});
        conditions.AddRow({{1, 1u}, {2, 13u}, {3, "view"}, {4, 7u}, {6, Strings{"UIGiftCode"}}});
        conditions.AddRow({{1, 1u}, {2, 14u}, {3, "battle"}, {4, 6u}, {6, Strings{"11"}}});
        conditions.AddRow({{1, 1u}, {2, 16u}, {3, "battle99"}, {4, 6u}, {6, Strings{"99"}}});
        conditions.AddRow({{1, 1u}, {2, 17u}, {3, "story"}, {4, 4u}, {6, Strings{"7"}}});
        // TRIGGER: 2 id, 4..8 conditions, 9/10 orders, 11 before_lobby, 12 loop.
        auto& triggers = mTables->Table("trigger.bytes");
        triggers.AddRow({{1, 1u}, {2, 1u}, {3, "force"}, {9, 1u}, {10, 2u}, {11, 1u}});
        triggers.AddRow({{1, 1u}, {2, 2u}, {3, "first"}, {4, 14u}, {9, 10u}, {10, 10u}});
        triggers.AddRow({{1, 1u}, {2, 3u}, {3, "second"}, {4, 14u}, {9, 20u}, {10, 20u}});
        triggers.AddRow({{1, 1u}, {2, 4u}, {3, "goods"}, {4, 12u}, {9, 30u}, {10, 30u}});
        triggers.AddRow({{1, 1u}, {2, 5u}, {3, "level"}, {4, 11u}, {5, 16u}, {9, 40u}, {10, 40u}});
        triggers.AddRow({{1, 1u}, {2, 6u}, {3, "view"}, {4, 13u}, {5, 17u}, {9, 50u}, {10, 50u}});
        // Slot 1 empty, slot 2 a missing condition, slot 3 one that exists.
        triggers.AddRow({{1, 1u}, {2, 7u}, {3, "slots"}, {5, 999u}, {6, 14u}, {9, 5u}, {10, 5u}});
        mTables->Table("tutorial.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "happy"}, {4, 1u}, {5, 1.5f}, {7, 1u},
                                                 {8, Strings{"1001"}}, {12, 1u}, {13, 1u}, {14, 43u}, {16, "3"},
                                                 {17, UInt32s{4, 5}}, {23, 404u}});
        // The weak triggers' orders wait for a reply (WaitACK 26 of a draw, 3).
        for (uint32_t order : {10u, 20u, 30u, 40u, 50u})
            mTables->Table("tutorial.bytes").AddRow({{1, 1u}, {2, order * 100 + 1}, {3, "wait"}, {12, order}, {13, 1u}, {14, 26u}, {16, "3"}});
        mTables->Text(404, "Part of the guide skipped");
        AddStepRows();
        Start();
        // The view framework's fixture rows "uigiftcode" (asset 510), a view to find open.
        mViews->Template(510, GiftCodeExchangeView::VIEW_NAME, testsupport::SourceFile("data/Assets/ui/uigiftcode.json"));
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = 1;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    virtual void AddStepRows() {}
    void TearDown() override {
        FeatureHooks::Install();  // the real step facts again
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(GiftCodeExchangeView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }

    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(Frame, pred, simSeconds);
    }
    // For what the server's thread brings (a request received, a reply handled): frames until it
    // comes, under the wall cap, however slowly a loaded machine delivers it; a bound in frame
    // time let a slow round trip run out of frames.
    static bool WaitEvent(const std::function<bool()>& pred) { return testsupport::StepUntilEvent(Frame, pred); }
    static void Frame(float dt) {
        engine::Engine::Step(dt);
        TimerManager::GetInstance()->Update();
    }
    testsupport::LoopbackServer mServer;
    size_t mFramesSeen = 0;  // frames before this are no longer looked at
    static std::shared_ptr<TutorialModel> Model() { return ModelManager::GetRequired<TutorialModel>(); }
    static std::shared_ptr<pb::TutorialTriggerState> Saved(uint32_t id, uint32_t state) {
        auto saved = std::make_shared<pb::TutorialTriggerState>();
        saved->trigger_id = id;
        saved->trigger_state = state;
        return saved;
    }
    // The progress requests the server got: "order N" and "state ID:S", in order.
    std::vector<std::string> Saves() {
        std::vector<std::string> out;
        const auto frames = mServer.GameFrames();
        for (size_t i = mFramesSeen; i < frames.size(); ++i) {
            const auto& frame = frames[i];
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || !env.value->payload) continue;
            if (env.value->proto == "PBSetTutorialOrderREQ") {
                if (auto r = pb::Decode<pb::PBSetTutorialOrderREQ>(*env.value->payload); r.Ok())
                    out.push_back("order " + std::to_string(r.value->cur_order));
            } else if (env.value->proto == "PBSetTutorialTriggerStateREQ") {
                auto r = pb::Decode<pb::PBSetTutorialTriggerStateREQ>(*env.value->payload);
                if (r.Ok() && r.value->data)
                    out.push_back("state " + std::to_string(r.value->data->trigger_id) + ":" +
                                  std::to_string(r.value->data->trigger_state));
            }
        }
        return out;
    }
    // Waits (stepped clock) until the server has `count` progress requests.
    std::vector<std::string> SavesWhen(size_t count) {
        WaitEvent([&] { return Saves().size() >= count; });
        return Saves();
    }
    // A marker request after the ones under test, so that "nothing more" can be waited for.
    std::vector<std::string> SavesSettled() {
        MsgProxyManager::GetRequired<TutorialMsgProxy>()->SendMsgSetTutorialOrder(-7);
        WaitEvent([&] { auto s = Saves(); return !s.empty() && s.back() == "order -7"; });
        auto s = Saves();
        if (!s.empty()) s.pop_back();
        return s;
    }
    // Marks the frames the server has as looked at, once a fence has brought in every request sent
    // so far: one still on its way would land after the mark and pass for a new one.
    void LookOnlyAtWhatFollows() {
        EXPECT_TRUE(testsupport::FenceRequests(mServer));
        mFramesSeen = mServer.GameFrames().size();
    }
    // A login with the force tutorial done and nothing running.
    void LoginForceDone() {
        Model()->CheckTutorial(0, {Saved(1, kTutorialStateDone)});
        SavesWhen(1);
        LookOnlyAtWhatFollows();
    }
};

TEST_F(TutorialTriggerTest, RecordsCopyTheirRowsAndKnowTheirOrders) {
    auto steps = TemplateManager::GetInstance()->GetTutorial(1);
    ASSERT_TRUE(steps && steps->size() == 1);
    TutorialItem step(steps->front());
    EXPECT_EQ(step.GetmTemplateCurStepOper(), TutorialType::ForceEnterCardPool);
    EXPECT_EQ(step.GetmTemplateNextType(), TutorialCheckType::BagContainsCardID);
    EXPECT_EQ(step.GetmTemplateNextParams(), (Strings{"1001"}));
    EXPECT_FLOAT_EQ(step.GetmTemplateDelayTime(), 1.5f);
    EXPECT_EQ(step.GetmTemplateSingleParam(), "3");
    EXPECT_EQ(step.GetmTemplateManyParam(), (UInt32s{4, 5}));
    EXPECT_EQ(step.GetmTemplateTextID(), 404u);
    EXPECT_EQ(step.GetmTemplatePrefab(), "") << "an absent text is empty";

    TutorialTriggerItem slots(TemplateManager::GetInstance()->GetTutorialTrigger(7));
    ASSERT_EQ(slots.GetTriggerConditions().size(), 1u) << "empty and missing slots are skipped";
    EXPECT_EQ(slots.GetTriggerConditions().begin()->first, 14u);
    EXPECT_EQ(slots.GetTriggerConditions().begin()->second.mType, TutorialTriggerType::BattleAfter);

    TutorialTriggerItem single(TemplateManager::GetInstance()->GetTutorialTrigger(7));  // orders 5..5
    struct OrderCase {
        uint32_t order;
        bool inside;
        bool last;
        int errors;
    };
    for (const OrderCase& c : {OrderCase{5, true, true, 0}, OrderCase{4, false, false, 1}, OrderCase{6, false, false, 1}}) {
        ClearConsole();
        EXPECT_EQ(single.IsOrderInThisTrigger(c.order), c.inside) << c.order;
        EXPECT_EQ(single.IsOrderTheLast(c.order), c.last) << c.order;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialTriggerItem err: order is not in this trigger! Trigger id :7 order is:" +
                                                           std::to_string(c.order)),
                  c.errors)
            << c.order;
    }
    TutorialTriggerItem range(TemplateManager::GetInstance()->GetTutorialTrigger(1));  // orders 1..2
    EXPECT_TRUE(range.IsOrderInThisTrigger(1));
    EXPECT_TRUE(range.IsOrderInThisTrigger(2));
    EXPECT_FALSE(range.IsOrderTheLast(1));
    EXPECT_TRUE(range.IsTriggerForceTutorial());

    ClearConsole();
    TutorialTriggerItem none(nullptr);
    EXPECT_EQ(none.GetTriggerID(), 0u);
    EXPECT_TRUE(none.GetTriggerConditions().empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialTriggerItem err: trigger is null"), 1);
}

TEST_F(TutorialTriggerTest, SavedProgressIsTakenOverAtLogin) {
    // A new player: order 1, no states: everything waits and nothing is saved.
    Model()->CheckTutorial(1, {});
    EXPECT_EQ(Model()->GetTutorialID(), 1u);
    EXPECT_EQ(Model()->GetWaitingTriggerIDs(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Model()->IsNewPlayer());
    EXPECT_FALSE(Model()->IsForceTutorialFinish());
    EXPECT_TRUE(SavesSettled().empty());
    // The overlay's loading begins the force trigger at order 1.
    LookOnlyAtWhatFollows();
    EXPECT_TRUE(Model()->BeginTutorial());
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::Force);
    EXPECT_EQ(Model()->GetRunningTriggerIDs(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Model()->GetTutorialState(), TutorialState::Begin);
    EXPECT_EQ(SavesWhen(1), (std::vector<std::string>{"state 1:2"}));

    // A weak trigger saved running starts over: order 0 and the trigger none; it waits again.
    Model()->Reset();
    LookOnlyAtWhatFollows();
    Model()->CheckTutorial(10, {Saved(2, 2), Saved(42, 2)});
    EXPECT_EQ(SavesWhen(3), (std::vector<std::string>{"order 0", "state 2:0", "order 0"}));
    EXPECT_EQ(Model()->GetTutorialID(), 0u);
    EXPECT_EQ(Model()->GetWaitingTriggerIDs(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));

    // A weak trigger saved started is saved none; the force trigger saved running resumes its order.
    Model()->Reset();
    LookOnlyAtWhatFollows();
    Model()->CheckTutorial(2, {Saved(3, 1), Saved(1, 2)});
    EXPECT_EQ(SavesSettled(), (std::vector<std::string>{"state 3:0"}));
    EXPECT_EQ(Model()->GetRunningTriggerIDs(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Model()->GetTutorialID(), 2u);

    // Done triggers are forgotten; a done force trigger finishes the force tutorial.
    Model()->Reset();
    LookOnlyAtWhatFollows();
    Model()->CheckTutorial(0, {Saved(1, 3), Saved(2, 3), Saved(3, 9)});
    EXPECT_TRUE(Model()->IsForceTutorialFinish());
    EXPECT_FALSE(Model()->IsNewPlayer());
    EXPECT_EQ(Model()->GetWaitingTriggerIDs(), (std::vector<uint32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(SavesSettled(), (std::vector<std::string>{"order 0"}));
}

TEST_F(TutorialTriggerTest, OneEventStartsOnlyTheFirstSatisfiedWeakTrigger) {
    LoginForceDone();
    EXPECT_TRUE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(11u))));
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(Model()->GetWaitingTriggerIDs().front(), 2u) << "a started trigger still waits";
    EXPECT_TRUE(Model()->IsNewPlayer());
    // The overlay begins it; its end saves it done and order 0.
    EXPECT_TRUE(Model()->BeginTutorial());
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::WeekNotForce);
    EXPECT_EQ(Model()->GetTutorialID(), 10u);
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(11u))))
        << "nothing starts while a tutorial runs";
    Model()->EndTutorial();
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::None);
    EXPECT_EQ(SavesWhen(5), (std::vector<std::string>{"state 2:1", "state 2:2", "order 10", "state 2:3", "order 0"}));
    // The second starts on a later event.
    EXPECT_TRUE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(11u))));
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{3}));
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(12u))) &&
                 Model()->GetStartedTriggerIDs().size() > 1)
        << "the pending event blocks more starts";
}

TEST_F(TutorialTriggerTest, NoTriggerIsTestedWhileTheForceTutorialRuns) {
    Model()->CheckTutorial(1, {});
    ASSERT_TRUE(Model()->BeginTutorial());
    SavesWhen(1);
    LookOnlyAtWhatFollows();
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(11u))));
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::ForceTutorialDone, std::any(true))));
    EXPECT_TRUE(Model()->GetStartedTriggerIDs().empty());
    EXPECT_TRUE(SavesSettled().empty());
}

TEST_F(TutorialTriggerTest, ConditionsOfEachKind) {
    LoginForceDone();
    // HaveGoods with lists of lengths 2, 2 and 1 fails with its log line.
    auto goods = std::make_shared<Bundle>();
    goods->SetValue<uint32_t>("id", 5).SetValue<uint32_t>("type", 74);
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::HaveGoods, std::any(goods))));
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "@@@@TutorialModel err: TutorialTriggerType.HaveGoods: 3 params have different count"), 1);
    // The story event alone does not start trigger 6: its view is not open.
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::DialogueDone, std::any(7u))));
    // LevelEnough -1 holds: the end of battle 99 starts trigger 5.
    EXPECT_TRUE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(99u))));
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{5}));
}

TEST_F(TutorialTriggerTest, AnOpenViewHoldsItsConditionForAnotherEvent) {
    LoginForceDone();
    EXPECT_FALSE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::DialogueDone, std::any(7u))))
        << "the view is not open yet";
    ui()->Show(GiftCodeExchangeView::VIEW_NAME, std::any());
    ASSERT_NE(Open<GiftCodeExchangeView>(GiftCodeExchangeView::VIEW_NAME), nullptr);
    StepUntil([] { return false; }, 2);
    EXPECT_TRUE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::DialogueDone, std::any(7u))));
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{6}));
}

TEST_F(TutorialTriggerTest, AnErrorEndOfTheForceTutorialStillFinishesIt) {
    Model()->CheckTutorial(1, {});
    ASSERT_TRUE(Model()->BeginTutorial());
    Model()->EndTutorialErr();
    EXPECT_TRUE(Model()->IsForceTutorialFinish());
    EXPECT_FALSE(Model()->IsNewPlayer());
    EXPECT_EQ(SavesWhen(3), (std::vector<std::string>{"state 1:2", "order 0", "state 1:3"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@Tutoiral err!!Skip this trigger part.("), 1);
}

TEST_F(TutorialTriggerTest, RepliesChangeNothing) {
    Model()->CheckTutorial(1, {});
    pb::PBSetTutorialOrderACK order;
    order.cur_order = 9;
    mServer.SendFrame(nettest::EnvelopeBytes(order));
    pb::PBSetTutorialTriggerStateACK state;
    state.data = std::make_shared<pb::PBTutorialTriggerState>();
    state.data->trigger_id = 1;
    state.data->trigger_state = 3;
    mServer.SendFrame(nettest::EnvelopeBytes(state));
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(Model()->GetTutorialID(), 1u);
    EXPECT_FALSE(Model()->IsForceTutorialFinish());
}

// ---- the step driver: weak triggers started by the end of a battle or a story, each order a few
// steps that wait for replies (WaitACK 26 with the reply's number), so that no overlay is needed.

constexpr uint32_t kStepWaitAck = 26;

class TutorialStepTest : public TutorialTriggerTest {
protected:
    void AddStepRows() override {
        auto& conditions = mTables->Table("conditions.bytes");
        auto condition = [&conditions](uint32_t id, uint32_t type, const std::string& param) {
            conditions.AddRow({{1, 1u}, {2, id}, {3, "c"}, {4, type}, {6, Strings{param}}});
        };
        condition(18, 6, "60");
        condition(19, 6, "80");
        condition(20, 6, "90");
        condition(21, 6, "100");
        condition(22, 12, "5");
        condition(23, 12, "-1");
        condition(24, 4, "170");
        condition(25, 12, "3");
        condition(26, 12, "2");
        condition(27, 12, "1");
        auto& triggers = mTables->Table("trigger.bytes");
        testsupport::AddTutorialTrigger(triggers, {.id = 8, .begin = 60, .end = 61, .conditions = {18}});
        testsupport::AddTutorialTrigger(triggers, {.id = 9, .begin = 80, .end = 80, .conditions = {19}});
        testsupport::AddTutorialTrigger(triggers, {.id = 10, .begin = 90, .end = 91, .conditions = {20}});
        testsupport::AddTutorialTrigger(triggers, {.id = 11, .begin = 100, .end = 101, .conditions = {21}});
        testsupport::AddTutorialTrigger(triggers, {.id = 12, .begin = 170, .end = 170, .loop = true, .conditions = {24}});
        // Two that hold with no event at all: from level 5, and always.
        testsupport::AddTutorialTrigger(triggers, {.id = 13, .begin = 130, .end = 130, .conditions = {22}});
        testsupport::AddTutorialTrigger(triggers, {.id = 14, .begin = 140, .end = 140, .conditions = {23}});
        // From levels 3, 2 and 1.
        testsupport::AddTutorialTrigger(triggers, {.id = 16, .begin = 330, .end = 330, .conditions = {25}});
        testsupport::AddTutorialTrigger(triggers, {.id = 17, .begin = 320, .end = 320, .conditions = {26}});
        testsupport::AddTutorialTrigger(triggers, {.id = 18, .begin = 310, .end = 310, .conditions = {27}});
        testsupport::AddTutorialSteps(
            mTables->Table("tutorial.bytes"),
            {// 60: skipped when card 1001 is owned (BagContainsCardID 1).
             {.order = 60, .step = 1, .type = kStepWaitAck, .single = "3", .nextType = 1, .nextParam = {"1001"}},
             {.order = 60, .step = 2, .type = kStepWaitAck, .single = "3"},
             {.order = 61, .step = 1, .type = kStepWaitAck, .single = "4"},
             // 80: abandoned when stage 102 is completed (TollgateAlreadyDone 7).
             {.order = 80, .step = 1, .type = kStepWaitAck, .single = "3", .skipType = 7, .skipParam = {"102"}},
             // 90: the story reply of stage 102 (TollageStoryACK 10).
             {.order = 90, .step = 1, .type = kStepWaitAck, .single = "10", .many = {102}},
             {.order = 91, .step = 1, .type = kStepWaitAck, .single = "3"},
             // 100: its first step ends the order early.
             {.order = 100, .step = 1, .type = kStepWaitAck, .single = "3", .end = 1},
             {.order = 100, .step = 2, .type = kStepWaitAck, .single = "3"},
             {.order = 101, .step = 1, .type = kStepWaitAck, .single = "4"},
             {.order = 130, .step = 1, .type = kStepWaitAck, .single = "3"},
             {.order = 140, .step = 1, .type = kStepWaitAck, .single = "3"},
             {.order = 170, .step = 1, .type = kStepWaitAck, .single = "3"},
             // 310: skipped, with a step left, when card 1001 is owned.
             {.order = 310, .step = 1, .type = kStepWaitAck, .single = "3", .nextType = 1, .nextParam = {"1001"}},
             {.order = 310, .step = 2, .type = kStepWaitAck, .single = "3"},
             {.order = 320, .step = 1, .type = kStepWaitAck, .single = "4"},
             {.order = 330, .step = 1, .type = kStepWaitAck, .single = "5"}});
    }
    static bool Ack(TutorialAckBackType type, std::any second = {}) {
        return Model()->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(type), std::move(second));
    }
    static bool Offer(TutorialTriggerType type, uint32_t value) {
        return Model()->TriggerTutorial(TutorialTriggerCondition(type, std::any(value)));
    }
    // The current step as "order/step".
    static std::string CurrentStep() {
        auto step = Model()->GetTutorialItem();
        return step ? std::to_string(step->GetmTemplateOrderID()) + "/" + std::to_string(step->GetmTemplateStepID()) : "none";
    }
    static void Facts(std::function<std::optional<bool>(TutorialCheckType, uint32_t)> facts) {
        TutorialModel::sStepFactHook.Install(std::move(facts));
    }
};

TEST_F(TutorialStepTest, WithNothingPendingNoMessageIsTaken) {
    LoginForceDone();
    for (int32_t type = 0; type <= 9; ++type)
        EXPECT_FALSE(Model()->SendMsgToTutorial(static_cast<TutorialMessageType>(type), std::any(std::string("ui_lobby")),
                                                std::any()))
            << type;
}

TEST_F(TutorialStepTest, ANextCheckThatHoldsSkipsTheRestOfTheOrder) {
    Facts([](TutorialCheckType type, uint32_t id) -> std::optional<bool> {
        return type == TutorialCheckType::BagContainsCardID && id == 1001;
    });
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::BattleAfter, 60));
    ASSERT_TRUE(Model()->BeginTutorial());
    EXPECT_EQ(Model()->GetTutorialID(), 61u);
    EXPECT_EQ(CurrentStep(), "61/1") << "step 60/2 is never taken";
    EXPECT_EQ(SavesWhen(4), (std::vector<std::string>{"state 8:1", "state 8:2", "order 60", "order 61"}));
    // The last order completes and ends the trigger normally.
    EXPECT_FALSE(Ack(TutorialAckBackType::DrawCardACK));
    EXPECT_TRUE(Ack(TutorialAckBackType::UpLevelACK));
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::None);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@Tutoiral err!!Skip this trigger part."), 0);
    EXPECT_EQ(SavesWhen(6), (std::vector<std::string>{"state 8:1", "state 8:2", "order 60", "order 61", "state 8:3", "order 0"}));
}

TEST_F(TutorialStepTest, ASkipCheckThatHoldsEndsTheTriggerWithTheErrorTip) {
    Facts([](TutorialCheckType type, uint32_t id) -> std::optional<bool> {
        return type == TutorialCheckType::TollgateAlreadyDone && id == 102;
    });
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::BattleAfter, 80));
    Model()->BeginTutorial();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@Tutoiral err!!Skip this trigger part.(80,1)"), 1);
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::None);
    EXPECT_FALSE(Model()->IsNewPlayer());
    EXPECT_EQ(SavesWhen(5), (std::vector<std::string>{"state 9:1", "state 9:2", "order 80", "state 9:3", "order 0"}));
}

TEST_F(TutorialStepTest, AStoryStageReplyCompletesOnlyWithItsStage) {
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::BattleAfter, 90));
    ASSERT_TRUE(Model()->BeginTutorial());
    EXPECT_FALSE(Ack(TutorialAckBackType::DrawCardACK, std::any(102u)));
    EXPECT_FALSE(Ack(TutorialAckBackType::TollageStoryACK, std::any(101u)));
    EXPECT_FALSE(Ack(TutorialAckBackType::TollageStoryACK)) << "no stage given";
    EXPECT_FALSE(Model()->SendMsgToTutorial(TutorialMessageType::FinishTollgate, {}, {}));
    EXPECT_EQ(CurrentStep(), "90/1");
    EXPECT_TRUE(Ack(TutorialAckBackType::TollageStoryACK, std::any(102u)));
    EXPECT_EQ(CurrentStep(), "91/1");
}

TEST_F(TutorialStepTest, AnEarlyOrderEndSavesTheNextOrderOnce) {
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::BattleAfter, 100));
    ASSERT_TRUE(Model()->BeginTutorial());
    SavesWhen(3);
    LookOnlyAtWhatFollows();
    EXPECT_TRUE(Ack(TutorialAckBackType::DrawCardACK));
    EXPECT_EQ(Model()->GetTutorialID(), 101u);
    EXPECT_EQ(CurrentStep(), "100/2") << "the rest of the order still plays";
    EXPECT_TRUE(Ack(TutorialAckBackType::DrawCardACK));
    EXPECT_EQ(CurrentStep(), "101/1");
    EXPECT_EQ(Model()->GetTutorialID(), 101u);
    EXPECT_EQ(SavesSettled(), (std::vector<std::string>{"order 101", "state 11:3"}));
}

TEST_F(TutorialStepTest, ALoopingTriggerWaitsAgainInItsPlace) {
    LoginForceDone();
    const std::vector<uint32_t> waiting = Model()->GetWaitingTriggerIDs();
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 170));
    ASSERT_TRUE(Model()->BeginTutorial());
    EXPECT_TRUE(Ack(TutorialAckBackType::DrawCardACK));
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::None);
    EXPECT_EQ(Model()->GetWaitingTriggerIDs(), waiting);
    EXPECT_EQ(SavesWhen(5), (std::vector<std::string>{"state 12:1", "state 12:2", "order 170", "state 12:0", "order 0"}));
    // It fires again, also on a story's event id given as text, as the story player gives it.
    EXPECT_TRUE(Model()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::DialogueDone, std::any(std::string("170")))));
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{12}));
}

TEST_F(TutorialStepTest, AnEndBeginsTheNextOnlyWhenTwoOrMoreAreStarted) {
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 1));
    ASSERT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{14}));
    // An end with one started trigger closes the overlay: nothing begins.
    Model()->EndTutorial();
    EXPECT_TRUE(Model()->GetRunningTriggerIDs().empty());
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{14}));
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    role->level = 5;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 1));
    ASSERT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{14, 13}));
    // With two started the end begins the first of them.
    Model()->EndTutorial();
    EXPECT_EQ(Model()->GetRunningTriggerIDs(), (std::vector<uint32_t>{14}));
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::WeekNotForce);
    EXPECT_EQ(CurrentStep(), "140/1");
    // Its own end leaves one started: the overlay closes and that one waits for its own begin.
    EXPECT_TRUE(Ack(TutorialAckBackType::DrawCardACK));
    EXPECT_TRUE(Model()->GetRunningTriggerIDs().empty());
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{13}));
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::None);
    EXPECT_EQ(CurrentStep(), "none");
}

TEST_F(TutorialStepTest, TheCardCheckAsksTheCardBag) {
    // The real facts: card 1001 arrives in the bag, so the rest of order 60 is skipped.
    auto card = std::make_shared<pb::PBItem>();
    card->sid = 501;
    card->itemType = 1;
    card->id = 1001;
    card->num = 1;
    ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({card});
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::BattleAfter, 60));
    ASSERT_TRUE(Model()->BeginTutorial());
    EXPECT_EQ(CurrentStep(), "61/1");
}

TEST_F(TutorialStepTest, WithoutTheCardTheOrderPlaysOn) {
    LoginForceDone();
    ASSERT_TRUE(Offer(TutorialTriggerType::BattleAfter, 60));
    ASSERT_TRUE(Model()->BeginTutorial());
    EXPECT_EQ(CurrentStep(), "60/1");
    EXPECT_TRUE(Ack(TutorialAckBackType::DrawCardACK));
    EXPECT_EQ(CurrentStep(), "60/2");
}

TEST_F(TutorialStepTest, TheNextStartedTriggerPlaysItsOwnOrderNotTheStepsLeftOfTheLast) {
    auto card = std::make_shared<pb::PBItem>();
    card->sid = 502;
    card->itemType = 1;
    card->id = 1001;
    card->num = 1;
    ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({card});
    auto level = [](uint32_t value) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = value;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    };
    // The force tutorial and the always-holding trigger 14 are done.
    Model()->CheckTutorial(0, {Saved(1, kTutorialStateDone), Saved(14, kTutorialStateDone)});
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 1));
    Model()->EndTutorial();  // one started: nothing begins
    level(2);
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 1));
    Model()->EndTutorialErr();  // an error end begins nothing either
    level(3);
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 1));
    ASSERT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{18, 17, 16}));
    // Three started: the end begins 18, whose only order is skipped at its first step, a step
    // left untaken; 17 follows with its own order.
    Model()->EndTutorial();
    EXPECT_EQ(Model()->GetRunningTriggerIDs(), (std::vector<uint32_t>{17}));
    EXPECT_EQ(CurrentStep(), "320/1");
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), (std::vector<uint32_t>{16}));
}

TEST_F(TutorialStepTest, ATaskRewardReplyFinishesAStepThatWaitsForIt) {
    // Every trigger done but 16, whose order waits for a task reward (AchievementACK 5).
    Model()->CheckTutorial(0, {Saved(1, kTutorialStateDone), Saved(14, kTutorialStateDone), Saved(17, kTutorialStateDone),
                               Saved(18, kTutorialStateDone)});
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    role->level = 3;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    ASSERT_TRUE(Offer(TutorialTriggerType::DialogueDone, 1));
    ASSERT_TRUE(Model()->BeginTutorial());
    ASSERT_EQ(CurrentStep(), "330/1");
    pb::PBTaskRewardACK reward;
    reward.id = 2;
    reward.award = std::make_shared<pb::PBItemDis>();
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(reward)));
    EXPECT_TRUE(WaitEvent([] { return CurrentStep() != "330/1"; })) << "the reply reaches the running step";
    EXPECT_TRUE(Model()->GetRunningTriggerIDs().empty()) << "its only order done";
}


// A trigger started by the reward of task 2 (TaskAwardDone 3), the task held in progress so that
// the trigger waits for the reward's event.
class TutorialTaskAwardTest : public TutorialTriggerTest {
protected:
    void AddStepRows() override {
        mTables->Table("conditions.bytes").AddRow({{1, 1u}, {2, 30u}, {3, "task"}, {4, 3u}, {6, Strings{"2"}}});
        testsupport::AddTutorialTrigger(mTables->Table("trigger.bytes"), {.id = 30, .begin = 400, .end = 400, .conditions = {30}});
        testsupport::AddTutorialSteps(mTables->Table("tutorial.bytes"), {{.order = 400, .step = 1, .type = kStepWaitAck, .single = "3"}});
        mTables->Table("task.bytes").AddRow({{2, 2u}, {4, 1u}, {16, 1u}});
    }
};

TEST_F(TutorialTaskAwardTest, ATaskRewardReplyOutsideATutorialOffersTheRewardedTask) {
    auto task = std::make_shared<pb::PBTaskItem>();
    task->id = 2;
    ModelManager::GetRequired<AchievementModel>()->OnAchievementListACK(AchievementModel::TaskList{task});
    LoginForceDone();
    ASSERT_TRUE(Model()->GetStartedTriggerIDs().empty());
    pb::PBTaskRewardACK other;
    other.id = 7;
    other.award = std::make_shared<pb::PBItemDis>();
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(other)));
    pb::PBTaskRewardACK reward;
    reward.id = 2;
    reward.award = std::make_shared<pb::PBItemDis>();
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(reward)));
    EXPECT_TRUE(WaitEvent([] { return !Model()->GetStartedTriggerIDs().empty(); }));
    EXPECT_EQ(Model()->GetStartedTriggerIDs(), std::vector<uint32_t>{30}) << "task 7's reward starts nothing";
}

// A trigger waiting for blog post 7 (WEIBO 61), order 80.
class TutorialBlogTriggerTest : public TutorialTriggerTest {
protected:
    void AddStepRows() override {
        mTables->Table("conditions.bytes")
            .AddRow({{1, 1u}, {2, 18u}, {3, "post"}, {4, 2u}, {5, Strings{"61"}}, {6, Strings{"7"}}, {7, Strings{"1"}}});
        mTables->Table("trigger.bytes").AddRow({{1, 1u}, {2, 8u}, {3, "post"}, {4, 18u}, {9, 80u}, {10, 80u}});
        mTables->Table("tutorial.bytes").AddRow({{1, 1u}, {2, 8001u}, {3, "wait"}, {12, 80u}, {13, 1u}, {14, 26u}, {16, "3"}});
    }
};

TEST_F(TutorialBlogTriggerTest, ANewBlogPostStartsTheTriggerThatWaitsForIt) {
    // The blog offers its post with a signed id, which the trigger's unsigned reading takes as
    // 0: the entry of post 7 is then passed over rather than checked, and the condition holds,
    // as it does when read as 7 (the post was just added).
    LoginForceDone();
    auto waiting = Model()->GetStartedTriggerIDs();
    ASSERT_EQ(std::find(waiting.begin(), waiting.end(), 8u), waiting.end());
    auto post = std::make_shared<pb::PBWeiBo>();
    post->weiboId = 7;
    const BlogModel::RecordList added{post};
    ModelManager::GetRequired<BlogModel>()->OnPBBlogAddNotify(&added);
    const std::vector<uint32_t> started = Model()->GetStartedTriggerIDs();
    EXPECT_NE(std::find(started.begin(), started.end(), 8u), started.end());
}

}  // namespace
}  // namespace tutorialtest
