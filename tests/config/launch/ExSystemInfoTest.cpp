/*
 * Checks at which memory sizes the graphics and system levels step from Low to Mid to High, by
 * writing sizes into the engine's shared SystemInfo and reading the level back.
 */
#include <gtest/gtest.h>

#include "config/launch/ExSystemInfo.h"
#include "engine/base/Application.h"
#include "support/EngineFixture.h"

namespace {

using client::ExSystemInfo;
using Level = ExSystemInfo::ELevel;

class ExSystemInfoTest : public testsupport::EngineTest {
protected:
    // SystemInfo outlives a test, so the desktop values are put back before the base class cleans
    // up. The system level test starts by expecting 1024 and would fail on a size left behind.
    void TearDown() override {
        engine::SystemInfo::SetGraphicsMemorySize(1024);
        engine::SystemInfo::Set("desktop-0000000000000000", "Desktop", 4096);
        EngineTest::TearDown();
    }
};

TEST_F(ExSystemInfoTest, TheGraphicsLevelFollowsTheEnginesGraphicsMemory) {
    struct Case {
        int mb;
        Level level;
    };
    for (const Case c : {Case{512, Level::Low}, Case{513, Level::Mid}, Case{1024, Level::Mid}, Case{1025, Level::High}}) {
        engine::SystemInfo::SetGraphicsMemorySize(c.mb);
        EXPECT_EQ(ExSystemInfo::GetGraphicsMemoryLevel(), c.level) << c.mb;
    }
}

TEST_F(ExSystemInfoTest, TheSystemLevelCountsTheMemoryBesideTheGraphicsMemory) {
    EXPECT_EQ(engine::SystemInfo::graphicsMemorySize(), 1024) << "the desktop build's default";
    struct Case {
        int system, graphics;
        Level level;
    };
    // Pairs on either side of each step: with 1024 of graphics memory, Mid runs from 1536 to 2048.
    for (const Case c : {Case{1535, 1024, Level::Low}, Case{1536, 1024, Level::Mid}, Case{2048, 1024, Level::Mid},
                         Case{2049, 1024, Level::High}, Case{4096, 0, Level::High}}) {
        engine::SystemInfo::Set("d", "m", c.system);
        engine::SystemInfo::SetGraphicsMemorySize(c.graphics);
        EXPECT_EQ(ExSystemInfo::GetSystemMemoryLevel(), c.level) << c.system << " " << c.graphics;
    }
}

}  // namespace
