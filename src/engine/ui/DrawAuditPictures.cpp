// The pictures' rules: a picture laid out, whole on the screen, upright, in its sprite's shape, not
// lying under what is drawn after it, and of something; and the plain boxes': an icon's slot that shows no picture,
// a panel cut by the screen's edge.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DrawAuditCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::audit {

void Audit::CheckPicture(Part& part) {
    const Graphic& g = *part.graphic;
    const Step& step = *part.step;
    const Drawn& d = mScreen.drawn(part.index);
    const Rect whole = d.bounds.rect();
    if (!d.bounds.valid() || step.triangles.empty() || (whole.width < 0.5f && whole.height < 0.5f)) {
        Fault(g.gameObject(), part.root, part.what, *Fails(Rule::NotDrawn, "laid out to nothing (0x0)"));
        return;
    }
    bool scrolledOut = false;
    const Judged placed = Placement(part, {whole}, scrolledOut);
    if (scrolledOut) {
        ++mReport.scrolledOut;
        return;
    }
    int underView = 0, points = 0;
    const Judged covered = PictureCovered(part, underView, points);
    if (points > 0 && underView == points) {
        ++mReport.underViews;
        return;
    }
    const std::function<Judged()> rules[] = {
        [&] { return placed; },
        [&] { return EdgeCut(part, {whole}); },
        [&] { return Distorted(part); },
        [&] { return Aspect(part); },
        [&] { return covered; },
        [&] { return NothingOpaque(part); },
    };
    for (const std::function<Judged()>& rule : rules)
        if (const Judged j = rule()) {
            Fault(g.gameObject(), part.root, part.what, *j);
            return;
        }
}

namespace {

// Whether the texels a quad samples (read on a grid of 32 x 32) are all of one colour, within the
// tolerance in each channel: a plain face given as a picture, which no stretch changes.
bool OneColour(const std::shared_ptr<Texture>& texture, const CanvasDrawing::Triangle& t) {
    ScreenDrawing::TexelView view;
    if (!ScreenDrawing::Texels(texture, view) || !view.pixels) return false;
    const float u0 = std::min(t.uvs[1].x, t.uvs[2].x), u1 = std::max(t.uvs[1].x, t.uvs[2].x);
    const float v0 = std::min(t.uvs[0].y, t.uvs[1].y), v1 = std::max(t.uvs[0].y, t.uvs[1].y);
    constexpr int n = 32;
    int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
    for (int iy = 0; iy < n; ++iy)
        for (int ix = 0; ix < n; ++ix) {
            const float u = u0 + (u1 - u0) * (static_cast<float>(ix) + 0.5f) / n, v = v0 + (v1 - v0) * (static_cast<float>(iy) + 0.5f) / n;
            const Color32 c = view.At(static_cast<int>(u * static_cast<float>(view.width)), static_cast<int>(v * static_cast<float>(view.height)));
            const int ch[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < 4; ++k) {
                lo[k] = std::min(lo[k], ch[k]);
                hi[k] = std::max(hi[k], ch[k]);
            }
        }
    const int apart = static_cast<int>(std::lround(kTol.oneColour * 255));
    for (int k = 0; k < 4; ++k)
        if (hi[k] - lo[k] > apart) return false;
    return true;
}

}  // namespace

