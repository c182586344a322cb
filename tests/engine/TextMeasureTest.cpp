// Texts laid out and drawn by the font's own measure: each character advances as FreeType reads
// DejaVu Sans (kerning included), the generator's places are where the painter draws the glyphs,
// and a long label wraps inside its rectangle; characters DejaVu Sans lacks (CJK) come from the
// fallback face, measured and drawn alike, or draw as boxes on a machine without it. Expected
// distances are read from FreeType here.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/rendering/FontMeasure.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace {

using engine::FontMeasure;

// A face (DejaVu Sans unless named), opened with FreeType by the test itself, at the em whose
// ascender and descender fill a font size.
class Reference {
public:
    explicit Reference(const std::string& family = "DejaVu Sans") {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        int index = 0;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) mFile = reinterpret_cast<char*>(file);
        if (match && FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (FT_Init_FreeType(&mLib) == 0 && !mFile.empty()) FT_New_Face(mLib, mFile.c_str(), index, &mFace);
    }
    ~Reference() {
        if (mFace) FT_Done_Face(mFace);
        if (mLib) FT_Done_FreeType(mLib);
    }
    bool ok() const { return mFace != nullptr; }
    // Font units to pixels at a font size.
    double Scale(double size) const { return size / static_cast<double>(mFace->ascender - mFace->descender); }
    double Advance(char32_t c, double size) const { return static_cast<double>(Metrics(c).horiAdvance) * Scale(size); }
    double InkLeft(char c, double size) const { return Metrics(c).horiBearingX * Scale(size); }
    double InkRight(char c, double size) const {
        const FT_Glyph_Metrics m = Metrics(c);
        return static_cast<double>(m.horiBearingX + m.width) * Scale(size);
    }
    double Kerning(char a, char b, double size) const {
        FT_Vector k{0, 0};
        FT_Get_Kerning(mFace, FT_Get_Char_Index(mFace, static_cast<FT_ULong>(a)),
                       FT_Get_Char_Index(mFace, static_cast<FT_ULong>(b)), FT_KERNING_UNSCALED, &k);
        return static_cast<double>(k.x) * Scale(size);
    }

private:
    FT_Glyph_Metrics Metrics(char32_t c) const {
        FT_Load_Char(mFace, static_cast<FT_ULong>(c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
        return mFace->glyph->metrics;
    }
    std::string mFile;
    FT_Library mLib = nullptr;
    FT_Face mFace = nullptr;
};

class TextMeasureTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        FontMeasure::SetKind(FontMeasure::Kind::Font);
        ASSERT_TRUE(ref.ok()) << "DejaVu Sans (fonts-dejavu-core) is not installed";
    }
    // Black text on white, its rectangle centred on the screen.
    engine::Text* Label(const std::string& content, int size, engine::Vector2 extent) {
        engine::GameObject* canvas = MakeCanvas("Canvas");
        engine::GameObject* back = Box(canvas, "Back", {640, 360}, {1000, 600});
        back->GetComponent<engine::Image>()->SetColor({1, 1, 1, 1});
        engine::GameObject* go = Box(canvas, "Label", {640, 360}, extent, false);
        auto* text = go->AddComponent<engine::Text>();
        text->SetFontSize(size);
        text->SetColor({0, 0, 0, 1});
        text->SetText(content);
        Frames(1);
        return text;
    }
    // Columns (screen x) with ink in the rows y0..y1.
    static std::vector<bool> Ink(int x0, int x1, int y0, int y1) {
        std::vector<bool> ink(static_cast<size_t>(x1 - x0 + 1), false);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1 && !ink[static_cast<size_t>(x - x0)]; ++y)
                ink[static_cast<size_t>(x - x0)] = engine::ScreenDrawing::Pixel(x, y).r < 0.6f;
        return ink;
    }
    // Runs of inked columns: [first, last] screen x.
    static std::vector<std::pair<int, int>> Runs(const std::vector<bool>& ink, int x0) {
        std::vector<std::pair<int, int>> runs;
        for (size_t i = 0; i < ink.size(); ++i) {
            if (!ink[i]) continue;
            if (runs.empty() || runs.back().second != static_cast<int>(i) - 1 + x0) runs.push_back({static_cast<int>(i) + x0, 0});
            runs.back().second = static_cast<int>(i) + x0;
        }
        return runs;
    }
    Reference ref;
};

