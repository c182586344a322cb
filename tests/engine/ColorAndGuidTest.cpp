/*
 * Checks the conversion between colours and HTML colour text in both directions, and the making of
 * GUID strings. Colours are parsed into floats and compared as 8-bit channels, so small float
 * differences do not matter. The GUID test puts fixed numbers in place of the random source to get
 * a predictable result, then gives the source back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/ColorUtility.h"
#include "engine/base/Guid.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(ColorUtility, ParsesHtmlNotationAndNames) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // In the short forms each digit is doubled: the 8 in "#0f08" becomes 0x88 = 136. Without alpha
    // digits the colour is opaque.
    const std::vector<Case> cases{
        {"#F00", {255, 0, 0, 255}},         {"#0f08", {0, 255, 0, 136}},
        {"#1F3D79", {31, 61, 121, 255}},    {"#1f3d7980", {31, 61, 121, 128}},
        {"red", {255, 0, 0, 255}},          {"cyan", {0, 255, 255, 255}},
        {"blue", {0, 0, 255, 255}},         {"darkblue", {0, 0, 160, 255}},
        {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
        {"yellow", {255, 255, 0, 255}},     {"lime", {0, 255, 0, 255}},
        {"fuchsia", {255, 0, 255, 255}},    {"white", {255, 255, 255, 255}},
        {"silver", {192, 192, 192, 255}},   {"grey", {128, 128, 128, 255}},
        {"black", {0, 0, 0, 255}},          {"orange", {255, 165, 0, 255}},
        {"brown", {165, 42, 42, 255}},      {"maroon", {128, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},        {"olive", {128, 128, 0, 255}},
        {"navy", {0, 0, 128, 255}},         {"teal", {0, 128, 128, 255}},
        {"aqua", {0, 255, 255, 255}},       {"magenta", {255, 0, 255, 255}},
        {"Red", {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32::FromColor(parsed), c.expected) << c.text;
    }
    // These cover wrong lengths, a digit that is not hexadecimal, a missing "#", an unlisted
    // spelling and a name with extra letters. A failed parse must leave the caller's colour as it
    // was.
    for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#GG0000", "1F3D79", "gray", "reddish"}) {
        Color kept{0.25f, 0.5f, 0.75f, 1};
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, kept)) << bad;
        EXPECT_EQ(kept, (Color{0.25f, 0.5f, 0.75f, 1})) << bad;
    }
}

TEST(ColorUtility, WritesHtmlStrings) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({31 / 255.0f, 61 / 255.0f, 121 / 255.0f, 1}), "1F3D79");
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hexadecimal.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0, 0, 0.5f}), "FF000080");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2, -1, 0, 1}), "FF0000FF");  // clamped
}

TEST(Guid, TakesItsBitsFromTheInjectedSource) {
    std::vector<uint64_t> bits{0x0123456789abcdefULL, 0xfedcba9876543210ULL};
    size_t next = 0;
    // The source refers to local variables, so it must be replaced before the test ends.
    engine::Guid::SetRandomSource([&] { return bits[next++ % bits.size()]; });
    // Version nibble 4 and variant bits 10 are forced.
    EXPECT_EQ(engine::Guid::NewGuid(), "01234567-89ab-4def-bedc-ba9876543210");
    // An empty function brings back the built-in source.
    engine::Guid::SetRandomSource({});
    std::string a = engine::Guid::NewGuid(), b = engine::Guid::NewGuid();
    EXPECT_NE(a, b);
    // 32 digits and 4 hyphens.
    EXPECT_EQ(a.size(), 36u);
}

}  // namespace