// In its shape: a simple picture (one quad over its rectangle: not tiled, filled, nor sliced by a
// border) drawn at its sprite's aspect, within a tolerance, as the quad on the screen measures it.
// The engine keeps the aspect where the template asks for it (preserveAspect), shrinking the quad
// into the rectangle; without it the quad is the rectangle, and a rectangle of another shape
// stretches the picture (a picture of one colour has no shape to lose).
Judged Audit::Aspect(const Part& part) const {
    const auto* image = dynamic_cast<const Image*>(part.graphic);
    const Step& step = *part.step;
    // A press area drawn clear shows no shape.
    if (!image || !step.texture || step.triangles.size() != 2 || ColourOf(step).a <= kTol.seen) return std::nullopt;
    // A sliced picture without a border is one quad over its rectangle too.
    const std::shared_ptr<Sprite> sprite = image->activeSprite();
    const Vector4 border = sprite ? sprite->border() : Vector4{};
    const bool borderless = border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0;
    if (image->type() != Image::Type::Simple && !(image->type() == Image::Type::Sliced && borderless)) return std::nullopt;
    // The quad's first triangle: its bottom-left, top-left and top-right corners.
    const CanvasDrawing::Triangle& t = step.triangles.front();
    const float w = std::hypot(t.points[2].x - t.points[1].x, t.points[2].y - t.points[1].y);
    const float h = std::hypot(t.points[1].x - t.points[0].x, t.points[1].y - t.points[0].y);
    const float tw = std::fabs(t.uvs[2].x - t.uvs[1].x) * static_cast<float>(step.texture->width());
    const float th = std::fabs(t.uvs[1].y - t.uvs[0].y) * static_cast<float>(step.texture->height());
    if (w < 1 || h < 1 || tw < 1 || th < 1) return std::nullopt;
    const float ratio = (w / h) / (tw / th);
    if ((ratio <= kTol.pictureAspect && ratio >= 1 / kTol.pictureAspect) || OneColour(step.texture, t)) return std::nullopt;
    char buf[160];
    std::snprintf(buf, sizeof buf, "drawn %.0fx%.0f (%.2f:1) from a picture of %.0fx%.0f (%.2f:1): stretched %s %.2f times, its aspect not kept",
                  static_cast<double>(w), static_cast<double>(h), static_cast<double>(w / h), static_cast<double>(tw), static_cast<double>(th),
                  static_cast<double>(tw / th), ratio > 1 ? "wide" : "tall", static_cast<double>(ratio > 1 ? ratio : 1 / ratio));
    return Fails(Rule::Aspect, buf);
}

// Covered: what is drawn after a picture hides all of what another view leaves of it, or (coming
// from beyond its outline: not what its view lays on it) more than its share.
Judged Audit::PictureCovered(const Part& part, int& underView, int& points) {
    const Step& step = *part.step;
    const Rect whole = mScreen.drawn(part.index).bounds.rect();
    const Rect on = Intersect(whole, mScreen.screen());
    underView = points = 0;
    if (Empty(on)) return std::nullopt;
    // Its drawn pixels, on a grid over where it shows.
    constexpr int n = 24;
    int covered = 0;
    std::map<size_t, int> byCount;
    for (int iy = 0; iy < n; ++iy)
        for (int ix = 0; ix < n; ++ix) {
            const Vector2 p{on.x + on.width * (static_cast<float>(ix) + 0.5f) / n, on.y + on.height * (static_cast<float>(iy) + 0.5f) / n};
            if (!InsideClips(step.clips, p) || MeshAlpha(step, p, mScreen.texels()) <= 0.1f) continue;
            ++points;
            // Texts lie on pictures by design (a caption on a banner): only opaque graphics cover.
            const OverAt over = mScreen.TopOver(p, part.index, part.root, false);
            if (over.over == Over::View) {
                ++underView;
                continue;
            }
            if (over.over != Over::Cover) continue;
            ++covered;
            ++byCount[over.by];
        }
    const int seen = points - underView;
    if (seen <= 0 || covered == 0) return std::nullopt;
    // Of the covers, those that cross its outline: not what its view lays on it (under it, or
    // within its outline: a badge, a caption's plate, a panel on a backdrop), nor a frame round it
    // whose open middle shows it (a frame's border over an icon's edge, a pop-up's box round its
    // content).
    int beyond = 0;
    std::map<size_t, int> beyondCount;
    for (const auto& [k, count] : byCount) {
        const Step& cover = mScreen.steps()[k];
        if (cover.kind != Step::Kind::Graphic) continue;
        const Rect bounds = mScreen.drawn(k).bounds.rect();
        if (IsUnder(cover.graphic->transform(), part.graphic->transform()) || WithinBoth(bounds, whole, 2)) continue;
        if (WithinBoth(whole, bounds, 2) && mScreen.AlphaOf(k, Middle(whole)) < kTol.opaque) continue;
        beyond += count;
        beyondCount[k] = count;
    }
    auto topOf = [](const std::map<size_t, int>& counts) {
        size_t top = counts.begin()->first;
        for (const auto& [k, c] : counts)
            if (c > counts.at(top)) top = k;
        return top;
    };
    // What another view leaves of a picture (the rim beside a pop-up's panel) may all lie under its
    // own frame or content: that is the other view's to show, not a cover.
    if (covered == seen && !(underView > 0 && beyond == 0))
        return Fails(Rule::Covered, "covered by " + mScreen.NameOf(topOf(byCount)) + " (drawn after it)");
    // Its share of all it draws: what another view lays over it is not its own covers' to count.
    if (static_cast<float>(beyond) > kTol.pictureCovered * static_cast<float>(points)) {
        char share[32];
        std::snprintf(share, sizeof share, "%d%%", beyond * 100 / points);
        return Fails(Rule::Covered, "part covered by " + mScreen.NameOf(topOf(beyondCount)) + " (drawn after it): " + share + " of it hidden");
    }
    return std::nullopt;
}

