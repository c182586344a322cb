// Feature unlocks through the game server: the level and stage halves of the gate with their lock
// tips, the announcements of newly opened modules on level and stage records (once per role),
// and the highlight a click acknowledges.
#include <gtest/gtest.h>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "features/lobby/ModuleOpenDisplay.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/social/SocialFixture.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"

namespace socialtest {
namespace {

// These ids exist only in the rows added below, one for each combination of conditions: level,
// both, stage, a level every role has, and none.
constexpr uint32_t kUnlockLevelOnly = 21;   // level 5
constexpr uint32_t kUnlockLevelStage = 22;  // level 5 and stage 102
constexpr uint32_t kUnlockStageOnly = 23;   // stage 101
constexpr uint32_t kUnlockLevelOne = 24;    // level 1
constexpr uint32_t kUnlockNoLimit = 25;     // neither

// The fixture sets up two stages in a chain and five modules that depend on them. Tests then send
// level and stage notices through the game server, and the gate, subscribed in SetUp, turns them
// into unlocks, bubble tips and stored flags. The tests read those three results.
class ModuleOpenModelTest : public SocialTest {
protected:
    void AddRows() override {
        // CHAPTER: 2 id, 3 order, 4 type, 7 stages; BATTLE: 2 id, 3 order, 4 predecessor, 5 name.
        mTables->Table("chapter.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {7, UInt32s{101, 102}}});
        // Stage 101 has no predecessor and stage 102 names 101. Clearing 101 therefore opens 102
        // without clearing it, a difference the highlight rule depends on.
        mTables->Table("battle.bytes").AddRow({{2, 101u}, {3, 1u}, {5, 7201u}});
        mTables->Table("battle.bytes").AddRow({{2, 102u}, {3, 2u}, {4, 101u}, {5, 7202u}});
        // After the module id come the required level, the required stage and the id of the name
        // text. A 0 means that the module has no such condition.
        testsupport::AddModuleRow(*mTables, kUnlockLevelOnly, 5, 0, 7301);
        testsupport::AddModuleRow(*mTables, kUnlockLevelStage, 5, 102, 7302);
        testsupport::AddModuleRow(*mTables, kUnlockStageOnly, 0, 101, 7303);
        testsupport::AddModuleRow(*mTables, kUnlockLevelOne, 1, 0, 7304);
        testsupport::AddModuleRow(*mTables, kUnlockNoLimit, 0, 0, 7305);
        // GLOBAL 123 (2 id, 3 value): the highlights end once stage 102 opens.
        mTables->Table("global.bytes").AddRow({{2, 123u}, {3, 102u}});
        // The gate fills {0} with the level, the stage name or the module name, so the tips in the
        // tests are these texts joined with the names below.
        mTables->Text(440, "Reach level {0}").Text(448, "Clear {0}").Text(633, "{0} is open");
        mTables->Text(7201, "The Market").Text(7202, "The Harbour");
        mTables->Text(7301, "Shop").Text(7302, "Garden").Text(7303, "Studio").Text(7304, "Desk").Text(7305, "Door");
    }
    void SetUp() override {
        SocialTest::SetUp();
        // Announcements and acknowledged highlights are stored in PlayerPrefs, which outlive the
        // models. Without this a flag from an earlier test would silence a tip that is expected
        // here.
        engine::PlayerPrefs::DeleteAll();
        // Subscribes the gate to the level and stage records; without it the notices below would
        // announce nothing.
        Gate()->AddModelDelegate();
    }
    std::shared_ptr<ModuleOpenModel> Gate() { return ModelManager::GetRequired<ModuleOpenModel>(); }
    // The tips pile up over a test and are not consumed by reading, so later checks compare the
    // whole list, its last entry or its size.
    std::vector<std::string> GateTips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    // Sends a level notice through the server. The result is that of Deliver, and callers assert
    // it so that a lost message is not mistaken for a wrong gate.
    bool GateLevel(uint32_t level) {
        pb::PBPlayerLevelNOTIFY notice;
        notice.level = level;
        return Deliver(notice);
    }
    // Sends a record with three stars for one stage. The nested record has to be created first
    // because the notice holds it by pointer.
    bool GateStage(uint32_t stageId) {
        pb::PBTollgateRecordModifyNOTIFY notice;
        notice.tollgate = std::make_shared<pb::PBTollgateRecordData>();
        notice.tollgate->id = stageId;
        notice.tollgate->star = 3;
        return Deliver(notice);
    }
};

TEST_F(ModuleOpenModelTest, TheLevelHalfTipsFirstAndTheStageHalfOnlyAfterIt) {
    // The role is at level 2 (the fixture).
    EXPECT_TRUE(Gate()->IsModuleOpenWithTips(0));
    EXPECT_TRUE(Gate()->IsModuleOpenWithTips(999)) << "no row: always open";
    EXPECT_TRUE(GateTips().empty());

    EXPECT_FALSE(Gate()->IsModuleOpen(kUnlockLevelOnly));
    EXPECT_TRUE(GateTips().empty()) << "the plain test shows nothing";
    EXPECT_FALSE(Gate()->IsModuleOpenWithTips(kUnlockLevelOnly));
    // This module lacks both its level and its stage, yet gives only the level tip. That is why
    // "Reach level 5" appears twice in the list below.
    EXPECT_FALSE(Gate()->IsModuleOpenWithTips(kUnlockLevelStage));
    EXPECT_FALSE(Gate()->IsModuleOpenWithTips(kUnlockStageOnly));
    EXPECT_EQ(GateTips(), (std::vector<std::string>{"Reach level 5", "Reach level 5", "Clear The Market"}));

    ASSERT_TRUE(GateLevel(5));
    EXPECT_TRUE(Gate()->IsModuleOpen(kUnlockLevelOnly));
    // With the level reached, the same module now reports its stage. The tip names stage 102 by
    // its battle text 7202.
    EXPECT_FALSE(Gate()->IsModuleOpenWithTips(kUnlockLevelStage));
    EXPECT_EQ(GateTips().back(), "Clear The Harbour");
    // Stage 101 satisfies the studio and stage 102 the garden, which already has its level.
    ASSERT_TRUE(GateStage(101));
    ASSERT_TRUE(GateStage(102));
    EXPECT_TRUE(Gate()->IsModuleOpen(kUnlockLevelStage));
    EXPECT_TRUE(Gate()->IsModuleOpen(kUnlockStageOnly));
}

TEST_F(ModuleOpenModelTest, EachModuleIsAnnouncedOnceWhenItsLastConditionIsMet) {
    // The role started at level 2, so level 4 meets no new condition: the desk needs level 1 and
    // the other level rows need 5.
    ASSERT_TRUE(GateLevel(4));
    EXPECT_TRUE(GateTips().empty()) << "rows of level 0 or 1 are never announced";
    ASSERT_TRUE(GateLevel(5));
    EXPECT_EQ(GateTips(), std::vector<std::string>{"Shop is open"}) << "the garden waits for its stage";
    ASSERT_TRUE(GateLevel(6));
    EXPECT_EQ(GateTips().size(), 1u) << "announced once";

    ASSERT_TRUE(GateStage(101));
    EXPECT_EQ(GateTips().back(), "Studio is open");
    // The garden met its level long before; here the stage notice completes it, so the
    // announcement must work from either kind of record.
    ASSERT_TRUE(GateStage(102));
    EXPECT_EQ(GateTips(), (std::vector<std::string>{"Shop is open", "Studio is open", "Garden is open"}));
    // The flag that stops a repeat is stored under the module id, the kind "msg" and the role, so
    // another role on the same device gets its own announcements.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("module22_msg_role-1", 0), 1);

    // A second lobby entry subscribes anew; nothing is repeated.
    Gate()->AddModelDelegate();
    // Both kinds of record are sent again after the second subscription. A tip given twice, or a
    // flag that was not read, would push the count past 3.
    ASSERT_TRUE(GateLevel(7));
    ASSERT_TRUE(GateStage(102));
    EXPECT_EQ(GateTips().size(), 3u);
}

TEST_F(ModuleOpenModelTest, OnlyAClickIntoAnOpenModuleAcknowledgesItsHighlight) {
    EXPECT_TRUE(Gate()->CanShowEffect(kUnlockNoLimit));
    EXPECT_FALSE(Gate()->CanShowEffect(kUnlockLevelOnly)) << "locked";
    // The first argument tells whether the player clicked the module's own button. With false the
    // highlight has to stay.
    Gate()->ClickUIOnModuleOpen(false, kUnlockNoLimit);
    EXPECT_TRUE(Gate()->CanShowEffect(kUnlockNoLimit)) << "entered by a link";
    // A click on a locked module must leave no mark, or its highlight would already be used up
    // when the module opens.
    Gate()->ClickUIOnModuleOpen(true, kUnlockLevelOnly);
    EXPECT_FALSE(Gate()->GetClickEffectBool(kUnlockLevelOnly));
    Gate()->ClickUIOnModuleOpen(true, kUnlockNoLimit);
    EXPECT_FALSE(Gate()->CanShowEffect(kUnlockNoLimit));
    // The acknowledgement uses the kind "effect" in its key, so it is kept apart from the
    // announcement flag of the same module.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("module25_effect_role-1", 0), 1);
    EXPECT_EQ(Gate()->GetModuleKey(999, "effect"), "") << "no row: the empty key";
}

TEST_F(ModuleOpenModelTest, TheHighlightsEndWhenTheStageOfGlobal123Opens) {
    EXPECT_EQ(Gate()->GetShowEffectRequireBattleId(), 102u);
    EXPECT_TRUE(Gate()->CanShowEffect(kUnlockNoLimit));
    // Only 101 is cleared, but that opens 102, the stage named by the global row. Highlights end
    // for every module checked here, even for the studio that this same record has just unlocked.
    ASSERT_TRUE(GateStage(101));
    EXPECT_FALSE(Gate()->CanShowEffect(kUnlockNoLimit)) << "stage 102 is open now";
    EXPECT_FALSE(Gate()->CanShowEffect(kUnlockStageOnly));
    EXPECT_TRUE(Gate()->IsModuleOpen(kUnlockStageOnly)) << "the gate itself is unchanged";
}

TEST_F(ModuleOpenModelTest, ADisplayHidesItsLockedButtonAndShowsTheHighlightOnceOpen) {
    engine::GameObject* button = engine::GameObject::Create("ButtonShop");
    engine::GameObject* glow = engine::GameObject::Create("Glow");
    glow->transform()->SetParent(button->transform());
    auto* display = button->AddComponent<ModuleOpenDisplay>();
    // The fields are filled in before any frame runs; the first frames come with the Wait below.
    display->moduleId = kUnlockLevelOnly;
    display->disType = ModuleOpenDisplay::DisType::Hide;
    display->effect = engine::Ref<engine::GameObject>(glow);
    engine::GameObject* locked = engine::GameObject::Create("ButtonStudio");
    auto* tip = locked->AddComponent<ModuleOpenDisplay>();
    tip->moduleId = kUnlockStageOnly;
    tip->disType = ModuleOpenDisplay::DisType::Tip;
    // Clears earlier messages so that the error count covers only the two displays.
    ClearConsole();
    // The condition is never true, so this simply lets frames pass for 0.1 seconds.
    Wait([] { return false; }, 0.1f);
    EXPECT_FALSE(button->activeSelf()) << "level 2 of 5";
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(tip->mImgTip) << "no overlay resource: no overlay";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);

