// The tutorial overlay "uitutorial" on its committed template, above the draw screen on its own,
// with the client logged in to a game server on 127.0.0.1 and the clock stepped: how a step finds
// its nodes, the forced entries and their 9-second count-down, and the force road of a new player
// through the card draw to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "core/IGameState.h"
#include "engine/scene/GameObject.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/drawcard/DrawCardView.h"
#include "features/drawcard/DrawCard_UIRoot.h"
#include "features/player/ResourceItem.h"
#include "features/stage/TollgateModel.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialView.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TutorialRows.h"
#include "ui/input/EventTriggerClick.h"

namespace tutorialoverlaytest {
namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::Strings;
using testsupport::UInt32s;

// Sunday 7 June 2026, 08:00 in UTC+8.
constexpr int64_t kOverlaySunday = drawcardtest::kDrawCardNow + 6 * 86400;
// The number of the step kind that waits for a server reply; the step's single parameter says
// which reply, and "3" is the draw's. Put second in an order, such a step keeps the trigger
// running once the first step is done, so a test can still read "200/2" as the current step.
constexpr uint32_t kOverlayWaitAck = 26;

// A lobby state reduced to opening its view. ExpectLobbyReached checks both the state type and the
// open "ui_lobby", and Enter is what ties the two together.
class OverlayLobbyState : public IGameState {
public:
    void Enter() override { UIManager::GetInstance()->Show("ui_lobby", {}); }
    void Leave() override {}
};

// Drives the overlay through the model rather than by direct calls: the rows tie a battle number
// to a condition, a trigger and an order, and the overlay's loading begins the trigger. With
// battle 210, condition 31 holds, trigger 3 starts and order 210 runs. Trigger 1 is the force road
// and has no condition; it begins from the saved order of a new player.
class TutorialOverlayTest : public drawcardtest::DrawCardTest {
protected:
    // Set in the constructor so that the date is in place before SetUp runs; the weekday decides
    // which pool the force road takes.
    TutorialOverlayTest() { mNow = kOverlaySunday; }
    // The GLOBAL row of the force road's pools.
    virtual uint32_t ForcePools() const { return 161; }
    void AddViews() override {
        ResourceItem::RegisterComponentType();
        AddView<DrawCardView>(9610, DrawCardView::VIEW_NAME);
        AddProbe(9611, "uiluckydraw_show");
        AddView<TutorialView>(9620, TutorialView::VIEW_NAME);
        // Pools by weekday: only Sunday's, the seventh, is a pool of the table; 162 has six.
        mTables->Table("global.bytes").AddRow({{2, 161u}, {5, UInt32s{11, 12, 13, 14, 15, 16, 1}}});
        // On a Sunday the seventh value is asked for, which this row lacks, so the pool id comes
        // out as 0 and the force step ends in an error. Both rows are added for every test;
        // ForcePools picks the one that step 1/1 names.
        mTables->Table("global.bytes").AddRow({{2, 162u}, {5, UInt32s{1, 1, 1, 1, 1, 1}}});
        // CONDITIONS 30, 31: the end of battles 200 and 210.
        mTables->Table("conditions.bytes").AddRow({{1, 1u}, {2, 30u}, {3, "b200"}, {4, 6u}, {6, Strings{"200"}}});
        mTables->Table("conditions.bytes").AddRow({{1, 1u}, {2, 31u}, {3, "b210"}, {4, 6u}, {6, Strings{"210"}}});
        mTables->Table("conditions.bytes").AddRow({{1, 1u}, {2, 32u}, {3, "b220"}, {4, 6u}, {6, Strings{"220"}}});
        mTables->Table("conditions.bytes").AddRow({{1, 1u}, {2, 33u}, {3, "b230"}, {4, 6u}, {6, Strings{"230"}}});
        mTables->Text(7001, "Tap the pool");
        auto& triggers = mTables->Table("trigger.bytes");
        testsupport::AddTutorialTrigger(triggers, {.id = 1, .begin = 1, .end = 1, .force = true});
        // The weak triggers each have one order, numbered like the battle that starts them, so the
        // end of that order is also the end of the trigger.
        testsupport::AddTutorialTrigger(triggers, {.id = 2, .begin = 200, .end = 200, .conditions = {30}});
        testsupport::AddTutorialTrigger(triggers, {.id = 3, .begin = 210, .end = 210, .conditions = {31}});
        testsupport::AddTutorialTrigger(triggers, {.id = 4, .begin = 220, .end = 220, .conditions = {32}});
        testsupport::AddTutorialTrigger(triggers, {.id = 5, .begin = 230, .end = 230, .conditions = {33}});
        // Orders 200, 210 and 230 close with a waiting step, without which the trigger would end
        // as soon as its first step was done. Order 220 has none: it comes to rest on its image
        // step.
        testsupport::AddTutorialSteps(
            mTables->Table("tutorial.bytes"),
            {// The force road: today's pool (ForceEnterCardPool 43), then the draw's reply.
             {.order = 1, .step = 1, .type = 43, .single = std::to_string(ForcePools())},
             {.order = 1, .step = 2, .type = kOverlayWaitAck, .single = "3"},
             // A forced stage entry (ForceEnterTollgate 2), then a draw's reply.
             {.order = 200, .step = 1, .type = 2, .single = "7"},
             {.order = 200, .step = 2, .type = kOverlayWaitAck, .single = "3"},
             // A forced lobby (ForceEnterPrefab 3) with 0 for its parameter.
             {.order = 210, .step = 1, .type = 3, .single = "ui_lobby", .many = {0}},
             {.order = 210, .step = 2, .type = kOverlayWaitAck, .single = "3"},
             // The overlay's own nodes: a dialogue box (ShowUIDialog 6), the finger effect onto a
             // node that is not there (ShowUIEffect 8), a hide whose rest is missing below its root
             // (HideUIByName 11), an image without a node name (ChangeNodeImage 4).
             {.order = 220,
              .step = 1,
              .type = 6,
              .single = "uitutorial/node_dialogue/Dialog_Box",
              .textNode = "uitutorial/node_dialogue/Dialog_Box/Text_Dialog",
              .textId = 7001},
             {.order = 220, .step = 2, .type = 8, .single = "uitutorial/node_effect/Effect_Finger", .beginOld = "OverlayNowhere"},
             {.order = 220, .step = 3, .type = 11, .single = "OverlayHideRoot/Nope"},
             {.order = 220, .step = 4, .type = 4},
             // A node shown 1.5 seconds after its step is taken (ShowUIByName 5).
             {.order = 230, .step = 1, .type = 5, .single = "uitutorial/node_background/Mask_Full", .delay = 1.5f},
             {.order = 230, .step = 2, .type = kOverlayWaitAck, .single = "3"}});
    }
    void SetUp() override {
        DrawCardTest::SetUp();
        // Types other than LOBBY get no state object, so the lobby is the one state these tests
        // can enter.
        GameStateManager::SetStateFactory([](EGAMESTATE type) -> std::shared_ptr<IGameState> {
            if (type == EGAMESTATE::LOBBY) return std::make_shared<OverlayLobbyState>();
            return nullptr;
        });
        // The hook just notes the stage and reports no arrival. A test decides itself whether and
        // when the stage is entered, by raising the TollgateModel event.
        TutorialView::sEnterTollgateHook.Install([this](uint32_t stage) { mEntered.push_back(stage); });
        TutorialView::sLobbyEnterStateHook.Install([this](const std::string& state) { mLobbyStates.push_back(state); });
    }
    void TearDown() override {
        // The state manager and its factory outlive a single test, so both are cleared here;
        // otherwise the next test would start in the lobby state left by this one.
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory({});
        DrawCardTest::TearDown();
    }
    static std::shared_ptr<TutorialModel> Tutorial() { return ModelManager::GetRequired<TutorialModel>(); }
    // A login with the force tutorial done.
    static void LoginForceDone() {
        auto done = std::make_shared<pb::TutorialTriggerState>();
        done->trigger_id = 1;
        done->trigger_state = 3;
        // Order 0 means that no order is to be resumed, and trigger 1 in state 3 marks the force
        // road as done, which leaves the field to the weak triggers.
        Tutorial()->CheckTutorial(0, {done});
    }
    // Offers the end of a battle; its trigger opens the overlay, whose loading begins it.
    TutorialView* StartWeak(uint32_t battle) {
        LoginForceDone();
        if (!Tutorial()->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::BattleAfter, std::any(battle)))) return nullptr;
        // TriggerTutorial only marks the trigger as started; it runs once the overlay has loaded.
        // Waiting for WeekNotForce means the first step has been taken on return, unless it has a
        // delay, so tests can read mEntered or CurrentStep at once. A null result means the offer
        // was refused, the trigger did not begin in time or the overlay did not open.
        if (!WaitEvent([] { return Tutorial()->GetCurDoingTutorialState() == TutorialDoingState::WeekNotForce; })) return nullptr;
        return Open<TutorialView>(TutorialView::VIEW_NAME);
    }
    static std::string CurrentStep() {
        auto step = Tutorial()->GetTutorialItem();
        return step ? std::to_string(step->GetmTemplateOrderID()) + "/" + std::to_string(step->GetmTemplateStepID()) : "none";
    }
    // The progress requests the server got: "order N" and "state ID:S".
    std::vector<std::string> Saves() {
        // Two passes, one for each message type, so the orders come before the states whatever the
        // sequence in which they were sent. Use the result to look for an entry, not to compare a
        // sequence.
        std::vector<std::string> out;
        for (const auto& r : Sent<pb::PBSetTutorialOrderREQ>("PBSetTutorialOrderREQ")) out.push_back("order " + std::to_string(r->cur_order));
        for (const auto& r : Sent<pb::PBSetTutorialTriggerStateREQ>("PBSetTutorialTriggerStateREQ"))
            if (r->data) out.push_back("state " + std::to_string(r->data->trigger_id) + ":" + std::to_string(r->data->trigger_state));
        return out;
    }
    bool Saved(const std::string& what) {
        // Polls because the request reaches the server some frames after the model sends it. A
        // match anywhere in the list counts, including one sent earlier in the test.
        return WaitEvent([&] {
            auto saves = Saves();
            return std::find(saves.begin(), saves.end(), what) != saves.end();
        });
    }
    // The force road from the login of a new player: the tutorial state opens the overlay.
    void StartForceRoad() {
        // Order 1 without saved states is what a new player logs in with. This has to come before
        // Show, because the overlay begins the trigger from the progress taken over here.
        Tutorial()->CheckTutorial(1, {});
        ui()->Show(TutorialView::VIEW_NAME, {});
        // The second half of the condition is for a road that fails at its first step: it may be
        // finished before a running state is ever seen.
        ASSERT_TRUE(WaitEvent([] { return Tutorial()->GetTutorialState() != TutorialState::None || Tutorial()->IsForceTutorialFinish(); }));
    }
    // The shared ending of the road, whether it was played through or broken off by an error: both
    // must save trigger 1 as done (3) and the order as 0, and lead to the lobby.
    void ExpectLobbyReached() {
        EXPECT_TRUE(Tutorial()->IsForceTutorialFinish());
        EXPECT_FALSE(Tutorial()->IsNewPlayer());
        EXPECT_TRUE(Saved("state 1:3"));
        EXPECT_TRUE(Saved("order 0"));
        EXPECT_EQ(GameStateManager::GetInstance()->GetCurrentStateType(), EGAMESTATE::LOBBY);
        EXPECT_TRUE(WaitEvent([&] { return IsOpen("ui_lobby"); }));
        EXPECT_TRUE(WaitEvent([&] { return !IsOpen(TutorialView::VIEW_NAME); })) << "the overlay closes";
    }
    // Stage ids in the order of entry; a replayed step adds its stage again, so {7, 7} is one
    // replay.
    std::vector<uint32_t> mEntered;
    std::vector<std::string> mLobbyStates;
};

