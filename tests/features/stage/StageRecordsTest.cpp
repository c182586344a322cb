// The stage records, the chapter tree and the stage model's own answers over small tables: boxes,
// plays left, the stamina check, the tree's order and lookups, the opening of the map, and what
// follows the end of a stage.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/rows/StageTables.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/PlayerFixture.h"
#include "features/player/UserDataModel.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateModel.h"
#include "features/tutorial/TutorialModel.h"
#include "support/TutorialRows.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace playertest {
namespace {

using namespace client;
using testsupport::UInt32s;
namespace pb = tvrprotocol;

class StageRecordsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        auto tables = Tables();
        tables.Text(0, "").Text(49, "OK").Text(34, "Stage locked").Text(630, "Story locked");
        tables.Text(615, "Chapter {0}").Text(275, "{0}-{1} {2}").Text(501, "Opening");
        // CHAPTER: 2 id, 3 order, 4 type, 7 stages, 8 timer, 9 level, 17 box stars. Listed with
        // orders 3, 1, 2; chapter 30 (order 3) opens after stage 12, chapter 20 (order 2) after
        // stage 99, never cleared here. Chapter 40 is an activity chapter that repeats stage 11.
        tables.Table("chapter.bytes").AddRow({{2, 30u}, {3, 3u}, {4, 1u}, {7, UInt32s{31}}});
        tables.Table("chapter.bytes").AddRow({{2, 10u}, {3, 1u}, {4, 1u}, {7, UInt32s{11, 12, 13}}, {17, UInt32s{3, 6, 9}}});
        tables.Table("chapter.bytes").AddRow({{2, 20u}, {3, 2u}, {4, 1u}, {7, UInt32s{21, 999}}});
        tables.Table("chapter.bytes").AddRow({{2, 40u}, {3, 1u}, {4, 2u}, {7, UInt32s{11, 41}}});
        // BATTLE: 2 id, 3 order, 4 predecessor, 5 name, 7 type, 9 story screen, 10-12 cost,
        // 15 plays, 25 drop, 31 auto_next.
        const UInt32s six{6};
        auto battle = [&](std::initializer_list<testsupport::FieldValue> fields) { tables.Table("battle.bytes").AddRow(fields); };
        battle({{2, 11u}, {3, 1u}, {5, 501u}, {10, six}, {11, UInt32s{1}}, {12, six}, {25, 1u}, {31, 1u}});
        battle({{2, 12u}, {3, 2u}, {4, 11u}, {7, 1u}, {9, 1u}, {10, six}, {11, UInt32s{1}}, {12, six}, {31, 1u}});
        battle({{2, 13u}, {3, 3u}, {4, 12u}, {15, 3u}, {31, 0u}});
        battle({{2, 21u}, {3, 1u}, {4, 99u}, {31, 1u}});
        battle({{2, 31u}, {3, 1u}, {4, 12u}, {31, 1u}});
        battle({{2, 41u}, {3, 2u}, {7, 1u}, {9, 2u}});
        // DROP: 2 id, 13 is_quick. GLOBAL 8: stars for a quick finish.
        tables.Table("drop.bytes").AddRow({{2, 1u}, {13, 1u}});
        tables.Table("global.bytes").AddRow({{2, 8u}, {3, 2u}});
        // Tutorial trigger 5 waits for the end of a battle at stage 11 (its condition 51, BattleAfter).
        tables.Table("conditions.bytes").AddRow({{1, 1u}, {2, 51u}, {3, std::string("battle")}, {4, 6u}, {6, testsupport::Strings{"11"}}});
        // A new player's force tutorial (trigger 1) that waits for a stage result (WaitTollgateFinish
        // 28), then for the story reply of stage 12 (WaitACK 26 of TollageStoryACK 10).
        testsupport::AddTutorialTrigger(tables.Table("trigger.bytes"), {.id = 1, .begin = 1, .end = 2, .force = true});
        tables.Table("trigger.bytes").AddRow({{1, 1u}, {2, 5u}, {3, std::string("after")}, {4, 51u}, {9, 10u}, {10, 10u}});
        testsupport::AddTutorialSteps(tables.Table("tutorial.bytes"), {{.order = 1, .step = 1, .type = 28},
                                                                       {.order = 1, .step = 2, .type = 26, .single = "10", .many = {12}},
                                                                       {.order = 2, .step = 1, .type = 26, .single = "3"}});
        Load(tables);
        Stamina(30);
        // The battle and the gift trigger are the layers above; here they write the journal.
        TollgateModel::sEnterBattleHook.Install([](uint32_t id) { testsupport::Journal::Record("battle " + std::to_string(id)); });
        SingleTollgateData::sShortOfStaminaHook.Install([] {
            testsupport::Journal::Record(std::string("gift 1") + (UIManager::GetInstance()->FindView("uistamina_purchase") ? " after" : " before"));
        });
        testsupport::Journal::Clear();
    }
    static void Stamina(uint32_t stamina) { ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(Role(4, stamina)); }
    static std::shared_ptr<TollgateModel> Model() { return ModelManager::GetRequired<TollgateModel>(); }
    static TollgateDataRoot* Tree() { return Model()->GetTollgateDataRoot(); }
    static void Clear(uint32_t id, uint32_t times = 1, uint32_t star = 3) {
        auto record = std::make_shared<pb::PBTollgateRecordData>();
        record->id = id;
        record->times = times;
        record->star = star;
        Model()->AddTollgate(record);
    }
    static std::optional<std::string> OkBox() {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
        if (!view) return std::nullopt;
        const auto* data = std::any_cast<MsgBoxOkView::ParamData>(&view->externParam);
        return data ? data->mMsg : std::string("?");
    }
    static const std::any* ViewParam(const std::string& name) {
        UILogicView* view = UIManager::GetInstance()->FindView(name);
        return view ? &view->externParam : nullptr;
    }
    // The map's bag as "battleId, preBattleId, isShowEntry", "none" without the map.
    static std::string MapBag() {
        const std::any* param = ViewParam(TollgateModel::MAP_VIEW_NAME);
        if (!param) return "none";
        const auto* bag = std::any_cast<std::shared_ptr<Bundle>>(param);
        if (!bag || !*bag) return "other";
        return std::to_string((*bag)->GetValue<uint32_t>("battleId")) + ", " + std::to_string((*bag)->GetValue<uint32_t>("preBattleId")) +
               ", " + ((*bag)->GetValue<bool>("isShowEntry") ? "true" : "false");
    }
    static std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
};