// Whether the part of a picture's texture that its triangles sample is all but clear: fewer than
// one in two hundred of its texels (read on a grid of at most 64 x 64) show a tenth of their
// colour or more.
Judged Audit::NothingOpaque(const Part& part) {
    const Step& s = *part.step;
    if (!s.texture || s.triangles.empty()) return std::nullopt;
    const TexelAlpha::Plane* plane = mScreen.texels().Of(s.texture);
    if (!plane) return std::nullopt;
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
    if (total < 4 || seen * 200 >= total) return std::nullopt;
    return Fails(Rule::NothingOpaque, "a picture with nothing opaque: its texels where it is drawn are all but clear", true);
}

namespace {

// An icon's slot: an image its game declares one (by its templates' names for an icon).
bool IconSlot(const Graphic* g) {
    return dynamic_cast<const Image*>(g) && DrawAudit::DeclaredFor(g->gameObject(), DrawAudit::Declared::Kind::IconSlot);
}

std::string Hex(const Color& c) {
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

}  // namespace

// An icon's slot drawn as a plain box: its picture never set, or taken away (a slot that holds
// its icon as a child of its own, a card's prefab in it, is its backing).
Judged Audit::IconEmpty(const Graphic* g, const Step& step) const {
    if (!IconSlot(g)) return std::nullopt;
    for (const Transform* child : g->transform()->children())
        if (child->gameObject()->activeInHierarchy())
            for (const Graphic* inner : child->gameObject()->GetComponentsInChildren<Graphic>())
                if (inner->isActiveAndEnabled() && mScreen.StepOf(inner)) return std::nullopt;
    return Fails(Rule::IconEmpty, "an icon's slot drawn without a picture: a plain box of its colour (" + Hex(ColourOf(step)) + ")", true);
}

void Audit::CheckBox(Graphic* g, int root) {
    size_t index = 0;
    const Step* step = mScreen.StepOf(g, &index);
    if (!step || !step->painted || step->triangles.empty() || ColourOf(*step).a <= kTol.seen) return;
    Rect drawn = mScreen.drawn(index).bounds.rect();
    for (const CanvasDrawing::MaskClip& m : step->masks) drawn = Intersect(drawn, m.rect);
    // What lies off the screen wholly is a carousel's waiting page or a list's row scrolled out.
    if (drawn.width < 1 || drawn.height < 1 || Apart(drawn, mScreen.screen(), 0) || Apart(drawn, mScreen.screen(), 1)) return;
    if (UnderViewAt(g->gameObject(), root)) return;
    const std::vector<Scroller> scrollers = ScrollersOf(g, step->camera, mCarousels);
    const std::string what = IconSlot(g) ? "icon" : "box";
    if (const Judged j = EdgeCutOfBox(drawn, scrollers)) Fault(g->gameObject(), root, what, *j);
    else if (const Judged icon = IconEmpty(g, *step)) Fault(g->gameObject(), root, what, *icon);
}

}  // namespace engine::audit
