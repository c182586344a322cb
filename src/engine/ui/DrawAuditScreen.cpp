/*
 * Answers what shows at a screen point and how strongly painted pixels stand out from their
 * surroundings. DrawnScreen copies the drawing's steps when it is built and works out the bounds
 * and root of each. TopOver then walks the steps from the top down, asking AlphaOf, which turns to
 * glyph boxes, mesh triangles or a camera's scene rendered apart. Texel planes and rendered scenes
 * are cached on first use. For contrast, CoverageOf repaints one step alone as a mask, and
 * CoreContrast and EdgeContrast use that mask to sort the real screen's pixels into strokes and
 * surroundings, so the screen must still show the frame the steps describe.
 */
#include "engine/ui/DrawAuditScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::audit {

// ------------------------------------------------------------------ geometry

void Bounds::Add(Vector2 p) {
    // The box starts inverted, at plus and minus 1e30, so the first point sets both corners; until
    // then valid() and Has() are false.
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
}

// Even a rectangle of zero size adds its corner, which makes the bounds valid with no extent.
void Bounds::Add(const Rect& r) {
    Add(Vector2{r.x, r.y});
    Add(Vector2{r.xMax(), r.yMax()});
}

// Rectangles that do not meet give a size clamped to zero rather than a negative one, so Empty()
// holds: 0..10 against 20..30 gives x 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Touching counts as apart, and so does an overlap of up to 0.01 pixel, which absorbs float error:
// an end at 10 and a start at 9.995 share nothing.
bool Apart(const Rect& a, const Rect& b, int axis) { return Hi(a, axis) <= Lo(b, axis) + 0.01f || Hi(b, axis) <= Lo(a, axis) + 0.01f; }

bool Within(const Rect& inner, const Rect& outer, int axis, float slack) {
    return Lo(inner, axis) >= Lo(outer, axis) - slack && Hi(inner, axis) <= Hi(outer, axis) + slack;
}

// Each clip is half open: a point on its left or top edge is in, one on its right or bottom edge
// is out, so two clips side by side do not both claim it. With no clips every point passes.
bool InsideClips(const std::vector<Rect>& clips, Vector2 p) {
    for (const Rect& c : clips)
        if (p.x < c.x || p.x >= c.xMax() || p.y < c.y || p.y >= c.yMax()) return false;
    return true;
}

// Twice the signed area of triangle a, b, c: zero when the points lie on a line, with a sign that
// flips with the winding.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Three corners define the box and the fourth is implied, so a rotated or skewed glyph maps
// correctly; u and v of 1 give topRight + bottomLeft - topLeft.
Vector2 BoxPoint(const Glyph& g, float u, float v) {
    const Painter::GlyphBox& b = g.box;
    return {b.topLeft.x + u * (b.topRight.x - b.topLeft.x) + v * (b.bottomLeft.x - b.topLeft.x),
            b.topLeft.y + u * (b.topRight.y - b.topLeft.y) + v * (b.bottomLeft.y - b.topLeft.y)};
}

namespace {
// InInk shares the two vertical limits but takes a wider span across, 0.1 to 0.9.
constexpr float kInkU0 = 0.15f, kInkU1 = 0.85f, kInkV0 = 0.2f, kInkV1 = 0.8f;
}

// The upright rectangle round the four mapped ink corners, so for a rotated glyph it is larger
// than the ink itself. An upright box 20 by 40 at the origin gives x 3 to 17 and y 8 to 32.
Rect InkRect(const Glyph& g) {
    Bounds b;
    for (float u : {kInkU0, kInkU1})
        for (float v : {kInkV0, kInkV1}) b.Add(BoxPoint(g, u, v));
    return b.rect();
}

// A four by four grid, row by row from the top. Its fractions lie inside InInk's limits, so the
// samples of a box with real area count as ink.
std::array<Vector2, 16> InkPoints(const Glyph& g) {
    std::array<Vector2, 16> out;
    size_t i = 0;
    for (float v : {0.27f, 0.42f, 0.58f, 0.73f})
        for (float u : {0.2f, 0.4f, 0.6f, 0.8f}) out[i++] = BoxPoint(g, u, v);
    return out;
}

