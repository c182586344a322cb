#include "engine/ui/DrawAudit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Painter.h"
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
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

namespace {

using Step = CanvasDrawing::ScreenStep;

// A pixel counts as hidden under a graphic drawn over it from this alpha on.
constexpr float kOpaque = 0.98f;
// A text's glyph boxes may stand out of the screen by this much (pixels) before it counts as cut.
constexpr float kEdgeSlack = 2.0f;

std::string AuditPath(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool AuditUnder(const Transform* t, const std::vector<const GameObject*>& roots) {
    for (; t; t = t->parent())
        for (const GameObject* r : roots)
            if (r && t == r->transform()) return true;
    return false;
}

Rect AuditIntersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool AuditEmpty(const Rect& r) { return r.width <= 0.01f || r.height <= 0.01f; }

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
    bool valid() const { return x1 > x0 && y1 > y0; }
    Rect rect() const { return valid() ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{0, 0, 0, 0}; }
};

// What a drawn image shows: its triangles on the screen with their texture coordinates, and the
// texels of its texture (none: its colour alone).
struct Mesh {
    std::vector<std::array<Vector2, 3>> points;
    std::vector<std::array<Vector2, 3>> uvs;
    std::vector<float> alphas;  // each triangle's: its first vertex's colour times the tint, as drawn
    Bounds bounds;
    const std::vector<Color32>* texels = nullptr;
    int tw = 0, th = 0;
    float alpha = 1;
};

// A copy of each texture's texels for the check: a render texture may be drawn again while it runs.
class TexelCache {
public:
    const std::vector<Color32>* Of(const std::shared_ptr<Texture>& texture) {
        auto it = mTexels.find(texture.get());
        if (it != mTexels.end()) return it->second ? &*it->second : nullptr;
        ScreenDrawing::TexelView view;
        std::optional<std::vector<Color32>>& slot = mTexels[texture.get()];
        if (ScreenDrawing::Texels(texture, view)) {
            const size_t n = static_cast<size_t>(view.width) * static_cast<size_t>(view.height);
            slot = view.pixels ? std::vector<Color32>(view.pixels, view.pixels + n) : std::vector<Color32>(n);
        }
        return slot ? &*slot : nullptr;
    }

private:
    std::unordered_map<const Texture*, std::optional<std::vector<Color32>>> mTexels;
};

bool Textured(const CanvasRenderer& cr) {
    const std::shared_ptr<Texture>& texture = cr.texture();
    return texture && texture != std::static_pointer_cast<Texture>(Graphic::whiteTexture());
}

Mesh MeshOf(const Step& step, TexelCache& cache) {
    Mesh m;
    const CanvasRenderer& cr = step.graphic->canvasRenderer();
    const std::vector<UIVertex>& verts = cr.vertices();
    const std::vector<int>& idx = cr.indices();
    const Transform* t = step.graphic->transform();
    m.alpha = step.tint.a;
    if (Textured(cr)) {
        m.texels = cache.Of(cr.texture());
        if (!m.texels) return m;  // nothing to show: not drawn
        m.tw = cr.texture()->width();
        m.th = cr.texture()->height();
    }
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        std::array<Vector2, 3> p, uv;
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int v = idx[i + static_cast<size_t>(k)];
            if (v < 0 || v >= static_cast<int>(verts.size())) {
                ok = false;
                break;
            }
            p[static_cast<size_t>(k)] = CanvasDrawing::ToScreen(step.camera, t->TransformPoint(verts[static_cast<size_t>(v)].position));
            uv[static_cast<size_t>(k)] = {verts[static_cast<size_t>(v)].uv0.x, verts[static_cast<size_t>(v)].uv0.y};
        }
        if (!ok) continue;
        for (const Vector2& q : p) m.bounds.Add(q);
        m.points.push_back(p);
        m.uvs.push_back(uv);
        m.alphas.push_back(m.alpha * verts[static_cast<size_t>(idx[i])].color.ToColor().a);
    }
    return m;
}

