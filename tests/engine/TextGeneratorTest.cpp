// Expected layouts are worked by hand from the advance rules of docs/engine.md ("Text
// generation") under the fixed measure: narrow characters advance font size / 2, wide (CJK) ones
// the font size, markup, line feeds and controls 0; lines are font size x line spacing high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/FontMeasure.h"
#include "engine/ui/TextGenerator.h"

namespace {

using engine::TextAnchor;
using engine::TextGenerationSettings;
using engine::TextGenerator;

// The fixed measure for one test, the font's own again after it.
struct FixedMeasure {
    FixedMeasure() { engine::FontMeasure::SetKind(engine::FontMeasure::Kind::Fixed); }
    ~FixedMeasure() { engine::FontMeasure::SetKind(engine::FontMeasure::Kind::Font); }
};

struct Quad {
    float left, top, right, bottom;
    bool operator==(const Quad&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Quad& q) {
    return os << "(" << q.left << ", " << q.top << " .. " << q.right << ", " << q.bottom << ")";
}

std::vector<Quad> Quads(const TextGenerator& g) {
    std::vector<Quad> out;
    const auto& v = g.verts();
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
        // top-left, top-right, bottom-right, bottom-left
        EXPECT_EQ(v[i].position.y, v[i + 1].position.y);
        EXPECT_EQ(v[i + 1].position.x, v[i + 2].position.x);
        EXPECT_EQ(v[i + 2].position.y, v[i + 3].position.y);
        EXPECT_EQ(v[i + 3].position.x, v[i].position.x);
        out.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y});
    }
    return out;
}

TextGenerationSettings Settings(int fontSize, float width, float height) {
    TextGenerationSettings s;
    s.fontSize = fontSize;
    s.generationExtents = {width, height};
    s.pivot = {0.5f, 0.5f};
    s.textAnchor = TextAnchor::UpperLeft;
    return s;
}

TEST(TextGenerator, FixedStringGivesOneQuadPerCharacterThenTheClosingQuad) {
    FixedMeasure fixed;
    // "Hi 你好\nA" at size 20 in a 100 x 60 rectangle, pivot at its centre: the rectangle spans
    // x -50..50 and y -30..30. Advances: H, i, space 10; 你, 好 20; line feed 0; A 10.
    TextGenerator g;
    ASSERT_TRUE(g.Populate("Hi \xE4\xBD\xA0\xE5\xA5\xBD\nA", Settings(20, 100, 60)));
    EXPECT_EQ(g.characterCount(), 8);
    EXPECT_EQ(g.vertexCount(), 32);
    std::vector<Quad> expected{
        {-50, 30, -40, 10},  // H
        {-40, 30, -30, 10},  // i
        {-30, 30, -20, 10},  // space
        {-20, 30, 0, 10},    // 你
        {0, 30, 20, 10},     // 好
        {20, 30, 20, 10},    // line feed: no width
        {-50, 10, -40, -10},  // A on the second line
        {-40, 10, -40, -10},  // closing quad after A
    };
    EXPECT_EQ(Quads(g), expected);
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[0].startCharIdx, 0);
    EXPECT_EQ(g.lines()[0].topY, 30);
    EXPECT_EQ(g.lines()[0].height, 20);
    EXPECT_EQ(g.lines()[1].startCharIdx, 6);
    EXPECT_EQ(g.lines()[1].topY, 10);
    // Cursor positions: left edge and the line's top.
    EXPECT_EQ(g.characters()[3].cursorPos, (engine::Vector2{-20, 30}));
    EXPECT_EQ(g.characters()[3].charWidth, 20);
    EXPECT_EQ(g.characters()[6].cursorPos, (engine::Vector2{-50, 10}));
    EXPECT_EQ(g.characters()[7].cursorPos, (engine::Vector2{-40, 10}));
    EXPECT_EQ(g.rectExtents(), (engine::Rect{-50, -30, 100, 60}));
}

TEST(TextGenerator, WrapsBeforeWideCharactersAndAfterSpacesAndTruncatesWholeLines) {
    FixedMeasure fixed;
    // Width 45: "Hi " takes 30, 你 would end at 50, so the line breaks before it.
    TextGenerator g;
    auto s = Settings(20, 45, 60);
    ASSERT_TRUE(g.Populate("Hi \xE4\xBD\xA0\xE5\xA5\xBD\nA", s));
    ASSERT_EQ(g.lineCount(), 3);
    EXPECT_EQ(g.lines()[1].startCharIdx, 3);
    EXPECT_EQ(g.lines()[2].startCharIdx, 6);
    EXPECT_EQ(Quads(g)[3], (Quad{-22.5f, 10, -2.5f, -10}));  // 你 at the start of line 2

    // Height 50 holds two lines of 20: the third is dropped, and the closing entry sits where the
    // next line would begin, one line below the top of the last line produced.
    s.generationExtents = {45, 50};
    ASSERT_TRUE(g.Populate("Hi \xE4\xBD\xA0\xE5\xA5\xBD\nA", s));
    EXPECT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.characterCountVisible(), 6);
    EXPECT_EQ(g.characters().back().cursorPos, (engine::Vector2{-22.5f, -15}));
    EXPECT_EQ(g.lines()[1].topY, 5);

    // Without truncation every line is produced.
    s.verticalOverflow = engine::VerticalWrapMode::Overflow;
    ASSERT_TRUE(g.Populate("Hi \xE4\xBD\xA0\xE5\xA5\xBD\nA", s));
    EXPECT_EQ(g.lineCount(), 3);
}

