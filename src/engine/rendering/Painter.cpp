/*
 * Draws through one cairo context onto an ARGB32 image surface. Callers use straight colours with
 * y upwards, while the surface holds premultiplied words with row 0 at the top, so colours are
 * converted and y is flipped at the border between the two. Triangles and glyphs go through cairo
 * paths and text calls; Load, ReadPixels and BoxBlur touch the surface's memory directly and
 * therefore flush cairo first, and mark the surface dirty after writing. SetTexture prepares a
 * tinted source surface that later DrawTexturedTriangle calls sample until it is replaced. Clips
 * live on cairo's save stack, so each PushClip needs its PopClip.
 */
#include "engine/rendering/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/rendering/FontFace.h"
#include "engine/rendering/FontMeasure.h"

namespace engine {

namespace {

// Pixels: the largest glyph box drawn (a face's em is about as large).
constexpr double kLargestGlyph = 16384;

// Clamps before scaling and rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// cairo's ARGB32: premultiplied, one native 32-bit word per pixel.
uint32_t Pack(const Color& c) {
    // Alpha is clamped before it multiplies the channels. Colour (1, 0.5, 0) at alpha 0.5 packs to
    // 0x80804000: alpha 128, red 128, green 0.25 * 255 rounded to 64, blue 0.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return static_cast<uint32_t>(Byte(a)) << 24 | static_cast<uint32_t>(Byte(c.r * a)) << 16 |
           static_cast<uint32_t>(Byte(c.g * a)) << 8 | static_cast<uint32_t>(Byte(c.b * a));
}

// The premultiplied byte of a channel at an alpha, as Pack makes it from the straight bytes.
struct PremultiplyTable {
    // Alpha is the first index, so Pack32 fetches one row and looks up all three channels in it.
    // For example, at[128][255] is 128.
    uint8_t at[256][256];
    PremultiplyTable() {
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c)
                at[a][c] = Byte((static_cast<float>(c) / 255.0f) * (static_cast<float>(a) / 255.0f));
    }
};

const PremultiplyTable& Premultiplied() {
    // Built on the first call and kept for the rest of the run, so the 65536 roundings are paid
    // once.
    static const PremultiplyTable table;
    return table;
}

// Pack of a pixel's straight bytes, untinted.
uint32_t Pack32(Color32 c) {
    const auto& t = Premultiplied().at[c.a];
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(t[c.r]) << 16 | static_cast<uint32_t>(t[c.g]) << 8 |
           static_cast<uint32_t>(t[c.b]);
}

Color Unpack(uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.0f;
    // A fully transparent word has no colour left to recover, and dividing by its alpha would be a
    // division by zero.
    if (a <= 0) return Color::clear();
    // Undoes the premultiplication: in 0x80804000 red is 128/128 = 1 and green 64/128 = 0.5. The
    // min holds the result at 1 when a channel byte exceeds the alpha byte.
    auto ch = [&](int shift) { return std::min(1.0f, static_cast<float>((p >> shift) & 0xff) / 255.0f / a); };
    return {ch(16), ch(8), ch(0), a};
}

// Unpack's colour in straight bytes.
Color32 Unpack32(uint32_t p) {
    const uint32_t a = p >> 24;
    // At full alpha the premultiplied bytes equal the straight ones, so the narrowing casts just
    // pick them out and skip the float round trip.
    if (a == 255) return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255};
    if (a == 0) return {0, 0, 0, 0};
    return Color32::FromColor(Unpack(p));
}

void SetColour(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                          std::clamp(c.a, 0.0f, 1.0f));
}

}  // namespace

// Owns the cairo objects. The texture's size and filter mean something only while texture is not
// null, so users test the pointer first.
struct Painter::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    cairo_surface_t* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool nearest = false;

    ~Impl() {
        if (texture) cairo_surface_destroy(texture);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
    // Counts rows from the top as cairo does; picture row y is Row(mHeight - 1 - y). The stride is
    // in bytes, so it is applied before the cast to words.
    uint32_t* Row(int cairoRow) const {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                           static_cast<ptrdiff_t>(cairoRow) * cairo_image_surface_get_stride(surface));
    }
};