float AuditCross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The alpha the mesh shows at a point of the screen (0 outside it).
float AlphaAt(const Mesh& m, Vector2 p) {
    if (!m.bounds.valid() || p.x < m.bounds.x0 || p.x > m.bounds.x1 || p.y < m.bounds.y0 || p.y > m.bounds.y1) return 0;
    for (size_t i = 0; i < m.points.size(); ++i) {
        const std::array<Vector2, 3>& t = m.points[i];
        const float area = AuditCross(t[0], t[1], t[2]);
        if (std::fabs(area) < 1e-6f) continue;
        const float w0 = AuditCross(t[1], t[2], p) / area, w1 = AuditCross(t[2], t[0], p) / area, w2 = AuditCross(t[0], t[1], p) / area;
        if (w0 < -1e-4f || w1 < -1e-4f || w2 < -1e-4f) continue;
        if (!m.texels) return m.alphas[i];
        const std::array<Vector2, 3>& uv = m.uvs[i];
        const float u = w0 * uv[0].x + w1 * uv[1].x + w2 * uv[2].x;
        const float v = w0 * uv[0].y + w1 * uv[1].y + w2 * uv[2].y;
        const int x = std::clamp(static_cast<int>(u * static_cast<float>(m.tw)), 0, m.tw - 1);
        const int y = std::clamp(static_cast<int>(v * static_cast<float>(m.th)), 0, m.th - 1);
        return m.alphas[i] * (*m.texels)[static_cast<size_t>(y) * static_cast<size_t>(m.tw) + static_cast<size_t>(x)].a / 255.0f;
    }
    return 0;
}

bool AuditInside(const std::vector<Rect>& clips, Vector2 p) {
    for (const Rect& c : clips)
        if (p.x < c.x || p.x > c.xMax() || p.y < c.y || p.y > c.yMax()) return false;
    return true;
}

// What may hide a graphic drawn before it: an opaque image, a camera's clear, or a camera's 3D
// scene (drawn alone to learn which pixels it fills).
struct Coverer {
    size_t step = 0;
    Step::Kind kind = Step::Kind::Graphic;
    const Camera* camera = nullptr;
    const Graphic* graphic = nullptr;
    std::vector<Rect> clips;
    Mesh mesh;
    std::shared_ptr<std::vector<float>> sceneAlpha;  // the scene's pixels' alpha, made when first asked
    bool sceneEmpty = false;

    bool Covers(Vector2 p) {
        if (!AuditInside(clips, p)) return false;
        switch (kind) {
            case Step::Kind::Clear:
                return true;
            case Step::Kind::Scene: {
                if (sceneEmpty) return false;
                const int w = Screen::width(), h = Screen::height();
                if (!sceneAlpha) {
                    Painter painter(w, h);
                    painter.Clear(Color{0, 0, 0, 0});
                    painter.PushClip(camera->pixelRect());
                    SceneDrawing::Draw(*camera, painter);
                    painter.PopClip();
                    const std::vector<Color32> pixels = painter.Pixels();
                    sceneAlpha = std::make_shared<std::vector<float>>(pixels.size());
                    bool any = false;
                    for (size_t i = 0; i < pixels.size(); ++i) any |= ((*sceneAlpha)[i] = pixels[i].a / 255.0f) > 0;
                    sceneEmpty = !any;
                    if (sceneEmpty) return false;
                }
                const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                if (x < 0 || y < 0 || x >= w || y >= h) return false;
                return (*sceneAlpha)[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] >= kOpaque;
            }
            case Step::Kind::Graphic:
                return AlphaAt(mesh, p) >= kOpaque;
        }
        return false;
    }
    std::string Name() const {
        switch (kind) {
            case Step::Kind::Clear: return "the clear of camera " + AuditPath(camera->gameObject());
            case Step::Kind::Scene: return "the 3D scene of camera " + AuditPath(camera->gameObject());
            case Step::Kind::Graphic: return AuditPath(graphic->gameObject());
        }
        return {};
    }
};

bool IsViewport(const Transform* t) {
    for (Transform* p = t->parent(); p; p = p->parent()) {
        for (ScrollRect* s : p->gameObject()->GetComponents<ScrollRect>()) {
            const RectTransform* vp = s->viewport();
            if (vp ? static_cast<const Transform*>(vp) == t : p == t) return true;
        }
        if (p->parent() == nullptr) break;
    }
    for (ScrollRect* s : t->gameObject()->GetComponents<ScrollRect>())
        if (!s->viewport()) return true;
    return false;
}

