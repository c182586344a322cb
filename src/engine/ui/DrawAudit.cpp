#include "engine/ui/DrawAudit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// (Named within: a unity build joins the unnamed namespaces of the files it puts together.)
namespace {
namespace audit {

using Step = CanvasDrawing::ScreenStep;
using Glyph = CanvasDrawing::Glyph;

// An image hides what lies under it from this alpha on.
constexpr float kOpaque = 0.98f;
// A text's letters hide what they lie over from this alpha on: two texts over each other are
// unreadable long before either is opaque.
constexpr float kLetterCovers = 0.5f;
// Another view's graphic from this alpha on keeps what lies under it from the check: a pop-up's
// backdrop dims the view under it on purpose, and nobody is meant to read it there.
constexpr float kViewHides = 0.25f;
// Something lies over a graphic (DrawnOver) where it is drawn with more alpha than this.
constexpr float kSeen = 0.02f;
// A text's letters may stand out of the screen by this much (pixels) before it counts as cut.
constexpr float kEdgeSlack = 2.0f;
// A letter counts as covered from this many of its sixteen sample points on: an icon's corner
// over a letter's edge is not yet a letter lost.
constexpr int kCoveredPoints = 2;

// ------------------------------------------------------------------ geometry

struct Bounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(Vector2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void Add(const Rect& r) {
        Add(Vector2{r.x, r.y});
        Add(Vector2{r.xMax(), r.yMax()});
    }
    bool valid() const { return x1 >= x0 && y1 >= y0; }
    bool Has(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    Rect rect() const { return valid() ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{0, 0, 0, 0}; }
};

float Lo(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Hi(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Empty(const Rect& r) { return r.width <= 0.01f || r.height <= 0.01f; }

// Whether two rectangles share nothing along an axis.
bool Apart(const Rect& a, const Rect& b, int axis) { return Hi(a, axis) <= Lo(b, axis) + 0.01f || Hi(b, axis) <= Lo(a, axis) + 0.01f; }

// Whether `inner` lies within `outer` along an axis, to `slack` pixels.
bool Within(const Rect& inner, const Rect& outer, int axis, float slack) {
    return Lo(inner, axis) >= Lo(outer, axis) - slack && Hi(inner, axis) <= Hi(outer, axis) + slack;
}

bool InsideClips(const std::vector<Rect>& clips, Vector2 p) {
    for (const Rect& c : clips)
        if (p.x < c.x || p.x >= c.xMax() || p.y < c.y || p.y >= c.yMax()) return false;
    return true;
}

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A point of a glyph's box, as fractions across it (u) and down from its top (v).
Vector2 BoxPoint(const Glyph& g, float u, float v) {
    const Painter::GlyphBox& b = g.box;
    return {b.topLeft.x + u * (b.topRight.x - b.topLeft.x) + v * (b.bottomLeft.x - b.topLeft.x),
            b.topLeft.y + u * (b.topRight.y - b.topLeft.y) + v * (b.bottomLeft.y - b.topLeft.y)};
}

// The part of a glyph's box its letter's strokes take: the box is its advance wide and the font
// size high from the line's top, the baseline about four fifths down, capitals reaching about a
// fifth from the top; the side bearings and the descenders are left out.
constexpr float kInkU0 = 0.15f, kInkU1 = 0.85f, kInkV0 = 0.2f, kInkV1 = 0.8f;

Rect InkRect(const Glyph& g) {
    Bounds b;
    for (float u : {kInkU0, kInkU1})
        for (float v : {kInkV0, kInkV1}) b.Add(BoxPoint(g, u, v));
    return b.rect();
}

std::array<Vector2, 16> InkPoints(const Glyph& g) {
    std::array<Vector2, 16> out;
    size_t i = 0;
    for (float v : {0.27f, 0.42f, 0.58f, 0.73f})
        for (float u : {0.2f, 0.4f, 0.6f, 0.8f}) out[i++] = BoxPoint(g, u, v);
    return out;
}

bool InInk(const Glyph& g, Vector2 p) {
    const Painter::GlyphBox& b = g.box;
    const Vector2 u{b.topRight.x - b.topLeft.x, b.topRight.y - b.topLeft.y};
    const Vector2 v{b.bottomLeft.x - b.topLeft.x, b.bottomLeft.y - b.topLeft.y};
    const float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-6f) return false;
    const Vector2 d{p.x - b.topLeft.x, p.y - b.topLeft.y};
    const float fu = (d.x * v.y - d.y * v.x) / det, fv = (u.x * d.y - u.y * d.x) / det;
    return fu >= 0.1f && fu <= 0.9f && fv >= kInkV0 && fv <= kInkV1;
}

// ------------------------------------------------------------------ names

std::string AuditPath(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

std::string Pixels(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string Where(const Rect& r) {
    return "at " + Pixels(r.x) + "," + Pixels(r.y) + " to " + Pixels(r.xMax()) + "," + Pixels(r.yMax());
}

bool IsUnder(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

// ------------------------------------------------------------------ texels

// The alpha of the texels a texture shows, read once a check through the drawing's own reader.
class TexelAlpha {
public:
    struct Plane {
        int w = 0, h = 0;
        std::vector<uint8_t> a;
        float At(Vector2 uv) const {
            const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(w)), 0, w - 1);
            const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(h)), 0, h - 1);
            return static_cast<float>(a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]) / 255.0f;
        }
    };
    const Plane* Of(const std::shared_ptr<Texture>& texture) {
        auto it = mPlanes.find(texture.get());
        if (it != mPlanes.end()) return it->second ? &*it->second : nullptr;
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

private:
    std::unordered_map<const Texture*, std::optional<Plane>> mPlanes;
};

// The alpha a mesh step shows at a point of the screen (0 outside it); with `texelOnly` its
// texture's alone, without the colours.
float MeshAlpha(const Step& s, Vector2 p, TexelAlpha& texels, bool texelOnly = false) {
    const TexelAlpha::Plane* plane = nullptr;
    if (s.texture) {
        plane = texels.Of(s.texture);
        if (!plane) return 0;  // a texture without texels draws nothing
    }
    for (const CanvasDrawing::Triangle& t : s.triangles) {
        const float area = Cross(t.points[0], t.points[1], t.points[2]);
        if (std::fabs(area) < 1e-6f) continue;
        const float w0 = Cross(t.points[1], t.points[2], p) / area, w1 = Cross(t.points[2], t.points[0], p) / area;
        const float w2 = 1 - w0 - w1;
        if (w0 < -1e-4f || w1 < -1e-4f || w2 < -1e-4f) continue;
        const float colour = texelOnly ? 1.0f : t.color.a;
        if (!plane) return colour;
        const Vector2 uv{w0 * t.uvs[0].x + w1 * t.uvs[1].x + w2 * t.uvs[2].x, w0 * t.uvs[0].y + w1 * t.uvs[1].y + w2 * t.uvs[2].y};
        return colour * plane->At(uv);
    }
    return 0;
}

// ------------------------------------------------------------------ the drawing, as the check reads it

struct Drawn {
    Bounds bounds;   // where the step draws: its triangles, glyph boxes, or a camera's viewport
    int root = -1;   // the root it lies under, -1 none
};

class Screen2 {
public:
    Screen2(const std::vector<const GameObject*>& roots) : mRoots(roots) {
        mSteps = CanvasDrawing::ScreenOrder();
        mScreen = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        mDrawn.resize(mSteps.size());
        for (size_t i = 0; i < mSteps.size(); ++i) {
            const Step& s = mSteps[i];
            Drawn& d = mDrawn[i];
            if (s.kind != Step::Kind::Graphic) {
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

    int RootOf(const Transform* t) const {
        for (; t; t = t->parent())
            for (size_t r = 0; r < mRoots.size(); ++r)
                if (mRoots[r] && t == mRoots[r]->transform()) return static_cast<int>(r);
        return -1;
    }
    const std::vector<Step>& steps() const { return mSteps; }
    const Step* StepOf(const Graphic* g, size_t* index = nullptr) const {
        auto it = mStepOf.find(g);
        if (it == mStepOf.end()) return nullptr;
        if (index) *index = it->second;
        return &mSteps[it->second];
    }
    const Drawn& drawn(size_t i) const { return mDrawn[i]; }
    const Rect& screen() const { return mScreen; }
    TexelAlpha& texels() { return mTexels; }

    // The alpha with which step k lies over a point (0: not there).
    float AlphaOf(size_t k, Vector2 p) {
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
    bool IsText(size_t k) const { return mSteps[k].kind == Step::Kind::Graphic && mSteps[k].isText; }

    // What lies on top at a point over step i of root `root`: nothing, another view (at
    // kViewHides or more), or a cover of its own (an opaque image, a text's letter, a camera's
    // clear or scene); `by` the step.
    enum class Over { None, View, Cover };
    Over TopOver(Vector2 p, size_t i, int root, size_t& by) {
        for (size_t k = mSteps.size(); k-- > i + 1;) {
            const float a = AlphaOf(k, p);
            if (a <= 0) continue;
            const int r = mDrawn[k].root;
            if (r >= 0 && r != root) {
                if (a >= kViewHides) {
                    by = k;
                    return Over::View;
                }
                continue;
            }
            if (a >= (IsText(k) ? kLetterCovers : kOpaque)) {
                by = k;
                return Over::Cover;
            }
        }
        return Over::None;
    }

    std::string NameOf(size_t k) const {
        const Step& s = mSteps[k];
        switch (s.kind) {
            case Step::Kind::Clear: return "the clear of camera " + AuditPath(s.camera->gameObject());
            case Step::Kind::Scene: return "the 3D scene of camera " + AuditPath(s.camera->gameObject());
            case Step::Kind::Graphic: return (s.isText ? "the text " : "") + AuditPath(s.graphic->gameObject());
        }
        return {};
    }

private:
    float SceneAlpha(size_t k, Vector2 p) {
        auto it = mScenes.find(k);
        if (it == mScenes.end()) {
            // The camera's 3D scene drawn alone, to learn which pixels it fills.
            const int w = Screen::width(), h = Screen::height();
            Painter painter(w, h);
            painter.Clear(Color{0, 0, 0, 0});
            for (const Rect& r : mSteps[k].clips) painter.PushClip(r);
            SceneDrawing::Draw(*mSteps[k].camera, painter);
            for (size_t n = 0; n < mSteps[k].clips.size(); ++n) painter.PopClip();
            const std::vector<Color32> pixels = painter.Pixels();
            std::vector<uint8_t> alpha(pixels.size());
            bool any = false;
            for (size_t n = 0; n < pixels.size(); ++n) any |= (alpha[n] = pixels[n].a) > 0;
            if (!any) alpha.clear();
            it = mScenes.emplace(k, std::move(alpha)).first;
        }
        if (it->second.empty()) return 0;
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height()) return 0;
        return static_cast<float>(it->second[static_cast<size_t>(y) * static_cast<size_t>(Screen::width()) + static_cast<size_t>(x)]) / 255.0f;
    }

    const std::vector<const GameObject*>& mRoots;
    std::vector<Step> mSteps;
    std::vector<Drawn> mDrawn;
    std::unordered_map<const Graphic*, size_t> mStepOf;
    std::unordered_map<size_t, std::vector<uint8_t>> mScenes;
    TexelAlpha mTexels;
    Rect mScreen;
};

// ------------------------------------------------------------------ carousels and lists

struct CarouselSources {
    int next = 1;
    std::map<int, DrawAudit::CarouselSource> sources;
};

CarouselSources& Carousels() {
    static CarouselSources s;
    return s;
}

// What may move a graphic into view: the scroll view whose content holds it, or the carousel whose
// page it lies on.
struct Scroller {
    bool carousel = false;
    const GameObject* holder = nullptr;  // the scroll view's object, or the carousel's page
    const Transform* moved = nullptr;    // what moves: the list's content, or the page
    bool along[2] = {false, false};
    // A list: its viewport and content on the screen, and whether a mask keeps its content to the
    // viewport (without one the content shows wherever it lies on the screen).
    Rect viewport, content;
    bool masked = false;
    // A carousel: the page shown beside the waiting one, and a step between slots, on the screen.
    const GameObject* shown = nullptr;
    Rect shownRect, pageRect;
    float step = 0;
};

Rect ObjectRect(const Camera* camera, const GameObject* go) {
    const RectTransform* r = go ? go->rectTransform() : nullptr;
    return r ? CanvasDrawing::ScreenRect(camera, r, r->rect()) : Rect{0, 0, 0, 0};
}

bool HasMask(const GameObject* go) {
    for (RectMask2D* m : go->GetComponents<RectMask2D>())
        if (m->isActiveAndEnabled()) return true;
    for (Mask* m : go->GetComponents<Mask>())
        if (m->MaskEnabled()) return true;
    return false;
}

// What may move a graphic into view, nearest first (a list on a carousel's page, say, then the carousel).
std::vector<Scroller> ScrollersOf(const Graphic* g, const Camera* camera, const std::vector<DrawAudit::Carousel>& carousels) {
    std::vector<Scroller> out;
    for (const Transform* t = g->transform(); t; t = t->parent()) {
        for (const DrawAudit::Carousel& c : carousels) {
            if (std::find(c.pages.begin(), c.pages.end(), t->gameObject()) == c.pages.end()) continue;
            Scroller s;
            s.carousel = true;
            s.holder = t->gameObject();
            s.moved = t;
            s.along[c.axis == 1 ? 1 : 0] = true;
            s.pageRect = ObjectRect(camera, s.holder);
            for (const GameObject* other : c.pages)
                if (other != s.holder && other->activeInHierarchy()) {
                    s.shown = other;
                    s.shownRect = ObjectRect(camera, other);
                }
            // One step along the axis in the pages' parent's units, on the screen.
            const Transform* parent = t->parent();
            if (parent) {
                const Vector3 o = parent->TransformPoint(Vector3{0, 0, 0});
                const Vector3 e = parent->TransformPoint(c.axis == 1 ? Vector3{0, c.step, 0} : Vector3{c.step, 0, 0});
                const Vector2 a = CanvasDrawing::ToScreen(camera, o), b = CanvasDrawing::ToScreen(camera, e);
                s.step = std::hypot(b.x - a.x, b.y - a.y);
            }
            out.push_back(s);
            continue;
        }
        const Transform* parent = t->parent();
        if (!parent) break;
        // The content sits below its scroll view, under the viewport or right under it.
        for (const Transform* p = parent; p; p = p->parent())
            for (ScrollRect* sr : p->gameObject()->GetComponents<ScrollRect>()) {
                if (!sr->content() || static_cast<const Transform*>(sr->content()) != t) continue;
                Scroller s;
                s.holder = p->gameObject();
                s.moved = t;
                s.along[0] = sr->horizontal();
                s.along[1] = sr->vertical();
                const RectTransform* view = sr->viewRect();
                s.viewport = view ? CanvasDrawing::ScreenRect(camera, view, view->rect()) : Rect{0, 0, 0, 0};
                s.content = CanvasDrawing::ScreenRect(camera, sr->content(), sr->content()->rect());
                for (const Transform* m = t->parent(); m; m = m->parent()) {
                    if (HasMask(m->gameObject())) s.masked = true;
                    if (m == p) break;
                }
                out.push_back(s);
            }
    }
    return out;
}

// Whether a mask is the window a scroller moves its content through: a mask between a list's
// content and its scroll view, one above a list that has none of its own (a row that slides
// sideways within a list, seen through the list's viewport), or one above a carousel's pages.
bool IsWindow(const GameObject* mask, const Scroller& s) {
    if (s.carousel || !s.masked) return IsUnder(s.holder->transform(), mask->transform()) && mask != s.holder;
    return IsUnder(mask->transform(), s.holder->transform());
}

// What a list shows its content through on the screen: its masked viewport, or else the mask
// above it that is its window (or the screen).
Rect ListWindow(const Scroller& s, const Rect& screen, const Rect* mask = nullptr) {
    return Intersect(s.masked ? s.viewport : mask ? *mask : screen, screen);
}

// Whether a list's scrolling along an axis can bring a rectangle (where it lies now) into a
// window: the content moves so far that the viewport stays within it (or it within the viewport).
bool ReachableAlong(const Scroller& s, const Rect& r, const Rect& window, int axis) {
    const float a = Hi(s.viewport, axis) - Hi(s.content, axis), b = Lo(s.viewport, axis) - Lo(s.content, axis);
    const float dmin = std::min(a, b), dmax = std::max(a, b);
    return !(Hi(r, axis) + dmax <= Lo(window, axis) + 0.01f || Lo(r, axis) + dmin >= Hi(window, axis) - 0.01f);
}

// Whether scrolling can bring a rectangle (where it lies now) into the scroller's window on the
// screen.
bool Reachable(const Scroller& s, const Rect& r, const Rect& screen) {
    if (s.carousel) {
        // The waiting page beside a shown one, a step from it along the axis (whether the shown one
        // is in view is its own graphics' question: a carousel on a page that waits itself, say).
        if (!s.shown) return false;
        const int axis = s.along[1] ? 1 : 0, across = 1 - axis;
        const float offset = (Lo(s.pageRect, axis) + Hi(s.pageRect, axis) - Lo(s.shownRect, axis) - Hi(s.shownRect, axis)) / 2;
        const float acrossOffset = (Lo(s.pageRect, across) + Hi(s.pageRect, across) - Lo(s.shownRect, across) - Hi(s.shownRect, across)) / 2;
        // The next slot, not the one after: nearer than a step and a page's extent (the slots lie
        // a step apart, a page's extent or more, and a carousel may rest them farther apart than
        // its pages are wide).
        const float extent = Hi(s.pageRect, axis) - Lo(s.pageRect, axis);
        const float reach = std::max(s.step, extent) + extent;
        const float slack = 2 + 0.05f * extent;
        if (std::fabs(offset) >= reach || std::fabs(acrossOffset) > slack) return false;
        return Lo(r, axis) >= Lo(s.shownRect, axis) - reach && Hi(r, axis) <= Hi(s.shownRect, axis) + reach && !Apart(r, s.shownRect, across);
    }
    const Rect window = ListWindow(s, screen);
    if (Empty(window)) return false;
    for (int axis = 0; axis < 2; ++axis) {
        if (!s.along[axis]) {
            if (Apart(r, window, axis)) return false;
            continue;
        }
        if (!ReachableAlong(s, r, window, axis)) return false;
    }
    return true;
}

// ------------------------------------------------------------------ texts

bool Blank(const Text& text) {
    const std::u32string cps = TextGenerator::Decode(text.text());
    bool inTag = false;
    for (char32_t c : cps) {
        if (text.supportRichText()) {
            if (c == '<') inTag = true;
            if (inTag) {
                if (c == '>') inTag = false;
                continue;
            }
        }
        if (c > 0x20 && c != 0x7F && c != 0x3000 && c != 0xA0) return false;
    }
    return true;
}

bool WordLetter(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// A text the generator did not lay out whole, or laid out with a word broken across lines.
std::string TextCut(const Text& text) {
    const TextGenerator& gen = text.cachedTextGenerator();
    const std::u32string cps = TextGenerator::Decode(text.text());
    const int shown = gen.characterCountVisible();
    if (shown < static_cast<int>(cps.size())) {
        std::u32string head = cps.substr(0, static_cast<size_t>(std::max(0, shown)));
        while (!head.empty() && (head.back() == '\n' || head.back() == ' ')) head.pop_back();
        return "cut by its rectangle: " + Quoted(TextGenerator::Encode(head)) + " of it shown";
    }
    const std::vector<UILineInfo>& lines = gen.lines();
    for (size_t i = 1; i < lines.size(); ++i) {
        const int at = lines[i].startCharIdx;
        if (at <= 0 || at >= static_cast<int>(cps.size())) continue;
        if (WordLetter(cps[static_cast<size_t>(at) - 1]) && WordLetter(cps[static_cast<size_t>(at)])) {
            return "a word broken across lines: " + Quoted(TextGenerator::Encode(cps.substr(0, static_cast<size_t>(at)))) + " / " +
                   Quoted(TextGenerator::Encode(cps.substr(static_cast<size_t>(at))));
        }
    }
    return {};
}

// The letters of a text, as a player reads them: the text's own glyphs (its shadows' and
// outlines' copies aside), each with its ink's rectangle.
struct Letter {
    const Glyph* glyph;
    Rect ink;
    bool underView = false;  // another view lies over it
    int covered = 0;         // of its sample points, how many its own view's covers hide
    size_t by = 0;           // the topmost of them
    int points = 0;          // its sample points on the screen, within its clips
};

// The part of a text from the first to the last of some of its letters.
std::string LetterText(const Text& text, const std::vector<Letter>& letters, const std::vector<size_t>& which) {
    const std::u32string cps = TextGenerator::Decode(text.text());
    int first = -1, last = -1;
    for (size_t i : which) {
        const int index = letters[i].glyph->index;
        if (index < 0 || static_cast<size_t>(index) >= cps.size()) continue;
        first = first < 0 ? index : std::min(first, index);
        last = std::max(last, index);
    }
    if (first < 0) return Quoted("");
    return Quoted(TextGenerator::Encode(cps.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1))));
}

float Median(std::vector<float>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The lowest contrast of a text's letters against what lies round their strokes on the screen,
// letter by letter: the pixels its own glyphs paint (drawn again alone, in a mask) against those
// within two pixels of them that they do not paint (the page under it, or its outline). 0 when no
// letter has strokes enough to measure.
float LowestContrast(const Step& step, const std::vector<Letter>& letters, const Rect& screen, size_t& worst) {
    Bounds all;
    for (const Letter& l : letters)
        if (!l.underView && l.points > 0) all.Add(l.glyph->bounds);
    if (!all.valid()) return 0;
    constexpr int kRing = 2;
    const Rect area = Intersect(Rect{std::floor(all.x0) - kRing, std::floor(all.y0) - kRing, std::ceil(all.x1 - all.x0) + 2 * kRing + 1,
                                     std::ceil(all.y1 - all.y0) + 2 * kRing + 1},
                                screen);
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 4'000'000) return 0;
    const int ox = static_cast<int>(area.x), oy = static_cast<int>(area.y);
    Painter mask(w, h);
    mask.Clear(Color{0, 0, 0, 0});
    for (const Letter& l : letters) {
        Painter::GlyphBox box = l.glyph->box;
        for (Vector2* p : {&box.topLeft, &box.topRight, &box.bottomLeft}) *p = {p->x - static_cast<float>(ox), p->y - static_cast<float>(oy)};
        mask.DrawGlyph(step.face, l.glyph->codePoint, box, Color{1, 1, 1, 1});
    }
    const std::vector<Color32> cover = mask.Pixels();
    auto at = [&](int x, int y) { return static_cast<float>(cover[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)].a) / 255.0f; };
    float lowest = 0;
    bool any = false;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& l = letters[i];
        if (l.underView || l.points == 0 || l.covered >= kCoveredPoints) continue;
        const Rect b = Intersect(l.glyph->bounds, area);
        const int x0 = std::max(0, static_cast<int>(b.x) - ox), y0 = std::max(0, static_cast<int>(b.y) - oy);
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(b.xMax())) - ox), y1 = std::min(h - 1, static_cast<int>(std::ceil(b.yMax())) - oy);
        std::vector<float> ink, ring;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float c = at(x, y);
                if (c >= 0.6f) {
                    if (InsideClips(step.clips, {static_cast<float>(x + ox) + 0.5f, static_cast<float>(y + oy) + 0.5f}))
                        ink.push_back(DrawAudit::RelativeLuminance(ScreenDrawing::Pixel(x + ox, y + oy)));
                    continue;
                }
                if (c > 0.02f) continue;
                bool near = false;
                for (int dy = -kRing; dy <= kRing && !near; ++dy)
                    for (int dx = -kRing; dx <= kRing && !near; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        near = nx >= 0 && ny >= 0 && nx < w && ny < h && at(nx, ny) >= 0.6f;
                    }
                if (near) ring.push_back(DrawAudit::RelativeLuminance(ScreenDrawing::Pixel(x + ox, y + oy)));
            }
        if (ink.size() < 3 || ring.size() < 3) continue;
        // The strokes' quarter farthest from the ring against the ring's quarter farthest from the
        // strokes. A thin stroke that falls between two pixels paints both in part, and where it
        // falls moves with the screen's size: its own colour is where it paints most. An outline
        // or a shadow round the letters is what sets them off, though the page shows beyond it.
        std::sort(ink.begin(), ink.end());
        std::sort(ring.begin(), ring.end());
        const float mid = ring[ring.size() / 2];
        const bool lighter = Median(ink) >= mid;
        const float a = lighter ? ink[ink.size() * 3 / 4] : ink[ink.size() / 4];
        const float b2 = lighter ? ring[ring.size() / 4] : ring[ring.size() * 3 / 4];
        const float ratio = (std::max(a, b2) + 0.05f) / (std::min(a, b2) + 0.05f);
        if (!any || ratio < lowest) {
            lowest = ratio;
            worst = i;
            any = true;
        }
    }
    return any ? lowest : 0;
}

