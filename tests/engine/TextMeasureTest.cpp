// Texts laid out and drawn by the font's own measure: each character advances as FreeType reads
// DejaVu Sans (kerning included), the generator's places are where the painter draws the glyphs,
// and a long label wraps inside its rectangle. Expected distances are read from FreeType here.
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

// DejaVu Sans, opened with FreeType by the test itself, at the em whose ascender and descender
// fill a font size.
class Reference {
public:
    Reference() {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) mFile = reinterpret_cast<char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (FT_Init_FreeType(&mLib) == 0 && !mFile.empty()) FT_New_Face(mLib, mFile.c_str(), 0, &mFace);
    }
    ~Reference() {
        if (mFace) FT_Done_Face(mFace);
        if (mLib) FT_Done_FreeType(mLib);
    }
    bool ok() const { return mFace != nullptr; }
    // Font units to pixels at a font size.
    double Scale(double size) const { return size / static_cast<double>(mFace->ascender - mFace->descender); }
    double Advance(char c, double size) const { return Metrics(c).horiAdvance * Scale(size); }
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
    FT_Glyph_Metrics Metrics(char c) const {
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

}  // namespace