// The mask above a graphic that leaves nothing of `rect` (on the screen) to show, the masks
// nearer to it cutting it first: how it hides it, and `visible`, what is left of `rect` inside them
// all when none does.
enum class Hidden { No, ScrolledOut, Masked };
Hidden HiddenByMask(const Graphic* g, const Camera* camera, const Rect& rect, Rect& visible, const GameObject*& mask) {
    visible = rect;
    for (const CanvasDrawing::MaskClip& m : CanvasDrawing::MasksAbove(g, camera)) {
        const Rect cut = AuditIntersect(visible, m.rect);
        if (AuditEmpty(cut)) {
            mask = m.object;
            return IsViewport(m.object->transform()) ? Hidden::ScrolledOut : Hidden::Masked;
        }
        visible = cut;
    }
    return Hidden::No;
}

// Whether a rectangle reaches beyond the screen by more than the slack.
bool BeyondScreen(const Rect& r, const Rect& screen) {
    return r.x < -kEdgeSlack || r.y < -kEdgeSlack || r.xMax() > screen.width + kEdgeSlack || r.yMax() > screen.height + kEdgeSlack;
}

// The boxes of a text's drawn characters on the screen (spaces and characters without width left
// out), as the drawing places them: the text's own quads come after its shadows' and outlines'.
std::vector<Rect> GlyphBoxes(const Text& text, const Camera* camera) {
    std::vector<Rect> out;
    const int produced = text.cachedTextGenerator().characterCountVisible();
    if (produced <= 0) return out;
    const std::u32string cps = TextGenerator::Decode(text.text());
    const std::vector<UIVertex>& verts = text.canvasRenderer().vertices();
    const size_t quads = verts.size() / 4;
    const size_t first = quads >= static_cast<size_t>(produced) ? quads - static_cast<size_t>(produced) : 0;
    for (size_t q = first; q < quads; ++q) {
        const size_t index = q - first;
        if (index >= cps.size()) break;
        const char32_t cp = cps[index];
        if (cp <= 0x20 || cp == 0x7F) continue;
        Bounds b;
        for (size_t k = 0; k < 4; ++k) b.Add(CanvasDrawing::ToScreen(camera, text.transform()->TransformPoint(verts[q * 4 + k].position)));
        if (b.x1 - b.x0 <= 0.01f) continue;
        out.push_back(b.rect());
    }
    return out;
}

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

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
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

// Whether a graphic lies in the content of a scroll view.
bool InScrollContent(const Graphic* g) {
    // The content sits below its scroll view, under the viewport or right under it.
    for (const Transform* t = g->transform(); t; t = t->parent())
        for (const Transform* p = t->parent(); p; p = p->parent())
            for (ScrollRect* s : p->gameObject()->GetComponents<ScrollRect>())
                if (s->content() && static_cast<const Transform*>(s->content()) == t) return true;
    return false;
}

// Whether the screen's pixels inside the boxes (within the screen) are all of one colour, to a
// small tolerance.
bool OneColour(const std::vector<Rect>& boxes, const Rect& screen) {
    constexpr float kTolerance = 0.06f;
    float lo[3] = {2, 2, 2}, hi[3] = {-1, -1, -1};
    bool any = false;
    for (const Rect& b : boxes) {
        const Rect r = AuditIntersect(b, screen);
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const Color c = ScreenDrawing::Pixel(x, y);
                const float v[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], v[k]);
                    hi[k] = std::max(hi[k], v[k]);
                }
                any = true;
            }
    }
    if (!any) return false;
    for (int k = 0; k < 3; ++k)
        if (hi[k] - lo[k] > kTolerance) return false;
    return true;
}

// The camera a graphic's canvas is seen through: none for an overlay.
const Camera* CameraFor(const Graphic* g) {
    const Canvas* canvas = g->canvas();
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root || root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera();
}

// Why a graphic meant to be seen is not drawn at all (it is not among the screen's steps).
std::string WhyNotDrawn(const Graphic* g) {
    CanvasUpdate::DrawInfo info;
    if (!CanvasUpdate::DrawInfoOf(g, info) || !info.sortingCanvas) return "not on an enabled canvas";
    if (const GameObject* group = ZeroGroup(g)) return "alpha: the canvas group of " + AuditPath(group) + " is at 0";
    const CanvasRenderer& cr = g->canvasRenderer();
    if (cr.GetColor().a * cr.GetInheritedAlpha() <= 0) return "alpha: drawn at 0";
    if (cr.cull) return "culled";
    if (cr.vertexCount() == 0) return dynamic_cast<const Text*>(g) ? "nothing laid out (its rectangle may be too small)" : "no mesh";
    return "no camera shows its canvas";
}

}  // namespace