// The graphic that holds a text: of the graphics drawn before it on its own parents, or on the
// siblings laid before it or before one of its parents (a box laid first, the text on it), the
// one drawn last that lies under the middle of its letters. A graphic is known as its holder by
// both: the hierarchy says what it may lie on, and the geometry which of those it lies on. So a
// caption laid beside its icon (the icon its parent) is not held by the icon, whose pixels are not
// under it, but by what holds them both.
const Step* HolderOf(Screen2& screen, const Step& text, size_t index, const Rect& letters, int root, const Transform* top) {
    const Vector2 middle{letters.x + letters.width / 2, letters.y + letters.height / 2};
    const RectTransform* own = text.graphic->rectTransform();
    const Rect textRect = own ? CanvasDrawing::ScreenRect(text.camera, own, own->rect()) : letters;
    const Step* best = nullptr;
    size_t bestIndex = 0;
    auto consider = [&](const GameObject* go) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (dynamic_cast<const Text*>(g)) continue;
            size_t k = 0;
            const Step* s = screen.StepOf(g, &k);
            if (!s || !s->painted || k >= index || (best && k < bestIndex)) continue;
            if (screen.drawn(k).root != root) continue;
            if (MeshAlpha(*s, middle, screen.texels()) < 0.3f) continue;
            // A box holds a text laid within it: the text's own rectangle no larger than the box
            // (a label laid across a thin track, its rectangle far wider, is not held by it).
            const Rect box = screen.drawn(k).bounds.rect();
            if (textRect.width > 1.25f * box.width + 4 || textRect.height > 1.25f * box.height + 4) continue;
            best = s;
            bestIndex = k;
        }
    };
    for (const Transform* t = text.graphic->transform(); t != top && t->parent(); t = t->parent()) {
        const Transform* parent = t->parent();
        for (const Transform* sibling : parent->children()) {
            if (sibling == t) break;
            if (sibling->gameObject()->activeInHierarchy()) consider(sibling->gameObject());
        }
        consider(parent->gameObject());
    }
    return best;
}