TEST_F(TextMeasureTest, TheGeneratorAdvancesEachCharacterByTheFontsOwnAdvanceAndKerning) {
    const double size = 24;
    engine::Text* text = Label("Tolkien AV", 24, {400, 40});
    const auto& chars = text->cachedTextGenerator().characters();
    ASSERT_EQ(chars.size(), 11u);
    const std::string s = "Tolkien AV";
    double x = chars[0].cursorPos.x;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        SCOPED_TRACE(std::string("after ") + s[i]);
        x += ref.Advance(s[i], size) + ref.Kerning(s[i], s[i + 1], size);
        EXPECT_NEAR(chars[i + 1].cursorPos.x, x, 0.01);
    }
    EXPECT_LT(ref.Kerning('T', 'o', size), -1.0) << "the face kerns T and o";
    EXPECT_LT(ref.Kerning('A', 'V', size), -0.5);
    // The width counts the kerned pairs; the fixed measure's would be 10 half sizes.
    const double width = chars[10].cursorPos.x - chars[0].cursorPos.x;
    EXPECT_NEAR(text->preferredWidth(), width, 0.01);
    EXPECT_LT(width, 10 * size / 2 - 10);

    FontMeasure::SetKind(FontMeasure::Kind::Fixed);
    text->SetText("Tolkien  AV");  // another text, so that the mesh is built again
    Frames(1);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 11 * 12.0f) << "class advances, without kerning";
}

TEST_F(TextMeasureTest, LogInDrawnAt24PixelsShowsNoGapWiderThanTheFontGives) {
    const double size = 24;
    engine::Text* text = Label("Log in", 24, {300, 40});  // x 490..790, y 340..380
    const auto runs = Runs(Ink(480, 800, 342, 380), 480);
    ASSERT_EQ(runs.size(), 5u) << "L, o, g, i and n each an unbroken run of inked columns";
    // From the ink of "i" to the ink of "n": the rest of i's advance after its ink, and n's
    // bearing before its own.
    const double gap = ref.Advance('i', size) + ref.Kerning('i', 'n', size) - ref.InkRight('i', size) + ref.InkLeft('n', size);
    const int drawn = runs[4].first - runs[3].second - 1;
    EXPECT_LE(drawn, gap + 1.5) << "a gap of " << drawn << " pixels between i and n";
    EXPECT_GE(drawn, gap - 1.5);
    // Each glyph's ink starts where the generator put the character plus its bearing.
    const auto& chars = text->cachedTextGenerator().characters();
    const char* letters = "Login";
    const int index[5] = {0, 1, 2, 4, 5};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(letters[k]);
        EXPECT_NEAR(runs[static_cast<size_t>(k)].first, 640 + chars[static_cast<size_t>(index[k])].cursorPos.x + ref.InkLeft(letters[k], size), 1.5);
    }
}

TEST_F(TextMeasureTest, ALongLabelWrapsInsideItsRectangle) {
    engine::Text* text = Label("The cafe opens at nine and closes when the last guest has gone home", 24, {200, 200});
    // The rectangle: x 540..740, y 260..460.
    const auto& gen = text->cachedTextGenerator();
    EXPECT_GE(gen.lineCount(), 4);
    for (const auto& c : gen.characters()) EXPECT_LE(c.cursorPos.x, 100.0f);
    EXPECT_LE(text->preferredHeight(), 200.0f);
    const auto outside = Runs(Ink(741, 900, 260, 460), 741);
    EXPECT_TRUE(outside.empty()) << "ink right of the rectangle";
    const auto inside = Runs(Ink(540, 740, 260, 460), 540);
    EXPECT_FALSE(inside.empty());
    // Ink on the fourth line too: the wrapped lines are drawn where they were laid out.
    const float fourthTop = 360 + gen.lines()[3].topY;
    EXPECT_FALSE(Runs(Ink(540, 740, static_cast<int>(fourthTop) - 20, static_cast<int>(fourthTop) - 4), 540).empty());
}

TEST_F(TextMeasureTest, TheScreensTextsListTheirGlyphBoxesCutByTheirMasksButNotByTheScreen) {
    engine::Text* shown = Label("Menu", 24, {200, 40});  // its rectangle centred at (640, 360)
    engine::GameObject* canvas = shown->transform()->parent()->gameObject();
    // Laid out above the 720-pixel screen, as a view placed for a taller design would be.
    engine::GameObject* high = Box(canvas, "High", {640, 740}, {200, 40}, false);
    high->AddComponent<engine::Text>()->SetText("Beyond");
    // Inside a mask that shows none of it.
    engine::GameObject* window = Box(canvas, "Window", {100, 100}, {50, 50}, false);
    window->AddComponent<engine::RectMask2D>();
    engine::GameObject* hidden = Box(window, "Hidden", {400, 100}, {200, 40}, false);
    hidden->AddComponent<engine::Text>()->SetText("Hidden");
    Frames(1);
    const auto texts = engine::CanvasDrawing::ScreenTexts();
    ASSERT_EQ(texts.size(), 2u) << "the masked text is left out";
    EXPECT_EQ(texts[0].text, shown);
    // From the ink's line: the upper left, 24 high; as wide as the glyphs' advances.
    EXPECT_NEAR(texts[0].rect.x, 540, 0.01);
    EXPECT_NEAR(texts[0].rect.yMax(), 380, 0.01);
    EXPECT_NEAR(texts[0].rect.height, 24, 0.01);
    double width = 0;
    for (char c : std::string("Menu")) width += ref.Advance(c, 24);
    width += ref.Kerning('M', 'e', 24) + ref.Kerning('e', 'n', 24) + ref.Kerning('n', 'u', 24);
    EXPECT_NEAR(texts[0].rect.width, width, 0.01);
    EXPECT_EQ(texts[1].text->gameObject(), high);
    EXPECT_GT(texts[1].rect.yMax(), 720) << "beyond the screen's top, as laid out";
}