DrawAudit::Report DrawAudit::Check(const std::vector<const GameObject*>& roots) {
    Report report;
    const std::vector<Step> order = CanvasDrawing::ScreenOrder();
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    std::unordered_map<const Graphic*, size_t> stepOf;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].graphic) stepOf[order[i].graphic] = i;

    TexelCache texels;
    std::vector<Coverer> coverers;
    for (size_t i = 0; i < order.size(); ++i) {
        const Step& s = order[i];
        Coverer c;
        c.step = i;
        c.kind = s.kind;
        c.camera = s.camera;
        c.graphic = s.graphic;
        c.clips = s.clips;
        if (s.kind == Step::Kind::Graphic) {
            if (dynamic_cast<const Text*>(s.graphic) || s.tint.a < kOpaque) continue;
            c.mesh = MeshOf(s, texels);
            if (!c.mesh.bounds.valid()) continue;
        }
        coverers.push_back(std::move(c));
    }

    auto fault = [&](const Graphic* g, const std::string& what, const std::string& why) {
        report.faults.push_back({g, AuditPath(g->gameObject()), what, why});
    };

    for (Graphic* g : Graphic::allGraphics()) {
        if (!g->IsAlive() || !g->isActiveAndEnabled() || !AuditUnder(g->transform(), roots)) continue;
        if (g->color().a <= 0) continue;
        if (const Mask* own = g->GetComponent<Mask>(); own && own->MaskEnabled() && !own->showMaskGraphic()) continue;
        const auto* text = dynamic_cast<const Text*>(g);
        std::string what;
        std::shared_ptr<Texture> picture;
        if (text) {
            if (Blank(*text)) continue;
            what = Quoted(text->text());
            ++report.texts;
        } else {
            std::string name;
            picture = PictureOf(g, name);
            if (!picture) continue;
            what = "picture " + (name.empty() ? std::string("(unnamed)") : name);
            ++report.pictures;
        }
        auto at = stepOf.find(g);
        // An image with nothing to draw (a bar's fill at 0, a rectangle of no size) shows nothing
        // by its own state; a text laid out to nothing is cut.
        if (at == stepOf.end() && !text && g->canvasRenderer().vertexCount() == 0) {
            --report.pictures;
            continue;
        }
        if (at == stepOf.end()) {
            // A rectangle mask leaves out what lies wholly outside it: scrolled out of a viewport,
            // or masked away.
            const auto* maskable = dynamic_cast<const MaskableGraphic*>(g);
            if (maskable && maskable->maskable() && maskable->IsClippedByRectMask() && g->rectTransform()) {
                const Camera* camera = CameraFor(g);
                const Rect own = CanvasDrawing::ScreenRect(camera, g->rectTransform(), g->rectTransform()->rect());
                Rect left;
                const GameObject* mask = nullptr;
                const Hidden hidden = HiddenByMask(g, camera, own, left, mask);
                if (hidden == Hidden::ScrolledOut) {
                    ++report.scrolledOut;
                    continue;
                }
                const std::string by = hidden == Hidden::Masked ? AuditPath(mask) : std::string("a rectangle mask");
                fault(g, what, "masked: wholly outside the mask of " + by);
                continue;
            }
            fault(g, what, WhyNotDrawn(g));
            continue;
        }
        const Step& step = order[at->second];
        // Where it lies on the screen, within its masks.
        Mesh own;
        std::vector<Rect> boxes;
        Bounds whole;
        if (text) {
            boxes = GlyphBoxes(*text, step.camera);
            for (const Rect& b : boxes) whole.Add(b);
            if (boxes.empty()) {
                fault(g, what, "nothing laid out (its rectangle may be too small)");
                continue;
            }
        } else {
            own = MeshOf(step, texels);
            whole = own.bounds;
            if (!whole.valid()) continue;
        }
        Rect visible;
        const GameObject* mask = nullptr;
        const Hidden masking = HiddenByMask(g, step.camera, whole.rect(), visible, mask);
        if (masking == Hidden::ScrolledOut) {
            ++report.scrolledOut;
            continue;
        }
        if (masking == Hidden::Masked) {
            fault(g, what, "masked: wholly outside the mask of " + AuditPath(mask));
            continue;
        }
        const Rect onScreen = AuditIntersect(visible, screen);
        // A scroll view's content beyond the screen is where the player scrolls to, as beyond its
        // viewport.
        const bool scrolls = InScrollContent(g);
        if (scrolls && (AuditEmpty(onScreen) || BeyondScreen(visible, screen))) {
            ++report.scrolledOut;
            continue;
        }
        if (AuditEmpty(onScreen)) {
            char where[96];
            std::snprintf(where, sizeof where, " (at %.0f,%.0f to %.0f,%.0f; the screen is %.0fx%.0f)", visible.x, visible.y,
                          visible.xMax(), visible.yMax(), screen.width, screen.height);
            fault(g, what, std::string("off screen") + where);
            continue;
        }
        if (text) {
            if (BeyondScreen(visible, screen)) {
                fault(g, what, "cut at the screen's edge");
                continue;
            }
            const std::string cut = TextCut(*text);
            if (!cut.empty()) {
                fault(g, what, cut);
                continue;
            }
        }

        // Covered: no point of it where it shows is left uncovered by what is drawn after it.
        std::vector<Vector2> points;
        if (text) {
            for (const Rect& b : boxes)
                for (float fy : {0.3f, 0.5f, 0.7f})
                    for (float fx : {0.3f, 0.5f, 0.7f}) points.push_back({b.x + b.width * fx, b.y + b.height * fy});
        } else {
            const int n = 24;
            for (int iy = 0; iy < n; ++iy)
                for (int ix = 0; ix < n; ++ix) {
                    const Vector2 p{onScreen.x + onScreen.width * (static_cast<float>(ix) + 0.5f) / n,
                                    onScreen.y + onScreen.height * (static_cast<float>(iy) + 0.5f) / n};
                    if (AlphaAt(own, p) > 0.1f) points.push_back(p);
                }
        }
        std::erase_if(points, [&](Vector2 p) {
            return !AuditInside(step.clips, p) || p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height;
        });
        if (points.empty()) continue;
        std::map<size_t, int> by;  // coverer -> points it hides first
        bool shows = false;
        for (const Vector2& p : points) {
            bool hidden = false;
            for (size_t k = coverers.size(); k-- > 0;) {
                Coverer& c = coverers[k];
                if (c.step <= at->second) break;
                if (c.Covers(p)) {
                    ++by[k];
                    hidden = true;
                    break;
                }
            }
            if (!hidden) {
                shows = true;
                break;
            }
        }
        if (!shows) {
            size_t top = by.begin()->first;
            for (const auto& [k, n] : by)
                if (n > by[top]) top = k;
            fault(g, what, "covered by " + coverers[top].Name() + " (drawn after it)");
            continue;
        }
        // Drawn and not covered, a text still reads only where it stands out from what lies under
        // it: on the screen its glyphs' boxes hold more than one colour.
        if (text && OneColour(boxes, screen)) fault(g, what, "no contrast: the screen shows its box in one colour");
    }
    return report;
}