Painter::Painter(int width, int height)
    : mWidth(std::max(0, width)), mHeight(std::max(0, height)), mImpl(std::make_unique<Impl>()) {
    FontMeasure::ReleaseAtExit();
    // The surface is at least 1 x 1 so that an empty picture still has a working context; mWidth
    // and mHeight keep the zero, and the pixel loops follow them.
    mImpl->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, mWidth), std::max(1, mHeight));
    mImpl->cr = cairo_create(mImpl->surface);
    // Edges fall on whole pixels: neighbouring triangles of one quad meet without a seam.
    cairo_set_antialias(mImpl->cr, CAIRO_ANTIALIAS_NONE);
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Painter::~Painter() = default;

void Painter::Clear(const Color& color) {
    cairo_t* cr = mImpl->cr;
    cairo_save(cr);
    // SOURCE replaces the pixels, alpha included; under the default OVER a transparent colour
    // would change nothing. The save and restore around it keep the operator from reaching later
    // drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColour(cr, color);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Painter::Load(const std::vector<Color32>& pixels) {
    if (pixels.size() != static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight)) return;
    // Pending drawing must reach the memory before it is overwritten, and cairo must be told
    // afterwards that the pixels changed. Writing memory directly also bypasses the clips in
    // force.
    cairo_surface_flush(mImpl->surface);
    for (int y = 0; y < mHeight; ++y) {
        uint32_t* row = mImpl->Row(mHeight - 1 - y);
        for (int x = 0; x < mWidth; ++x) row[x] = Pack32(pixels[static_cast<size_t>(y) * mWidth + x]);
    }
    cairo_surface_mark_dirty(mImpl->surface);
}

std::vector<Color32> Painter::Pixels() const {
    std::vector<Color32> out;
    ReadPixels(out);
    return out;
}

void Painter::ReadPixels(std::vector<Color32>& out) const {
    cairo_surface_flush(mImpl->surface);
    out.resize(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight));
    for (int y = 0; y < mHeight; ++y) {
        const uint32_t* row = mImpl->Row(mHeight - 1 - y);
        for (int x = 0; x < mWidth; ++x) out[static_cast<size_t>(y) * mWidth + x] = Unpack32(row[x]);
    }
}

void Painter::PushClip(const Rect& rect) {
    cairo_t* cr = mImpl->cr;
    cairo_save(cr);
    // The rectangle's upper edge becomes cairo's y: in a picture 100 high, y 10 with height 20
    // covers cairo rows 70 to 90. A negative size counts as zero, which clips everything away.
    cairo_rectangle(cr, rect.x, mHeight - rect.yMax(), std::max(0.0f, rect.width), std::max(0.0f, rect.height));
    cairo_clip(cr);
}

// Takes back the state saved by the matching PushClip. A restore without a save puts the cairo
// context in an error state, after which it draws nothing more.
void Painter::PopClip() { cairo_restore(mImpl->cr); }

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, const Color& color) {
    if (color.a <= 0) return;
    cairo_t* cr = mImpl->cr;
    const double h = mHeight;
    cairo_move_to(cr, a.x, h - a.y);
    cairo_line_to(cr, b.x, h - b.y);
    cairo_line_to(cr, c.x, h - c.y);
    cairo_close_path(cr);
    SetColour(cr, color);
    // Filling also empties the path, so the next shape starts afresh.
    cairo_fill(cr);
}