// Solves p = topLeft + fu * u + fv * v for the two fractions, the inverse of BoxPoint, so rotated
// glyphs need no special case.
bool InInk(const Glyph& g, Vector2 p) {
    const Painter::GlyphBox& b = g.box;
    const Vector2 u{b.topRight.x - b.topLeft.x, b.topRight.y - b.topLeft.y};
    const Vector2 v{b.bottomLeft.x - b.topLeft.x, b.bottomLeft.y - b.topLeft.y};
    const float det = u.x * v.y - u.y * v.x;
    // The determinant is the box's area; a collapsed box has no inverse and holds no ink.
    if (std::fabs(det) < 1e-6f) return false;
    const Vector2 d{p.x - b.topLeft.x, p.y - b.topLeft.y};
    const float fu = (d.x * v.y - d.y * v.x) / det, fv = (u.x * d.y - u.y * d.x) / det;
    return fu >= 0.1f && fu <= 0.9f && fv >= kInkV0 && fv <= kInkV1;
}

Color ColourOf(const Step& s) {
    if (!s.triangles.empty()) return s.triangles.front().color;
    if (!s.glyphs.empty()) return s.glyphs.front().color;
    return s.tint;
}

// Measured along the left edge rather than as a difference in y, so rotation does not change it:
// an edge from 0,0 to 30,40 gives 50.
float EmOf(const Glyph& g) { return std::hypot(g.box.bottomLeft.x - g.box.topLeft.x, g.box.bottomLeft.y - g.box.topLeft.y); }

// ------------------------------------------------------------------ names

