#pragma once
// How far text advances: the one measure the text generator lays characters out with and the
// painter draws them by, so that every glyph lands where the layout put it.
//
// Two measures, chosen for the whole process:
// - Font (the default): the font's own advances and kerning, read with FreeType from the face that
//   fontconfig gives for the font's family and style (DejaVu Sans when it has no face of that
//   family), unhinted and scaled linearly. A glyph's em is the size at which the face's ascender
//   and descender together fill the font size (ascender + |descender| = font size), so a line of
//   font size s holds its glyphs; the advance is the glyph's advance at that em, and a pair kerns
//   by the face's kerning table at that em. A character the face lacks is measured, and drawn, with
//   the fallback face (the first installed of the fallback families: WenQuanYi Zen Hei, then Noto
//   Sans CJK SC, found through fontconfig), at that face's own em for the size and without kerning;
//   one that the fallback lacks too (or with no fallback installed) advances as in Fixed and draws
//   as the outline of its box.
// - Fixed: advances by character class, without kerning, so that layouts can be worked by hand:
//   wide characters (CJK, kana, Hangul, full-width forms) the font size, everything else half of it.
// In both, controls, U+200B to U+200D and U+FEFF advance 0.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FontFace;

class FontMeasure {
public:
    enum class Kind { Font = 0, Fixed = 1 };
    static Kind kind();
    static void SetKind(Kind kind);

    // The face of a family and style, opened once for the process; nullptr when neither the
    // family nor DejaVu Sans can be found (the Fixed advances stand in, and nothing is drawn).
    static const FontFace* Face(const std::string& family, bool bold, bool italic);
    // The face that measures and draws a character of a text whose face is `face`: that face when
    // it has the glyph, else the fallback face when that has it, else `face` (which draws the box).
    static const FontFace* FaceFor(const FontFace* face, char32_t c);
    // The fallback face, opened on first use; nullptr when none of its families is installed.
    static const FontFace* Fallback();
    // The fallback families, in the order they are tried (tests: a machine without them).
    static void SetFallbackFamilies(std::vector<std::string> families);
    static std::vector<std::string> DefaultFallbackFamilies();
    // The family name of a face ("DejaVu Sans").
    static const std::string& FamilyOf(const FontFace* face);

    // Pixels, at a font size of `size` pixels, with the measure in force.
    static float Advance(const FontFace* face, char32_t c, float size);
    static float Kerning(const FontFace* face, char32_t left, char32_t right, float size);
    // The em in pixels at font size `size`, and the baseline's distance below the line's top.
    static float EmSize(const FontFace* face, float size);
    static float Ascent(const FontFace* face, float size);
    // The face's glyph of a character, 0 when it has none.
    static uint32_t GlyphIndex(const FontFace* face, char32_t c);

    static bool IsZeroWidth(char32_t c);
    static bool IsWide(char32_t c);
    static float FixedAdvance(char32_t c, float size);

    // Frees the faces and the font libraries' caches at exit (once; the painter asks too).
    static void ReleaseAtExit();
};

}  // namespace engine