// ------------------------------------------------------------------ pictures

std::shared_ptr<Texture> PictureOf(const Graphic* g, std::string& name) {
    if (const auto* image = dynamic_cast<const Image*>(g)) {
        std::shared_ptr<Sprite> sprite = image->activeSprite();
        if (!sprite || !sprite->texture()) return nullptr;
        name = sprite->name().empty() ? sprite->texture()->name() : sprite->name();
        return sprite->texture();
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
        if (!raw->texture()) return nullptr;
        name = raw->texture()->name();
        return raw->texture();
    }
    return nullptr;
}

// Whether the part of a picture's texture that its triangles sample is all but clear: fewer than
// one in two hundred of its texels (read on a grid of at most 64 x 64) show a tenth of their
// colour or more.
bool NothingOpaque(const Step& s, TexelAlpha& texels) {
    if (!s.texture || s.triangles.empty()) return false;
    const TexelAlpha::Plane* plane = texels.Of(s.texture);
    if (!plane) return false;
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const CanvasDrawing::Triangle& t : s.triangles)
        for (const Vector2& uv : t.uvs) {
            u0 = std::min(u0, uv.x);
            v0 = std::min(v0, uv.y);
            u1 = std::max(u1, uv.x);
            v1 = std::max(v1, uv.y);
        }
    const int x0 = std::clamp(static_cast<int>(std::floor(std::clamp(u0, 0.0f, 1.0f) * static_cast<float>(plane->w))), 0, plane->w - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(std::clamp(u1, 0.0f, 1.0f) * static_cast<float>(plane->w))), x0 + 1, plane->w);
    const int y0 = std::clamp(static_cast<int>(std::floor(std::clamp(v0, 0.0f, 1.0f) * static_cast<float>(plane->h))), 0, plane->h - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(std::clamp(v1, 0.0f, 1.0f) * static_cast<float>(plane->h))), y0 + 1, plane->h);
    const int sx = std::max(1, (x1 - x0) / 64), sy = std::max(1, (y1 - y0) / 64);
    int total = 0, seen = 0;
    for (int y = y0; y < y1; y += sy)
        for (int x = x0; x < x1; x += sx) {
            ++total;
            if (plane->a[static_cast<size_t>(y) * static_cast<size_t>(plane->w) + static_cast<size_t>(x)] >= 26) ++seen;
        }
    return total >= 4 && seen * 200 < total;
}

