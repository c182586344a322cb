/*
 * Finds installed fonts through fontconfig, opens them with FreeType and tells how far each
 * character advances at a given size. Face() resolves a family and style once and remembers the
 * answer; FaceFor() then chooses, per character, between that face and one shared fallback.
 * Advance() scales the glyph's width, or uses a fixed width by character class when there is no
 * glyph. One FontLibrary owns the opened faces, so the pointers handed out stay valid until the
 * exit handler runs. Neither it nor the glyph caches are locked.
 */
#include "engine/rendering/FontMeasure.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/rendering/FontFace.h"

namespace engine {

// Missing characters are remembered too, with index 0 and advance 0, so each is looked up once.
// The returned reference stays valid as the map grows, since unordered_map does not move its
// elements.
const FontFace::Glyph& FontFace::Of(char32_t c) const {
    auto it = glyphs.find(c);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    g.index = FT_Get_Char_Index(ft, c);
    // Unscaled loading gives the advance in font units, so one cached value serves every size. A
    // glyph that fails to load keeps its index with advance 0.
    if (g.index != 0 && FT_Load_Glyph(ft, g.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
        g.advance = static_cast<float>(ft->glyph->advance.x);
    return glyphs.emplace(c, g).first->second;
}

// The size spans ascender to descender, not the em. With ascender 1900 and descender -500 the
// extent is 2400, so size 24 gives 0.01 pixels per unit, and an em of 2048 units is 20.48 pixels.
float FontFace::Scale(float size) const {
    const float extent = ascender - descender;
    return extent > 0 ? size / extent : size / unitsPerEm;
}

namespace {

struct FontLibrary {
    FontMeasure::Kind kind = FontMeasure::Kind::Font;
    FT_Library ft = nullptr;
    bool failed = false;
    // Held by pointer so that a face keeps its address when the vector grows; resolved and
    // fallback point at these faces.
    std::vector<std::unique_ptr<FontFace>> faces;  // opened, in order
    std::map<std::tuple<std::string, bool, bool>, const FontFace*> resolved;  // null: none
    // The face for characters a text's own face lacks: the first of these families found.
    std::vector<std::string> fallbackFamilies = FontMeasure::DefaultFallbackFamilies();
    bool fallbackLooked = false, fallbackMissingTold = false;
    const FontFace* fallback = nullptr;
};

FontLibrary& Fonts() {
    static FontLibrary l;
    return l;
}

std::string FontLower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 would be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The file of the face fontconfig gives for the family and style, when its family is that one.
bool FontMatchFile(const std::string& family, bool bold, bool italic, std::string& file, int& index, std::string& found) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    // Both substitutions must come before the match, which expects a pattern completed by the
    // configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* path = nullptr;
    FcChar8* name = nullptr;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
              FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && path && name;
    // A collection file (.ttc) holds several faces: the one of the family is at its index.
    index = 0;
    if (ok && FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    // Both strings belong to the match, so they are copied before it is destroyed. They are
    // written even when the family then turns out to differ, so callers use them only on true.
    // Weight and slant are not compared: a family without a bold face still answers a bold
    // request.
    if (ok) {
        file = reinterpret_cast<const char*>(path);
        found = reinterpret_cast<const char*>(name);
        // fontconfig answers every request with some face; another family than the one asked
        // for (an alias to a metric-compatible face, say) would make layouts differ by machine.
        ok = FontLower(found) == FontLower(family);
    }
    FcPatternDestroy(match);
    return ok;
}

std::unique_ptr<FontFace> FontOpen(const std::string& file, int index, const std::string& family) {
    FontLibrary& l = Fonts();
    // FreeType starts with the first face opened. A failure is remembered, so it is neither
    // retried nor logged again.
    if (!l.ft && !l.failed && FT_Init_FreeType(&l.ft) != 0) {
        l.ft = nullptr;
        l.failed = true;
        Debug::LogError("FontMeasure: FreeType cannot start; texts advance by character class and draw nothing.");
    }
    if (!l.ft) return nullptr;
    FT_Face ft = nullptr;
    if (FT_New_Face(l.ft, file.c_str(), index, &ft) != 0 || !ft) return nullptr;
    auto face = std::make_unique<FontFace>();
    face->ft = ft;
    face->family = family;
    // Scale may divide by this value, so a face that reports 0 gets a nonzero default.
    face->unitsPerEm = ft->units_per_EM > 0 ? static_cast<float>(ft->units_per_EM) : 2048.0f;
    face->ascender = static_cast<float>(ft->ascender);
    face->descender = static_cast<float>(ft->descender);
    face->kerning = FT_HAS_KERNING(ft);
    return face;
}

}  // namespace

FontMeasure::Kind FontMeasure::kind() { return Fonts().kind; }
void FontMeasure::SetKind(Kind kind) { Fonts().kind = kind; }

// For a family "Foo" that is not installed, the bold request resolves to bold DejaVu Sans, and the
// answer is stored under both names. A null answer is stored as well, so the error appears once
// per style.
const FontFace* FontMeasure::Face(const std::string& family, bool bold, bool italic) {
    FontLibrary& l = Fonts();
    const auto key = std::make_tuple(family, bold, italic);
    if (auto it = l.resolved.find(key); it != l.resolved.end()) return it->second;
    ReleaseAtExit();
    std::string file, found;
    int index = 0;
    std::unique_ptr<FontFace> face;
    if (!family.empty() && FontMatchFile(family, bold, italic, file, index, found)) face = FontOpen(file, index, found);
    const FontFace* chosen = face.get();
    if (face) {
        l.faces.push_back(std::move(face));
    } else if (FontLower(family) != "dejavu sans") {
        // Recurses one level at most, since the DejaVu Sans request itself takes the last branch
        // on failure.
        chosen = Face("DejaVu Sans", bold, italic);
    } else {
        Debug::LogError("FontMeasure: no face of \"DejaVu Sans\"; texts advance by character class and draw nothing.");
    }
    return l.resolved[key] = chosen;
}

const FontFace* FontMeasure::Fallback() {
    FontLibrary& l = Fonts();
    if (l.fallbackLooked) return l.fallback;
    // Set before the search, so that a failed one is not repeated for every missing character.
    l.fallbackLooked = true;
    ReleaseAtExit();
    for (const std::string& family : l.fallbackFamilies) {
        std::string file, found;
        int index = 0;
        // The fallback is a regular face whatever style the text has. A family that is absent or
        // cannot be opened passes the turn to the next.
        if (!FontMatchFile(family, false, false, file, index, found)) continue;
        std::unique_ptr<FontFace> face = FontOpen(file, index, found);
        if (!face) continue;
        l.fallback = face.get();
        l.faces.push_back(std::move(face));
        break;
    }
    return l.fallback;
}

std::vector<std::string> FontMeasure::DefaultFallbackFamilies() { return {"WenQuanYi Zen Hei", "Noto Sans CJK SC"}; }

// Clearing both flags makes the next missing character search the new list, and allows one more
// warning about it.
void FontMeasure::SetFallbackFamilies(std::vector<std::string> families) {
    FontLibrary& l = Fonts();
    l.fallbackFamilies = std::move(families);
    l.fallbackLooked = false;
    l.fallbackMissingTold = false;
    l.fallback = nullptr;  // an opened face stays with the others until exit
}

// Returns the text's own face when the fallback lacks the character too, so the result may still
// have glyph index 0 for it. The result is null only when the given face is null.
const FontFace* FontMeasure::FaceFor(const FontFace* face, char32_t c) {
    if (!face || IsZeroWidth(c) || face->Of(c).index != 0) return face;
    const FontFace* fallback = Fallback();
    if (fallback && fallback->Of(c).index != 0) return fallback;
    FontLibrary& l = Fonts();
    if (!fallback && !l.fallbackMissingTold) {
        l.fallbackMissingTold = true;
        std::string families;
        for (const std::string& f : l.fallbackFamilies) families += (families.empty() ? "" : ", ") + f;
        Debug::LogWarning("FontMeasure: no fallback face (" + families + ") is installed; characters that \"" +
                          FamilyOf(face) + "\" lacks draw as boxes.");
    }
    return face;
}

const std::string& FontMeasure::FamilyOf(const FontFace* face) {
    // Static, so the reference returned for a null face stays valid.
    static const std::string none;
    return face ? face->family : none;
}

// Covers Hangul, CJK and fullwidth ranges. The range from 0xFF00 stops at 0xFF60 because the
// halfwidth forms follow it.
bool FontMeasure::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Control characters count here, so tab and newline advance by 0.
bool FontMeasure::IsZeroWidth(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200D) || c == 0xFEFF; }

// At size 20, U+4E2D is wide and advances 20, while 'A' advances 10.
float FontMeasure::FixedAdvance(char32_t c, float size) {
    if (IsZeroWidth(c)) return 0;
    return IsWide(c) ? size : size * 0.5f;
}

float FontMeasure::Advance(const FontFace* face, char32_t c, float size) {
    if (IsZeroWidth(c)) return 0;
    if (Fonts().kind == Kind::Fixed || !face) return FixedAdvance(c, size);
    const FontFace* drawn = FaceFor(face, c);
    const FontFace::Glyph& g = drawn->Of(c);
    if (g.index == 0) return FixedAdvance(c, size);
    // Scaled by the face that supplies the glyph, since a fallback has its own extent: an advance
    // of 1200 units at 0.01 pixels per unit gives 12.
    return g.advance * drawn->Scale(size);
}

// Pairs are kerned only within the text's own face; a character it lacks, which a fallback may
// draw, gets no kerning.
float FontMeasure::Kerning(const FontFace* face, char32_t left, char32_t right, float size) {
    if (Fonts().kind == Kind::Fixed || !face || !face->kerning) return 0;
    const uint32_t a = face->Of(left).index, b = face->Of(right).index;
    if (a == 0 || b == 0) return 0;
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(face->ft, a, b, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return static_cast<float>(k.x) * face->Scale(size);
}

float FontMeasure::EmSize(const FontFace* face, float size) { return face ? face->unitsPerEm * face->Scale(size) : size; }

float FontMeasure::Ascent(const FontFace* face, float size) {
    return face ? face->ascender * face->Scale(size) : size * 0.8f;
}

uint32_t FontMeasure::GlyphIndex(const FontFace* face, char32_t c) {
    return face ? face->Of(c).index : 0;
}

cairo_font_face_t* CairoFontFace(const FontFace* face) {
    if (!face) return nullptr;
    if (!face->cairo) {
        // cairo refers to the FreeType face without owning it, so the FreeType face must outlive
        // this one. A failed creation leaves the field null, and the next call tries again.
        face->cairo = cairo_ft_font_face_create_for_ft_face(face->ft, 0);
        if (cairo_font_face_status(face->cairo) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face->cairo);
            face->cairo = nullptr;
        }
    }
    return face->cairo;
}

void FontMeasure::ReleaseAtExit() {
    // Given back at exit (a leak checker would otherwise report them): cairo's faces first, then
    // its caches that still name the FreeType faces, the faces, the library, fontconfig's
    // configuration. No painter is alive then.
    static const bool registered = [] {
        // Callers use Fonts() before they get here, so the library is constructed before this
        // handler is registered and destroyed after it has run.
        std::atexit([] {
            FontLibrary& l = Fonts();
            for (auto& face : l.faces)
                if (face->cairo) cairo_font_face_destroy(face->cairo);
            cairo_debug_reset_static_data();
            for (auto& face : l.faces)
                if (face->ft) FT_Done_Face(face->ft);
            l.resolved.clear();
            l.faces.clear();
            if (l.ft) FT_Done_FreeType(l.ft);
            l.ft = nullptr;
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

}  // namespace engine
