// Favour levels over the thresholds of GLOBAL row 14.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "features/player/ItemUtility.h"
#include "features/player/PlayerFixture.h"

namespace {

using namespace client;
using playertest::PlayerTest;

// Loads a GLOBAL table made to measure for each test. ItemUtility is called only through static
// functions, so the loaded thresholds are the one input besides the arguments.
class ItemUtilityTest : public PlayerTest {
protected:
    // Row 14 with these thresholds, or no row 14 at all.
    void LoadThresholds(const std::vector<uint32_t>* thresholds) {
        testsupport::TableFixture tables = Tables();
        // Field 2 is the row's id and field 5 the threshold list. A null pointer leaves the row
        // out, while an empty list gives a row without thresholds, and the last two tests show
        // that the two cases differ.
        if (thresholds) tables.Table("global.bytes").AddRow().UInt32(2, 14).UInt32List(5, *thresholds);
        Load(tables);
    }
};

const std::vector<uint32_t> kExample{100, 300, 600};

TEST_F(ItemUtilityTest, LevelsOfTheWorkedExample) {
    LoadThresholds(&kExample);
    struct Case {
        uint32_t favor, level;
    };
    // The level is one more than the number of thresholds reached, and a value equal to a
    // threshold has reached it. So 299 passes only 100 and gives 2, while 300 passes two and gives
    // 3.
    for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{599, 3}, Case{600, 4},
                          Case{1000, 4}})
        EXPECT_EQ(ItemUtility::ToFavorLevel(c.favor), c.level) << "favour " << c.favor;
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(ItemUtilityTest, SpansAndFullLevelOfTheWorkedExample) {
    LoadThresholds(&kExample);
    struct Case {
        uint32_t level, span;
        bool full;
    };
    // A span is the distance between neighbouring thresholds: level 2 runs from 100 to 300, so
    // 200. Level 4 lies above the last threshold and is the full one, with span 0. Level 5 is
    // beyond the range and isn't full.
    for (const Case& c : {Case{1, 100, false}, Case{2, 200, false}, Case{3, 300, false}, Case{4, 0, true}, Case{5, 0, false}}) {
        EXPECT_EQ(ItemUtility::GetSingleFavorTotalByLevel(c.level), c.span) << "level " << c.level;
        EXPECT_EQ(ItemUtility::IsFullFavorLevel(c.level), c.full) << "level " << c.level;
    }
}

TEST_F(ItemUtilityTest, ProgressWithinALevelOfTheWorkedExample) {
    LoadThresholds(&kExample);
    struct Case {
        uint32_t level, favor, exp;
    };
    // Progress is the favour minus the threshold where the level begins: 450 - 300 = 150 at level
    // 3. The full level gives 0, however much favour lies above 600.
    for (const Case& c : {Case{1, 50, 50}, Case{2, 150, 50}, Case{3, 450, 150}, Case{4, 700, 0}})
        EXPECT_EQ(ItemUtility::GetExpValueByLevelAndFavor(c.level, c.favor), c.exp) << c.level << ", " << c.favor;
}

TEST_F(ItemUtilityTest, ProgressBarOfTheWorkedExampleReusesTheLastBandFromTheLastThreshold) {
    LoadThresholds(&kExample);
    struct Case {
        uint32_t total, max, value;
    };
    // At 600 and above the band from 300 to 600 is used again, so 700 gives a value of 700 - 300 =
    // 400 against a maximum of 300. Callers that draw a bar must expect a value above its maximum.
    for (const Case& c : {Case{0, 100, 0}, Case{150, 200, 50}, Case{300, 300, 0}, Case{600, 300, 300}, Case{700, 300, 400}}) {
        // Starting at 7 shows that both outputs are written, including when the result is 0.
        uint32_t max = 7, value = 7;
        ItemUtility::GetToNextFavorLevelInfo(c.total, max, value);
        EXPECT_EQ(max, c.max) << "total " << c.total;
        EXPECT_EQ(value, c.value) << "total " << c.total;
    }
}

TEST_F(ItemUtilityTest, LevelZeroGivesZero) {
    LoadThresholds(&kExample);
    EXPECT_EQ(ItemUtility::GetSingleFavorTotalByLevel(0), 0u);
    EXPECT_EQ(ItemUtility::GetExpValueByLevelAndFavor(0, 450), 0u);
    EXPECT_FALSE(ItemUtility::IsFullFavorLevel(0));
}

TEST_F(ItemUtilityTest, WithoutRow14EverythingIsZeroAndOnlyTheLevelLogs) {
    LoadThresholds(nullptr);
    // Level 0 means that no level could be worked out. With thresholds loaded the lowest level is
    // 1.
    EXPECT_EQ(ItemUtility::ToFavorLevel(250), 0u);
    EXPECT_EQ(Errors("ItemUtility.ToFavorLevel:Invalid favorValue 250"), 1);
    EXPECT_EQ(ItemUtility::GetSingleFavorTotalByLevel(1), 0u);
    EXPECT_FALSE(ItemUtility::IsFullFavorLevel(1));
    EXPECT_EQ(ItemUtility::GetExpValueByLevelAndFavor(1, 50), 0u);
    uint32_t max = 7, value = 7;
    ItemUtility::GetToNextFavorLevelInfo(250, max, value);
    EXPECT_EQ(max, 0u);
    EXPECT_EQ(value, 0u);
    // Still one after all the other calls, so only ToFavorLevel reports the missing row.
    EXPECT_EQ(Errors("ItemUtility"), 1);
}

TEST_F(ItemUtilityTest, EmptyThresholdListMakesEveryValueTheFullLevelOne) {
    const std::vector<uint32_t> none;
    LoadThresholds(&none);
    // With no threshold to reach, every favour stays at level 1, which is then also the last and
    // full level. Unlike the missing row, this logs no error.
    EXPECT_EQ(ItemUtility::ToFavorLevel(0), 1u);
    EXPECT_EQ(ItemUtility::ToFavorLevel(500), 1u);
    EXPECT_TRUE(ItemUtility::IsFullFavorLevel(1));
    EXPECT_EQ(ItemUtility::GetSingleFavorTotalByLevel(1), 0u);
    // Level 1 is the value itself, also with no thresholds.
    EXPECT_EQ(ItemUtility::GetExpValueByLevelAndFavor(1, 500), 500u);
    uint32_t max = 7, value = 7;
    ItemUtility::GetToNextFavorLevelInfo(500, max, value);
    EXPECT_EQ(max, 0u);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(Errors(""), 0);
}

}  // namespace
