/*
 * Feeds JSON text to JsonReader::Parse and checks the two things it returns: a JsonValue tree and
 * an error with its place. Good input shows that the tree keeps member order, duplicates and
 * numbers as written, and that conversions fall back to the caller's default. Bad input must give
 * a null value together with a message, line and column, and nesting past a fixed depth is
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/model2d/JsonReader.h"

namespace {

using platform::JsonReader;
using platform::JsonValue;

TEST(JsonReaderTest, ObjectsKeepFileOrderAndDuplicates) {
    auto r = JsonReader::Parse(R"({"layout": {"x": 1, "width": 2, "x": 3}, "b": true, "a": null, "b": false})");
    ASSERT_TRUE(r.ok()) << r.error.Text();
    EXPECT_EQ(r.value.keys(), (std::vector<std::string>{"layout", "b", "a", "b"}));
    const JsonValue& layout = r.value["layout"];
    ASSERT_TRUE(layout.isMap());
    ASSERT_EQ(layout.members().size(), 3u);
    EXPECT_EQ(layout.members()[0].key, "x");
    EXPECT_EQ(layout.members()[0].value.toInt(0), 1);
    EXPECT_EQ(layout.members()[1].key, "width");
    EXPECT_EQ(layout.members()[2].key, "x");
    EXPECT_EQ(layout.members()[2].value.toInt(0), 3);
    // A lookup by name gives the first of the duplicates.
    EXPECT_EQ(layout["x"].toInt(0), 1);
    // The first "b" is true and the last is false, so true shows that the first one wins.
    EXPECT_TRUE(r.value["b"].toBool(false));
    EXPECT_TRUE(r.value["a"].isNull());
    // A lookup with [] gives null both for a null member and for an absent one; find tells them
    // apart, since it returns a pointer only when the member exists.
    EXPECT_NE(r.value.find("a"), nullptr);
    EXPECT_EQ(r.value.find("missing"), nullptr);
}

TEST(JsonReaderTest, ValuesAndConversions) {
    // The text starts with the three bytes of a UTF-8 byte order mark, which the parser has to
    // skip.
    auto r = JsonReader::Parse(
        "\xEF\xBB\xBF[1.50, -2.9, 2.9, \"12\", \"1x\", true, [], {}, \"a\\\"\\\\\\/\\n\\u00e9\\ud83d\\ude00\", 1e-400, "
        "3e9]");
    ASSERT_TRUE(r.ok()) << r.error.Text();
    const JsonValue& v = r.value;
    ASSERT_EQ(v.size(), 11u);
    // The index is spelled size_t{0} because a bare 0 is also a null pointer constant and could
    // match the lookup by name.
    EXPECT_EQ(v[size_t{0}].toText(), "1.50");  // as written
    EXPECT_FLOAT_EQ(v[size_t{0}].toFloat(0), 1.5f);
    EXPECT_EQ(v[1].toInt(0), -2);  // truncated towards zero
    EXPECT_EQ(v[2].toInt(0), 2);
    EXPECT_EQ(v[3].toInt(0), 12);  // a string holding a number
    // "1x" only starts with a number, so the default 7 comes back and not 1; true in the next line
    // is not turned into 1 either.
    EXPECT_EQ(v[4].toInt(7), 7);
    EXPECT_EQ(v[5].toInt(7), 7);
    EXPECT_EQ(v[5].toText(), "true");
    EXPECT_TRUE(v[6].isArray());
    EXPECT_EQ(v[6].size(), 0u);
    EXPECT_TRUE(v[7].isMap());
    EXPECT_EQ(v[8].toText(), "a\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
    // The default is 1 here, so that 0.0 can only be the converted number and not the fallback.
    EXPECT_EQ(v[9].toDouble(1), 0.0);   // too small reads as zero
    EXPECT_EQ(v[10].toInt(0), 2147483647);  // held within the int range
    // Asking a value for what it is not.
    EXPECT_TRUE(v[99].isNull());
    EXPECT_TRUE(v["key"].isNull());
    EXPECT_TRUE(v[size_t{0}].elements().empty());
    EXPECT_TRUE(v.members().empty());
}

TEST(JsonReaderTest, ContainersAsTextWithIndent) {
    auto r = JsonReader::Parse(R"({"a": [1, "x"], "b": {}})");
    ASSERT_TRUE(r.ok());
    // The given prefix starts each line after the first, followed by two spaces per level; an
    // empty object stays on one line.
    EXPECT_EQ(r.value.toText(">"), "{\n>  \"a\": [\n>    1,\n>    \"x\"\n>  ],\n>  \"b\": {}\n>}");
}

// Line and column count from 1, and the message must match in full.
struct BadCase {
    const char* text;
    int line;
    int column;
    const char* message;
};

TEST(JsonReaderTest, TextThatIsNotJsonGivesAPlacedError) {
    const BadCase cases[] = {
        {"", 1, 1, "the text holds no value"},
        {"   \n ", 2, 2, "the text holds no value"},
        {"{", 1, 2, "unexpected end of text, a member name was expected"},
        {"{\"a\" 1}", 1, 6, "':' was expected after a member name"},
        {"{\"a\": 1,}", 1, 9, "a member name in double quotes was expected"},
        {"{\"a\": 1 \"b\": 2}", 1, 9, "',' or '}' was expected after an object member"},
        {"[1,]", 1, 4, "unexpected character ']', a value was expected"},
        {"[1\n,\n2", 3, 2, "unexpected end of text, ',' or ']' was expected"},
        {"01", 1, 2, "unexpected text after the value"},
        {"[1] x", 1, 5, "unexpected text after the value"},
        {"-", 1, 2, "a digit was expected in the number"},
        {"1.", 1, 3, "a digit was expected after the decimal point"},
        {"1e+", 1, 4, "a digit was expected in the exponent"},
        {"1e999", 1, 1, "number out of range"},
        {"\"abc", 1, 1, "unterminated string"},
        {"\"a\\x\"", 1, 3, "unknown escape in a string"},
        {"\"\\u12g4\"", 1, 6, "four hexadecimal digits were expected after \\u"},
        {"\"\\ud800\"", 1, 2, "unpaired surrogate in a \\u escape"},
        {"\"\\udc00\"", 1, 2, "unpaired surrogate in a \\u escape"},
        {"\"a\tb\"", 1, 3, "control character in a string"},
        {"tru", 1, 1, "unknown word, a value was expected"},
        {"{'a': 1}", 1, 2, "a member name in double quotes was expected"},
    };
    for (const BadCase& c : cases) {
        auto r = JsonReader::Parse(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_TRUE(r.value.isNull()) << c.text;
        EXPECT_EQ(r.error.message, c.message) << c.text;
        EXPECT_EQ(r.error.line, c.line) << c.text;
        EXPECT_EQ(r.error.column, c.column) << c.text;
    }
    EXPECT_EQ(JsonReader::Parse("[1,]").error.Text(), "line 1, column 4: unexpected character ']', a value was expected");
}

TEST(JsonReaderTest, DeepNestingIsRefusedNotOverflowed) {
    std::string ok(JsonReader::kMaxDepth - 1, '[');
    ok += std::string(JsonReader::kMaxDepth - 1, ']');
    EXPECT_TRUE(JsonReader::Parse(ok).ok());
    // These brackets are never closed, so the depth message also shows that parsing stops at the
    // limit instead of running on to the end of the text.
    std::string deep(100000, '[');
    auto r = JsonReader::Parse(deep);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error.message, "nesting deeper than 256 levels");
}

}  // namespace