    // The button is inactive at this point, yet the notice must bring it back. A hiding display
    // therefore has to keep listening while its own object is off.
    ASSERT_TRUE(GateLevel(5));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(glow->activeSelf()) << "the highlight is due";
    Gate()->ClickUIOnModuleOpen(true, kUnlockLevelOnly);
    // The level itself changes nothing for the shop. The notice is sent to make the display look
    // again after the click.
    ASSERT_TRUE(GateLevel(6));
    EXPECT_FALSE(glow->activeSelf()) << "acknowledged by the click";
    // Removed at once and not at the end of the frame, so the next notice would reach a dead
    // component if it had stayed subscribed.
    engine::DestroyImmediate(button);
    ASSERT_TRUE(GateLevel(7)) << "a destroyed display hears nothing";
}

TEST_F(ModuleOpenModelTest, RedDotKindsMapToTheirModules) {
    // Each pair is a client red dot kind and the module that gates it. 401 to 403 share module 1;
    // 404 and 100 have no module and give 0, which the gate treats as open.
    const std::pair<uint32_t, uint32_t> kinds[] = {{101, 3}, {107, 2}, {108, 5}, {121, 7}, {125, 4},
                                                   {401, 1}, {402, 1}, {403, 1}, {404, 0}, {100, 0}};
    for (auto [kind, module] : kinds) EXPECT_EQ(Gate()->GetModuleIdByCRedType(kind), module) << kind;
    // Server ids use a mapping of their own: 102 belongs to module 1, while its neighbour 103 has
    // no gate.
    EXPECT_EQ(Gate()->GetModuleIdBySRedDotId(102), 1u);
    EXPECT_EQ(Gate()->GetModuleIdBySRedDotId(103), 0u);
}

}  // namespace
}  // namespace socialtest
