#pragma once
// The draw check's first stage: the screen as the drawing hands it over. Its steps (a camera's
// clear or 3D scene, a graphic's triangles or glyph boxes as painted, with the clips and masks in
// force and the texture sampled), where each step draws and under which view, the alpha it lies
// over a point with, what lies on top there, the texels a texture shows and the pixels painted;
// and the small geometry the rules share. Used by the check's own files (DrawAudit*.cpp) alone.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAudit.h"

namespace engine {

class Camera;
class Texture;
class Transform;

namespace audit {

using Step = CanvasDrawing::ScreenStep;
using Glyph = CanvasDrawing::Glyph;
inline constexpr const DrawAudit::Tolerances& kTol = DrawAudit::kTolerances;

// ------------------------------------------------------------------ geometry

struct Bounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(Vector2 p);
    void Add(const Rect& r);
    bool valid() const { return x1 >= x0 && y1 >= y0; }
    bool Has(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    Rect rect() const { return valid() ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{0, 0, 0, 0}; }
};

inline float Lo(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
inline float Hi(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
inline float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
Rect Intersect(const Rect& a, const Rect& b);
inline bool Empty(const Rect& r) { return r.width <= 0.01f || r.height <= 0.01f; }
// Whether two rectangles share nothing along an axis.
bool Apart(const Rect& a, const Rect& b, int axis);
// Whether `inner` lies within `outer` along an axis, to `slack` pixels.
bool Within(const Rect& inner, const Rect& outer, int axis, float slack);
inline bool WithinBoth(const Rect& inner, const Rect& outer, float slack) {
    return Within(inner, outer, 0, slack) && Within(inner, outer, 1, slack);
}
bool InsideClips(const std::vector<Rect>& clips, Vector2 p);
float Cross(Vector2 a, Vector2 b, Vector2 c);
inline Vector2 Middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// A point of a glyph's box, as fractions across it (u) and down from its top (v).
Vector2 BoxPoint(const Glyph& g, float u, float v);
// The part of a glyph's box its letter's strokes take: the box is its advance wide and the font
// size high from the line's top, the baseline about four fifths down, capitals reaching about a
// fifth from the top; the side bearings and the descenders are left out.
Rect InkRect(const Glyph& g);
std::array<Vector2, 16> InkPoints(const Glyph& g);
bool InInk(const Glyph& g, Vector2 p);
// A glyph's em on the screen: its box's height.
float EmOf(const Glyph& g);
// The colour a step draws in, as painted: its first triangle's or glyph's (a vertex's colour
// times the step's tint); the tint for a clear.
Color ColourOf(const Step& s);

// ------------------------------------------------------------------ names

std::string AuditPath(const GameObject* go);
std::string Quoted(const std::string& s);
std::string Pixels(float v);
std::string Ratio(float v);  // "2.4:1"
std::string Where(const Rect& r);
std::string Size(const Rect& r);  // "120x40"
bool IsUnder(const Transform* t, const Transform* root);
// Whether a path ends with `end` (names joined by '/').
bool PathEndsWith(const std::string& path, const std::string& end);

// ------------------------------------------------------------------ texels

// The alpha of the texels a texture shows, read once a check through the drawing's own reader.
class TexelAlpha {
public:
    struct Plane {
        int w = 0, h = 0;
        std::vector<uint8_t> a;
        float At(Vector2 uv) const;
    };
    const Plane* Of(const std::shared_ptr<Texture>& texture);

private:
    std::unordered_map<const Texture*, std::optional<Plane>> mPlanes;
};

// The alpha a mesh step shows at a point of the screen (0 outside it); with `texelOnly` its
// texture's alone, without the colours.
float MeshAlpha(const Step& s, Vector2 p, TexelAlpha& texels, bool texelOnly = false);

// ------------------------------------------------------------------ the screen

// Where a step draws: its triangles, glyph boxes, or a camera's viewport; and the root it lies
// under (-1 none).
struct Drawn {
    Bounds bounds;
    int root = -1;
};

// What lies on top at a point over a step of a view: nothing, another view that hides it, or
// a cover of its own view (an opaque image, a text's letter, a camera's clear or scene).
enum class Over { None, View, Cover };
struct OverAt {
    Over over = Over::None;
    size_t by = 0;         // the step that hides it
    bool through = false;  // another view's translucent graphic lies over it: seen through that
    bool laid = false;     // anything drawn after it lies over it there (more than seen)
};

class DrawnScreen {
public:
    explicit DrawnScreen(const std::vector<const GameObject*>& roots);

    const std::vector<Step>& steps() const { return mSteps; }
    const Step* StepOf(const Graphic* g, size_t* index = nullptr) const;
    const Drawn& drawn(size_t i) const { return mDrawn[i]; }
    const Rect& screen() const { return mScreen; }
    // Pixels a dp is on this screen.
    float dp() const { return mDp; }
    TexelAlpha& texels() { return mTexels; }
    int RootOf(const Transform* t) const;
    bool IsText(size_t k) const { return mSteps[k].kind == Step::Kind::Graphic && mSteps[k].isText; }
    std::string NameOf(size_t k) const;

    // The alpha with which step k lies over a point (0: not there).
    float AlphaOf(size_t k, Vector2 p);
    // What lies on top at a point over step i of root `root`, among the steps drawn after it;
    // with `textsCover` false, texts do not count as covers (a caption on a picture).
    OverAt TopOver(Vector2 p, size_t i, int root, bool textsCover = true);

private:
    float SceneAlpha(size_t k, Vector2 p);

    const std::vector<const GameObject*>& mRoots;
    std::vector<Step> mSteps;
    std::vector<Drawn> mDrawn;
    std::unordered_map<const Graphic*, size_t> mStepOf;
    std::unordered_map<size_t, std::vector<uint8_t>> mScenes;
    TexelAlpha mTexels;
    Rect mScreen;
    float mDp = 2;
};

// ------------------------------------------------------------------ what stands out

// Where a graphic (or a text's own glyphs) paints, alone, over a part of the screen: its
// coverage (0 to 1) pixel by pixel, the ring round it included.
struct Coverage {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> a;
    float At(int x, int y) const { return a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
    bool valid() const { return w > 0 && h > 0; }
};
// The width of the ring round what a graphic paints, in pixels.
inline constexpr int kRing = 2;
// A step's own painting over `area` (screen pixels, whole), or only its own glyphs for a text.
Coverage CoverageOf(const Step& step, const Rect& area);
// The contrast of what a coverage paints against the ring round it on the screen, within `part`
// (a letter's box; all of it by default): the luminances of the pixels it paints (0.6 or more of
// it) and of those within the ring that it does not (0.02 or less), each side's quarter farthest
// from the other (a thin stroke that falls between two pixels paints both in part: its own
// colour is where it paints most; an outline or a shadow round letters is what sets them off).
// With `edge`, only its pixels within the ring of its outline (a face's edge, where it meets what
// lies round it). 0 when too few pixels to measure.
float CoreContrast(const Coverage& c, const std::vector<Rect>& clips, const Rect* part = nullptr, bool edge = false);
// The contrast a share of a text's strokes' edge meets within `part` (a letter's box): the strokes'
// own colour (as CoreContrast takes it) against, at each pixel of their edge (painted, 0.6 or more,
// with a pixel it leaves within the ring), the ground beside it: the middle luminance of the
// nearest pixels it leaves (an outline round the letters, where they have one); of those ratios,
// the one that `share` of the edge meets; `under`, over the same area, marks the letters of other
// texts under these, which are no ground; `inkLuminance` (0 to 1), where given, is the strokes'
// own (an opaque ink's: a thin stroke's pixels blend with what lies beside it). So a busy picture under the letters (dark and light blocks as large as the strokes)
// gives what its patches give the edge, not the contrast of its darkest against its lightest. 0
// when too few pixels to measure.
float EdgeContrast(const Coverage& c, const std::vector<Rect>& clips, const Rect& part, float share, const Coverage* under = nullptr,
                   float inkLuminance = -1);

}  // namespace audit
}  // namespace engine