TEST_F(TutorialOverlayTest, AStepPathIsLookedUpBelowUIFirstThenBelowTheTutorialRoot) {
    // Any weak trigger would do here; it serves to get the overlay open and its own nodes loaded.
    TutorialView* view = StartWeak(210);
    ASSERT_NE(view, nullptr);
    auto make = [](engine::GameObject* root, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        return go;
    };
    // The same path is built below both roots, so the result shows which root is searched first.
    // The node below UI is then made inactive to show that this does not pass the search on to the
    // other root.
    engine::GameObject* inUI = make(make(mUIRoot, "OverlayProbe"), "Node");
    engine::GameObject* inTutorial = make(make(mTutorialRoot, "OverlayProbe"), "Node");
    make(mTutorialRoot, "OnlyTutorial");
    inUI->SetActive(false);
    EXPECT_EQ(view->FindNode("OverlayProbe/Node"), inUI) << "below UI wins, inactive too";
    EXPECT_NE(view->FindNode("OnlyTutorial"), nullptr);
    EXPECT_NE(inTutorial, nullptr);
    EXPECT_EQ(view->FindNode("uitutorial/node_dialogue/Dialog_Box"), view->GetItem("Dialog_Box")) << "the overlay's own nodes";
    auto* loose = engine::GameObject::Create("OverlayLoose");
    loose->SetActive(false);
    EXPECT_EQ(view->FindNode("OverlayLoose"), nullptr) << "an inactive node below neither root is not found";
}