std::string AuditPath(const GameObject* go) {
    // Climbs from the object to the top, putting each parent's name in front: "Button", then
    // "Panel/Button", then "Canvas/Panel/Button". A null object gives an empty path.
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    // A line break becomes a visible \n so the quoted text stays on one line of a message.
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

std::string Pixels(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    return buf;
}

std::string Ratio(float v) {
    // Cut, not rounded: a ratio short of a threshold never reads as the threshold.
    char buf[32];
    // 4.48 prints as 4.4:1, where rounding would print 4.5:1.
    std::snprintf(buf, sizeof buf, "%.1f:1", std::floor(static_cast<double>(v) * 10) / 10);
    return buf;
}

std::string Where(const Rect& r) {
    return "at " + Pixels(r.x) + "," + Pixels(r.y) + " to " + Pixels(r.xMax()) + "," + Pixels(r.yMax());
}

// Rounds the size itself, not the corners, so it can differ by a pixel from what Where prints: x
// 0.4 with width 10.2 reads 0 to 11 there and 10 here.
std::string Size(const Rect& r) { return Pixels(r.width) + "x" + Pixels(r.height); }

// A transform counts as under itself; a null root matches nothing, since the climb stops at null.
bool IsUnder(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

bool PathEndsWith(const std::string& path, const std::string& end) {
    // The length test must come before compare: the sizes are unsigned, and a path shorter than
    // the ending would make the subtraction wrap.
    if (end.empty() || path.size() < end.size() || path.compare(path.size() - end.size(), end.size(), end) != 0) return false;
    // Whole names: "/Content" does not end "/ItemContent".
    return path.size() == end.size() || end.front() == '/' || path[path.size() - end.size() - 1] == '/';
}

// ------------------------------------------------------------------ texels

float TexelAlpha::Plane::At(Vector2 uv) const {
    // Takes the nearest texel without filtering or wrapping. In a plane 4 wide, u 0.5 reads column
    // 2, and u 1.0 would be column 4 and is clamped to 3. Needs w and h above zero, which Of
    // ensures for the planes it returns.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(w)), 0, w - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(h)), 0, h - 1);
    return static_cast<float>(a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]) / 255.0f;
}

// The pointer returned stays valid through later calls, since growing an unordered_map does not
// move its elements.
const TexelAlpha::Plane* TexelAlpha::Of(const std::shared_ptr<Texture>& texture) {
    auto it = mPlanes.find(texture.get());
    if (it != mPlanes.end()) return it->second ? &*it->second : nullptr;
    // The slot goes in before the read, so a texture that yields no texels is remembered as an
    // empty slot and not tried again.
    std::optional<Plane>& slot = mPlanes[texture.get()];
    ScreenDrawing::TexelView texels;
    if (ScreenDrawing::Texels(texture, texels) && texels.width > 0 && texels.height > 0) {
        Plane p;
        p.w = texels.width;
        p.h = texels.height;
        p.a.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
        // No pixels: a texture that shows transparent.
        if (texels.pixels)
            for (size_t i = 0; i < p.a.size(); ++i) p.a[i] = texels.pixels[i].a;
        slot = std::move(p);
    }
    return slot ? &*slot : nullptr;
}

// The first triangle in the list that holds the point decides the alpha; overlapping triangles of
// one step are not blended together.
float MeshAlpha(const Step& s, Vector2 p, TexelAlpha& texels, bool texelOnly) {
    const TexelAlpha::Plane* plane = nullptr;
    if (s.texture) {
        plane = texels.Of(s.texture);
        if (!plane) return 0;  // a texture without texels draws nothing
    }
    for (const CanvasDrawing::Triangle& t : s.triangles) {
        // Dividing by the signed area makes the weights come out positive inside the triangle
        // whichever way it winds; a triangle with almost no area is skipped before the division.
        const float area = Cross(t.points[0], t.points[1], t.points[2]);
        if (std::fabs(area) < 1e-6f) continue;
        const float w0 = Cross(t.points[1], t.points[2], p) / area, w1 = Cross(t.points[2], t.points[0], p) / area;
        const float w2 = 1 - w0 - w1;
        // The small negative allowance keeps a point on an edge shared by two triangles from
        // falling between them through float error.
        if (w0 < -1e-4f || w1 < -1e-4f || w2 < -1e-4f) continue;
        const float colour = texelOnly ? 1.0f : t.color.a;
        if (!plane) return colour;
        const Vector2 uv{w0 * t.uvs[0].x + w1 * t.uvs[1].x + w2 * t.uvs[2].x, w0 * t.uvs[0].y + w1 * t.uvs[1].y + w2 * t.uvs[2].y};
        return colour * plane->At(uv);
    }
    return 0;
}

// ------------------------------------------------------------------ the screen

DrawnScreen::DrawnScreen(const std::vector<const GameObject*>& roots) : mRoots(roots) {
    // Draw order matters: a higher index lies on top, and TopOver relies on it. mRoots is a
    // reference to the caller's vector, which must outlive this object and keep its order, because
    // Drawn::root is an index into it.
    mSteps = CanvasDrawing::ScreenOrder();
    mScreen = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The shorter side sets the scale, so turning the screen from portrait to landscape keeps the
    // same dp; the floor of 0.25 keeps it above zero.
    mDp = std::max(0.25f, std::min(mScreen.width, mScreen.height) / kTol.screenDp);
    mDrawn.resize(mSteps.size());
    for (size_t i = 0; i < mSteps.size(); ++i) {
        const Step& s = mSteps[i];
        Drawn& d = mDrawn[i];
        if (s.kind != Step::Kind::Graphic) {
            // A camera step has no triangles or glyphs to measure, so its clips give its extent.
            // Its root stays -1, which makes TopOver treat it as a cover and not as another view.
            for (const Rect& r : s.clips) d.bounds.Add(r);
            continue;
        }
        mStepOf[s.graphic] = i;
        for (const CanvasDrawing::Triangle& t : s.triangles)
            for (const Vector2& p : t.points) d.bounds.Add(p);
        for (const Glyph& g : s.glyphs) d.bounds.Add(g.bounds);
        d.root = RootOf(s.graphic->transform());
    }
}

// Climbs from the transform upwards, so with nested roots the nearest one wins. Null entries are
// skipped but still hold their index.
int DrawnScreen::RootOf(const Transform* t) const {
    for (; t; t = t->parent())
        for (size_t r = 0; r < mRoots.size(); ++r)
            if (mRoots[r] && t == mRoots[r]->transform()) return static_cast<int>(r);
    return -1;
}

// On a miss the result is null and `index` is left as it was. The pointer looks into mSteps, so it
// lasts as long as this object.
const Step* DrawnScreen::StepOf(const Graphic* g, size_t* index) const {
    auto it = mStepOf.find(g);
    if (it == mStepOf.end()) return nullptr;
    if (index) *index = it->second;
    return &mSteps[it->second];
}

std::string DrawnScreen::NameOf(size_t k) const {
    const Step& s = mSteps[k];
    switch (s.kind) {
        case Step::Kind::Clear: return "the clear of camera " + AuditPath(s.camera->gameObject());
        case Step::Kind::Scene: return "the 3D scene of camera " + AuditPath(s.camera->gameObject());
        case Step::Kind::Graphic: return (s.isText ? "the text " : "") + AuditPath(s.graphic->gameObject());
    }
    return {};
}

// Bounds and clips are tested first, which spares the costly parts, above all rendering a scene,
// for points the step cannot reach. Not const, because the mesh and scene branches fill caches.
float DrawnScreen::AlphaOf(size_t k, Vector2 p) {
    const Step& s = mSteps[k];
    if (!mDrawn[k].bounds.Has(p) || !InsideClips(s.clips, p)) return 0;
    switch (s.kind) {
        case Step::Kind::Clear:
            return s.tint.a;
        case Step::Kind::Scene:
            return SceneAlpha(k, p);
        case Step::Kind::Graphic:
            if (!s.painted) return 0;
            if (s.isText) {
                // Where glyph boxes overlap the strongest alpha counts; they do not add up.
                float a = 0;
                for (const Glyph& g : s.glyphs)
                    if (g.bounds.x <= p.x && p.x <= g.bounds.xMax() && g.bounds.y <= p.y && p.y <= g.bounds.yMax() && InInk(g, p))
                        a = std::max(a, g.color.a);
                return a;
            }
            return MeshAlpha(s, p, mTexels);
    }
    return 0;
}

// The first step that hides the point ends the walk, so `through` and `laid` speak of that step
// and those above it, not of what lies below.
OverAt DrawnScreen::TopOver(Vector2 p, size_t i, int root, bool textsCover) {
    OverAt out;
    // The test runs before the decrement, so the body sees the last step down to i + 1 and the
    // unsigned index cannot wrap: with 5 steps and i = 2 it visits 4, then 3.
    for (size_t k = mSteps.size(); k-- > i + 1;) {
        const float a = AlphaOf(k, p);
        if (a <= 0) continue;
        // Set ahead of the tests below, so a text is noted as laid over the point even when
        // `textsCover` is false.
        out.laid |= a > kTol.seen;
        const bool text = IsText(k);
        const float hides = text ? kTol.letterCovers : kTol.opaque;
        const int r = mDrawn[k].root;
        // A step under no root (-1) is not another view and goes on to the cover test below.
        if (r >= 0 && r != root) {
            // Another view: it hides what it is opaque over (or lays its letters on); through a
            // translucent graphic of it (a pop-up's backdrop) the player still reads what lies
            // under it, and the rules judge it as seen so.
            if (a >= hides) {
                out.over = Over::View;
                out.by = k;
                return out;
            }
            if (a > kTol.seen) out.through = true;
            continue;
        }
        if (text && !textsCover) continue;
        if (a >= hides) {
            out.over = Over::Cover;
            out.by = k;
            return out;
        }
    }
    return out;
}

// Each scene is rendered at most once per step and kept as one alpha byte per pixel.
float DrawnScreen::SceneAlpha(size_t k, Vector2 p) {
    auto it = mScenes.find(k);
    if (it == mScenes.end()) {
        // The camera's 3D scene drawn alone, to learn which pixels it fills.
        const int w = Screen::width(), h = Screen::height();
        Painter painter(w, h);
        painter.Clear(Color{0, 0, 0, 0});
        // The scene is kept to the step's clips, pushed here and popped in equal number after the
        // draw.
        for (const Rect& r : mSteps[k].clips) painter.PushClip(r);
        SceneDrawing::Draw(*mSteps[k].camera, painter);
        for (size_t n = 0; n < mSteps[k].clips.size(); ++n) painter.PopClip();
        const std::vector<Color32> pixels = painter.Pixels();
        std::vector<uint8_t> alpha(pixels.size());
        bool any = false;
        // The |= does not short-circuit, so the alpha of every pixel is stored even after `any` is
        // true. An empty vector then stands for a scene that fills nothing, and is still a cached
        // result.
        for (size_t n = 0; n < pixels.size(); ++n) any |= (alpha[n] = pixels[n].a) > 0;
        if (!any) alpha.clear();
        it = mScenes.emplace(k, std::move(alpha)).first;
    }
    if (it->second.empty()) return 0;
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height()) return 0;
    return static_cast<float>(it->second[static_cast<size_t>(y) * static_cast<size_t>(Screen::width()) + static_cast<size_t>(x)]) / 255.0f;
}