// The object that a view shrinks to nothing to hide it (its scale 0 along an axis, itself or a
// parent): what lies under it is hidden as an inactive object is, not laid out to nothing.
const GameObject* ScaledAway(const Transform* t) {
    for (; t; t = t->parent()) {
        const Vector3 k = t->localScale();
        if (std::fabs(k.x) < 1e-6f || std::fabs(k.y) < 1e-6f) return t->gameObject();
    }
    return nullptr;
}

// The canvas group that takes a graphic's alpha to 0.
const GameObject* ZeroGroup(const Graphic* g) {
    for (Transform* t = g->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (group->alpha() <= 0) return t->gameObject();
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return nullptr;
}

// A toggle's check graphic faded out while the toggle is off: that is the toggle's off state, which
// the toggle's own rule judges.
bool OffToggleGraphic(const Graphic* g) {
    for (const Transform* t = g->transform(); t; t = t->parent())
        for (const Toggle* toggle : t->gameObject()->GetComponents<Toggle>())
            if (toggle->graphic() == g) return !toggle->isOn() && g->canvasRenderer().GetColor().a <= 0.01f;
    return false;
}

// Why a graphic meant to be seen is not among the drawing's steps.
std::string WhyNotDrawn(const Graphic* g) {
    CanvasUpdate::DrawInfo info;
    if (!CanvasUpdate::DrawInfoOf(g, info) || !info.sortingCanvas) return "not on an enabled canvas";
    if (const GameObject* group = ZeroGroup(g)) return "alpha: the canvas group of " + AuditPath(group) + " is at 0";
    const CanvasRenderer& cr = g->canvasRenderer();
    if (cr.GetColor().a * cr.GetInheritedAlpha() <= 0) return "alpha: drawn at 0";
    if (cr.vertexCount() == 0) return dynamic_cast<const Text*>(g) ? "nothing laid out (its rectangle may be too small)" : "no mesh";
    return "no camera shows its canvas";
}

// ------------------------------------------------------------------ blank texts

// Texts a view's code writes that may be blank where the check looks, each with why. A text is
// matched by the end of its path (its object's name and those of its parents).
struct BlankExemption {
    const char* pathEnd;
    const char* why;
};
constexpr BlankExemption kBlankExemptions[] = {
    // The shop writes an item's purchase limit ("3 a day") and writes it blank for an item sold
    // without one: the cell's and the item page's limit line.
    {"/LimitedTimesText", "a shop item sold without a purchase limit has no limit line"},
    {"uimall_iteminfo/Content/LimitedText", "a shop item sold without a purchase limit has no limit line"},
    {"uimall_multipleitem/Content/LimitedText", "a shop item sold without a purchase limit has no limit line"},
    {"uimall_multipleitem2/Content/LimitedText", "a shop item sold without a purchase limit has no limit line"},
    // An achievement category's badge counts the rewards waiting in it; with none waiting the
    // count is written blank and its badge hidden.
    {"AchievementTypeNode/TypeItem/ProgressText", "an achievement category with no reward waiting has no count"},
    // A card's page names the dish the card cooks; a card without one has none to name.
    {"uicard_info/OperationNode/TextDishName", "a card that cooks no dish has no dish name"},
    // The serving screen's score counters write the player's bonus under the score, and write it
    // blank when there is none.
    {"uistage_serving/ScoreCardNode/ScoreCardAdd", "a card served without the player's bonus has no bonus line"},
    {"uistage_serving/ScoreFoodNode/ScoreFoodAdd", "a dish served without the player's bonus has no bonus line"},
    // A month card's days left, written blank while the card is not running.
    {"UICharge_Monthly/MonthlyCard_1/RemainDaysText", "a month card not running has no days left"},
    {"UICharge_Monthly/MonthlyCard_2/RemainDaysText", "a month card not running has no days left"},
};

std::string BlankExempt(const Text& text) {
    // What a player types is theirs to write: an input field's text is blank until they do, and
    // its placeholder shows meanwhile.
    for (Transform* t = text.transform(); t; t = t->parent())
        for (InputField* field : t->gameObject()->GetComponents<InputField>())
            if (field->textComponent() == &text) return "an input field's text";
    const std::string path = AuditPath(text.gameObject());
    for (const BlankExemption& e : kBlankExemptions) {
        const std::string end = e.pathEnd;
        if (!end.empty() && path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) return e.why;
    }
    return {};
}

// ------------------------------------------------------------------ the check

class Audit {
public:
    Audit(const std::vector<const GameObject*>& roots) : mRoots(roots), mScreen(roots) {
        for (const GameObject* root : roots)
            for (const auto& [handle, source] : Carousels().sources)
                if (root && source) source(root, mCarousels);
    }

    DrawAudit::Report Run() {
        for (Graphic* g : Graphic::allGraphics()) {
            if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
            const int root = mScreen.RootOf(g->transform());
            if (root < 0) continue;
            CheckGraphic(g, root);
        }
        for (size_t r = 0; r < mRoots.size(); ++r) {
            if (!mRoots[r]) continue;
            const int root = static_cast<int>(r);
            for (Slider* s : mRoots[r]->GetComponentsInChildren<Slider>())
                if (s->isActiveAndEnabled() && !ScaledAway(s->transform())) CheckSlider(*s, root);
            for (Toggle* t : mRoots[r]->GetComponentsInChildren<Toggle>())
                if (t->isActiveAndEnabled() && !ScaledAway(t->transform())) CheckToggle(*t, root);
            for (ScrollRect* s : mRoots[r]->GetComponentsInChildren<ScrollRect>())
                if (s->isActiveAndEnabled() && !ScaledAway(s->transform())) CheckList(*s, root);
        }
        return std::move(mReport);
    }

private:
    void Fault(const GameObject* go, int root, const std::string& what, const std::string& why, bool wantsData = false) {
        DrawAudit::Finding f;
        f.object = go;
        f.root = root >= 0 ? mRoots[static_cast<size_t>(root)] : nullptr;
        f.path = AuditPath(go);
        f.what = what;
        f.why = why;
        f.wantsData = wantsData;
        mReport.faults.push_back(std::move(f));
    }

    // Whether what lies at a point of the screen is another view's (kept from the check).
    bool UnderView(Vector2 p, int root) {
        size_t by = 0;
        return mScreen.TopOver(p, 0, root, by) == Screen2::Over::View;
    }
    bool UnderViewAt(const GameObject* go, int root) {
        const RectTransform* r = go->rectTransform();
        if (!r) return false;
        const Rect rect = CanvasDrawing::ScreenRect(CameraOfObject(go), r, r->rect());
        return UnderView({rect.x + rect.width / 2, rect.y + rect.height / 2}, root);
    }
    static const Camera* CameraOfObject(const GameObject* go) { return CanvasDrawing::CameraOf(go); }

    // What the masks and the screen leave of a graphic whose parts (a text's letters' ink, a
    // picture's mesh) lie at `parts`: "" when it shows (cut, perhaps, along a scroller's axis),
    // "-" when scrolled out, else the fault.
    std::string Masking(const Graphic* g, const Step& step, const std::vector<Rect>& parts, bool text) {
        Bounds hull;
        for (const Rect& r : parts) hull.Add(r);
        const Rect whole = hull.rect();
        const std::vector<Scroller> scrollers = ScrollersOf(g, step.camera, mCarousels);
        const Scroller* scroller = scrollers.empty() ? nullptr : &scrollers.front();
        const Rect& screen = mScreen.screen();
        Rect visible = whole;
        if (step.camera && !(Within(screen, step.camera->pixelRect(), 0, 0.5f) && Within(screen, step.camera->pixelRect(), 1, 0.5f))) {
            // A camera draws only within its viewport (the screen's edges are judged below).
            const Rect view = step.camera->pixelRect();
            const std::string name = AuditPath(step.camera->gameObject());
            for (int axis = 0; axis < 2; ++axis) {
                if (Apart(visible, view, axis)) return "outside the viewport of camera " + name;
                if (text)
                    for (const Rect& r : parts)
                        if (!Within(r, view, axis, 1.0f)) return "cut by the viewport of camera " + name;
            }
            visible = Intersect(visible, view);
        }
        for (const CanvasDrawing::MaskClip& m : step.masks) {
            // The scrollers whose window the mask is, nearest first: along an axis, the nearest
            // that moves along it (a row sliding sideways in a list that scrolls up and down).
            std::vector<const Scroller*> windows;
            for (const Scroller& sc : scrollers)
                if (IsWindow(m.object, sc)) windows.push_back(&sc);
            const bool window = !windows.empty();
            auto windowAlong = [&](int axis) -> const Scroller* {
                for (const Scroller* w : windows)
                    if (w->along[axis]) return w;
                return nullptr;
            };
            const std::string name = AuditPath(m.object);
            for (int axis = 0; axis < 2; ++axis) {
                if (windowAlong(axis)) continue;
                if (Apart(visible, m.rect, axis))
                    return window ? "outside the viewport of " + name + " across its list's axis"
                                  : "masked: wholly outside the mask of " + name;
                if (text)
                    for (const Rect& r : parts)
                        if (!Within(Intersect(r, visible), m.rect, axis, 1.0f) && !Empty(Intersect(r, visible)))
                            return window ? "cut across its list's axis by the viewport of " + name
                                          : "cut by the mask of " + name + " (" + Where(m.rect) + ")";
            }
            for (int axis = 0; axis < 2 && window; ++axis)
                if (Apart(visible, m.rect, axis)) {
                    const Scroller* mover = windowAlong(axis);
                    const Scroller* windowOf = mover ? mover : windows.front();
                    // Each axis by the list that moves along it (a row sideways, its list up and down).
                    bool reachable = true;
                    if (windowOf->carousel) {
                        reachable = Reachable(*windowOf, whole, screen);
                    } else {
                        for (int a = 0; a < 2 && reachable; ++a) {
                            const Scroller* along = windowAlong(a);
                            const Scroller* list = along && !along->carousel ? along : nullptr;
                            const Rect win = ListWindow(list ? *list : *windowOf, screen, &m.rect);
                            reachable = !Empty(win) && (list ? ReachableAlong(*list, whole, win, a) : !Apart(whole, win, a));
                        }
                    }
                    if (reachable) return "-";
                    if (windowOf->carousel)
                        return "beyond the reach of the carousel of " + AuditPath(windowOf->holder) + ": no move brings it (" + Where(whole) +
                               ") into the window of " + name;
                    return "beyond its list's reach: no scrolling brings it (" + Where(whole) + ") into the viewport of " + name;
                }
            visible = Intersect(visible, m.rect);
        }
        if (!step.painted) return "masked: culled by a rectangle mask";
        // Off the screen: scrolled out if some scroller brings it in along its axis.
        auto offAcross = [&](const Scroller* sc) {
            bool across = false;
            for (int axis = 0; axis < 2; ++axis)
                if (Apart(visible, screen, axis) && (!sc || !sc->along[axis])) across = true;
            return across;
        };
        const bool off = Apart(visible, screen, 0) || Apart(visible, screen, 1);
        if (off) {
            for (const Scroller& sc : scrollers)
                if (!offAcross(&sc) && Reachable(sc, whole, screen)) return "-";
            const std::string at = " (" + Where(visible) + "; the screen is " + Pixels(screen.width) + "x" + Pixels(screen.height) + ")";
            if (scroller && !offAcross(scroller)) {
                const std::string of = scroller->carousel ? "the carousel of " : "the list ";
                return "off screen, beyond the reach of " + of + AuditPath(scroller->holder) + at;
            }
            return "off screen" + at;
        }
        if (text)
            for (int axis = 0; axis < 2; ++axis) {
                if (scroller && scroller->along[axis]) continue;
                for (const Rect& r : parts)
                    if (!Within(Intersect(r, visible), screen, axis, kEdgeSlack) && !Empty(Intersect(r, visible)))
                        return "cut at the screen's edge";
            }
        return {};
    }

    void CheckGraphic(Graphic* g, int root) {
        if (g->color().a <= 0 || ScaledAway(g->transform())) return;
        if (const Mask* own = g->GetComponent<Mask>(); own && own->MaskEnabled() && !own->showMaskGraphic()) return;
        const auto* text = dynamic_cast<const Text*>(g);
        std::string what;
        if (text) {
            if (Blank(*text)) {
                if (text->written() && text->canvasRenderer().GetInheritedAlpha() > 0 && BlankExempt(*text).empty() &&
                    !UnderViewAt(g->gameObject(), root))
                    Fault(g->gameObject(), root, Quoted(text->text()), "blank: its view's code wrote it so", true);
                return;
            }
            what = Quoted(text->text());
            ++mReport.texts;
        } else {
            std::string name;
            if (!PictureOf(g, name)) return;
            what = "picture " + (name.empty() ? std::string("(unnamed)") : name);
            ++mReport.pictures;
        }
        size_t index = 0;
        const Step* step = mScreen.StepOf(g, &index);
        if (!step) {
            if (!text && g->canvasRenderer().vertexCount() == 0) {
                // An image with nothing to draw shows nothing by its own state (a bar's fill at 0 is
                // narrowed to nothing along one axis); one laid out to nothing both ways is lost.
                const RectTransform* r = g->rectTransform();
                if (r && std::fabs(r->rect().width) < 0.5f && std::fabs(r->rect().height) < 0.5f)
                    Fault(g->gameObject(), root, what, "laid out to nothing (0x0)");
                else
                    --mReport.pictures;
                return;
            }
            if (!text && OffToggleGraphic(g)) {
                --mReport.pictures;
                return;
            }
            Fault(g->gameObject(), root, what, WhyNotDrawn(g));
            return;
        }
        if (text) CheckText(*text, *step, index, root, what);
        else CheckPicture(*g, *step, index, root, what);
    }

    void CheckText(const Text& text, const Step& step, size_t index, int root, const std::string& what) {
        std::vector<Letter> letters;
        std::vector<Rect> inks;
        for (const Glyph& glyph : step.glyphs)
            if (glyph.own) {
                letters.push_back({&glyph, InkRect(glyph)});
                inks.push_back(letters.back().ink);
            }
        if (step.unlanded > 0) {
            // Through a camera, letters with a corner not beyond its near plane are not drawn.
            Fault(text.gameObject(), root, what,
                  std::string(letters.empty() ? "behind" : "part behind") + " the near plane of camera " +
                      AuditPath(step.camera->gameObject()) + ": " + std::to_string(step.unlanded) + " of its letters not drawn");
            return;
        }
        if (letters.empty()) {
            Fault(text.gameObject(), root, what, "nothing laid out (its rectangle may be too small)");
            return;
        }
        const std::string masked = Masking(&text, step, inks, true);
        if (masked == "-") {
            ++mReport.scrolledOut;
            return;
        }
        // Where it shows: each letter's sample points within its clips and the screen.
        const Rect& screen = mScreen.screen();
        bool anyShown = false, anyPoint = false;
        for (Letter& l : letters) {
            for (const Vector2& p : InkPoints(*l.glyph)) {
                if (!InsideClips(step.clips, p) || p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height) continue;
                ++l.points;
                anyPoint = true;
                size_t by = 0;
                const Screen2::Over over = mScreen.TopOver(p, index, root, by);
                if (over == Screen2::Over::View) {
                    l.underView = true;
                } else if (over == Screen2::Over::Cover) {
                    if (l.covered == 0 || by > l.by) l.by = by;
                    ++l.covered;
                }
            }
            if (l.points > 0 && !l.underView) anyShown = true;
        }
        if (anyPoint && !anyShown) {
            ++mReport.underViews;
            return;
        }
        if (!masked.empty()) {
            Fault(text.gameObject(), root, what, masked);
            return;
        }
        const std::string cut = TextCut(text);
        if (!cut.empty()) {
            Fault(text.gameObject(), root, what, cut);
            return;
        }
        // Covered: a letter lost under a text or an opaque graphic drawn after it.
        std::vector<size_t> lost;
        std::map<size_t, int> byCount;
        for (size_t i = 0; i < letters.size(); ++i)
            if (!letters[i].underView && letters[i].covered >= kCoveredPoints) {
                lost.push_back(i);
                ++byCount[letters[i].by];
            }
        if (!lost.empty()) {
            size_t top = byCount.begin()->first;
            for (const auto& [k, n] : byCount)
                if (n > byCount[top]) top = k;
            size_t shownLetters = 0;
            for (const Letter& l : letters) shownLetters += !l.underView && l.points > 0;
            const std::string how = lost.size() >= shownLetters ? "covered by " : "part covered by ";
            Fault(text.gameObject(), root, what,
                  how + mScreen.NameOf(top) + " (drawn after it): " + LetterText(text, letters, lost) + " of it hidden");
            return;
        }
        // Held: its letters stay on the graphic it lies on.
        Bounds inkHull;
        for (const Letter& l : letters) inkHull.Add(l.ink);
        // What holds a text that scrolls moves with it: it is looked for within the list's content
        // (or the carousel's page), not on the view round the list.
        const std::vector<Scroller> scrollers = ScrollersOf(&text, step.camera, mCarousels);
        const Transform* top = !scrollers.empty() ? scrollers.front().moved : mRoots[static_cast<size_t>(root)]->transform();
        if (const Step* holder = HolderOf(mScreen, step, index, inkHull.rect(), root, top)) {
            size_t k = 0;
            mScreen.StepOf(holder->graphic, &k);
            const Rect box = mScreen.drawn(k).bounds.rect();
            std::vector<size_t> out;
            for (size_t i = 0; i < letters.size(); ++i) {
                const Rect& ink = letters[i].ink;
                const float slack = std::max(2.0f, 0.1f * ink.height);
                if (!Within(ink, box, 0, slack) || !Within(ink, box, 1, slack)) out.push_back(i);
            }
            if (!out.empty()) {
                Fault(text.gameObject(), root, what,
                      "runs outside " + AuditPath(holder->graphic->gameObject()) + ", which holds it (" + Where(box) + "): " +
                          LetterText(text, letters, out) + " beyond it");
                return;
            }
        }
        // Readable: its strokes stand out from what lies round them.
        size_t worst = 0;
        const float contrast = LowestContrast(step, letters, screen, worst);
        if (contrast > 0 && contrast < DrawAudit::kMinContrast) {
            char ratio[64];
            std::snprintf(ratio, sizeof ratio, "%.1f:1", static_cast<double>(contrast));
            Fault(text.gameObject(), root, what,
                  std::string("too little contrast: ") + ratio + " against what lies under " + LetterText(text, letters, {worst}) +
                      " (" + Pixels(DrawAudit::kMinContrast) + ":1 wanted)");
        }
    }

    void CheckPicture(const Graphic& g, const Step& step, size_t index, int root, const std::string& what) {
        const Drawn& d = mScreen.drawn(index);
        if (!d.bounds.valid() || step.triangles.empty()) {
            Fault(g.gameObject(), root, what, "laid out to nothing (0x0)");
            return;
        }
        const Rect whole = d.bounds.rect();
        if (whole.width < 0.5f && whole.height < 0.5f) {
            Fault(g.gameObject(), root, what, "laid out to nothing (0x0)");
            return;
        }
        const std::string masked = Masking(&g, step, {whole}, false);
        if (masked == "-") {
            ++mReport.scrolledOut;
            return;
        }
        // Its drawn pixels, on a grid over where it shows.
        const Rect& screen = mScreen.screen();
        const Rect on = Intersect(whole, screen);
        constexpr int n = 24;
        std::vector<Vector2> points;
        if (!Empty(on))
            for (int iy = 0; iy < n; ++iy)
                for (int ix = 0; ix < n; ++ix) {
                    const Vector2 p{on.x + on.width * (static_cast<float>(ix) + 0.5f) / n, on.y + on.height * (static_cast<float>(iy) + 0.5f) / n};
                    if (InsideClips(step.clips, p) && MeshAlpha(step, p, mScreen.texels()) > 0.1f) points.push_back(p);
                }
        size_t by = 0;
        int underView = 0, covered = 0;
        std::map<size_t, int> byCount;
        for (const Vector2& p : points) {
            const Screen2::Over over = mScreen.TopOver(p, index, root, by);
            if (over == Screen2::Over::View) ++underView;
            else if (over == Screen2::Over::Cover) {
                ++covered;
                ++byCount[by];
            }
        }
        if (!points.empty() && underView == static_cast<int>(points.size())) {
            ++mReport.underViews;
            return;
        }
        if (!masked.empty()) {
            Fault(g.gameObject(), root, what, masked);
            return;
        }
        if (!points.empty() && covered + underView == static_cast<int>(points.size()) && covered > 0) {
            size_t top = byCount.begin()->first;
            for (const auto& [k, c] : byCount)
                if (c > byCount[top]) top = k;
            Fault(g.gameObject(), root, what, "covered by " + mScreen.NameOf(top) + " (drawn after it)");
            return;
        }
        if (NothingOpaque(step, mScreen.texels()))
            Fault(g.gameObject(), root, what, "a picture with nothing opaque: its texels where it is drawn are all but clear", true);
    }

    // Whether a graphic under an object is painted, not wholly transparent, and of some size.
    bool Painted(const GameObject* go, bool withChildren) {
        auto painted = [&](const GameObject* o) {
            for (Graphic* g : o->GetComponents<Graphic>()) {
                if (!g->isActiveAndEnabled()) continue;
                size_t k = 0;
                const Step* s = mScreen.StepOf(g, &k);
                if (!s || !s->painted || s->tint.a <= 0.05f) continue;
                const Rect b = mScreen.drawn(k).bounds.rect();
                if (b.width >= 1 && b.height >= 1) return true;
            }
            return false;
        };
        if (!go || !go->activeInHierarchy()) return false;
        if (painted(go)) return true;
        if (withChildren) {
            bool found = false;
            go->VisitDepthFirst([&](GameObject* o) {
                if (!o->activeInHierarchy()) return false;
                found = painted(o);
                return found;
            });
            return found;
        }
        return false;
    }

    void CheckSlider(const Slider& slider, int root) {
        if (UnderViewAt(slider.gameObject(), root)) return;
        ++mReport.controls;
        const GameObject* fill = slider.fillRect() ? slider.fillRect()->gameObject() : nullptr;
        const GameObject* handle = slider.handleRect() ? slider.handleRect()->gameObject() : nullptr;
        if (Painted(fill, true) || Painted(handle, true)) return;
        // A bar at its start shows its value by its empty track: its fill is there, laid out to nothing.
        if (fill && fill->activeInHierarchy() && slider.normalizedValue() <= 0.001f) {
            for (Graphic* g : fill->GetComponentsInChildren<Graphic>())
                if (g->isActiveAndEnabled() && g->color().a > 0) return;
        }
        char value[32];
        std::snprintf(value, sizeof value, "%g", static_cast<double>(slider.value()));
        std::string why = std::string("its value (") + value + ") cannot be seen: ";
        why += !fill && !handle ? "it has neither fill nor handle" : "neither its fill nor its handle is drawn";
        Fault(slider.gameObject(), root, "slider", why);
    }

    // What a toggle looks like, its label's words aside: the graphics drawn on it, each with its
    // kind, colour, picture and place on it.
    std::string LookOf(const Toggle& toggle) {
        std::string look;
        const Rect own = ObjectRect(CameraOfObject(toggle.gameObject()), toggle.gameObject());
        toggle.gameObject()->VisitDepthFirst([&](GameObject* o) {
            if (!o->activeInHierarchy()) return false;
            for (Graphic* g : o->GetComponents<Graphic>()) {
                if (!g->isActiveAndEnabled()) continue;
                size_t k = 0;
                const Step* s = mScreen.StepOf(g, &k);
                if (!s || !s->painted) continue;
                char buf[160];
                const Rect b = mScreen.drawn(k).bounds.rect();
                // Its colour as drawn: its first triangle's or glyph's (the vertices' times the tint).
                Color c = s->tint;
                if (!s->triangles.empty()) c = s->triangles.front().color;
                else if (!s->glyphs.empty()) c = s->glyphs.front().color;
                // A text by its colour and size alone: its words, and so its place, are its own.
                const float height = s->isText ? (s->glyphs.empty() ? 0 : s->glyphs.front().bounds.height) : b.height;
                std::snprintf(buf, sizeof buf, "%c %p %d %d %d %d | %d %d %d %d;", s->isText ? 'T' : 'I', static_cast<const void*>(s->texture.get()),
                              static_cast<int>(std::lround(c.r * 16)), static_cast<int>(std::lround(c.g * 16)),
                              static_cast<int>(std::lround(c.b * 16)), static_cast<int>(std::lround(c.a * 16)),
                              s->isText ? 0 : static_cast<int>(std::lround((b.x - own.x) / 4)),
                              s->isText ? 0 : static_cast<int>(std::lround((b.y - own.y) / 4)),
                              s->isText ? 0 : static_cast<int>(std::lround(b.width / 4)), static_cast<int>(std::lround(height / 4)));
                look += buf;
            }
            return false;
        });
        return look;
    }

    void CheckToggle(const Toggle& toggle, int root) {
        if (UnderViewAt(toggle.gameObject(), root)) return;
        ++mReport.controls;
        const std::string state = toggle.isOn() ? "on" : "off";
        if (const Graphic* check = toggle.graphic()) {
            // Its check graphic tells: shown while it is on, hidden while off.
            bool shown = false;
            size_t k = 0;
            if (check->isActiveAndEnabled())
                if (const Step* s = mScreen.StepOf(check, &k); s && s->painted && s->tint.a > 0.05f) {
                    const Rect b = mScreen.drawn(k).bounds.rect();
                    shown = b.width >= 1 && b.height >= 1;
                }
            if (toggle.isOn() && !shown)
                Fault(toggle.gameObject(), root, "toggle",
                      "on, but its check graphic " + AuditPath(check->gameObject()) + " is not drawn: its on and off look the same");
            if (!toggle.isOn() && shown && check->canvasRenderer().GetColor().a > 0.5f)
                Fault(toggle.gameObject(), root, "toggle",
                      "off, but its check graphic " + AuditPath(check->gameObject()) + " is drawn: its on and off look the same");
            return;
        }
        // Without one, its view's code shows its state: the toggles beside it (its group's, or its
        // siblings') in the other state must look otherwise.
        std::vector<const Toggle*> peers;
        const Transform* parent = toggle.transform()->parent();
        if (toggle.group())
            for (Toggle* t : toggle.group()->toggles())
                if (t != &toggle && t->isActiveAndEnabled()) peers.push_back(t);
        if (peers.empty() && parent)
            for (const Transform* sibling : parent->children())
                if (const Toggle* t = sibling->gameObject()->GetComponent<Toggle>(); t && t != &toggle && t->isActiveAndEnabled()) peers.push_back(t);
        // The one toggle of a group that keeps one on never changes: there is nothing to tell apart.
        if (toggle.group() && !toggle.group()->allowSwitchOff() && toggle.isOn() && peers.empty()) return;
        const Toggle* other = nullptr;
        for (const Toggle* p : peers)
            if (p->isOn() != toggle.isOn()) other = p;
        if (!other) {
            // Only the on one is judged among toggles all of one state; a lone one always.
            if (!peers.empty() && !toggle.isOn()) return;
            Fault(toggle.gameObject(), root, "toggle",
                  state + ", with no check graphic and no toggle beside it in the other state: its on and off look the same");
            return;
        }
        if (!toggle.isOn()) return;  // judged once, from the one that is on
        for (const Toggle* p : peers)
            if (!p->isOn() && LookOf(*p) == LookOf(toggle)) {
                Fault(toggle.gameObject(), root, "toggle",
                      "on, and it looks as " + AuditPath(p->gameObject()) + ", which is off: no check graphic tells them apart");
                return;
            }
    }

    void CheckList(const ScrollRect& scroll, int root) {
        const RectTransform* view = scroll.viewRect();
        const RectTransform* content = scroll.content();
        if (!view || !content || !content->gameObject()->activeInHierarchy()) return;
        if (UnderViewAt(scroll.gameObject(), root)) return;
        const Camera* camera = CameraOfObject(scroll.gameObject());
        const Rect viewport = CanvasDrawing::ScreenRect(camera, view, view->rect());
        // Its cells: the content's children that show something.
        Rect smallest{0, 0, 1e30f, 1e30f};
        bool any = false;
        for (const Transform* child : content->children()) {
            const GameObject* cell = child->gameObject();
            if (!cell->activeInHierarchy() || !Painted(cell, true)) continue;
            const Rect r = ObjectRect(camera, cell);
            if (r.width < 1 || r.height < 1) continue;
            any = true;
            smallest.width = std::min(smallest.width, r.width);
            smallest.height = std::min(smallest.height, r.height);
        }
        if (!any) return;
        ++mReport.controls;
        // Along its axis: a cell too wide across it is cut across, which its texts' check names.
        const float slack = 2;
        if ((scroll.horizontal() && viewport.width + slack < smallest.width) || (scroll.vertical() && viewport.height + slack < smallest.height))
            Fault(scroll.gameObject(), root, "list",
                  "its viewport (" + Pixels(viewport.width) + "x" + Pixels(viewport.height) + ") shows less than one of its cells (" +
                      Pixels(smallest.width) + "x" + Pixels(smallest.height) + ")");
    }

    const std::vector<const GameObject*>& mRoots;
    Screen2 mScreen;
    std::vector<DrawAudit::Carousel> mCarousels;
    DrawAudit::Report mReport;
};

}  // namespace audit
}  // namespace