TEST_F(StageRecordsTest, BoxesFollowTheServersStarTotalAndClaims) {
    auto chapter = Tree()->GetSingleScenarioData(10);
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(chapter->IsCanReveiceRewardBox(1)) << "no record yet";
    EXPECT_FALSE(chapter->IsAlreadyReveiceRewardBox(1));
    auto record = std::make_shared<pb::PBChapterRecordData>();
    record->id = 10;
    record->total_star = 9;
    record->award_index = {1};
    Model()->AddPBChapterRecordData(record);
    EXPECT_TRUE(chapter->IsAlreadyReveiceRewardBox(1));
    EXPECT_FALSE(chapter->IsCanReveiceRewardBox(1));
    EXPECT_TRUE(chapter->IsCanReveiceRewardBox(2));
    EXPECT_TRUE(chapter->IsCanReveiceRewardBox(3));
    EXPECT_FALSE(chapter->IsCanReveiceRewardBox(0));
    EXPECT_FALSE(chapter->IsCanReveiceRewardBox(4));
    EXPECT_EQ(chapter->GetAllStar(), 0u) << "the stages' own stars are another figure";
    EXPECT_TRUE(Model()->IsShowRedPointBySceIdAndIndex(10, 1));
    EXPECT_FALSE(Model()->IsShowRedPointBySceIdAndIndex(10, 0));
    EXPECT_FALSE(Model()->IsShowRedPointBySceIdAndIndex(10, 3));
    EXPECT_TRUE(Model()->IsShowRedPoint());
    EXPECT_EQ(chapter->GetOrderName(), "Chapter 1");
    EXPECT_EQ(chapter->GetStageNameFormChaper_TypeAndSceOrderAndBattleOrderAndNameByStageId(11), "1-1 Opening");
}