TEST_F(TutorialOverlayTest, AForcedEntryNotArrivingIn9SecondsReplaysTheOrderOnce) {
    ASSERT_NE(StartWeak(200), nullptr);
    ASSERT_EQ(mEntered, (std::vector<uint32_t>{7}));
    // 8.8 seconds stay below the limit of 9; the further 0.4 make 9.2 and pass it. The replay
    // takes the order from its first step, hence "200/1" afterwards.
    Steps(8.8f);
    EXPECT_EQ(mEntered.size(), 1u);
    Steps(0.4f);
    EXPECT_EQ(mEntered, (std::vector<uint32_t>{7, 7})) << "replayed once, entering again";
    EXPECT_EQ(CurrentStep(), "200/1");
}

TEST_F(TutorialOverlayTest, TheEnteredStageAt89SecondsStopsTheCountDown) {
    TutorialView* view = StartWeak(200);
    ASSERT_NE(view, nullptr);
    Steps(8.9f);
    // The step waits for stage 7, its single parameter, so the event for stage 8 must leave it
    // where it is.
    ModelManager::GetRequired<TollgateModel>()->InvokeDelegates(0, std::any(uint32_t{8}));
    EXPECT_EQ(CurrentStep(), "200/1") << "another stage";
    ModelManager::GetRequired<TollgateModel>()->InvokeDelegates(0, std::any(uint32_t{7}));
    EXPECT_EQ(CurrentStep(), "200/2");
    EXPECT_FALSE(view->IsCountDownRunning());
    // 8.9 + 2 = 10.9 seconds, well past 9: a count-down still running would have entered stage 7 a
    // second time.
    Steps(2);
    EXPECT_EQ(mEntered.size(), 1u);
}

