// The shared string helpers, on the edges their callers meet: empty and blank texts, separators
// at the ends, bytes outside ASCII.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/Strings.h"

namespace {

namespace strings = client::strings;
using List = std::vector<std::string>;

TEST(Strings, LowerTouchesOnlyAsciiLetters) {
    EXPECT_EQ(strings::Lower("SOUND_Prize.Bytes"), "sound_prize.bytes");
    EXPECT_EQ(strings::Lower("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");  // "ÉTÉ": the UTF-8 bytes stay
    EXPECT_EQ(strings::Lower(""), "");
}

TEST(Strings, TrimTakesTheGivenCharactersOffBothEnds) {
    const std::pair<const char*, const char*> blanks[] = {
        {" \t a b \r\n", "a b"}, {"", ""}, {" \t\r\n\v\f", ""}, {"x", "x"}, {"\va\f", "a"}};
    for (const auto& [text, trimmed] : blanks) EXPECT_EQ(strings::Trim(text), trimmed) << text;
    EXPECT_EQ(strings::Trim("\va\f", " \t\r\n"), "\va\f") << "only the given characters";
    EXPECT_EQ(strings::TrimView("  k = v  "), "k = v");
}

TEST(Strings, SplitKeepsEmptyPartsAndJoinPutsThemBack) {
    const std::pair<const char*, List> cases[] = {
        {"a,,b,", {"a", "", "b", ""}}, {"", {""}}, {",", {"", ""}}, {"one", {"one"}}};
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(strings::Split(text, ','), parts) << text;
        EXPECT_EQ(strings::Join(parts, ","), text);
    }
    EXPECT_EQ(strings::Join({}, ", "), "");
}

}  // namespace
