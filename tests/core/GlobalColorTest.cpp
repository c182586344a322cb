/*
 * Pins down the colour conversions of Global and the brace markup of TextColorUtil. The three
 * parsers differ in what they accept and in their fallback: FormatColor wants exactly eight
 * digits, else white; ToColor reads up to eight digits as one number, else white with an error;
 * FormatColorFast takes HTML notation, else a clear colour with an error. FormatText wraps brace
 * groups in colour tags and asks a hook for the colour before the built-in ones. That hook is
 * static, so the test that installs it also has to remove it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global/Global.h"
#include "core/global/TextColorUtil.h"
#include "engine/base/Color32.h"
#include "engine/ui/Text.h"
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
    // Channels are scaled by 255: 0x1F is 31, giving 31 / 255.
    EXPECT_FLOAT_EQ(Global::FormatColor("1F3D79FF").r, 31.0f / 255.0f);
    engine::Color half = Global::FormatColor("00FF0080");
    // Written as a product with 1/255, because 128 / 255 may round to a different float.
    EXPECT_EQ(half, (engine::Color{0, 1, 0, 128.0f * (1.0f / 255.0f)}));
}

TEST_F(GlobalColorTest, ToColorReadsOneNumberWithRedOnTop) {
    const engine::Color32 white{255, 255, 255, 255};
    // Short texts fill from the low end, as leading zeros would: "FF" is 0x000000FF, which is
    // alpha 255 with no colour, and "1234" gives blue 0x12 and alpha 0x34. Nine digits are too
    // many and give white.
    const ColorRow rows[] = {
        {"D3F3FFFF", {211, 243, 255, 255}},
        {"FF", {0, 0, 0, 255}},
        {"1234", {0, 0, 0x12, 0x34}},
        {"d7d7d7ff", {0xD7, 0xD7, 0xD7, 0xFF}},
        {"", white},
        {"D3F3FFFF0", white},
        {"#D3F3FF", white},
        {"GG", white},
    };
    for (const ColorRow& row : rows) EXPECT_EQ(Global::ToColor(row.text), row.expected) << '"' << row.text << '"';
    // One error for each of the four white rows, the empty text included.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== Global:ToColor error"), 4);
}

TEST_F(GlobalColorTest, FormatColorFastTakesHtmlNotationAndReportsTheRest) {
    EXPECT_EQ(engine::Color32::FromColor(Global::FormatColorFast("#FF000080")), (engine::Color32{255, 0, 0, 128}));
    // In the short form each digit is doubled, so F becomes FF, and a missing alpha means opaque.
    EXPECT_EQ(Global::FormatColorFast("#0F0"), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Global::FormatColorFast("red"), (engine::Color{1, 0, 0, 1}));
    // Without the leading # the digits are not a colour, and the result is clear, not white as in
    // FormatColor.
    EXPECT_EQ(Global::FormatColorFast("FF0000"), engine::Color::clear());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "error color string format: FF0000"), 1);
}

TEST_F(GlobalColorTest, BraceGroupsTakeTheColoursInOrder) {
    // With no row for an id, the lookup falls through to the built-in colours.
    TextColorUtil::sColorRowHook.Install([](uint32_t) -> std::optional<std::string> { return std::nullopt; });
    struct Case {
        const char* text;
        std::vector<uint32_t> colors;
        const char* expected;
    };
    // Only groups that match use up a colour: the comma keeps {a, b} from matching, so colour 3
    // goes to {c}. Letters of other scripts, spaces, + and | do match. When the colours run out,
    // the remaining groups keep their braces, while an unknown id such as 9 still wraps the text,
    // with an empty colour.
    const Case cases[] = {
        {"Meet {Anna} at {the cafe}", {1, 2},
         "Meet <color=#ff0000ff>Anna</color> at <color=#008000ff>the cafe</color>"},
        {"Meet {Anna} at {the cafe}", {1}, "Meet <color=#ff0000ff>Anna</color> at {the cafe}"},
        {"Meet {Anna} at {the cafe}", {}, "Meet {Anna} at {the cafe}"},
        {"{a, b} and {c}", {3}, "{a, b} and <color=#00ffffff>c</color>"},
        {"{木村 さん} {x+y|z}", {2, 1}, "<color=#008000ff>木村 さん</color> <color=#ff0000ff>x+y|z</color>"},
        {"{none}", {9}, "<color=>none</color>"},
        {"{}", {1}, "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextColorUtil::FormatText(c.text, c.colors), c.expected) << c.text;

    // A colour row wins over the built-in colours of the ids 1 to 3.
    TextColorUtil::sColorRowHook.Install([](uint32_t id) -> std::optional<std::string> {
        if (id == 2) return std::string("#123456ff");
        return std::nullopt;
    });
    EXPECT_EQ(TextColorUtil::GetColor(2), "#123456ff");
    EXPECT_EQ(TextColorUtil::FormatText("{row} {built-in}", {2, 1}), "<color=#123456ff>row</color> {built-in}")
        << "a hyphen is not a word character: the group never matches";
    EXPECT_EQ(TextColorUtil::GetColor(1), "#ff0000ff");
    // The hook outlives this test, so leaving it installed would change the colours for later
    // ones.
    TextColorUtil::sColorRowHook.Install(nullptr);
}

TEST_F(GlobalColorTest, SetTextColorWrapsTheLabelWithoutAnOutline) {
    auto* label = engine::GameObject::Create("Label");
    label->AddComponent<engine::Text>()->SetText("hi");
    Global::SetTextColor(label, "454545FF");
    // The label's own text is rewritten with the tags, and the # is added to the colour, which is
    // passed without one.
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "<color=#454545FF>hi</color>");
    EXPECT_EQ(Global::SetTextColor("x", "59A7E4FF"), "<color=#59A7E4FF>x</color>");
    // An object without a text and a null object are each logged once, with different messages,
    // and neither stops the caller.
    Global::SetTextColor(engine::GameObject::Create("Plain"), "454545FF");
    Global::SetTextColor(nullptr, "454545FF");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@Plain is not text!!!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@SetTextColor param obj is NULL!!!"), 1);
}

}  // namespace
