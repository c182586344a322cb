#pragma once
// A face that the text measure opened (FontMeasure.h): its FreeType face, the cairo face the
// painter draws it with (made on first use), its metrics in font units and the glyphs looked up
// so far. Only the measure and the painter see it.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

struct FontFace {
    FT_Face ft = nullptr;
    mutable cairo_font_face_t* cairo = nullptr;
    std::string family;
    float unitsPerEm = 2048;
    float ascender = 0, descender = 0;  // font units; the descender is negative
    bool kerning = false;
    struct Glyph {
        uint32_t index = 0;
        float advance = 0;  // font units
    };
    mutable std::unordered_map<char32_t, Glyph> glyphs;

    const Glyph& Of(char32_t c) const;
    // Font units to pixels at font size `size`.
    float Scale(float size) const;
};

// The cairo face of a face, made once and kept with it; nullptr when cairo cannot make one.
cairo_font_face_t* CairoFontFace(const FontFace* face);

}  // namespace engine