void Painter::SetTexture(const Color32* texels, int width, int height, const Color& tint, float grey, bool nearest) {
    if (mImpl->texture) cairo_surface_destroy(mImpl->texture);
    // The previous picture is dropped before the checks, so every early return leaves no texture
    // and textured triangles draw nothing.
    mImpl->texture = nullptr;
    if (!texels || width <= 0 || height <= 0) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // On failure cairo returns an error surface rather than null, so the status is what has to be
    // tested before its data is written.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // With no tint and no grey the texels go straight through the premultiply table, without float
    // arithmetic for each one.
    const bool plain = grey <= 0 && tint == Color::white();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(height - 1 - y) * stride);
        const Color32* in = texels + static_cast<size_t>(y) * static_cast<size_t>(width);
        if (plain) {
            for (int x = 0; x < width; ++x) row[x] = Pack32(in[x]);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const Color t = in[x].ToColor();
            // The order matters: tint the straight colour, then grey it, then let Pack
            // premultiply. Greying first would let the tint colour the grey again.
            Color c{t.r * tint.r, t.g * tint.g, t.b * tint.b, t.a * tint.a};
            if (grey > 0) c = Grey(c, grey);
            row[x] = Pack(c);
        }
    }
    cairo_surface_mark_dirty(s);
    mImpl->texture = s;
    mImpl->textureWidth = width;
    mImpl->textureHeight = height;
    mImpl->nearest = nearest;
}

void Painter::DrawTexturedTriangle(const Vector2 points[3], const Vector2 uvs[3]) {
    if (!mImpl->texture) return;
    const double h = mHeight;
    // Texel space (x right, y down, as the surface stores it) and device space of each corner.
    double tx[3], ty[3], dx[3], dy[3];
    for (int i = 0; i < 3; ++i) {
        tx[i] = uvs[i].x * mImpl->textureWidth;
        // Texture v runs upwards and the surface's rows downwards, hence 1 - v; SetTexture stored
        // the rows flipped to match.
        ty[i] = (1.0 - uvs[i].y) * mImpl->textureHeight;
        dx[i] = points[i].x;
        dy[i] = h - points[i].y;
    }
    // Twice the triangle's signed area on the picture. Either winding is drawn; only a triangle
    // with almost no area is skipped, since the matrix below divides by this value.
    const double area = (dx[1] - dx[0]) * (dy[2] - dy[0]) - (dx[2] - dx[0]) * (dy[1] - dy[0]);
    if (std::fabs(area) < 1e-9) return;
    cairo_t* cr = mImpl->cr;
    const double texelArea = (tx[1] - tx[0]) * (ty[2] - ty[0]) - (tx[2] - tx[0]) * (ty[1] - ty[0]);
    if (std::fabs(texelArea) < 1e-9) {
        // The corners' texels lie on a line (a sliced sprite's middle row or column without
        // height or width): no matrix maps onto it, and an uninvertible one would stop the whole
        // drawing. The triangle takes the texel under its middle.
        const int x = std::clamp(static_cast<int>((tx[0] + tx[1] + tx[2]) / 3), 0, mImpl->textureWidth - 1);
        // The clamp is needed because a coordinate of 1 lands one past the end: in a texture 64
        // high, v = 0 gives row 64, held to 63.
        const int y = std::clamp(static_cast<int>((ty[0] + ty[1] + ty[2]) / 3), 0, mImpl->textureHeight - 1);
        cairo_surface_flush(mImpl->texture);
        const unsigned char* data = cairo_image_surface_get_data(mImpl->texture);
        const int stride = cairo_image_surface_get_stride(mImpl->texture);
        SetColour(cr, Unpack(reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x]));
        cairo_move_to(cr, dx[0], dy[0]);
        cairo_line_to(cr, dx[1], dy[1]);
        cairo_line_to(cr, dx[2], dy[2]);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    }
    // The pattern's matrix maps device space to texel space: solve it from the three corners.
    cairo_matrix_t deviceToTexel;
    // Cramer's rule on the two edges from corner 0: a and b give texel x per device x and y, c and
    // d texel y. A texture 64 texels wide drawn upright over 128 pixels gives a = 0.5. The offsets
    // then make corner 0 land exactly on its own texel position.
    const double det = area;
    const double a = ((tx[1] - tx[0]) * (dy[2] - dy[0]) - (tx[2] - tx[0]) * (dy[1] - dy[0])) / det;
    const double b = ((dx[1] - dx[0]) * (tx[2] - tx[0]) - (dx[2] - dx[0]) * (tx[1] - tx[0])) / det;
    const double c = ((ty[1] - ty[0]) * (dy[2] - dy[0]) - (ty[2] - ty[0]) * (dy[1] - dy[0])) / det;
    const double d = ((dx[1] - dx[0]) * (ty[2] - ty[0]) - (dx[2] - dx[0]) * (ty[1] - ty[0])) / det;
    cairo_matrix_init(&deviceToTexel, a, c, b, d, tx[0] - a * dx[0] - b * dy[0], ty[0] - c * dx[0] - d * dy[0]);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mImpl->texture);
    cairo_pattern_set_matrix(pattern, &deviceToTexel);
    // Samples beyond the border repeat the edge texel; without this, filtering would blend the
    // texture's rim with transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, mImpl->nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_move_to(cr, dx[0], dy[0]);
    cairo_line_to(cr, dx[1], dy[1]);
    cairo_line_to(cr, dx[2], dy[2]);
    cairo_close_path(cr);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