TEST_F(StageRecordsTest, PlaysLeftAndTheCountCheckNeverWrap) {
    auto unlimited = Tree()->GetSingleTollgateData(11);
    auto limited = Tree()->GetSingleTollgateData(13);
    ASSERT_TRUE(unlimited && limited);
    EXPECT_EQ(unlimited->GetOverplusTimes(), 2147483647u);
    EXPECT_TRUE(unlimited->CheckTimes(1000, true));
    EXPECT_EQ(limited->GetOverplusTimes(), 3u);
    Clear(13, 5);
    EXPECT_EQ(limited->GetOverplusTimes(), 0u);
    EXPECT_FALSE(limited->CheckTimes(1, false));
    EXPECT_EQ(OkBox(), std::nullopt);
    EXPECT_FALSE(limited->CheckTimes(1, true));
    EXPECT_EQ(OkBox(), std::optional<std::string>("CheckTimes"));
}

TEST_F(StageRecordsTest, StaminaForEveryRunOrTheGiftTriggerAndThePurchaseView) {
    auto stage = Tree()->GetSingleTollgateData(11);
    ASSERT_NE(stage, nullptr);
    Stamina(12);
    EXPECT_TRUE(stage->CheckSTAMINA(2, true));
    Stamina(11);
    EXPECT_FALSE(stage->CheckSTAMINA(2, false));
    EXPECT_TRUE(Calls({"gift"}).empty()) << "no report without the flag";
    EXPECT_FALSE(stage->CheckEnterTollgateCondition(2, true));
    EXPECT_EQ(Calls({"gift"}), (std::vector<std::string>{"gift 1 before"}));
    EXPECT_NE(ViewParam("uistamina_purchase"), nullptr);
    // A story stage costs no stamina, whatever its cost lists say.
    EXPECT_TRUE(Tree()->GetSingleTollgateData(12)->CheckSTAMINA(5, false));
    // Never a single run: stamina for one run offers no multiple quick finish.
    Clear(11);
    Stamina(6);
    EXPECT_EQ(stage->GteMaxQuickCompleteTimes(), 0u);
    Stamina(30);
    EXPECT_EQ(stage->GteMaxQuickCompleteTimes(), 5u);
    EXPECT_TRUE(stage->CheckQuickCompleteByTollgateTempalteAttr(false));
    EXPECT_TRUE(stage->CheckQuickCompleteByTollgateLeastAchieveStar(false));
}