DrawAudit::Report DrawAudit::Check(const std::vector<const GameObject*>& roots) {
    audit::Audit audit(roots);
    return audit.Run();
}

std::vector<std::string> DrawAudit::DrawnOver(const GameObject* part, const GameObject* by) {
    const Graphic* g = part ? part->GetComponent<Graphic>() : nullptr;
    if (!g) return {};
    const std::vector<const GameObject*> roots;
    audit::Screen2 screen(roots);
    size_t index = 0;
    const audit::Step* step = screen.StepOf(g, &index);
    if (!step) return {};
    std::vector<Vector2> points;
    if (step->isText) {
        for (const audit::Glyph& glyph : step->glyphs)
            if (glyph.own)
                for (const Vector2& p : audit::InkPoints(glyph)) points.push_back(p);
    } else {
        const Rect whole = screen.drawn(index).bounds.rect();
        constexpr int n = 16;
        for (int iy = 0; iy < n; ++iy)
            for (int ix = 0; ix < n; ++ix) {
                const Vector2 p{whole.x + whole.width * (static_cast<float>(ix) + 0.5f) / n, whole.y + whole.height * (static_cast<float>(iy) + 0.5f) / n};
                if (audit::MeshAlpha(*step, p, screen.texels()) > 0.1f) points.push_back(p);
            }
    }
    std::vector<size_t> over;
    for (const Vector2& p : points) {
        if (!audit::InsideClips(step->clips, p)) continue;
        for (size_t k = index + 1; k < screen.steps().size(); ++k)
            if (screen.steps()[k].kind == audit::Step::Kind::Graphic && (!by || audit::IsUnder(screen.steps()[k].graphic->transform(), by->transform())) &&
                screen.AlphaOf(k, p) > audit::kSeen && std::find(over.begin(), over.end(), k) == over.end())
                over.push_back(k);
    }
    std::sort(over.begin(), over.end());
    std::vector<std::string> paths;
    for (size_t k : over) paths.push_back(audit::AuditPath(screen.steps()[k].graphic->gameObject()));
    return paths;
}

