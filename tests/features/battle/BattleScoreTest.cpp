// The serving battle's score rules and its battle data: the scores of cards and dishes against a
// customer's wishes, the running total, the event cursor and the customer's reactions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/battle/BattleCardData.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/player/CCardData.h"
#include "features/battle/BattleFixture.h"

namespace battletest {

using client::CoffeeShopBattleData;
using BattleScoreSelect = CoffeeShopBattleData::SelectData;

// Adds two shortcuts to the battle fixture. The tests below work on the rule module and on battle
// data alone and open no screen, so a failure here points at the rules or the table rows, not at a
// view.
class BattleScoreTest : public BattleTest {
protected:
    // Asks the model manager again on each call, so no test keeps a module pointer of its own
    // across a change of the player's data.
    static std::shared_ptr<client::BattleServingModule> Rules() {
        return client::ModelManager::GetRequired<client::BattleServingModule>();
    }
    // Builds battle data on its own and fills it from the tables by battle id. An id without rows
    // still gives an object, only one without events, so callers need no null check.
    static std::shared_ptr<CoffeeShopBattleData> NewBattle(uint32_t id) {
        auto data = std::make_shared<CoffeeShopBattleData>();
        data->InitData(id);
        return data;
    }
};

TEST_F(BattleScoreTest, CardScoreSumsTheRequiredAttributesInOrder) {
    auto card = std::make_shared<client::CCardData>(BattleCard(9001, 1));  // colour 30, taste 12
    struct Case {
        std::vector<uint32_t> attributes;
        uint32_t score;
    };
    // An attribute listed twice counts twice: {1, 1} is 30 + 30 = 60, while {1, 3} is 30 + 12 =
    // 42. Attributes that bring this card nothing add 0, so {3, 0, 2} is just the taste of 12, and
    // an empty list scores 0.
    const Case cases[] = {{{1, 3}, 42}, {{1, 1}, 60}, {{6}, 0}, {{}, 0}, {{3, 0, 2}, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(Rules()->CalculateBattleCardScore(card, c.attributes), c.score) << c.attributes.size();
        // The list entry that wraps a card must score like the card itself, so both overloads run
        // over the same cases.
        EXPECT_EQ(Rules()->CalculateBattleCardScore(client::BattleCardData(card), c.attributes), c.score);
    }
    // The null is spelled with its type because a bare nullptr would not say which overload is
    // meant. No card scores 0, and so does an entry wrapped around no card.
    EXPECT_EQ(Rules()->CalculateBattleCardScore(std::shared_ptr<client::CCardData>(), {1, 3}), 0u);
    EXPECT_EQ(Rules()->CalculateBattleCardScore(client::BattleCardData(nullptr), {1, 3}), 0u);
}

TEST_F(BattleScoreTest, DishScoreCountsOnceMoreForEachMatchingTag) {
    auto dish = std::make_shared<client::CoffeeBuildFoodData>(171, 17);  // value 50, tags [7, 9]
    struct Case {
        uint32_t tag;
        uint32_t score;
    };
    // The dish's value counts once, and once more when the wished tag is among its tags: 50 + 50 =
    // 100 for 7 or 9. Tag 8 is not on the dish and tag 0 matches nothing, so both leave the plain
    // 50.
    for (const Case& c : {Case{7, 100}, Case{9, 100}, Case{8, 50}, Case{0, 50}})
        EXPECT_EQ(Rules()->CalculateBattleFoodScore(dish, c.tag), c.score) << c.tag;
    EXPECT_EQ(Rules()->CalculateBattleFoodScore(std::shared_ptr<client::CoffeeBuildFoodData>(), 7), 0u);
    EXPECT_EQ(Rules()->CalculateBattleFoodScore(std::shared_ptr<pb::PBCafeFood>(), 7), 0u);
    // The player's own dish of group 17, in its message form, must reach the same 100 as the dish
    // built by hand above.
    EXPECT_EQ(Rules()->CalculateBattleFoodScore(User()->GetPBCafeFoodDataByGroupID(17), 7), 100u);
}

TEST_F(BattleScoreTest, BonusesComeFromThePlayersLevelsAndAreZeroWithoutARow) {
    EXPECT_EQ(Rules()->CalculatePlayerCardAdd(), 5u);
    EXPECT_EQ(Rules()->CalculatePlayerCookingAdd(), 3u);
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    // Level 9 has no row for either skill. The bonus must then drop to 0, not stay at the value of
    // the level before.
    role->eloquenceLevel = 9;
    role->cookingLevel = 9;
    User()->OnPBRoleInfoNOTIFY(role);
    EXPECT_EQ(Rules()->CalculatePlayerCardAdd(), 0u);
    EXPECT_EQ(Rules()->CalculatePlayerCookingAdd(), 0u);
}

TEST_F(BattleScoreTest, RunningTotalAddsEachServedItemWithItsBonus) {
    using Config = client::CoffeeShopBattleConfig::EventType;
    struct Case {
        const char* what;
        std::vector<BattleScoreSelect> selects;
        std::vector<uint32_t> units;
        uint32_t total;
    };
    // Selections and units are paired by index. Card 9001 at unit 11 gives 42 + 5 = 47 and 9002
    // gives 20 + 5 = 25, together 72; the dish gives 100 + 3 = 103. An item that can't be found or
    // a unit without a row brings 0 and not the bare bonus, and units beyond the last selection
    // are ignored.
    const Case cases[] = {
        {"two cards with bonus 5: 42 + 5 and 20 + 5", {{Config::CARD, 9001}, {Config::CARD, 9002}}, {11, 11}, 72},
        {"no card to serve", {{Config::CARD, 0}}, {11}, 0},
        {"a card the player lacks", {{Config::CARD, 4444}}, {11}, 0},
        {"a dish with its tag, bonus 3", {{Config::FOOD, 17}}, {13}, 103},
        {"a dish group the player lacks", {{Config::FOOD, 18}}, {13}, 0},
        {"another kind adds nothing", {{7, 9001}}, {11}, 0},
        {"nothing served", {}, {11, 12}, 0},
        {"a selection without a unit", {{Config::CARD, 9001}, {Config::CARD, 9001}}, {11}, 47},
        {"a unit without a row", {{Config::CARD, 9001}}, {99}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules()->CalculateAllSelectScore(c.selects, c.units), c.total) << c.what;
}

TEST_F(BattleScoreTest, ASelectionWithoutItsBattleUnitIsLogged) {
    BattleLogLines logs;
    // The unit list is empty, so selection 0 has no partner. The total stays 0 and the log names
    // the index of the selection that was passed over.
    EXPECT_EQ(Rules()->CalculateAllSelectScore({{2, 9001}}, {}), 0u);
    EXPECT_TRUE(logs.Has("no battle unit for selection 0"));
}

TEST_F(BattleScoreTest, CursorOverStoryBattleBattle) {
    auto data = NewBattle(4);  // [STORY 1, BATTLE 11, BATTLE 12]
    EXPECT_FALSE(data->IsStoryBattle());
    // Only serving events are listed: the story's value 1 is left out, and the order of the event
    // row is kept.
    EXPECT_EQ(data->GetBattleEventValue(), (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(data->GetLastBattleEventValue(), 12u);
    struct Step {
        int32_t cursor;
        uint32_t kind;
        uint32_t value;
        bool previousWasLastServing;
    };
    // Cursor 3 stands just past the last event. There the kind is 10000 and the value 0, and it is
    // the one position that reports the last serving as just done; at cursor 4 that is over again.
    // The cursor is not held at the end but keeps counting.
    const Step steps[] = {{0, 4, 1, false}, {1, 111, 11, false}, {2, 111, 12, false}, {3, 10000, 0, true}, {4, 10000, 0, false}};
    for (const Step& s : steps) {
        ASSERT_EQ(data->GetCurrentEventIndex(), s.cursor);
        EXPECT_EQ(data->GetCurrentEventType(), s.kind) << s.cursor;
        EXPECT_EQ(data->GetCurrentBattleEventValue(), s.value) << s.cursor;
        EXPECT_EQ(data->IsPrevioueLastBattle(), s.previousWasLastServing) << s.cursor;
        data->AddWarChessEventIndex();
    }
}

TEST_F(BattleScoreTest, StoriesOnlyBattleHasNoServingEvent) {
    auto data = NewBattle(8);
    EXPECT_TRUE(data->IsStoryBattle());
    EXPECT_TRUE(data->GetBattleEventValue().empty());
    // The loop advances the cursor after each check, so positions 0 to 3 are tested. Without a
    // serving event none of them may count as following the last one.
    for (int i = 0; i < 4; ++i, data->AddWarChessEventIndex()) EXPECT_FALSE(data->IsPrevioueLastBattle()) << i;
}

TEST_F(BattleScoreTest, RequiredAttributesOfTheCurrentEvent) {
    auto data = NewBattle(2);
    ASSERT_NE(data->GetNowReq_attributes(), nullptr);
    EXPECT_EQ(*data->GetNowReq_attributes(), (std::vector<uint32_t>{1, 3}));
    // Two steps lead past both events of this battle. The getter then returns null instead of an
    // empty list, so callers must check it before reading through it.
    data->AddWarChessEventIndex();
    data->AddWarChessEventIndex();
    EXPECT_EQ(data->GetNowReq_attributes(), nullptr);
}

TEST_F(BattleScoreTest, BattleRowAndCustomer) {
    auto data = NewBattle(2);
    EXPECT_EQ(data->GetBattleId(), 2u);
    EXPECT_EQ(data->GetLv1StarScore(), 100u);
    EXPECT_EQ(data->GetLv2StarScore(), 200u);
    EXPECT_EQ(data->GetLv3StarScore(), 300u);
    EXPECT_EQ(data->GetCustomerName(), 5001u);
    struct Case {
        uint32_t star;
        uint32_t expression;
        uint32_t comment;
        const char* modelExpression;
        const char* motion;
    };
    // One star shows the bad look but the good comment.
    const Case cases[] = {{0, 51, 5101, "bad_e", "bad_m"},
                          {1, 51, 5102, "bad_e", "bad_m"},
                          {2, 52, 5102, "good_e", "good_m"},
                          {3, 53, 5103, "great_e", "great_m"},
                          {4, 0, 0, "", ""}};
    // Star 4 lies outside the scale of 0 to 3: the ids come back as 0 and the model's names as
    // empty strings.
    for (const Case& c : cases) {
        EXPECT_EQ(data->GetCustomerStarExpression(c.star), c.expression) << c.star;
        EXPECT_EQ(data->GetCustomerStarComment(c.star), c.comment) << c.star;
        EXPECT_EQ(data->GetCustomerStarModelExpression(c.star), c.modelExpression) << c.star;
        EXPECT_EQ(data->GetCustomerStarModelMotion(c.star), c.motion) << c.star;
    }
}

TEST_F(BattleScoreTest, MissingRowsAreLoggedAndLeaveNoEvents) {
    struct Case {
        uint32_t battle;
        const char* log;
    };
    // Battle 9 has no row at all, while battle 6 has one that points to the missing event 66. Each
    // logs its own line, and both leave the data as if the cursor were already past the end.
    for (const Case& c : {Case{9, "-------Can not find this tollgateId 9-----------------------"},
                          Case{6, "-------Can not find this event Id 66---tollgateId--------- 6"}}) {
        BattleLogLines logs;
        auto data = NewBattle(c.battle);
        EXPECT_TRUE(logs.Has(c.log)) << c.battle;
        EXPECT_FALSE(data->HasEvents());
        EXPECT_EQ(data->GetCurrentEventType(), 10000u);
        EXPECT_EQ(data->GetCurrentBattleEventValue(), 0u);
        EXPECT_EQ(data->GetCustomerStarComment(3), 0u);
    }
}

TEST_F(BattleScoreTest, SelectionsReplaceAtTheirEventAndAnnounceTheScore) {
    auto data = NewBattle(2);
    std::vector<client::UpdateStarScoreData> changes;
    int callbacks = 0;
    // The payload is a shared pointer inside std::any and must be cast to exactly that type, or
    // any_cast throws. The ASSERT ends only this callback, not the test.
    data->AddOnCoffeeShopBattleDataChanged([&](CoffeeShopBattleData::CoffeeShopBattleDataUpdateType type, std::any param) {
        ASSERT_EQ(type, CoffeeShopBattleData::CoffeeShopBattleDataUpdateType::UpdateScore);
        changes.push_back(*std::any_cast<std::shared_ptr<client::UpdateStarScoreData>>(param));
    });
    data->AddPlayerSelect(2, 9002, [&] { ++callbacks; });  // 20 + 5
    data->AddPlayerSelect(2, 9001, [&] { ++callbacks; });  // replaces: 42 + 5
    data->AddWarChessEventIndex();
    // The cursor has moved, so this choice is added to the first one instead of replacing it: 47 +
    // 65 = 112. The empty callback must be accepted, which is why only two calls are counted
    // below.
    data->AddPlayerSelect(2, 9001, {});  // 60 + 5
    EXPECT_EQ(callbacks, 2);
    ASSERT_EQ(changes.size(), 3u);
    // Each row holds the old score, the new score and the serving's number counted from 1. The
    // replacement starts from the announced 25, not from 0, and stays at serving 1.
    const uint32_t expected[3][3] = {{0, 25, 1}, {25, 47, 1}, {47, 112, 2}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].oldScore, expected[i][0]) << i;
        EXPECT_EQ(changes[i].newScore, expected[i][1]) << i;
        EXPECT_EQ(changes[i].currentBattle, expected[i][2]) << i;
        EXPECT_EQ(changes[i].allBattle, 2u) << i;
    }
    // One id is kept for each event: the replaced 9002 is gone, and 9001 appears twice because it
    // was served at both events.
    EXPECT_EQ(data->GetSelectId(), (std::vector<uint32_t>{9001, 9001}));
    EXPECT_EQ(data->GetSelectCardId(), (std::vector<uint32_t>{9001, 9001}));
    EXPECT_TRUE(data->GetSelectFoodGroupId().empty());
}

TEST_F(BattleScoreTest, VerdictIsAnnouncedAndDestroyDropsItWithTheListeners) {
    auto data = NewBattle(2);
    int heard = 0;
    data->AddOnCoffeeShopBattleDataChanged([&](CoffeeShopBattleData::CoffeeShopBattleDataUpdateType type, std::any param) {
        EXPECT_EQ(type, CoffeeShopBattleData::CoffeeShopBattleDataUpdateType::UpdateBattleServingACK);
        // The verdict's announcement carries no payload, so listeners must fetch the verdict from
        // the data and not cast the parameter.
        EXPECT_FALSE(param.has_value());
        ++heard;
    });
    data->SetPBBattleServingACK(std::make_shared<pb::PBBattleServingACK>());
    EXPECT_EQ(heard, 1);
    EXPECT_NE(data->GetPBBattleServingACK(), nullptr);
    data->Destroy();
    EXPECT_EQ(data->GetPBBattleServingACK(), nullptr);
    // A verdict set after Destroy reaches nobody: the listener was dropped, so the count stays at
    // 1.
    data->SetPBBattleServingACK(std::make_shared<pb::PBBattleServingACK>());
    EXPECT_EQ(heard, 1);
}

TEST_F(BattleScoreTest, CardEntryAnnouncesEverySetOfItsMark) {
    client::BattleCardData entry(std::make_shared<client::CCardData>(BattleCard(9001, 1)));
    std::vector<bool> heard;
    entry.AddOnBattleCardDataChanged(
        [&](client::BattleCardDataUpdateType, std::any value) { heard.push_back(std::any_cast<bool>(value)); });
    entry.SetIsSelected(true);
    // Setting the same value again is announced too, since the entry does not compare it with the
    // old one. Listeners must cope with repeats.
    entry.SetIsSelected(true);
    entry.SetIsSelected(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(entry.IsSelected());
    EXPECT_EQ(entry.GetDBItemDataBase().ID, 1u);
}

}  // namespace battletest