// ------------------------------------------------------------------ what stands out

Coverage CoverageOf(const Step& step, const Rect& area) {
    Coverage c;
    // Rounds outwards to whole pixels: x 10.3 with width 5.2 ends at 15.5, so the mask starts at
    // 10 and is 6 wide.
    c.x0 = static_cast<int>(std::floor(area.x));
    c.y0 = static_cast<int>(std::floor(area.y));
    c.w = static_cast<int>(std::ceil(area.xMax())) - c.x0;
    c.h = static_cast<int>(std::ceil(area.yMax())) - c.y0;
    // The product is taken in 64 bits so that it cannot overflow before the size limit is checked.
    // An empty Coverage is not valid(), and both contrast functions return 0 for it.
    if (c.w <= 0 || c.h <= 0 || static_cast<int64_t>(c.w) * c.h > 4'000'000) return {};
    const Vector2 shift{-static_cast<float>(c.x0), -static_cast<float>(c.y0)};
    auto moved = [&](Vector2 p) { return Vector2{p.x + shift.x, p.y + shift.y}; };
    // The step alone, moved to the area's corner, without its clips (the reading keeps to them).
    Step alone = step;
    // Clips are in screen coordinates and would cut the wrong place once the step is moved to the
    // corner.
    alone.clips.clear();
    alone.masks.clear();
    alone.painted = true;
    float most = 0;
    if (step.isText) {
        alone.glyphs.clear();
        for (const Glyph& g : step.glyphs) {
            if (!g.own) continue;
            Glyph m = g;
            m.box.topLeft = moved(g.box.topLeft);
            m.box.topRight = moved(g.box.topRight);
            m.box.bottomLeft = moved(g.box.bottomLeft);
            // Opaque white makes the mask record the letters' shape whatever their ink, which is
            // why `most` is simply 1 for a text.
            m.color = Color{1, 1, 1, 1};
            alone.glyphs.push_back(m);
        }
        most = 1;
    } else {
        for (CanvasDrawing::Triangle& t : alone.triangles) {
            for (Vector2& p : t.points) p = moved(p);
            // The strongest triangle alpha becomes the divisor below: a face at 0.5 that paints
            // 128 of 255 comes to just over 1 and is capped at 1. The texture's own alpha is not
            // divided out, so its soft parts stay soft.
            most = std::max(most, t.color.a);
        }
        most *= step.tint.a > 0 ? 1.0f : 0.0f;
    }
    if (most <= 0) return {};
    Painter painter(c.w, c.h);
    painter.Clear(Color{0, 0, 0, 0});
    CanvasDrawing::Paint({alone}, painter);
    const std::vector<Color32> pixels = painter.Pixels();
    c.a.resize(pixels.size());
    // Relative to the most it paints: a face drawn at half alpha still has its core.
    for (size_t i = 0; i < pixels.size(); ++i) c.a[i] = std::min(1.0f, static_cast<float>(pixels[i].a) / 255.0f / most);
    return c;
}

