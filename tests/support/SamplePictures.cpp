/*
 * Turns each table entry into the bytes of a PNG file and stores those bytes in a package's asset
 * folder. WriteSamplePictures walks the table and hands each entry to DrawSamplePicture, which
 * paints it on an in-memory cairo surface, converts the pixels and passes them to PictureEncode
 * for libpng to compress into a string. Painting goes through PictureDraw, whose cases share the
 * helpers for colour, rounded outline, rim and glyph. The helpers pass state through the cairo
 * context: the source colour and line width set last apply to the next fill or stroke, so the
 * order of calls matters.
 */
#include "support/SamplePictures.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "support/TempDir.h"

namespace testsupport {

namespace {

using PictureShape = SamplePicture::Shape;
constexpr double kPicturePi = std::numbers::pi;

// At exit cairo's font caches and fontconfig's configuration are given back, so that a leak
// checker has nothing to report.
void PictureFontsAtExit() {
    // The static's initialiser runs once per process, so drawing many pictures still registers a
    // single exit handler.
    static const bool registered = [] {
        std::atexit([] {
            // Cairo goes first because its font caches hold fontconfig objects; it also requires
            // that no cairo object is still alive by then.
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

void PictureColour(cairo_t* cr, uint32_t rgba) {
    // Red sits in the top byte and alpha in the lowest: 0x303030FF gives 48/255, about 0.19, for
    // each colour and an alpha of 1.
    cairo_set_source_rgba(cr, ((rgba >> 24) & 0xFF) / 255.0, ((rgba >> 16) & 0xFF) / 255.0, ((rgba >> 8) & 0xFF) / 255.0,
                          (rgba & 0xFF) / 255.0);
}

void PictureRounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half a side would make the corner arcs overlap: a 100 x 40 box asked for 30
    // gets 20, which is a pill.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo would join any earlier current point to the first arc. The
    // four arcs run clockwise from the top right, and cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPicturePi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPicturePi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPicturePi / 2, kPicturePi);
    cairo_arc(cr, x + r, y + r, r, kPicturePi, 3 * kPicturePi / 2);
    cairo_close_path(cr);
}

// The glyph centred in the box, as large as fits three fifths of its height and nine tenths of
// its width.
void PictureGlyph(cairo_t* cr, const std::string& glyph, uint32_t ink, double x, double y, double w, double h) {
    if (glyph.empty()) return;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = h * 0.6;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, glyph.c_str(), &e);
    if (e.width > w * 0.9 && e.width > 0) {
        // Scales by the measured excess: in a 100 x 100 box the size starts at 60, and a text 120
        // wide brings it to 60 * 90 / 120 = 45. The extents are then measured again, since the
        // centring below needs those of the final size.
        size *= w * 0.9 / e.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, glyph.c_str(), &e);
    }
    PictureColour(cr, ink);
    // Cairo places text by its baseline origin, so the bearings are subtracted to centre the ink
    // itself. With h 100, ink height 40 and y_bearing -40, the baseline lands at 70 and the ink
    // spans 30 to 70.
    cairo_move_to(cr, x + (w - e.width) / 2 - e.x_bearing, y + (h - e.height) / 2 - e.y_bearing);
    cairo_show_text(cr, glyph.c_str());
}

// The rim of a rounded, round or pill shape: its outline drawn inside the edge.
void PictureRim(cairo_t* cr, const SamplePicture& p) {
    // An alpha of zero means no rim, whatever the colour bytes say.
    if ((p.rim & 0xFF) == 0) return;
    const double w = p.width, h = p.height, small = std::min(w, h);
    const double line = std::max(2.0, small / 12);
    PictureColour(cr, p.rim);
    cairo_set_line_width(cr, line);
    // A stroke straddles its path, so the path is pulled in by half the line. For a circle 120
    // across the line is 10 and the radius 55, which paints from 50 to 60 and ends exactly on the
    // edge.
    if (p.shape == PictureShape::Circle)
        cairo_arc(cr, w / 2, h / 2, small / 2 - line / 2, 0, 2 * kPicturePi);
    else
        PictureRounded(cr, line / 2, line / 2, w - line, h - line,
                       (p.shape == PictureShape::Pill ? small / 2 : small / 5) - line / 2);
    cairo_stroke(cr);
}

void PictureDraw(cairo_t* cr, const SamplePicture& p) {
    const double w = p.width, h = p.height, small = std::min(w, h);
    // The fill colour is the source on entry to every case; a case that needs another colour sets
    // it after, or instead of, using this one.
    PictureColour(cr, p.fill);
    switch (p.shape) {
        case PictureShape::Flat:
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
            PictureGlyph(cr, p.glyph, p.ink, 0, 0, w, h);
            break;
        case PictureShape::Rounded:
            PictureRounded(cr, 0, 0, w, h, small / 5);
            cairo_fill(cr);
            PictureRim(cr, p);
            PictureGlyph(cr, p.glyph, p.ink, 0, 0, w, h);
            break;
        case PictureShape::Circle:
            cairo_arc(cr, w / 2, h / 2, small / 2, 0, 2 * kPicturePi);
            cairo_fill(cr);
            PictureRim(cr, p);
            // The glyph is fitted to the square around the disc, not the whole picture: at 200 x
            // 100 that square starts at x 50.
            PictureGlyph(cr, p.glyph, p.ink, (w - small) / 2, (h - small) / 2, small, small);
            break;
        case PictureShape::Frame: {
            const double line = std::max(2.0, small / 12);
            cairo_set_line_width(cr, line);
            PictureRounded(cr, line / 2, line / 2, w - line, h - line, small / 8);
            cairo_stroke(cr);
            PictureGlyph(cr, p.glyph, p.ink, 0, 0, w, h);
            break;
        }
        case PictureShape::Panel: {
            // The rim is drawn inside the picture, so a sliced border of a quarter of the shorter
            // side holds the corner and the rim whole.
            const double line = std::max(2.0, small / 16);
            PictureRounded(cr, 0, 0, w, h, small / 4);
            cairo_fill(cr);
            PictureColour(cr, p.ink);
            cairo_set_line_width(cr, line);
            PictureRounded(cr, line / 2, line / 2, w - line, h - line, small / 4 - line / 2);
            cairo_stroke(cr);
            PictureGlyph(cr, p.glyph, p.ink, 0, 0, w, h);
            break;
        }
        case PictureShape::Button: {
            const double edge = std::max(3.0, h / 10);
            PictureColour(cr, p.ink);
            PictureRounded(cr, 0, 0, w, h, small / 4);
            cairo_fill(cr);
            PictureColour(cr, p.fill);
            // The face covers all but the bottom strip of the ink shape: at a height of 60 the
            // edge is 6, so the face is 54 high and 6 pixels of ink show below it.
            PictureRounded(cr, 0, 0, w, h - edge, small / 4);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
            PictureRounded(cr, small / 8, edge / 2, w - small / 4, (h - edge) * 0.3, small / 8);
            cairo_fill(cr);
            break;
        }
        case PictureShape::Pill:
            PictureRounded(cr, 0, 0, w, h, small / 2);
            cairo_fill(cr);
            PictureRim(cr, p);
            PictureGlyph(cr, p.glyph, p.ink, 0, 0, w, h);
            break;
        case PictureShape::Stripes: {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
            const double stripe = w / 18;
            PictureColour(cr, p.ink);
            // Six stripes, each followed by a gap of two stripe widths. At a width of 180 they
            // start at 5, 35, 65, 95, 125 and 155; the 15 left at the right and the 5 at the left
            // add up to one gap, so the picture repeats sideways without a seam.
            for (double x = stripe / 2; x < w; x += 3 * stripe) {
                cairo_rectangle(cr, x, 0, stripe, h);
                cairo_fill(cr);
            }
            cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
            cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.18);
            cairo_pattern_add_color_stop_rgba(shade, 1, 0.35, 0.2, 0.1, 0.12);
            cairo_set_source(cr, shade);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
            // The context holds its own reference to the pattern, so this releases just the one
            // taken at creation.
            cairo_pattern_destroy(shade);
            break;
        }
        case PictureShape::Tag:
            // A rounded bar with the glyph in a disc at its left end; a label goes on the right.
            PictureRounded(cr, 0, 0, w, h, h / 2);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_arc(cr, h / 2, h / 2, h * 0.4, 0, 2 * kPicturePi);
            cairo_fill(cr);
            // The box is the square around the disc: radius 0.4 h about h / 2 runs from 0.1 h to
            // 0.9 h.
            PictureGlyph(cr, p.glyph, p.ink, h * 0.1, h * 0.1, h * 0.8, h * 0.8);
            break;
    }
}

void PicturePngWrite(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the output string that PictureEncode registers with png_set_write_fn;
    // libpng calls this repeatedly, and the chunks are appended in order.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Does nothing, as memory needs no flushing, but must be passed: given a null flush function,
// libpng may fall back to its default, which treats the io pointer as a FILE.
void PicturePngFlush(png_structp) {}

// A libpng error handler must not return, so this jumps back to the setjmp in PictureEncode; the
// message is dropped.
[[noreturn]] void PicturePngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// 8-bit RGBA rows, top row first, straight (not premultiplied) alpha.
std::string PictureEncode(const std::vector<uint8_t>& rgba, int width, int height) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PicturePngFail, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    // Reached a second time, with a non-zero setjmp result, when libpng reports an error during
    // the calls below. The partial output is then discarded and the caller gets an empty string.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, PicturePngWrite, PicturePngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The row pointers point into rgba without copying, so both vectors have to outlive
    // png_write_png.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::string DrawSamplePicture(const SamplePicture& picture) {
    // An empty size yields an empty string rather than a PNG.
    if (picture.width <= 0 || picture.height <= 0) return {};
    PictureFontsAtExit();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(surface);
    PictureDraw(cr, picture);
    cairo_destroy(cr);
    // Pending drawing has to reach the surface's memory before its pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB words; PNG wants straight RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so source rows advance by the stride, while the output rows are
    // packed at width * 4 bytes.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            uint32_t argb = 0;
            // Copying the four bytes into a word lets the shifts below pick out the channels on
            // either byte order.
            std::copy_n(data + static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4, 4,
                        reinterpret_cast<unsigned char*>(&argb));
            const uint32_t a = argb >> 24;
            // Divides the alpha back out, rounding to nearest: c 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Full transparency gives 0 instead of dividing by zero, and the cap
            // keeps the result within a byte.
            auto straight = [a](uint32_t c) { return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0); };
            uint8_t* px = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
            px[0] = straight((argb >> 16) & 0xFF);
            px[1] = straight((argb >> 8) & 0xFF);
            px[2] = straight(argb & 0xFF);
            px[3] = static_cast<uint8_t>(a);
        }
    cairo_surface_destroy(surface);
    return PictureEncode(rgba, picture.width, picture.height);
}

void WriteSamplePictures(const std::string& packageFolder) {
    const std::filesystem::path assets = std::filesystem::path(packageFolder) / "Assets";
    for (const SamplePicture& picture : SamplePictures()) {
        const std::string bytes = DrawSamplePicture(picture);
        const std::filesystem::path file = assets / picture.file;
        // Comparing first keeps an unchanged file's modification time, so nothing that depends on
        // it looks out of date.
        if (ReadFile(file) != bytes) WriteFile(file, bytes);
    }
}

}  // namespace testsupport
