// The tutorial's records and its trigger side with the client logged in to a game server on
// 127.0.0.1: the saved progress taken over at login, events that start triggers, the conditions,
// and the begin and end of a trigger, each change saved with the progress requests.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/TutorialTables.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "features/FeatureHooks.h"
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
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"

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
        mTables->Text(404, "Part of the guide skipped");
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
    void TearDown() override {
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(GiftCodeExchangeView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }

    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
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
        Wait([&] { return Saves().size() >= count; }, 5);
        return Saves();
    }
    // A marker request after the ones under test, so that "nothing more" can be waited for.
    std::vector<std::string> SavesSettled() {
        MsgProxyManager::GetRequired<TutorialMsgProxy>()->SendMsgSetTutorialOrder(-7);
        Wait([&] { auto s = Saves(); return !s.empty() && s.back() == "order -7"; }, 5);
        auto s = Saves();
        if (!s.empty()) s.pop_back();
        return s;
    }
    // A login with the force tutorial done and nothing running.
    void LoginForceDone() {
        Model()->CheckTutorial(0, {Saved(1, kTutorialStateDone)});
        SavesWhen(1);
        mFramesSeen = mServer.GameFrames().size();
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
    mFramesSeen = mServer.GameFrames().size();
    EXPECT_TRUE(Model()->BeginTutorial());
    EXPECT_EQ(Model()->GetCurDoingTutorialState(), TutorialDoingState::Force);
    EXPECT_EQ(Model()->GetRunningTriggerIDs(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Model()->GetTutorialState(), TutorialState::Begin);
    EXPECT_EQ(SavesWhen(1), (std::vector<std::string>{"state 1:2"}));

    // A weak trigger saved running starts over: order 0 and the trigger none; it waits again.
    Model()->Reset();
    mFramesSeen = mServer.GameFrames().size();
    Model()->CheckTutorial(10, {Saved(2, 2), Saved(42, 2)});
    EXPECT_EQ(SavesWhen(3), (std::vector<std::string>{"order 0", "state 2:0", "order 0"}));
    EXPECT_EQ(Model()->GetTutorialID(), 0u);
    EXPECT_EQ(Model()->GetWaitingTriggerIDs(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));

    // A weak trigger saved started is saved none; the force trigger saved running resumes its order.
    Model()->Reset();
    mFramesSeen = mServer.GameFrames().size();
    Model()->CheckTutorial(2, {Saved(3, 1), Saved(1, 2)});
    EXPECT_EQ(SavesSettled(), (std::vector<std::string>{"state 3:0"}));
    EXPECT_EQ(Model()->GetRunningTriggerIDs(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Model()->GetTutorialID(), 2u);

    // Done triggers are forgotten; a done force trigger finishes the force tutorial.
    Model()->Reset();
    mFramesSeen = mServer.GameFrames().size();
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
    mFramesSeen = mServer.GameFrames().size();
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

}  // namespace
}  // namespace tutorialtest
