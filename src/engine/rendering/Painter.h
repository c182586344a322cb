#pragma once
// The engine's drawing surface: a picture of straight colours (8 bits a channel as it is read and
// loaded), row 0 at the bottom, drawn with
// cairo (behind this class; nothing else of the engine sees it). Coordinates are pixels with y
// upwards, as on the screen. Everything is composited over what is there; clips nest.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Math.h"

namespace engine {

struct FontFace;

class Painter {
public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Every pixel within the clips becomes the colour (replaced, not blended).
    void Clear(const Color& color);
    // Replaces the picture: width x height colours, row 0 at the bottom (another count is ignored).
    void Load(const std::vector<Color32>& pixels);
    std::vector<Color32> Pixels() const;
    // The same into `out`, whose storage is kept when it has room.
    void ReadPixels(std::vector<Color32>& out) const;

    // Limits what follows to the rectangle (within the clips already in force) until PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, const Color& color);

    // The picture that textured triangles take their colours from: width x height texels, row 0
    // at the bottom, read where they lie (none: all transparent, and textured triangles draw
    // nothing), each multiplied by the tint (and turned to grey levels with grey > 0: the share of
    // grey, 1 all grey), sampled between texels (bilinear) or, with `nearest`, the nearest texel (a
    // texture of FilterMode::Point). Stays until the next SetTexture.
    void SetTexture(const Color32* texels, int width, int height, const Color& tint, float grey, bool nearest = false);
    // Texture coordinates are fractions of the texture (0, 0 its lower left).
    void DrawTexturedTriangle(const Vector2 points[3], const Vector2 uvs[3]);

    // One character of a text measure's face (FontMeasure.h) in its box: the box is the character's
    // place as the text generator laid it out (its advance wide, its font size high, the top of the
    // box at the top of its line); the glyph stands on the baseline at the face's ascent below the
    // top, at the em of that font size, from the box's left edge. A character the face lacks is
    // drawn with the face FontMeasure::FaceFor gives, at that face's em, on the same baseline. Under
    // the Fixed measure a glyph wider than its box is narrowed into it. A character no face has (or
    // no face) draws the outline of its box.
    //
    // The box as the text's mesh holds it: its size in the text's own units, and where three of its
    // corners land on the picture. The glyph is drawn through that mapping, so a text seen turned,
    // slanted or from behind (a world-space canvas) shows turned, slanted or mirrored as its box is.
    struct GlyphBox {
        Vector2 topLeft, topRight, bottomLeft;  // pixels
        float width = 0, height = 0;            // the text's units
    };
    void DrawGlyph(const FontFace* face, uint32_t codePoint, const GlyphBox& box, const Color& color);
    // The same for a box upright on the picture, in pixels.
    void DrawGlyph(const FontFace* face, uint32_t codePoint, const Rect& box, const Color& color);

    // A box blur of the whole picture, `radius` pixels each way.
    void BoxBlur(int radius);

    // Grey level of a colour (alpha kept), `amount` of the way from the colour.
    static Color Grey(const Color& color, float amount);

private:
    struct Impl;
    int mWidth, mHeight;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