TEST_F(StageRecordsTest, TheTreeOrdersChaptersAndFindsTheFirstOfARepeatedStage) {
    TollgateDataRoot::TollgateDataDic& groups = Tree()->GetTollgateDataDic();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, TollgateType::Normal);
    std::vector<uint32_t> orders;
    for (const auto& chapter : groups[0].second->scenarioDataList) orders.push_back(chapter->GetTemplate()->scenario_order);
    EXPECT_EQ(orders, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Tree()->GetSceOrderByIndex(2, TollgateType::Normal), 3u);
    EXPECT_EQ(Tree()->GetSceOrderByIndex(3, TollgateType::Normal), 0u);
    EXPECT_EQ(Tree()->GetSceOrderByIndex(-1, TollgateType::Normal), 0u);
    // Stage 11 is in chapters 10 and 40: only the first takes lookups and records.
    EXPECT_EQ(Tree()->GetSingleScenarioDataByStageId(11)->GetTemplate()->id, 10u);
    Clear(11);
    EXPECT_TRUE(Tree()->GetSingleScenarioData(10)->GetSingleTollgateData(11)->IsAlreadySuccessComplete());
    EXPECT_FALSE(Tree()->GetSingleScenarioData(40)->GetSingleTollgateData(11)->IsAlreadySuccessComplete());
    // Chapters 10 and 30 are open (30 after story stage 12), 20 is not.
    EXPECT_EQ(Tree()->GetLastOpenSceId(TollgateType::Normal), 10u);
    Model()->AddTollgate(12u);
    EXPECT_EQ(Tree()->GetOpenCount(TollgateType::Normal), 2u);
    EXPECT_EQ(Tree()->GetLastOpenSceId(TollgateType::Normal), 30u);
    EXPECT_EQ(Tree()->GetAllCompleteStageCount(TollgateType::Normal), 2u);
    EXPECT_EQ(Model()->GetAllCompleteStageCount(TollgateType::Normal), 2u);
    // A chapter's last stage leads to the next Normal chapter's first; an activity chapter's does not.
    EXPECT_EQ(Tree()->GetNextSingleTollgateClass(12)->GetStageId(), 13u) << "whether 13 is open or not";
    EXPECT_EQ(Tree()->GetNextSingleTollgateClass(13)->GetStageId(), 21u);
    EXPECT_EQ(Tree()->GetNextSingleTollgateClass(41), nullptr);
    EXPECT_EQ(Tree()->GetNextSingleTollgateClass(31), nullptr);
    EXPECT_FALSE(Tree()->IsAlreadySuccessComplete(999));
    EXPECT_EQ(Tree()->GetScenarioindexByStageId(999), 0u);
}

TEST_F(StageRecordsTest, AStageWithoutItsRowIsLoggedAndHasNoId) {
    ASSERT_NE(Tree(), nullptr);  // the tree is built with the model
    EXPECT_EQ(Errors("-------Can not find this tollgateId 999-----------------------"), 1);
    auto chapter = Tree()->GetSingleScenarioData(20);
    ASSERT_EQ(chapter->GetSingleTollgateDataList().size(), 2u);
    auto missing = chapter->GetSingleTollgateDataList()[1];
    EXPECT_EQ(missing->GetStageId(), 0u);
    EXPECT_FALSE(missing->IsStory());
    EXPECT_FALSE(missing->CheckTime(true));
    EXPECT_EQ(OkBox(), std::nullopt);
    EXPECT_EQ(missing->GetIcon(), 0u);
    EXPECT_EQ(Errors("----------tollgateTemplateData icon == null-------------"), 1);
}

