// The battle's card planning: candidates per card event, best first, a shared best card left to
// the event that would lose more without it, and played events pinned to the player's card.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "features/battle/BattleFixture.h"
#include "features/player/CCardData.h"

namespace battletest {
namespace {

// A card: its colour, smell and taste.
struct PlanCard {
    // Must be unique within a case and differ from "-", because the test looks cards up by name
    // and "-" means no card.
    std::string name;
    uint32_t colour, smell, taste;
};

// `suggested` has one entry per unit as soon as one unit asks two attributes, with "-" where a
// unit asks one; if no unit asks two, it is empty.
struct PlanCase {
    const char* what;
    // Per event position the two required attributes; one code alone: a unit that asks one.
    std::vector<std::vector<uint32_t>> units;
    // A card's index here fixes both its character id (41 + i) and its sid (4100 + i).
    std::vector<PlanCard> cards;
    // Cards recorded by position; the cursor then stands at `cursor`.
    std::map<int32_t, std::string> played;
    // Entries of `played` at or past this position are not recorded, since the replay stops here.
    int32_t cursor;
    // The suggestion per position, "-" for none.
    std::vector<std::string> suggested;
};

constexpr uint32_t kPlanBattleId = 40;
constexpr uint32_t kPlanFirstUnit = 401;
constexpr uint32_t kPlanFirstCharacter = 41;
// The sids counted up from here must stay below 9001, the bound the test's last check uses.
constexpr uint32_t kPlanFirstSid = 4100;

// BattleTest already brings the testing::Test base, so the parameter comes through
// WithParamInterface; TestWithParam would add a second one.
class BattlePlanningTest : public BattleTest, public testing::WithParamInterface<PlanCase> {
protected:
    void AddBattleDialogs() override {
        const PlanCase& c = GetParam();
        // Parallel lists, one entry per event position: two units give kinds {111, 111} and values
        // {401, 402}.
        std::vector<uint32_t> kinds, values;
        for (size_t p = 0; p < c.units.size(); ++p) {
            const uint32_t unit = kPlanFirstUnit + static_cast<uint32_t>(p);
            mTables->Table("battleunit.bytes").AddRow().UInt32(1, 1).UInt32(2, unit).UInt32(3, 2).UInt32(6, 50)
                .UInt32List(9, c.units[p]).UInt32List(12, {50, 100, 150});
            kinds.push_back(111);
            values.push_back(unit);
        }
        mTables->Table("battle.bytes").AddRow().UInt32(1, 1).UInt32(2, kPlanBattleId).UInt32(8, kPlanBattleId);
        mTables->Table("event.bytes").AddRow().UInt32(1, 1).UInt32(2, kPlanBattleId).UInt32List(3, kinds).UInt32List(4, values).UInt32(5, 50);
        for (size_t i = 0; i < c.cards.size(); ++i) {
            auto& row = mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, kPlanFirstCharacter + static_cast<uint32_t>(i))
                .UInt32(3, 1).UInt32(7, 3).UInt32(8, 1).UInt32(9, 1).UInt32(51, 1);
            // A zero attribute leaves its column out of the row instead of writing a 0.
            if (c.cards[i].colour) row.UInt32(16, c.cards[i].colour);
            if (c.cards[i].smell) row.UInt32(23, c.cards[i].smell);
            if (c.cards[i].taste) row.UInt32(30, c.cards[i].taste);
        }
    }
    // Reverses the sid numbering: 4102 gives the third card's name. A sid outside the case comes
    // back as "sid N", so a wrong suggestion can be read in the failure message.
    std::string NameOf(const std::shared_ptr<client::CCardData>& card) {
        if (!card) return "-";
        const uint32_t sid = card->GetSID();
        // The lower bound is checked first because the unsigned subtraction would wrap for a
        // smaller sid.
        if (sid >= kPlanFirstSid && sid - kPlanFirstSid < GetParam().cards.size()) return GetParam().cards[sid - kPlanFirstSid].name;
        return "sid " + std::to_string(sid);
    }
};

TEST_P(BattlePlanningTest, EachCardEventIsSuggestedItsCardAfterTheSharedBestCardsAreSettled) {
    const PlanCase& c = GetParam();
    std::vector<std::shared_ptr<pb::PBItem>> items;
    for (size_t i = 0; i < c.cards.size(); ++i)
        items.push_back(BattleCard(kPlanFirstSid + static_cast<uint32_t>(i), kPlanFirstCharacter + static_cast<uint32_t>(i)));
    User()->OnPBItemAdd(items);
    std::map<std::string, std::shared_ptr<client::CCardData>> byName;
    for (const auto& card : User()->GetNoRepeatCardDataList()) byName[NameOf(card)] = card;

    client::CoffeeShopBattleData data;
    data.InitData(kPlanBattleId);
    // Replays the battle up to the cursor. The card is set before the index advances, so that it
    // lands on the position it was played at.
    while (data.GetCurrentEventIndex() < c.cursor) {
        // A name missing from byName would yield a null card here, so `played` may only use names
        // from `cards`.
        if (auto it = c.played.find(data.GetCurrentEventIndex()); it != c.played.end()) data.SetCCardData(byName[it->second]);
        data.AddWarChessEventIndex();
    }
    data.RefreshAIList();

    std::vector<std::string> suggested;
    for (const auto& card : data.GetAiSelectCCardDataList()) suggested.push_back(NameOf(card));
    EXPECT_EQ(suggested, c.suggested);
    // With no suggestions at all, even cursor 0 is past the end, and no card is expected.
    const std::string now = c.cursor < static_cast<int32_t>(c.suggested.size()) ? c.suggested[c.cursor] : "-";
    EXPECT_EQ(NameOf(data.GetNowSelectBestCCardData()), now);
    if (!c.suggested.empty()) {
        EXPECT_EQ(NameOf(data.GetNowBestCCardDataByStep(0, 1)), c.suggested[0]) << "steps count from 1";
    }
    // One step past the last position gives null; for an empty list that is step 1.
    EXPECT_EQ(data.GetNowBestCCardDataByStep(0, static_cast<uint32_t>(c.suggested.size()) + 1), nullptr);
    // The player's own cards 9001 and 9002 are not for battles (their if_battle is 0), though the
    // first one scores best in colour.
    for (const auto& [position, list] : data.GetStepDic()) {
        for (const auto& card : list) {
            EXPECT_LT(card->GetSID(), 9001u) << position;
        }
    }
}

// Margins come from adding the two required attributes, codes 1, 2 and 3 being colour, smell and
// taste. In the first case X scores 25+25=50 on {1, 1} against Y's 30, margin 20, and 30+30=60 on
// {2, 3} against Z's 55, margin 5. In the third the margins are 50-40=10, 60-30=30 and 60-40=20:
// both later events beat 10, and the last one takes X although 30 is larger.
const PlanCase kPlanCases[] = {
    {"X keeps the first event: its margin 20 beats 5", {{1, 1}, {2, 3}},
     {{"X", 25, 30, 30}, {"Y", 15, 0, 0}, {"Z", 0, 55, 0}}, {}, 0, {"X", "Z"}},
    {"X moves to the second event: its margin 25 beats 20", {{1, 1}, {2, 3}},
     {{"X", 25, 30, 30}, {"Y", 15, 0, 0}, {"Z", 0, 35, 0}}, {}, 0, {"Y", "X"}},
    {"margins 10, 30, 20: X goes to the last that beats the first", {{1, 1}, {2, 2}, {3, 3}},
     {{"X", 25, 30, 30}, {"Y", 20, 0, 0}, {"Z", 0, 15, 0}, {"W", 0, 0, 20}}, {}, 0, {"Y", "Z", "X"}},
    {"one battle card for two card events", {{1, 1}, {2, 2}}, {{"X", 10, 10, 0}}, {}, 0, {"X", "-"}},
    {"a pinned event emptied by an earlier claim ends the pass", {{1, 1}, {2, 2}, {3, 3}, {3, 3}},
     {{"A", 50, 0, 0}, {"B", 0, 0, 50}, {"C", 0, 0, 10}, {"D", 0, 0, 5}}, {{1, "A"}}, 2, {"A", "-", "B", "B"}},
    {"a pinned event keeps its card from the later ones", {{1}, {2, 2}, {3, 3}, {3, 3}},
     {{"P", 0, 50, 50}, {"Q", 0, 0, 40}, {"R", 0, 0, 30}}, {{1, "P"}}, 3, {"-", "P", "Q", "R"}},
    {"no card event: no suggestion", {{1}, {3}}, {{"X", 10, 10, 10}}, {}, 0, {}},
};

// Each case runs as its own test with a fresh fixture, named by its index, so inserting a case
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, BattlePlanningTest, testing::ValuesIn(kPlanCases));

}  // namespace
}  // namespace battletest