TEST_F(TutorialOverlayTest, AForcedLobbyOpensWithoutParameterOrEntryAnimation) {
    ASSERT_NE(StartWeak(210), nullptr);
    ASSERT_TRUE(WaitEvent([&] { return IsOpen("ui_lobby"); }));
    // The row's parameter list is {0}, and the view must receive no value at all rather than the
    // number 0.
    EXPECT_FALSE(View("ui_lobby")->externParam.has_value());
    EXPECT_EQ(mLobbyStates, (std::vector<std::string>{""}));
    EXPECT_EQ(CurrentStep(), "210/2") << "opened, the step is done";
}

TEST_F(TutorialOverlayTest, TheForceRoadDrawsOnTodaysPoolAndReachesTheLobby) {
    // The reply is set up before the road starts, so that it is ready when the button press sends
    // the draw request.
    ReplyTo("PBShopDrawREQ", *Ack(1, pb::PBE_DrawType::FREE, 0, 1));
    ASSERT_NO_FATAL_FAILURE(StartForceRoad());
    auto* draw = Open<DrawCardView>(DrawCardView::VIEW_NAME);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->GetMiddlePoolId(), 1u) << "Sunday's pool is the seventh value";
    EXPECT_EQ(CurrentStep(), "1/2");
    EXPECT_TRUE(Saved("state 1:2"));
    // The player's press on the draw button.
    engine::GameObject* best = nullptr;
    // There are two pool panels side by side; the one whose x is nearest to 0 is the middle one,
    // whose button the player would press.
    for (const char* name : {"PoolPanel", "PoolPanel_Copy"}) {
        engine::Transform* t = draw->gameObject()->transform()->Find(name);
        if (t && (!best || std::abs(t->localPosition().x) < std::abs(best->transform()->localPosition().x))) best = t->gameObject();
    }
    ASSERT_NE(best, nullptr);
    DrawCard_CardPoolNode panel(best);
    Steps(0.3f);
    ASSERT_TRUE(panel.Button_1);
    auto* click = panel.Button_1->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    engine::PointerEventData data;
    click->OnPointerClick(data);
    // The request must have gone out first: its reply completes step 1/2, the last step of the
    // only order, and so ends the force road.
    ASSERT_FALSE(WaitDraws(1).empty());
    ASSERT_NO_FATAL_FAILURE(ExpectLobbyReached());
}