TEST_F(StageRecordsTest, EnterOpensTheMapUnlessItNamesALockedStage) {
    Model()->Enter(std::any(13u));
    Model()->Enter(std::any(std::make_shared<InnerLinkAtomItem>(InnerLinkType::BATTLE_MAIN, 13)));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Stage locked", "Stage locked"}));
    EXPECT_EQ(ViewParam(TollgateModel::MAP_VIEW_NAME), nullptr);
    auto link = std::make_shared<InnerLinkAtomItem>(InnerLinkType::BATTLE_MAIN, 0);
    Model()->Enter(std::any(link));
    const std::any* param = ViewParam(TollgateModel::MAP_VIEW_NAME);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(*param), link);
    auto bag = std::make_shared<Bundle>();
    Model()->Enter(std::any(bag));
    EXPECT_EQ(std::any_cast<std::shared_ptr<Bundle>>(*ViewParam(TollgateModel::MAP_VIEW_NAME)), bag);
    Model()->Enter(std::any(11u));
    EXPECT_EQ(std::any_cast<uint32_t>(*ViewParam(TollgateModel::MAP_VIEW_NAME)), 11u);
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(StageRecordsTest, TheEndOfABattleOpensItsResultUnlessATutorialStarts) {
    Model()->SetSelectStageId(11);
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    tutorial->CheckTutorial(0, {});
    auto lost = std::make_shared<pb::PBBattleServingACK>();
    lost->succeed = false;
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::BattleResult, std::any(lost));
    EXPECT_NE(ViewParam(StageResultViewRoot::LOSE_VIEW_NAME), nullptr);
    EXPECT_TRUE(tutorial->GetStartedTriggerIDs().empty()) << "a lost battle asks no tutorial";
    auto won = std::make_shared<pb::PBBattleServingACK>();
    won->succeed = true;
    Clear(11, 1);
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::BattleResult, std::any(won));
    EXPECT_EQ(tutorial->GetStartedTriggerIDs(), (std::vector<uint32_t>{5})) << "the won battle started trigger 5";
    EXPECT_EQ(ViewParam(StageResultViewRoot::VICTORY_VIEW_NAME), nullptr);
    // The first play moved the map focus on to the next stage, still not complete.
    EXPECT_EQ(Model()->GetSelectEnterStageId(), 12u);
    // After a relogin with trigger 5 done, a battle starts no tutorial.
    auto done = std::make_shared<pb::TutorialTriggerState>();
    done->trigger_id = 5;
    done->trigger_state = 3;
    tutorial->Reset();
    tutorial->CheckTutorial(0, {done});
    Model()->SetSelectStageId(11);
    Clear(11, 2);
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::BattleResult, std::any(won));
    EXPECT_NE(ViewParam(StageResultViewRoot::VICTORY_VIEW_NAME), nullptr);
    EXPECT_EQ(Model()->GetSelectEnterStageId(), 11u) << "a second play leaves the focus";
}

TEST_F(StageRecordsTest, LeavingOrEndingWithoutAVerdictGoesBackToTheMap) {
    Model()->SetSelectStageId(11);
    // A wrong argument does nothing.
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::ReturnStageMap, std::any(3));
    EXPECT_EQ(MapBag(), "none");
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::ReturnStageMap, std::any(true));
    EXPECT_EQ(MapBag(), "11, 0, false");
    EXPECT_TRUE(Calls({"TutorialModel."}).empty());
    // Ended without a verdict: on to the next stage with its entry.
    Clear(11);
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::ReturnStageMap, std::any(false));
    EXPECT_EQ(MapBag(), "12, 11, true");
    // auto_next 0 stays on the stage.
    StageResultViewRoot::StageToNext(13);
    EXPECT_EQ(MapBag(), "13, 0, false");
}

TEST_F(StageRecordsTest, AStoryStageEndsWithItsRequestOnceAndTheTutorialsAckLater) {
    Clear(11);
    Model()->SetSelectStageId(12);
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::ReturnStageMap, std::any(false));
    EXPECT_TRUE(Model()->IsCompleteByStageId(12)) << "counted complete at once";
    // The next stage was still open to it when the flow moved on.
    EXPECT_EQ(MapBag(), "13, 12, true");
    // Played again during a new player's tutorial: the result, then the story reply, each complete its step.
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    tutorial->CheckTutorial(1, {});
    ASSERT_TRUE(tutorial->BeginTutorial());
    StageResultViewRoot::Show(StageResultViewRoot::ResultType::ReturnStageMap, std::any(false));
    EXPECT_EQ(tutorial->GetTutorialID(), 2u);
}

TEST_F(StageRecordsTest, StoryStagesAreEnteredByTheirScreenOrLockedWithText630) {
    StageResultViewRoot::EntryStory(41);
    const std::any* param = ViewParam(StageResultViewRoot::STORY_NAME_VIEW_NAME);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(std::any_cast<uint32_t>(*param), 41u);
    StageResultViewRoot::JumpIn(12, false);
    EXPECT_EQ(OkBox(), std::optional<std::string>("Story locked"));
    StageResultViewRoot::JumpIn(13, true);
    EXPECT_EQ(std::any_cast<uint32_t>(*ViewParam(StageResultViewRoot::ENTRY_VIEW_NAME)), 13u);
}

}  // namespace
}  // namespace playertest