std::string DrawAudit::WhyNotShown(const GameObject* part) {
    const Graphic* g = part ? part->GetComponent<Graphic>() : nullptr;
    if (!g) return "no graphic";
    if (!g->isActiveAndEnabled()) return "not active";
    if (const GameObject* away = audit::ScaledAway(g->transform())) return "scaled to nothing by " + audit::AuditPath(away);
    const Report r = Check({part});
    for (const Finding& f : r.faults)
        if (f.object == part) return f.why;
    if (r.texts + r.pictures == 0 && g->canvasRenderer().vertexCount() == 0) return "nothing drawn";
    return {};
}

int DrawAudit::AddCarouselSource(CarouselSource source) {
    audit::CarouselSources& s = audit::Carousels();
    const int handle = s.next++;
    s.sources[handle] = std::move(source);
    return handle;
}

void DrawAudit::RemoveCarouselSource(int handle) { audit::Carousels().sources.erase(handle); }

uint64_t DrawAudit::Signature(bool linesBeingTyped) {
    // Over the drawing's own steps, so that whatever changes what is painted changes the digest: a
    // mesh that moves its vertices with nothing else (a chart that grows), a colour of a vertex, a
    // texture's window (uv), a clip, the order of drawing. Places to the pixel, colours to 1/64,
    // texture coordinates to 1/4096.
    // A glyph or triangle fainter than this paints nothing a digest of colours to 1/64 tells.
    constexpr float kUnseen = 1.0f / 128;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixFloat = [&](float f, float unit) { mix(static_cast<uint64_t>(static_cast<int64_t>(std::lround(f / unit)))); };
    auto mixColor = [&](const Color& c) {
        for (float v : {c.r, c.g, c.b, c.a}) mixFloat(v, 1.0f / 64);
    };
    auto mixRect = [&](const Rect& r) {
        for (float v : {r.x, r.y, r.width, r.height}) mixFloat(v, 1);
    };
    for (const CanvasDrawing::ScreenStep& step : CanvasDrawing::ScreenOrder()) {
        mix(static_cast<uint64_t>(step.kind));
        mix(reinterpret_cast<uintptr_t>(step.camera));
        mixColor(step.tint);
        for (const Rect& clip : step.clips) mixRect(clip);
        if (step.kind != CanvasDrawing::ScreenStep::Kind::Graphic) continue;
        mix(reinterpret_cast<uintptr_t>(step.graphic));
        mix(step.painted ? 1 : 0);
        if (step.isText) {
            mix(reinterpret_cast<uintptr_t>(step.face));
            if (!linesBeingTyped && step.graphic && ScreenCapture::IsTyping(step.graphic->gameObject())) continue;
            for (const CanvasDrawing::Glyph& glyph : step.glyphs) {
                if (glyph.color.a < kUnseen) continue;
                mix(glyph.codePoint);
                mix(glyph.own ? 1 : 0);
                mixRect(glyph.bounds);
                mixColor(glyph.color);
            }
        } else {
            mix(reinterpret_cast<uintptr_t>(step.texture.get()));
            mixFloat(step.grey, 1.0f / 64);
            for (const CanvasDrawing::Triangle& tri : step.triangles) {
                if (tri.color.a < kUnseen) continue;
                for (int k = 0; k < 3; ++k) {
                    mixFloat(tri.points[k].x, 1);
                    mixFloat(tri.points[k].y, 1);
                    if (step.texture) {
                        mixFloat(tri.uvs[k].x, 1.0f / 4096);
                        mixFloat(tri.uvs[k].y, 1.0f / 4096);
                    }
                }
                mixColor(tri.color);
            }
        }
        mix(static_cast<uint64_t>(step.unlanded));
    }
    return h;
}

float DrawAudit::RelativeLuminance(const Color& c) {
    auto lin = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float DrawAudit::ContrastRatio(const Color& a, const Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace engine