namespace {

// Takes a copy because nth_element reorders it. With an even count it gives the upper of the two
// middle values: 3 for 1, 2, 3, 4.
float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

float CoreContrast(const Coverage& c, const std::vector<Rect>& clips, const Rect* part, bool edge) {
    if (!c.valid()) return 0;
    const int screenW = Screen::width(), screenH = Screen::height();
    int x0 = 0, y0 = 0, x1 = c.w - 1, y1 = c.h - 1;
    // `part` is in screen pixels, so the mask's corner is taken off and the result is held to the
    // mask.
    if (part) {
        x0 = std::max(0, static_cast<int>(part->x) - c.x0);
        y0 = std::max(0, static_cast<int>(part->y) - c.y0);
        x1 = std::min(c.w - 1, static_cast<int>(std::ceil(part->xMax())) - c.x0);
        y1 = std::min(c.h - 1, static_cast<int>(std::ceil(part->yMax())) - c.y0);
    }
    // Looks over the square of kRing pixels each way for a strongly painted pixel, or for a bare
    // one when `painted` is false. Places outside the mask count as bare, so a shape that fills
    // its mask still has an edge.
    auto near = [&](int x, int y, bool painted) {
        for (int dy = -kRing; dy <= kRing; ++dy)
            for (int dx = -kRing; dx <= kRing; ++dx) {
                const int nx = x + dx, ny = y + dy;
                const float a = nx >= 0 && ny >= 0 && nx < c.w && ny < c.h ? c.At(nx, ny) : 0;
                if (painted ? a >= 0.6f : a <= 0.02f) return true;
            }
        return false;
    };
    std::vector<float> core, ring;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int sx = x + c.x0, sy = y + c.y0;
            if (sx < 0 || sy < 0 || sx >= screenW || sy >= screenH) continue;
            const float a = c.At(x, y);
            if (a >= 0.6f) {
                if ((!edge || near(x, y, false)) && InsideClips(clips, {static_cast<float>(sx) + 0.5f, static_cast<float>(sy) + 0.5f}))
                    core.push_back(DrawAudit::RelativeLuminance(ScreenDrawing::Pixel(sx, sy)));
                continue;
            }
            // Pixels between 0.02 and 0.6 are blends of stroke and surroundings; counting them on
            // either side would pull the two together.
            if (a > 0.02f) continue;
            if (near(x, y, true)) ring.push_back(DrawAudit::RelativeLuminance(ScreenDrawing::Pixel(sx, sy)));
        }
    if (core.size() < 3 || ring.size() < 3) return 0;
    std::sort(core.begin(), core.end());
    std::sort(ring.begin(), ring.end());
    // The medians settle which side is lighter, and that decides from which end each quarter is
    // taken. With 8 core and 8 ring pixels and a lighter core, the picks are core[6] and ring[2].
    const bool lighter = Median(core) >= ring[ring.size() / 2];
    const float a = lighter ? core[core.size() * 3 / 4] : core[core.size() / 4];
    const float b = lighter ? ring[ring.size() / 4] : ring[ring.size() * 3 / 4];
    // The 0.05 added to both sides keeps the ratio finite on black: luminances 0.45 and 0.05 give
    // 0.5 / 0.1 = 5, white on black gives 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

float EdgeContrast(const Coverage& c, const std::vector<Rect>& clips, const Rect& part, float share, const Coverage* under, float inkLuminance) {
    if (!c.valid()) return 0;
    const int screenW = Screen::width(), screenH = Screen::height();
    const int x0 = std::max(0, static_cast<int>(part.x) - c.x0), y0 = std::max(0, static_cast<int>(part.y) - c.y0);
    const int x1 = std::min(c.w - 1, static_cast<int>(std::ceil(part.xMax())) - c.x0);
    const int y1 = std::min(c.h - 1, static_cast<int>(std::ceil(part.yMax())) - c.y0);
    if (x1 < x0 || y1 < y0) return 0;
    // The luminances of the screen over the part and the ring round it, read once.
    const int gx0 = std::max(0, x0 - kRing), gy0 = std::max(0, y0 - kRing);
    const int gx1 = std::min(c.w - 1, x1 + kRing), gy1 = std::min(c.h - 1, y1 + kRing);
    const int gw = gx1 - gx0 + 1;
    // Luminance is not negative, so -1 can mark a pixel not read yet; lumAt fills it on first use.
    // Callers must stay inside this window and on the screen.
    std::vector<float> lum(static_cast<size_t>(gw) * static_cast<size_t>(gy1 - gy0 + 1), -1);
    auto onScreen = [&](int x, int y) {
        const int sx = x + c.x0, sy = y + c.y0;
        return sx >= 0 && sy >= 0 && sx < screenW && sy < screenH;
    };
    auto lumAt = [&](int x, int y) {
        float& l = lum[static_cast<size_t>(y - gy0) * static_cast<size_t>(gw) + static_cast<size_t>(x - gx0)];
        if (l < 0) l = DrawAudit::RelativeLuminance(ScreenDrawing::Pixel(x + c.x0, y + c.y0));
        return l;
    };
    auto painted = [&](int x, int y) { return c.At(x, y) >= 0.6f; };
    auto bare = [&](int x, int y) { return c.At(x, y) <= 0.02f; };
    // Another text's letters under these are no ground: the two over each other are the lower
    // one's fault (covered), told once.
    auto ground = [&](int x, int y) { return bare(x, y) && (!under || under->At(x, y) <= 0.02f); };
    // The edge: painted pixels within the part with a bare one within the ring; the ring: the bare
    // pixels within the ring of a painted one.
    std::vector<std::pair<int, int>> edge;
    std::vector<float> core, ring;
    for (int y = gy0; y <= gy1; ++y)
        for (int x = gx0; x <= gx1; ++x) {
            if (!onScreen(x, y)) continue;
            const bool inPart = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            const bool isPainted = painted(x, y), isBare = bare(x, y);
            if (!isPainted && !isBare) continue;
            bool near = false;
            for (int dy = -kRing; dy <= kRing && !near; ++dy)
                for (int dx = -kRing; dx <= kRing && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < gx0 || ny < gy0 || nx > gx1 || ny > gy1 || !onScreen(nx, ny)) continue;
                    // A painted pixel may find its bare neighbour anywhere in the window, but a
                    // bare one needs a painted neighbour inside the part, so the next letter's
                    // strokes do not add their surroundings to this ring.
                    near = isPainted ? bare(nx, ny) : painted(nx, ny) && nx >= x0 && nx <= x1 && ny >= y0 && ny <= y1;
                }
            if (isPainted && inPart && InsideClips(clips, {static_cast<float>(x + c.x0) + 0.5f, static_cast<float>(y + c.y0) + 0.5f})) {
                core.push_back(lumAt(x, y));
                if (near) edge.emplace_back(x, y);
            } else if (isBare && near) {
                ring.push_back(lumAt(x, y));
            }
        }
    if (core.size() < 3 || ring.size() < 3 || edge.empty()) return 0;
    // The strokes' own colour: their ink's where it is known, else as CoreContrast takes it, their
    // quarter farthest from the ring.
    std::sort(core.begin(), core.end());
    std::sort(ring.begin(), ring.end());
    const bool lighter = core[core.size() / 2] >= ring[ring.size() / 2];
    // A negative inkLuminance means the ink is not known, and the colour is then estimated from
    // the core pixels.
    const float stroke = inkLuminance >= 0 ? inkLuminance : lighter ? core[core.size() * 3 / 4] : core[core.size() / 4];
    auto ratio = [](float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); };
    // At each pixel of the edge, the ground beside it: the nearest pixels the strokes leave (an
    // outline's where it has one), by their middle luminance.
    std::vector<float> best, beside;
    best.reserve(edge.size());
    for (const auto& [x, y] : edge) {
        beside.clear();
        // Searches distance 1 first and goes on to 2 only if that found no ground, so a thin
        // outline is measured before the picture beyond it.
        for (int d = 1; d <= kRing && beside.empty(); ++d)
            for (int dy = -d; dy <= d; ++dy)
                for (int dx = -d; dx <= d; ++dx) {
                    // Keeps to the border of the square, as the nearer pixels were looked at in
                    // the round before.
                    if (std::max(std::abs(dx), std::abs(dy)) != d) continue;
                    const int nx = x + dx, ny = y + dy;
                    if (nx < gx0 || ny < gy0 || nx > gx1 || ny > gy1 || !onScreen(nx, ny) || !ground(nx, ny)) continue;
                    beside.push_back(lumAt(nx, ny));
                }
        // Possible when the bare pixels nearby all lie under another text's letters; such an edge
        // pixel has no say in the result.
        if (beside.empty()) continue;
        best.push_back(ratio(stroke, Median(beside)));
    }
    if (best.empty()) return 0;
    // The ratio that `share` of the edge meets.
    std::sort(best.begin(), best.end());
    // With 8 ratios and a share of 0.75, the index is 0.25 * 8 = 2, and six of the eight are at
    // least best[2]. A share of 1 gives the lowest ratio; a share of 0 would index past the end
    // and is held to the highest.
    const size_t at = std::min(best.size() - 1, static_cast<size_t>(std::floor((1.0f - std::clamp(share, 0.0f, 1.0f)) * static_cast<float>(best.size()))));
    return best[at];
}

}  // namespace engine::audit