// The dress-up screen's level line: 等, 级 and the full-width colon come from the fallback face,
// the digit from DejaVu Sans.
const char* const kLevelLine = "\u7B49\u7EA7\uFF1A1";
const char32_t kLevelChars[] = {U'\u7B49', U'\u7EA7', U'\uFF1A', U'1'};

// How much of the outline that marks a missing glyph a character's box shows: the share of the
// points along the rectangle a tenth of the box inside its edges with ink within a pixel.
double OutlineShare(float x, float top, float width, float height) {
    const float inset = std::max(1.0f, width * 0.1f);
    const float left = x + inset, right = x + width - inset, high = top - inset, low = top - height + inset;
    auto inked = [](float px, float py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (engine::ScreenDrawing::Pixel(static_cast<int>(px) + dx, static_cast<int>(py) + dy).r < 0.6f) return true;
        return false;
    };
    int points = 0, hits = 0;
    for (float t = 0; t <= 1.0f; t += 0.05f) {
        const float along[4][2] = {{left + (right - left) * t, high}, {left + (right - left) * t, low},
                                   {left, low + (high - low) * t}, {right, low + (high - low) * t}};
        for (const auto& p : along) {
            ++points;
            hits += inked(p[0], p[1]) ? 1 : 0;
        }
    }
    return static_cast<double>(hits) / points;
}

TEST_F(TextMeasureTest, CharactersTheFontLacksAreMeasuredAndDrawnWithTheFallbackFace) {
    const engine::FontFace* fallback = FontMeasure::Fallback();
    ASSERT_NE(fallback, nullptr) << "no CJK face: ./dev installs fonts-wqy-zenhei";
    const Reference cjk(FontMeasure::FamilyOf(fallback));
    ASSERT_TRUE(cjk.ok());
    const double size = 24;
    engine::Text* text = Label(kLevelLine, 24, {300, 40});  // its rectangle's upper left at (490, 380)
    const auto& chars = text->cachedTextGenerator().characters();
    ASSERT_EQ(chars.size(), 5u);
    // The layout's advances are the fallback face's own at its em for the font size, the digit's
    // DejaVu Sans's, with no kerning across the two faces.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(chars[i + 1].cursorPos.x - chars[i].cursorPos.x, cjk.Advance(kLevelChars[i], size), 0.01);
    }
    EXPECT_NEAR(chars[4].cursorPos.x - chars[3].cursorPos.x, ref.Advance('1', size), 0.01);
    EXPECT_NE(cjk.Advance(kLevelChars[0], size), size) << "not the class advance a missing character takes";
    // Drawn with their glyphs: ink in each box, centred in its advance, and none of them the
    // outline of a missing glyph.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const float x = 640 + chars[i].cursorPos.x, top = 360 + chars[i].cursorPos.y, width = chars[i].charWidth;
        EXPECT_LT(OutlineShare(x, top, width, 24), 0.5);
        const int x0 = static_cast<int>(x), x1 = static_cast<int>(x + width);
        const auto runs = Runs(Ink(x0, x1, static_cast<int>(top) - 24, static_cast<int>(top) - 1), x0);
        ASSERT_FALSE(runs.empty()) << "no ink";
        const double middle = (runs.front().first + runs.back().second) / 2.0;
        EXPECT_GT(middle, x + width * 0.3);
        EXPECT_LT(middle, x + width * 0.7);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning) + ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(TextMeasureTest, WithoutAFallbackFaceTheLackedCharactersDrawAsBoxesWithAWarningOnce) {
    struct Families {
        Families() { FontMeasure::SetFallbackFamilies({"No Such Family Of Faces"}); }
        ~Families() { FontMeasure::SetFallbackFamilies(FontMeasure::DefaultFallbackFamilies()); }
    } machineWithoutThem;
    engine::Text* text = Label(kLevelLine, 24, {300, 40});
    const auto& chars = text->cachedTextGenerator().characters();
    ASSERT_EQ(chars.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(chars[i + 1].cursorPos.x - chars[i].cursorPos.x, 24, 0.01) << "a wide character's class advance";
        EXPECT_GT(OutlineShare(640 + chars[i].cursorPos.x, 360 + chars[i].cursorPos.y, chars[i].charWidth, 24), 0.9);
    }
    EXPECT_LT(OutlineShare(640 + chars[3].cursorPos.x, 360 + chars[3].cursorPos.y, chars[3].charWidth, 24), 0.5) << "the digit";
    text->SetText(std::string(kLevelLine) + "2");
    Frames(1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "no fallback face"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
