#include <gtest/gtest.h>

#include <string>

#include "core/global/Global.h"
#include "engine/Color32.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

class GlobalColorTest : public testsupport::EngineTest {};

// Eight hexadecimal digits are red, green, blue and alpha bytes; anything else is white.
struct ColorRow {
    const char* text;
    engine::Color32 expected;
};

TEST_F(GlobalColorTest, EightHexDigitsAreRedGreenBlueAndAlphaAndAnythingElseIsWhite) {
    const engine::Color32 white{255, 255, 255, 255};
    const ColorRow rows[] = {
        {"1F3D79FF", {0x1F, 0x3D, 0x79, 0xFF}},
        {"c2d1e280", {0xC2, 0xD1, 0xE2, 0x80}},
        {"00000000", {0, 0, 0, 0}},
        {"", white},
        {"FFFFFF", white},
        {"1F3D79FF00", white},
        {"1F3D79GG", white},
    };
    for (const ColorRow& row : rows) {
        engine::Color color = Global::FormatColor(row.text);
        EXPECT_EQ(engine::Color32::FromColor(color), row.expected) << '"' << row.text << '"';
    }
    EXPECT_FLOAT_EQ(Global::FormatColor("1F3D79FF").r, 31.0f / 255.0f);
}

}  // namespace