TEST(TextGenerator, LineBreakRules) {
    FixedMeasure fixed;
    struct Case {
        const char* text;
        float width;
        std::vector<int> lineStarts;
    };
    const std::vector<Case> cases{
        {"ab cd", 12, {0, 3}},     // after the space; the space hangs on the first line
        {"abcd", 12, {0, 2}},      // one word longer than the line: broken where it runs out
        {"AB", 0, {0, 1}},         // width 0: one character per line
        {"a\n\nb", 100, {0, 2, 3}},  // an empty line stays a line
        {"ab\n", 100, {0, 3}},     // a closing line feed opens an empty last line
        {"", 100, {0}},
    };
    for (const Case& c : cases) {
        TextGenerator g;
        auto s = Settings(10, c.width, 1000);
        ASSERT_TRUE(g.Populate(c.text, s));
        std::vector<int> starts;
        for (const auto& l : g.lines()) starts.push_back(l.startCharIdx);
        EXPECT_EQ(starts, c.lineStarts) << '"' << c.text << "\" at width " << c.width;
    }
}

TEST(TextGenerator, RichTextMarkupHasNoWidthAndAlignmentPlacesTheBlock) {
    FixedMeasure fixed;
    TextGenerator g;
    auto s = Settings(10, 100, 40);
    ASSERT_TRUE(g.Populate("<b>ab</b>c", s));
    ASSERT_EQ(g.characterCount(), 11);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.characters()[static_cast<size_t>(i)].charWidth, 0) << i;
    EXPECT_EQ(g.characters()[3].cursorPos.x, -50);  // a
    EXPECT_EQ(g.characters()[9].cursorPos.x, -40);  // c after the closing tag
    EXPECT_EQ(g.GetPreferredWidth("<b>ab</b>c", s), 15);
    s.richText = false;
    EXPECT_EQ(g.GetPreferredWidth("<b>ab</b>c", s), 50);
    // An unknown tag is text.
    s.richText = true;
    EXPECT_EQ(g.GetPreferredWidth("<x>", s), 15);

    // Middle centre: the line of width 10 is centred (x from -5), the block of height 10 too.
    s.textAnchor = TextAnchor::MiddleCenter;
    ASSERT_TRUE(g.Populate("ab", s));
    EXPECT_EQ(Quads(g)[0], (Quad{-5, 5, 0, -5}));
    s.textAnchor = TextAnchor::LowerRight;
    ASSERT_TRUE(g.Populate("ab", s));
    EXPECT_EQ(Quads(g)[1], (Quad{45, -10, 50, -20}));
}

TEST(TextGenerator, PreferredSizesAndScale) {
    FixedMeasure fixed;
    TextGenerator g;
    auto s = Settings(10, 12, 0);
    s.lineSpacing = 1.5f;
    EXPECT_EQ(g.GetPreferredWidth("ab cd\nx", s), 25);          // widest line without wrapping
    EXPECT_EQ(g.GetPreferredHeight("ab cd\nx", s), 3 * 15.0f);  // wrapped at width 12: 3 lines
    s.scaleFactor = 2;
    EXPECT_EQ(g.GetPreferredWidth("ab", s), 20);
    s.fontSize = 0;
    EXPECT_FALSE(g.Populate("ab", s));
    EXPECT_EQ(g.vertexCount(), 0);
}

TEST(TextGenerator, BestFitTakesTheLargestSizeWithinItsBoundsAtWhichTheTextFits) {
    FixedMeasure fixed;
    // Ten narrow characters on one line: 5 x size wide, size high, in a 100 x 60 rectangle.
    struct Case {
        int minSize, maxSize, used;
        const char* why;
    };
    for (const Case c : {Case{10, 40, 20, "the largest that fits: 100 wide"}, Case{10, 15, 15, "the maximum fits"},
                         Case{25, 40, 25, "none fits: the minimum"}, Case{30, 12, 20, "bounds the wrong way round: the range between them"}}) {
        SCOPED_TRACE(c.why);
        TextGenerator g;
        auto s = Settings(14, 100, 60);
        s.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        s.resizeTextForBestFit = true;
        s.resizeTextMinSize = c.minSize;
        s.resizeTextMaxSize = c.maxSize;
        ASSERT_TRUE(g.Populate("AAAAAAAAAA", s));
        EXPECT_EQ(g.fontSizeUsedForBestFit(), c.used);
        ASSERT_FALSE(Quads(g).empty());
        EXPECT_EQ(Quads(g)[0], (Quad{-50, 30, -50 + c.used / 2.0f, 30.0f - static_cast<float>(c.used)}));
    }
    // Wrapped lines count too: two words of 6 narrow characters side by side need 130 units at
    // size 20, so they go on two lines, 40 high together.
    TextGenerator g;
    auto s = Settings(14, 100, 45);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 10;
    s.resizeTextMaxSize = 40;
    ASSERT_TRUE(g.Populate("AAAAAA AAAAAA", s));
    EXPECT_EQ(g.fontSizeUsedForBestFit(), 22) << "two lines of 22 are 44 high; 23 would be 46";
    // Off, the font size is used as it is.
    s.resizeTextForBestFit = false;
    ASSERT_TRUE(g.Populate("AAAAAA AAAAAA", s));
    EXPECT_EQ(g.fontSizeUsedForBestFit(), 14);
}

TEST(TextGenerator, CharacterHelpersCountCodePoints) {
    FixedMeasure fixed;
    EXPECT_EQ(TextGenerator::CharacterLength("a\xE4\xBD\xA0" "b"), 3);
    EXPECT_EQ(TextGenerator::Substring("a\xE4\xBD\xA0" "b", 1, 1), "\xE4\xBD\xA0");
    EXPECT_EQ(TextGenerator::Substring("abc", 2, 10), "c");
    // A broken byte counts as one replacement character.
    EXPECT_EQ(TextGenerator::CharacterLength("a\xFF" "b"), 3);
}

}  // namespace