uint64_t DrawAudit::Signature() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixText = [&](const std::string& s) {
        for (unsigned char c : s) mix(c);
        mix(0xFF);
    };
    auto mixFloat = [&](float f, float unit) { mix(static_cast<uint64_t>(static_cast<int64_t>(std::lround(f / unit)))); };
    for (const Graphic* g : Graphic::allGraphics()) {
        if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
        mixText(g->gameObject()->name());
        if (const auto* text = dynamic_cast<const Text*>(g)) mixText(text->text());
        const CanvasRenderer& cr = g->canvasRenderer();
        mix(reinterpret_cast<uintptr_t>(cr.texture().get()));
        mix(cr.cull ? 1 : 0);
        const Color c = g->color();
        for (float v : {c.r, c.g, c.b, c.a, cr.GetColor().a, cr.GetInheritedAlpha()}) mixFloat(v, 1.0f / 64);
        if (const RectTransform* r = g->rectTransform()) {
            const Rect onScreen = CanvasDrawing::ScreenRect(CameraFor(g), r, r->rect());
            mixFloat(onScreen.x, 1);
            mixFloat(onScreen.y, 1);
            mixFloat(onScreen.width, 1);
            mixFloat(onScreen.height, 1);
        }
    }
    return h;
}

}  // namespace engine