void Painter::DrawGlyph(const FontFace* face, uint32_t codePoint, const Rect& box, const Color& color) {
    // One text unit equals one pixel here, so the general version ends up with unit steps and no
    // turn.
    GlyphBox upright;
    upright.topLeft = {box.x, box.yMax()};
    upright.topRight = {box.xMax(), box.yMax()};
    upright.bottomLeft = {box.x, box.y};
    upright.width = box.width;
    upright.height = box.height;
    DrawGlyph(face, codePoint, upright, color);
}

void Painter::DrawGlyph(const FontFace* face, uint32_t codePoint, const GlyphBox& box, const Color& color) {
    if (box.width <= 0 || box.height <= 0 || color.a <= 0) return;
    // The box's own space (x to the right, y down from its top, in the text's units) onto cairo's
    // device space (y down from the picture's top).
    const double h = mHeight;
    const double ox = box.topLeft.x, oy = h - box.topLeft.y;
    // (ux, uy) is the device step for one text unit to the right and (vx, vy) for one unit down; y
    // is negated for cairo. A box 10 units wide whose top edge runs from (100, 50) to (120, 50)
    // gives (2, 0). A mirrored box gives a negative det, which is why the test below takes its
    // absolute value.
    const double ux = (box.topRight.x - box.topLeft.x) / box.width, uy = -(box.topRight.y - box.topLeft.y) / box.width;
    const double vx = (box.bottomLeft.x - box.topLeft.x) / box.height, vy = -(box.bottomLeft.y - box.topLeft.y) / box.height;
    const double det = ux * vy - uy * vx;
    if (!std::isfinite(det) || !std::isfinite(ox) || !std::isfinite(oy) || std::fabs(det) < 1e-9) return;  // edge-on
    // A glyph far larger than any picture is left out: FreeType refuses such sizes, and cairo would
    // then keep the face in error, so that none of its glyphs drew for the rest of the run.
    if (box.height * std::max(std::hypot(ux, uy), std::hypot(vx, vy)) > kLargestGlyph) return;
    cairo_t* cr = mImpl->cr;
    const FontFace* drawn = FontMeasure::FaceFor(face, codePoint);
    const uint32_t index = FontMeasure::GlyphIndex(drawn, codePoint);
    // Index 0 means the face has no glyph for the character, which leads to the outline branch.
    cairo_font_face_t* cairoFace = index != 0 ? CairoFontFace(drawn) : nullptr;
    cairo_save(cr);
    SetColour(cr, color);
    cairo_matrix_t toDevice;
    // cairo takes the matrix by columns: the step right, the step down, then the origin. From here
    // on drawing is in text units from the box's top left.
    cairo_matrix_init(&toDevice, ux, uy, vx, vy, ox, oy);
    cairo_transform(cr, &toDevice);
    if (cairoFace) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_face(cr, cairoFace);
        cairo_set_font_size(cr, FontMeasure::EmSize(drawn, box.height));
        // Unhinted, as the layout measured it: the glyph lands where the generator put it.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
        cairo_glyph_t glyph{index, 0, 0};
        double sx = 1.0;
        if (FontMeasure::kind() == FontMeasure::Kind::Fixed) {
            cairo_text_extents_t te;
            cairo_glyph_extents(cr, &glyph, 1, &te);
            // Both widths are in text units, as extents are measured under the current transform.
            // An advance of 12 in a box 9 wide gives sx = 0.75; a narrower glyph is not stretched.
            if (te.x_advance > box.width) sx = box.width / te.x_advance;
        }
        // On the line's baseline: the text's own face places it, whichever face draws the glyph.
        cairo_translate(cr, 0, FontMeasure::Ascent(face, box.height));
        // Applied after the move to the baseline and to x only, so the glyph keeps its height and
        // its left edge.
        cairo_scale(cr, sx, 1.0);
        cairo_show_glyphs(cr, &glyph, 1);
    } else {
        // The outline a pixel wide on the picture, inset a tenth of the box (a pixel at least).
        const double pixel = 1.0 / std::max(1e-6, std::hypot(ux, uy));
        const double inset = std::max(pixel, box.width * 0.1);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(cr, inset, inset, std::max(pixel, box.width - 2 * inset), std::max(pixel, box.height - 2 * inset));
        // The path is already fixed in device space, so resetting the matrix now leaves the
        // outline's shape alone and makes the line width count in pixels.
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Painter::BoxBlur(int radius) {
    if (radius <= 0 || mWidth <= 0 || mHeight <= 0) return;
    cairo_surface_flush(mImpl->surface);
    const int w = mWidth, hgt = mHeight;
    std::vector<uint32_t> src(static_cast<size_t>(w) * hgt), tmp(src.size());
    // Copied row by row because the surface's stride may be wider than the picture. Row order does
    // not matter to a symmetric blur, so nothing is flipped.
    for (int y = 0; y < hgt; ++y) std::memcpy(&src[static_cast<size_t>(y) * w], mImpl->Row(y), sizeof(uint32_t) * w);
    // Premultiplied channels average correctly; horizontal, then vertical.
    auto pass = [&](const std::vector<uint32_t>& in, std::vector<uint32_t>& out, bool horizontal) {
        const int len = horizontal ? w : hgt, lines = horizontal ? hgt : w;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> uint32_t {
                // Beyond the edge the border pixel is repeated, so each average has the same 2 *
                // radius + 1 samples and the rim does not fade to transparent.
                i = std::clamp(i, 0, len - 1);
                return horizontal ? in[static_cast<size_t>(line) * w + i] : in[static_cast<size_t>(i) * w + line];
            };
            for (int i = 0; i < len; ++i) {
                uint32_t sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    const uint32_t p = at(i + k);
                    for (int ch = 0; ch < 4; ++ch) sum[ch] += (p >> (ch * 8)) & 0xff;
                }
                const uint32_t n = static_cast<uint32_t>(2 * radius + 1);
                uint32_t v = 0;
                // Adding n / 2 rounds to nearest: at radius 1, samples 10, 10 and 12 sum to 32,
                // and (32 + 1) / 3 gives 11.
                for (int ch = 0; ch < 4; ++ch) v |= ((sum[ch] + n / 2) / n) << (ch * 8);
                (horizontal ? out[static_cast<size_t>(line) * w + i] : out[static_cast<size_t>(i) * w + line]) = v;
            }
        }
    };
    pass(src, tmp, true);
    // Reads the first pass's result and writes back into src, which is then copied to the surface.
    // The passes need separate buffers, since each pixel reads neighbours that must still hold
    // their old values.
    pass(tmp, src, false);
    for (int y = 0; y < hgt; ++y) std::memcpy(mImpl->Row(y), &src[static_cast<size_t>(y) * w], sizeof(uint32_t) * w);
    cairo_surface_mark_dirty(mImpl->surface);
}

Color Painter::Grey(const Color& color, float amount) {
    // The weights add up to 1, so white and greys keep their level. Pure red at amount 0.5 has
    // level 0.299 and becomes about (0.65, 0.15, 0.15).
    const float level = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const float t = std::clamp(amount, 0.0f, 1.0f);
    return {color.r + (level - color.r) * t, color.g + (level - color.g) * t, color.b + (level - color.b) * t, color.a};
}

}  // namespace engine
