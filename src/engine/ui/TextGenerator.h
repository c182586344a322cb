#pragma once
// The text layout of UI texts: each character advances as the text measure in force says
// (FontMeasure.h: the font's own advances and kerning, or fixed advances by character class, with
// which tests work the expected vertices, lines and cursor positions by hand), and the layout
// rules are fixed (docs/engine.md, "Text generation"). The painter draws each glyph at the place
// given here, with the same measure.
//
// Output: one quad of four vertices per character of the text (markup, spaces and line feeds
// included; zero-width characters give zero-width quads), in the order top-left, top-right,
// bottom-right, bottom-left, then one closing quad where a further character would go. Positions
// are relative to the rectangle's pivot, y upwards, in the generator's units (font size and
// extents times the scale factor). Character indices count Unicode code points of the UTF-8 text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Font.h"
#include "engine/ui/UIVertex.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;  // its name is the family whose face measures the text (none: DejaVu Sans)
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    float scaleFactor = 1;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    Vector2 generationExtents;    // the rectangle's size
    Vector2 pivot{0.5f, 0.5f};    // the rectangle's pivot
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit: the largest font size from resizeTextMaxSize down to resizeTextMinSize at which
    // the whole text fits the rectangle (wrapped as set), else the minimum; fontSize is not used.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

struct UICharInfo {
    Vector2 cursorPos;  // x of the character's left edge, y of its line's top
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;
    float height = 0;  // line height: line size x line spacing
    float topY = 0;
    float leading = 0;  // height - line size
};

class TextGenerator {
public:
    // Lays out `text`. False (with a logged error and empty results) for a font size below 1.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return mVerts; }
    const std::vector<UICharInfo>& characters() const { return mCharacters; }
    const std::vector<UILineInfo>& lines() const { return mLines; }
    int vertexCount() const { return static_cast<int>(mVerts.size()); }
    // Characters produced plus the closing entry.
    int characterCount() const { return static_cast<int>(mCharacters.size()); }
    // Characters of the produced lines (without the closing entry).
    int characterCountVisible() const { return characterCount() > 0 ? characterCount() - 1 : 0; }
    int lineCount() const { return static_cast<int>(mLines.size()); }
    // The layout rectangle relative to the pivot.
    Rect rectExtents() const { return mRectExtents; }
    int fontSizeUsedForBestFit() const { return mFontSize; }

    // The widest line of the text laid out without wrapping (trailing spaces not counted).
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height of all lines of the text laid out as the settings say, without truncation.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Helpers for code that cuts texts by character index (code points).
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
    static int CharacterLength(std::string_view utf8);
    static std::string Substring(std::string_view utf8, int startChar, int count);

private:
    std::vector<UIVertex> mVerts;
    std::vector<UICharInfo> mCharacters;
    std::vector<UILineInfo> mLines;
    Rect mRectExtents;
    int mFontSize = 0;
};

}  // namespace engine
