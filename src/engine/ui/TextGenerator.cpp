/*
 * Lays out UTF-8 text as quads, cursor positions and line records. The shared pass decodes the
 * text, gives each code point a size, colour, advance and kerning, splits the result into lines
 * and then works out the line heights. Populate places those lines in the rectangle and stores the
 * result in the object, while the preferred-size methods only measure the same layout and leave
 * the stored result alone. Markup keeps its own zero-width entries throughout, so an index into
 * the decoded text is also an index into the glyphs.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/ColorUtility.h"
#include "engine/base/Debug.h"
#include "engine/base/Utf8.h"
#include "engine/rendering/FontMeasure.h"

namespace engine {

namespace {

// Slack for rounding in summed advances and heights, so that a line exactly as wide as the
// rectangle still fits.
constexpr float kEpsilon = 1e-4f;

// One entry per decoded code point, at the same index. Sizes and advances are already multiplied
// by the scale factor.
struct Glyph {
    float advance = 0;
    float kern = 0;       // to the next character that is not markup, when it is on the same line
    int kernWith = -1;    // that character
    float size = 0;  // the font size that applies to it (scaled)
    Color32 color;
    bool markup = false;
    bool lineFeed = false;
    bool space = false;
    bool wide = false;
};

// Lines adjoin: each one starts where the line before it ended, so no character is lost or laid
// out twice.
struct Line {
    int start = 0, end = 0;  // characters [start, end)
    bool brokenAfter = false;  // ended by a line feed or a wrap: a further line follows
};

// An empty value counts as no number, so "<size=>" is not a tag and stays in the text as ordinary
// characters.
bool AllDigits(std::u32string_view v) {
    if (v.empty()) return false;
    for (char32_t c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

// Rich-text markup: <b> </b> <i> </i> <color=value> </color> <size=n> </size> <material=n>
// </material>. Returns the index of the closing '>' when a tag starts at i, else -1.
int MatchTag(const std::u32string& t, size_t i, std::u32string& name, std::u32string& value, bool& closing) {
    // Only the nearest '>' is tried. In "<x <b>" the first '<' gives the body "x <b", which is no
    // tag; the caller then steps on one character at a time and finds "<b>".
    size_t close = t.find(U'>', i + 1);
    if (close == std::u32string::npos) return -1;
    std::u32string_view body(t.data() + i + 1, close - i - 1);
    closing = !body.empty() && body[0] == U'/';
    if (closing) body.remove_prefix(1);
    // Without '=' the position is npos, and substr(0, npos) takes the whole body as the name.
    size_t eq = body.find(U'=');
    name = std::u32string(body.substr(0, eq));
    value = eq == std::u32string_view::npos ? std::u32string() : std::u32string(body.substr(eq + 1));
    bool hasValue = eq != std::u32string_view::npos;
    if (closing) {
        if (hasValue) return -1;
        if (name == U"b" || name == U"i" || name == U"color" || name == U"size" || name == U"material")
            return static_cast<int>(close);
        return -1;
    }
    if ((name == U"b" || name == U"i") && !hasValue) return static_cast<int>(close);
    if (name == U"color" && hasValue && !value.empty()) return static_cast<int>(close);
    // Digits only: "<size=1.5>" and "<size=-3>" are shown as text.
    if ((name == U"size" || name == U"material") && hasValue && AllDigits(value)) return static_cast<int>(close);
    return -1;
}

const FontFace* FaceOf(const TextGenerationSettings& s) {
    const bool bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
    return FontMeasure::Face(s.font ? s.font->name() : std::string(), bold, italic);
}

// Open size and colour tags are kept on two stacks whose bottom entries are the base values. Those
// entries are never popped, so back() is valid even after surplus closing tags. baseSize must come
// in already scaled.
std::vector<Glyph> Analyze(const std::u32string& t, const TextGenerationSettings& s, float baseSize) {
    const FontFace* face = FaceOf(s);
    std::vector<Glyph> glyphs(t.size());
    Color32 baseColor = Color32::FromColor(s.color);
    std::vector<float> sizes{baseSize};
    std::vector<Color32> colors{baseColor};
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        if (s.richText && c == U'<') {
            std::u32string name, value;
            bool closing = false;
            int close = MatchTag(t, i, name, value, closing);
            if (close >= 0) {
                // Tag characters keep an advance of 0 and take the style in force before the tag
                // acts.
                for (size_t k = i; k <= static_cast<size_t>(close); ++k) {
                    glyphs[k].markup = true;
                    glyphs[k].size = sizes.back();
                    glyphs[k].color = colors.back();
                }
                if (name == U"size") {
                    if (closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else {
                        // A size tag is absolute, not relative to the enclosing size: "<size=20>"
                        // at scale factor 2 gives 40.
                        sizes.push_back(std::strtof(TextGenerator::Encode(value).c_str(), nullptr) * s.scaleFactor);
                    }
                } else if (name == U"color") {
                    if (closing) {
                        if (colors.size() > 1) colors.pop_back();
                    } else {
                        // A colour is pushed whether or not the value parses, so the matching
                        // "</color>" removes this entry and not an outer one.
                        Color parsed = colors.back().ToColor();
                        ColorUtility::TryParseHtmlString(TextGenerator::Encode(value), parsed);
                        colors.push_back(Color32::FromColor(parsed));
                    }
                }
                i = static_cast<size_t>(close);
                continue;
            }
        }
        // A '<' that starts no tag also arrives here and is measured like any other character.
        Glyph& g = glyphs[i];
        g.size = sizes.back();
        g.color = colors.back();
        g.lineFeed = c == U'\n';
        g.space = c == U' ';
        g.wide = FontMeasure::IsWide(c);
        g.advance = FontMeasure::Advance(face, c, g.size);
    }
    // Kerning between neighbours of one size, markup between them left out.
    int last = -1;
    // Kerning is stored on the left character of a pair. In "A<b>V</b>" the A at index 0 gets the
    // kerning and kernWith = 4, the index of V. A line feed resets last, so no pair spans it.
    for (size_t i = 0; i < t.size(); ++i) {
        Glyph& g = glyphs[i];
        if (g.markup) continue;
        if (last >= 0) {
            Glyph& prev = glyphs[static_cast<size_t>(last)];
            if (prev.advance > 0 && g.advance > 0 && prev.size == g.size) {
                prev.kern = FontMeasure::Kerning(face, t[static_cast<size_t>(last)], t[i], g.size);
                prev.kernWith = static_cast<int>(i);
            }
        }
        last = g.lineFeed ? -1 : static_cast<int>(i);
    }
    return glyphs;
}

// Needs m >= 1, because it reads the character before m. A break is allowed after a space and on
// either side of a wide character.
bool BreakableBefore(const std::vector<Glyph>& g, int m) {
    return g[static_cast<size_t>(m)].wide || g[static_cast<size_t>(m - 1)].space || g[static_cast<size_t>(m - 1)].wide;
}

// Fills lines greedily and returns at least one: an empty text gives one empty line, and "a\n"
// gives [0, 2) and an empty [2, 2).
std::vector<Line> BreakLines(const std::vector<Glyph>& g, bool wrap, float width) {
    std::vector<Line> lines;
    const int n = static_cast<int>(g.size());
    int start = 0;
    for (;;) {
        float x = 0;
        bool broke = false;
        for (int j = start; j < n; ++j) {
            const Glyph& c = g[static_cast<size_t>(j)];
            if (c.lineFeed) {
                lines.push_back({start, j + 1, true});
                start = j + 1;
                broke = true;
                break;
            }
            // Spaces never cause a wrap, so they may hang past the edge. The test on x keeps at
            // least one character with width on every wrapped line; without it a rectangle
            // narrower than one character would loop forever.
            if (wrap && c.advance > 0 && !c.space && x > kEpsilon && x + c.advance > width + kEpsilon) {
                // Goes back to the latest break point, or cuts at j if the line has none. With
                // advances of 10 and width 50, "abc defg" overflows at 'e' (j = 5) and breaks
                // after the space, giving [0, 4) and [4, 8).
                int k = j;
                for (int m = j; m > start; --m)
                    if (BreakableBefore(g, m)) {
                        k = m;
                        break;
                    }
                lines.push_back({start, k, true});
                start = k;
                broke = true;
                break;
            }
            x += c.advance + c.kern;
        }
        if (!broke) {
            lines.push_back({start, n, false});
            return lines;
        }
    }
}

// Width of a line for alignment: up to the end of its last character with width that is not a
// space.
float LineWidth(const std::vector<Glyph>& g, const Line& line) {
    float x = 0, width = 0;
    for (int j = line.start; j < line.end; ++j) {
        const Glyph& c = g[static_cast<size_t>(j)];
        // Spaces still move x, so inner ones count once a later character follows: with advances
        // of 10 and no kerning, "a b" is 30 wide and "ab  " is 20.
        if (c.advance > 0 && !c.space) width = x + c.advance;
        x += c.advance + c.kern;
    }
    return width;
}

// Starts from the base size, so a tag can make a line taller but not shorter: with base 14, a size
// of 20 gives 20 and a size of 10 gives 14. An empty line keeps the base size.
float LineSize(const std::vector<Glyph>& g, const Line& line, float baseSize) {
    float size = baseSize;
    for (int j = line.start; j < line.end; ++j) {
        const Glyph& c = g[static_cast<size_t>(j)];
        if (!c.markup && !c.lineFeed) size = std::max(size, c.size);
    }
    return size;
}

void TextGeneratorAddQuad(std::vector<UIVertex>& verts, float x, float top, float width, float size, Color32 color) {
    const float xs[4] = {x, x + width, x + width, x};
    const float ys[4] = {top, top, top - size, top - size};
    const Vector4 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        UIVertex v;
        v.position = {xs[k], ys[k], 0};
        v.color = color;
        v.uv0 = uvs[k];
        verts.push_back(v);
    }
}

// sizes and heights run parallel to lines; a height is the size times the line spacing.
struct Layout {
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<float> sizes, heights;
};

Layout Lay(std::string_view text, const TextGenerationSettings& s, bool wrap) {
    Layout l;
    float base = static_cast<float>(s.fontSize) * s.scaleFactor;
    l.glyphs = Analyze(TextGenerator::Decode(text), s, base);
    l.lines = BreakLines(l.glyphs, wrap, s.generationExtents.x * s.scaleFactor);
    // A pair split by a line break does not kern.
    for (const Line& line : l.lines)
        for (int j = line.start; j < line.end; ++j) {
            // This has to follow line breaking, which decides the pairs that are split, and
            // precede any LineWidth call. A kernWith of -1 is below every line end and so is left
            // alone.
            Glyph& g = l.glyphs[static_cast<size_t>(j)];
            if (g.kernWith >= line.end) g.kern = 0;
        }
    for (const Line& line : l.lines) {
        float size = LineSize(l.glyphs, line, base);
        l.sizes.push_back(size);
        l.heights.push_back(size * s.lineSpacing);
    }
    return l;
}

}  // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    if (s.resizeTextForBestFit) {
        TextGenerationSettings fit = s;
        fit.resizeTextForBestFit = false;
        // Swapped bounds of 40 and 10 still give lo = 10 and hi = 40. A floor of 1 keeps the
        // chosen size valid for the final pass.
        const int lo = std::max(1, std::min(s.resizeTextMinSize, s.resizeTextMaxSize));
        const int hi = std::max({lo, s.resizeTextMinSize, s.resizeTextMaxSize});  // bounds either way round
        const float width = s.generationExtents.x * s.scaleFactor;
        const float height = s.generationExtents.y * s.scaleFactor;
        const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
        int chosen = lo;
        // Each size needs a full layout, since wrapping changes with it; bounds of 10 and 40 cost
        // up to 30 trials. lo itself is not tried, being the fallback.
        for (int size = hi; size > lo; --size) {
            fit.fontSize = size;
            Layout l = Lay(text, fit, wrap);
            float sum = 0;
            for (float h : l.heights) sum += h;
            // Height and line widths are both checked whatever the overflow modes, as even a
            // wrapped line can be too wide when a single character is.
            bool fits = sum <= height + kEpsilon;
            for (size_t k = 0; fits && k < l.lines.size(); ++k)
                fits = LineWidth(l.glyphs, l.lines[k]) <= width + kEpsilon;
            if (fits) {
                chosen = size;
                break;
            }
        }
        fit.fontSize = chosen;
        // The flag is cleared in fit, so this recurses only once, and mFontSize ends up as the
        // chosen size.
        return Populate(text, fit);
    }
    // Cleared before the size check, so a failed call leaves no earlier result behind.
    mVerts.clear();
    mCharacters.clear();
    mLines.clear();
    mFontSize = s.fontSize;
    const float width = s.generationExtents.x * s.scaleFactor;
    const float height = s.generationExtents.y * s.scaleFactor;
    mRectExtents = {-s.pivot.x * width, -s.pivot.y * height, width, height};
    if (s.fontSize < 1) {
        Debug::LogError("TextGenerator: font size " + std::to_string(s.fontSize) + " is below 1; nothing laid out.");
        return false;
    }
    const float base = static_cast<float>(s.fontSize) * s.scaleFactor;
    Layout l = Lay(text, s, s.horizontalOverflow == HorizontalWrapMode::Wrap);

    // Truncation keeps whole lines from the top and stops at the first that does not fit: height
    // 50 with lines of 20 keeps two. It may keep none, leaving only the closing quad.
    size_t kept = l.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        float sum = 0;
        kept = 0;
        while (kept < l.lines.size() && sum + l.heights[kept] <= height + kEpsilon) sum += l.heights[kept++];
    }
    float blockHeight = 0;
    for (size_t k = 0; k < kept; ++k) blockHeight += l.heights[k];

    // Relies on the enum's row-by-row numbering: MiddleRight is 5, so ax = (5 % 3) * 0.5 = 1 and
    // ay = (5 / 3) * 0.5 = 0.5.
    const int anchor = static_cast<int>(s.textAnchor);
    const float ax = static_cast<float>(anchor % 3) * 0.5f;
    const float ay = static_cast<float>(anchor / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    const float rectLeft = mRectExtents.x;
    const float rectTop = (1 - s.pivot.y) * height;
    // With height 100, pivot 0.5 and a block of 40, middle alignment gives 50 - 60 * 0.5 = 20. A
    // block of 140 gives 70, spilling 20 past each edge.
    float top = rectTop - (height - blockHeight) * ay;
    const Color32 baseColor = Color32::FromColor(s.color);

    float closeX = rectLeft + width * ax, closeTop = top;
    for (size_t k = 0; k < kept; ++k) {
        const Line& line = l.lines[k];
        const float lineX = rectLeft + (width - LineWidth(l.glyphs, line)) * ax;
        mLines.push_back({line.start, l.heights[k], top, l.heights[k] - l.sizes[k]});
        float x = lineX;
        for (int j = line.start; j < line.end; ++j) {
            const Glyph& g = l.glyphs[static_cast<size_t>(j)];
            // Every character of a kept line gets an entry and a quad, so the vertices of
            // character i start at 4 * i.
            mCharacters.push_back({{x, top}, g.advance + g.kern});
            TextGeneratorAddQuad(mVerts, x, top, g.advance + g.kern, g.size, g.color);
            x += g.advance + g.kern;
        }
        // After a broken line the closing quad goes to the start of the next line, even if
        // truncation dropped that line.
        if (line.brokenAfter) {
            closeX = rectLeft + width * ax;
            closeTop = top - l.heights[k];
        } else {
            closeX = x;
            closeTop = top;
        }
        top -= l.heights[k];
    }
    mCharacters.push_back({{closeX, closeTop}, 0});
    TextGeneratorAddQuad(mVerts, closeX, closeTop, 0, base, baseColor);
    return true;
}

// Line feeds still split the text here. The result is in scaled units, and best fit is ignored in
// favour of fontSize.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.fontSize < 1) return 0;
    Layout l = Lay(text, settings, false);
    float widest = 0;
    for (const Line& line : l.lines) widest = std::max(widest, LineWidth(l.glyphs, line));
    return widest;
}

// Wraps at generationExtents.x but ignores its height. An empty text still has one line: size 14
// at scale 2 and spacing 1 gives 28.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.fontSize < 1) return 0;
    Layout l = Lay(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap);
    float sum = 0;
    for (float h : l.heights) sum += h;
    return sum;
}

std::u32string TextGenerator::Decode(std::string_view s) { return utf8::Decode(s); }

// Surrogates and values above 0x10FFFF become U+FFFD, so the output is valid UTF-8. U+20AC, for
// example, takes the three-byte branch and gives E2 82 AC.
std::string TextGenerator::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int TextGenerator::CharacterLength(std::string_view utf8) { return static_cast<int>(Decode(utf8).size()); }

std::string TextGenerator::Substring(std::string_view utf8, int startChar, int count) {
    std::u32string t = Decode(utf8);
    int n = static_cast<int>(t.size());
    // The start is clamped first so that n - startChar cannot be negative. Start 3 and count 10 on
    // "hello" give "lo".
    startChar = std::clamp(startChar, 0, n);
    count = std::clamp(count, 0, n - startChar);
    return Encode(std::u32string_view(t).substr(static_cast<size_t>(startChar), static_cast<size_t>(count)));
}

}  // namespace engine