class TutorialOverlaySixPoolsTest : public TutorialOverlayTest {
protected:
    // Changes nothing but the GLOBAL row named by step 1/1; the steps and the date stay the same.
    uint32_t ForcePools() const override { return 162; }
};

TEST_F(TutorialOverlaySixPoolsTest, ASundayWithSixPoolsEndsTheForceRoadWithAnErrorAndStillReachesTheLobby) {
    ASSERT_NO_FATAL_FAILURE(StartForceRoad());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@ForceEnterCardPool err: card pool id is 0"), 1);
    // (1,1) is the order and step that failed. The trigger is skipped from there, so the draw
    // screen is never opened.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@Tutoiral err!!Skip this trigger part.(1,1)"), 1);
    EXPECT_FALSE(IsOpen(DrawCardView::VIEW_NAME));
    ASSERT_NO_FATAL_FAILURE(ExpectLobbyReached());
}

TEST_F(TutorialOverlayTest, NodeStepsShowTheOverlaysOwnNodesAndClearingHidesThem) {
    // Must exist before StartWeak, since the steps run while the overlay loads. With the root
    // present, the hide step fails on the rest of its path, "Nope", and that is the error expected
    // below.
    auto* hideRoot = engine::GameObject::Create("OverlayHideRoot");
    hideRoot->transform()->SetParent(mUIRoot->transform(), false);
    TutorialView* view = StartWeak(220);
    ASSERT_NE(view, nullptr);
    engine::GameObject* box = view->GetItem("Dialog_Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(TextOf(view, "Text_Dialog"), "Tap the pool");
    EXPECT_TRUE(view->GetItem("Effect_Finger")->activeSelf()) << "shown where it is";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialView originalGO is null which path is OverlayNowhere.--ShowNodeEffect()"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@@TutorialView ERR: hideNode is null sunPath isNope"), 1);
    // The first three steps finish without waiting, two of them despite their errors, so the order
    // runs straight on to its fourth step.
    EXPECT_EQ(CurrentStep(), "220/4") << "an image step without a node name does nothing";
    // Clearing (as the close and HideNodeAll do) hides the boxes and effects.
    view->HideAllTutorialNode();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(view->GetItem("Effect_Finger")->activeSelf());
    EXPECT_NE(view->GetItem("node_dialogue"), nullptr) << "the layers themselves stay";
    // Step 220/4 does not finish by itself, so the trigger is ended by hand to see the overlay
    // close.
    Tutorial()->EndTutorial();
    EXPECT_TRUE(WaitEvent([&] { return !IsOpen(TutorialView::VIEW_NAME); }));
}

TEST_F(TutorialOverlayTest, AStepWaitsItsDelayBeforeItIsPerformed) {
    TutorialView* view = StartWeak(230);
    ASSERT_NE(view, nullptr);
    engine::GameObject* mask = view->GetItem("Mask_Full");
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->activeSelf());
    // The delay is 1.5 seconds: at 1.3 the step is current but not yet performed, and with 0.4
    // more, at 1.7, the mask is shown and the order has moved on.
    Steps(1.3f);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(CurrentStep(), "230/1");
    Steps(0.4f);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(CurrentStep(), "230/2");
}

}  // namespace
}  // namespace tutorialoverlaytest
